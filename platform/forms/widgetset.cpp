/*
 * Routes control notifications to one process-wide widget set, falling back to a shared do-nothing
 * instance while none is installed. The recording variant appends notifications in arrival order
 * and can count the changes told for one control and property.
 */
#include "platform/forms/widgetset.h"

#include "platform/forms/controls.h"

namespace {
THeadlessWidgetSet& Headless() {
  static THeadlessWidgetSet headless;
  return headless;
}
TWidgetSet* current = nullptr;
}  // namespace

TWidgetSet& WidgetSet() { return current ? *current : Headless(); }

void SetWidgetSet(TWidgetSet* widgetSet) { current = widgetSet; }

void TRecordingWidgetSet::Add(Kind kind, TControl* control, const char* property) {
  // Class and name are stored as text now, since the control may be gone later; ChangeCount only
  // compares the pointer.
  entries_.push_back({kind, control, control->ClassName(), control->Name(), property ? property : ""});
}

void TRecordingWidgetSet::ControlCreated(TControl* control) { Add(Kind::Created, control, nullptr); }

void TRecordingWidgetSet::ControlChanged(TControl* control, const char* property) {
  Add(Kind::Changed, control, property);
}

void TRecordingWidgetSet::ControlDestroyed(TControl* control) { Add(Kind::Destroyed, control, nullptr); }

int TRecordingWidgetSet::ChangeCount(const TControl* control, std::string_view property) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.kind == Kind::Changed && e.control == control && e.property == property) ++n;
  return n;
}
