// TDreamDesigner: the run-time form designer placed on a form (the designer
// pack), as a model driven by calls and scripts. Its owner is the designed
// form; its form designer (form_designer.h) holds the selection and the
// operations on the form's components.
//
// The load event: once the form that owns the designer has been read from its
// resources, the designer posts a message to that form; when the application
// delivers it (ProcessMessages, HandleMessage) the designer raises
// OnLoadChanges, so that the form can apply a stored layout. The designer
// watches its form's messages by taking the form's WindowProc, and gives it
// back when it goes. The event is raised once per designer; a message that
// arrives after the form has gone is dropped by the queue.
//
// The other events: OnActiveChanged when the designer is switched on or off
// (SetActive, the hot keys); OnSaveChanges when the person saves
// (SaveChanges); OnShowProperty before the inspector shows a component;
// OnDragOver and OnDragDrop while something is dragged onto the designed form;
// OnDeleteComponent for each component deleted. A silent abort (EAbort) raised
// by a handler ends that handler's work quietly; the designer drops it.
//
// Keys the designed form receives while the designer watches it: the stop hot
// key switches an active designer off; the start hot key switches it on again,
// but only on a form whose designer the program had switched on before (a
// format form of a report run never enters design by a key); Delete deletes
// the selection when atDelete is allowed. Every other key goes on to the form.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/classes/component.h"
#include "platform/designer/form_designer.h"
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
using TDesignerSaveChangesEvent = Event<void(TObject* Sender, bool& Handled)>;
using TDesignerDeleteComponentEvent = Event<void(TObject* Sender, TComponent* Component)>;
// Inspector is the inspector about to show Component (none headless);
// Handled is not read.
using TDesignerShowPropertyEvent =
    Event<void(TObject* Sender, TComponent* Component, TObject* Inspector, bool& Handled)>;
using TDesignerDragOverEvent =
    Event<void(TObject* Sender, TObject* Source, TObject* Target, int X, int Y, TDragState State, bool& Accept)>;
using TDesignerDragDropEvent = Event<void(TObject* Sender, TObject* Source, TObject* Target, int X, int Y)>;

class TDreamDesigner : public TComponent {
  KV_CLASS(TDreamDesigner, TComponent)
 public:
  explicit TDreamDesigner(TComponent* owner);
  ~TDreamDesigner() override;

  // Switching the designer on or off raises OnActiveChanged (nothing when
  // the state stays). Switching off clears the selection and the inspector.
  bool Active() const { return active_; }
  void SetActive(bool on);
  // The program has switched the designer on at least once (the form was designed).
  bool WasStarted() const { return startedByProgram_; }
  TActionTypes AllowedActions() const { return allowedActions_; }
  void SetAllowedActions(TActionTypes a) { allowedActions_ = a; }
  bool Allows(TActionType a) const { return (allowedActions_ & ActionBit(a)) != 0; }

  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  TDesignerInspectorOptions* InspectorOptions() { return &inspectorOptions_; }
  TDCFormDesigner& FormDesigner() { return formDesigner_; }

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

  // ---- what a person does in the designer
  // Saves: raises OnSaveChanges; answers Handled. A handler's exception other
  // than the silent abort goes to the application's exception handler.
  bool SaveChanges();
  // The designer's menu at (x, y) of the form (its OnPopup runs).
  void Popup(int x, int y);
  // The inspector (the pack's ShowInspector) for the first selected
  // component, else the form: OnShowProperty, then the component is shown.
  // Nothing while atShow is not allowed.
  void ShowPropertyInspector();
  bool InspectorShown() const { return inspected_ != nullptr; }
  TComponent* InspectedComponent() const { return inspected_; }
  // The person edits a property of the inspected component by path
  // ("Caption", "Font.Name") with its text form. Refused (false, nothing
  // changes) without atEdit, for events while InspectorOptions.HideEvents,
  // and, without atAllProperties, for all but the basic properties (position
  // and size, Caption, Font, Color, Alignment). A value that does not fit
  // raises EPropertyError.
  bool EditProperty(const AnsiString& path, const AnsiString& text);
  // Something dragged over Target (a component of the form, or the form) at
  // (x, y): OnDragOver decides (false without a handler); a drop that is
  // accepted raises OnDragDrop.
  bool DragOver(TObject* source, TObject* target, int x, int y, TDragState state = dsDragMove);
  bool DragDrop(TObject* source, TObject* target, int x, int y);

  // Events.
  TDesignerLoadChangesEvent OnLoadChanges;  // raised once, when the load message the designer posted is delivered
  TDesignerSaveChangesEvent OnSaveChanges;
  TNotifyEvent OnActiveChanged;
  TDesignerShowPropertyEvent OnShowProperty;
  TDesignerDeleteComponentEvent OnDeleteComponent;
  TDesignerDragOverEvent OnDragOver;
  TDesignerDragDropEvent OnDragDrop;
  bool LoadEventPosted() const { return loadPosted_; }

  void Loaded() override;

  // The form designer's bookkeeping: components it holds are watched, so
  // that one that goes is forgotten.
  void Watch(TComponent* c);
  bool Watching(const TComponent* c) const;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  void FormWindowProc(TMessage& message);
  bool HandleKey(Word key, TShiftState shift);
  void ReleaseForm();
  bool active_ = false;
  bool startedByProgram_ = false;
  TActionTypes allowedActions_ = 0;
  TPopupMenu* popupMenu_ = nullptr;
  TDesignerInspectorOptions inspectorOptions_;
  TDCFormDesigner formDesigner_{*this};
  TComponent* inspected_ = nullptr;
  std::vector<TComponent*> watched_;
  TControl* form_ = nullptr;  // the owner whose WindowProc the designer took
  TWndMethod savedWindowProc_;
  bool loadPosted_ = false;
  bool loadRaised_ = false;
};

// The key and shift state as a shortcut value (0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt).
int ShortCutOf(Word key, TShiftState shift);
