// The widget-set seam: the one place a screen could be attached.
//
// Every control keeps all of its own state; the widget set is only told when a
// control is created, when one of its properties changes (by property name)
// and when it is destroyed. The default widget set is headless and does
// nothing; a recording one keeps what it was told, for tests. System code never
// talks to a widget set.
#pragma once

#include <vector>

#include "platform/rtl/strings.h"

class TControl;

class TWidgetSet {
 public:
  virtual ~TWidgetSet() = default;
  virtual void ControlCreated(TControl* control) {}
  virtual void ControlChanged(TControl* control, const char* property) {}
  virtual void ControlDestroyed(TControl* control) {}
};

// The widget set in use; never null (the headless one unless another is set).
TWidgetSet& WidgetSet();
// Installs a widget set (not owned); nullptr goes back to the headless one.
void SetWidgetSet(TWidgetSet* widgetSet);

class THeadlessWidgetSet : public TWidgetSet {};

// Keeps every notification: kind, the control's class and name at that moment,
// the property name for changes.
class TRecordingWidgetSet : public TWidgetSet {
 public:
  enum class Kind { Created, Changed, Destroyed };
  struct Entry {
    Kind kind;
    const TControl* control;
    AnsiString className;
    AnsiString name;
    AnsiString property;
  };
  void ControlCreated(TControl* control) override;
  void ControlChanged(TControl* control, const char* property) override;
  void ControlDestroyed(TControl* control) override;

  const std::vector<Entry>& Entries() const { return entries_; }
  // How many changes of that property were told for the control.
  int ChangeCount(const TControl* control, std::string_view property) const;
  void Clear() { entries_.clear(); }

 private:
  void Add(Kind kind, TControl* control, const char* property);
  std::vector<Entry> entries_;
};
