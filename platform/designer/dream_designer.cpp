/*
 * Lets a user edit a form at run time: it tracks whether design mode is on, which component is
 * inspected, and which actions are allowed. Loaded hooks the owner's window procedure; from then
 * on FormWindowProc sees the messages first, takes the load request and the designer's keys, and
 * passes the rest on. Selection and deletion are left to formDesigner_, while saving, loading and
 * dragging are decided by event handlers. Raw pointers to components are dropped in Notification
 * when a component is removed.
 */
#include "platform/designer/dream_designer.h"

#include <algorithm>

#include "platform/classes/component_refs.h"
#include "platform/classes/property_values.h"
#include "platform/forms/application.h"
#include "platform/forms/menus.h"
#include "platform/forms/messages.h"

const TEnumInfo kActionTypeInfo{
    "TActionType", {"atSelect", "atAllProperties", "atInsert", "atMove", "atResize", "atShow", "atEdit", "atDelete"}};

KV_REGISTER_CLASS(TDesignerInspectorOptions) {
  c.Bool("HideEvents", &TDesignerInspectorOptions::HideEvents, &TDesignerInspectorOptions::SetHideEvents, false);
}

namespace {

// A Boolean setting held in a plain member.
template <bool TDreamDesigner::*Member>
void PublishFlag(TClassBuilder<TDreamDesigner>& c, const char* name, bool def) {
  c.Bool(
      name, [](TDreamDesigner* d) { return d->*Member; }, [](TDreamDesigner* d, bool v) { d->*Member = v; }, def);
}

template <int TDreamDesigner::*Member>
void PublishShortCut(TClassBuilder<TDreamDesigner>& c, const char* name) {
  // The setter receives 64 bits and narrows them to the int member. The default 0 is what
  // HandleKey treats as no hot key.
  c.Int(
      name, [](TDreamDesigner* d) { return d->*Member; }, [](TDreamDesigner* d, int64_t v) { d->*Member = int(v); }, 0,
      "TShortCut");
}

// The designer switched on last that is still active.
TDreamDesigner* gActiveDesigner = nullptr;

// The properties a component shows in the inspector without atAllProperties.
bool IsBasicProperty(const AnsiString& path) {
  // Only the part before the first dot counts, so "Font.Size" is judged as "Font". Without a dot,
  // find gives npos and substr returns the whole path.
  AnsiString first = path.substr(0, path.find('.'));
  for (const char* name : {"Left", "Top", "Width", "Height", "Caption", "Font", "Color", "Alignment"})
    if (rtl::SameText(first, name)) return true;
  return false;
}

}  // namespace

KV_REGISTER_CLASS(TDreamDesigner) {
  c.Set("AllowedActions", &TDreamDesigner::AllowedActions, &TDreamDesigner::SetAllowedActions, kActionTypeInfo,
        "TActionTypes");
  c.Ref<TPopupMenu>("PopupMenu", &TDreamDesigner::PopupMenu, &TDreamDesigner::SetPopupMenu);
  PublishFlag<&TDreamDesigner::ShowInspector>(c, "ShowInspector", true);
  PublishFlag<&TDreamDesigner::ShowCaptions>(c, "ShowCaptions", true);
  PublishFlag<&TDreamDesigner::SnapToGrid>(c, "SnapToGrid", true);
  PublishFlag<&TDreamDesigner::ShowHints>(c, "ShowHints", true);
  PublishFlag<&TDreamDesigner::IsStored>(c, "IsStored", true);
  PublishFlag<&TDreamDesigner::StoreChanges>(c, "StoreChanges", true);
  PublishFlag<&TDreamDesigner::ShowComponents>(c, "ShowComponents", true);
  PublishFlag<&TDreamDesigner::ShowPalette>(c, "ShowPalette", true);
  PublishFlag<&TDreamDesigner::ShowAlignPalette>(c, "ShowAlignPalette", true);
  PublishFlag<&TDreamDesigner::UseDefaultMenu>(c, "UseDefaultMenu", true);
  c.Object<TDesignerInspectorOptions>("InspectorOptions", &TDreamDesigner::InspectorOptions);
  PublishShortCut<&TDreamDesigner::StartHotKey>(c, "StartHotKey");
  PublishShortCut<&TDreamDesigner::StopHotKey>(c, "StopHotKey");
  c.Event("OnActiveChanged", &TDreamDesigner::OnActiveChanged, "TNotifyEvent");
  c.Event("OnDeleteComponent", &TDreamDesigner::OnDeleteComponent, "TDesignerDeleteComponentEvent");
  c.Event("OnDragDrop", &TDreamDesigner::OnDragDrop, "TDesignerDragDropEvent");
  c.Event("OnDragOver", &TDreamDesigner::OnDragOver, "TDesignerDragOverEvent");
  c.Event("OnShowProperty", &TDreamDesigner::OnShowProperty, "TDesignerShowPropertyEvent");
  c.Event("OnSaveChanges", &TDreamDesigner::OnSaveChanges, "TDesignerSaveChangesEvent");
  c.Event("OnLoadChanges", &TDreamDesigner::OnLoadChanges, "TDesignerLoadChangesEvent");
}

// Combines the key code with one flag bit per modifier, the form in which the hot keys are
// compared. Ctrl+S, for example, is 0x53 | 0x4000 = 0x4053.
int ShortCutOf(Word key, TShiftState shift) {
  int s = key;
  if (shift & ssShift) s |= 0x2000;
  if (shift & ssCtrl) s |= 0x4000;
  if (shift & ssAlt) s |= 0x8000;
  return s;
}

// The result points into the active designer itself, so it must not be kept beyond that designer's
// life.
TDCFormDesigner* GetActiveDesigner() { return gActiveDesigner ? &gActiveDesigner->FormDesigner() : nullptr; }

TDreamDesigner::TDreamDesigner(TComponent* owner) : TComponent(owner) {}

TDreamDesigner::~TDreamDesigner() {
  // Without this GetActiveDesigner would go on handing out a pointer into a destroyed object.
  if (gActiveDesigner == this) gActiveDesigner = nullptr;
  ReleaseForm();
}

void TDreamDesigner::SetPopupMenu(TPopupMenu* menu) { SetComponentRef<TPopupMenu>(this, popupMenu_, menu); }

void TDreamDesigner::SetActive(bool on) {
  // Setting the state it already has does nothing, so OnActiveChanged fires only on a real change.
  if (on == active_) return;
  active_ = on;
  if (on) {
    // Stays set when the designer is switched off. HandleKey requires it, so StartHotKey can bring
    // the designer back but cannot be the first to start it.
    startedByProgram_ = true;
    gActiveDesigner = this;
  } else {
    if (gActiveDesigner == this) gActiveDesigner = nullptr;
    formDesigner_.ClearSelection();
    inspected_ = nullptr;
  }
  // Fired last, so a handler already sees the new state, with the selection cleared after
  // switching off.
  OnActiveChanged.Fire(this);
}

void TDreamDesigner::Watch(TComponent* c) {
  // Keeps watched_ free of null and of duplicates, so a component is registered for notification
  // once at most.
  if (!c || Watching(c)) return;
  watched_.push_back(c);
  if (c != this) c->FreeNotification(this);
}

bool TDreamDesigner::Watching(const TComponent* c) const {
  return std::find(watched_.begin(), watched_.end(), c) != watched_.end();
}

void TDreamDesigner::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  ForgetComponentRef(popupMenu_, c, op);
  // Everything below forgets a component that is going away: the watch list, the form designer and
  // the inspector must not keep its pointer.
  if (op != TOperation::opRemove) return;
  std::erase(watched_, c);
  formDesigner_.Forget(c);
  if (inspected_ == c) inspected_ = nullptr;
}

// ---------------------------------------------------------------- a person's actions

bool TDreamDesigner::SaveChanges() {
  bool handled = false;
  try {
    // EAbort ends the save silently, while other exceptions are reported through the application.
    // Neither reaches the caller, who gets handled as it stood at that moment.
    OnSaveChanges.Fire(this, handled);
  } catch (const EAbort&) {
  } catch (...) {
    Application->HandleException(this);
  }
  return handled;
}

void TDreamDesigner::Popup(int x, int y) {
  if (popupMenu_) popupMenu_->Popup(x, y);
}

void TDreamDesigner::ShowPropertyInspector() {
  if (!Allows(atShow)) return;
  std::vector<TComponent*> selected = formDesigner_.GetSelectedComponents();
  // The first selected component is inspected, or the owner when nothing is selected. EditProperty
  // works on the component remembered here, so it returns false until this has run.
  TComponent* c = selected.empty() ? Owner() : selected.front();
  if (!c) return;
  bool handled = false;
  OnShowProperty.Fire(this, c, nullptr, handled);
  Watch(c);
  inspected_ = Watching(c) ? c : nullptr;
}

bool TDreamDesigner::EditProperty(const AnsiString& path, const AnsiString& text) {
  if (!inspected_ || !Allows(atEdit)) return false;
  // Without atAllProperties only the basic properties may be changed, even if atEdit is allowed.
  if (!Allows(atAllProperties) && !IsBasicProperty(path)) return false;
  TObject* holder = nullptr;
  const TPropInfo* prop = nullptr;
  if (!rtti::ResolvePath(inspected_, path, holder, prop) || !prop) return false;
  // Events and whole objects cannot be set from text. "Font" therefore passes the basic test but
  // is refused here if it is of class kind, whereas "Font.Size" is judged by the kind of Size.
  if (prop->kind == TTypeKind::tkMethod || prop->kind == TTypeKind::tkClass) return false;
  rtti::SetPropFromText(holder, *prop, text);
  return true;
}

bool TDreamDesigner::DragOver(TObject* source, TObject* target, int x, int y, TDragState state) {
  // Starts as a refusal, so without a handler nothing can be dropped.
  bool accept = false;
  OnDragOver.Fire(this, source, target, x, y, state, accept);
  return accept;
}

bool TDreamDesigner::DragDrop(TObject* source, TObject* target, int x, int y) {
  // Asks the drag-over handler once more at the drop point, so OnDragDrop fires only for a target
  // that was accepted.
  if (!DragOver(source, target, x, y, dsDragMove)) return false;
  OnDragDrop.Fire(this, source, target, x, y);
  return true;
}

// ---------------------------------------------------------------- the form's messages

void TDreamDesigner::Loaded() {
  TComponent::Loaded();
  auto* form = dynamic_cast<TWinControl*>(Owner());
  // Only an owner that is a window control can be hooked, and once the load message is posted a
  // further call does nothing.
  if (loadPosted_ || !form) return;
  form_ = form;
  // The old procedure must be saved before it is replaced, because FormWindowProc forwards to it
  // and ReleaseForm restores it.
  savedWindowProc_ = form->WindowProc;
  form->WindowProc = TWndMethod::Of<&TDreamDesigner::FormWindowProc>(this);
  // Posted and not sent, so OnLoadChanges waits until the message loop runs and does not fire
  // inside loading.
  loadPosted_ = PostMessage(form->Handle(), DM_LOADCHANGES, 0, 0);
}

bool TDreamDesigner::HandleKey(Word key, TShiftState shift) {
  const int shortCut = ShortCutOf(key, shift);
  // A hot key of 0 is unset. Each branch returns at once, so the same shortcut for stop and start
  // works as a toggle, one change per key press.
  if (active_ && StopHotKey && shortCut == StopHotKey) {
    SetActive(false);
    return true;
  }
  if (!active_ && startedByProgram_ && StartHotKey && shortCut == StartHotKey) {
    SetActive(true);
    return true;
  }
  // Delete counts only without modifiers. When atDelete is not allowed the key is not consumed and
  // goes on to the form.
  if (active_ && key == VK_DELETE && shift == 0 && Allows(atDelete)) {
    formDesigner_.DeleteSelectedComponents();
    return true;
  }
  return false;
}

void TDreamDesigner::FormWindowProc(TMessage& message) {
  if (message.Msg == DM_LOADCHANGES) {
    if (!loadRaised_) {
      // Set before the event fires, so a second load message arriving while the handler runs
      // cannot raise it again.
      loadRaised_ = true;
      bool handled = false;
      OnLoadChanges.Fire(this, handled);
    }
    return;
  }
  if ((message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN) &&
      HandleKey(static_cast<Word>(message.WParam), static_cast<TShiftState>(message.LParam))) {
    // A key the designer used ends here; the form's own procedure does not see it.
    message.Result = 1;
    return;
  }
  if (savedWindowProc_.Assigned()) savedWindowProc_(message);
}

void TDreamDesigner::ReleaseForm() {
  // form_ is set only by Loaded, so a designer that never hooked a form has nothing to restore.
  if (!form_) return;
  // Give the form its window procedure back unless someone took it after us.
  if (form_->WindowProc == TWndMethod::Of<&TDreamDesigner::FormWindowProc>(this)) form_->WindowProc = savedWindowProc_;
  form_ = nullptr;
}
