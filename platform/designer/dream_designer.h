// TDreamDesigner: the run-time form designer placed on a form (the designer
// pack). This is the part of it that every form carrying one relies on: its
// settings as form resources give them, its active state, the actions it
// allows, and the load event.
//
// The load event: once the form that owns the designer has been read from its
// resources, the designer posts a message to that form; when the application
// delivers it (ProcessMessages, HandleMessage) the designer raises
// OnLoadChanges, so that the form can apply a stored layout. The designer
// watches its form's messages by taking the form's WindowProc, and gives it
// back when it goes. The event is raised once per designer; a message that
// arrives after the form has gone is dropped by the queue.
#pragma once

#include <cstdint>

#include "platform/classes/component.h"
#include "platform/forms/controls.h"

class TPopupMenu;

// What the designer lets the user do.
enum TActionType : uint8_t {
  atSelect,         // select components
  atAllProperties,  // every published property in the inspector, not only the basic ones
  atInsert,         // add components
  atMove,
  atResize,
  atShow,           // show the inspector
  atEdit,           // edit properties
  atDelete,
};
using TActionTypes = uint32_t;  // a set of TActionType, bit n for ordinal n
constexpr TActionTypes ActionBit(TActionType a) { return TActionTypes{1} << a; }
extern const TEnumInfo kActionTypeInfo;

// The message the designer posts to its form for the load event.
constexpr uint32_t DM_LOADCHANGES = 0x8000 + 0x0D01;

class TDesignerInspectorOptions : public TPersistent {
  KV_CLASS(TDesignerInspectorOptions, TPersistent)
 public:
  TDesignerInspectorOptions() = default;
  bool HideEvents() const { return hideEvents_; }
  void SetHideEvents(bool v) { hideEvents_ = v; }

 private:
  bool hideEvents_ = false;
};

using TDesignerLoadChangesEvent = Event<void(TObject* Sender, bool& Handled)>;

class TDreamDesigner : public TComponent {
  KV_CLASS(TDreamDesigner, TComponent)
 public:
  explicit TDreamDesigner(TComponent* owner);
  ~TDreamDesigner() override;

  bool Active() const { return active_; }
  void SetActive(bool on) { active_ = on; }
  TActionTypes AllowedActions() const { return allowedActions_; }
  void SetAllowedActions(TActionTypes a) { allowedActions_ = a; }
  bool Allows(TActionType a) const { return (allowedActions_ & ActionBit(a)) != 0; }

  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  TDesignerInspectorOptions* InspectorOptions() { return &inspectorOptions_; }

  // Settings kept for form resources (the designer's windows and menus).
  bool ShowInspector = true;
  bool ShowCaptions = true;
  bool SnapToGrid = true;
  bool ShowHints = true;
  bool IsStored = true;
  bool StoreChanges = true;
  bool ShowComponents = true;
  bool ShowPalette = true;
  bool ShowAlignPalette = true;
  bool UseDefaultMenu = true;
  int StartHotKey = 0;  // shortcuts: key code plus 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt
  int StopHotKey = 0;

  // Raised once, when the load message the designer posted is delivered.
  TDesignerLoadChangesEvent OnLoadChanges;
  bool LoadEventPosted() const { return loadPosted_; }

  void Loaded() override;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  void FormWindowProc(TMessage& message);
  void ReleaseForm();
  bool active_ = false;
  TActionTypes allowedActions_ = 0;
  TPopupMenu* popupMenu_ = nullptr;
  TDesignerInspectorOptions inspectorOptions_;
  TControl* form_ = nullptr;  // the owner whose WindowProc the designer took
  TWndMethod savedWindowProc_;
  bool loadPosted_ = false;
  bool loadRaised_ = false;
};
