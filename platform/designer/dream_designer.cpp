#include "platform/designer/dream_designer.h"

#include "platform/classes/component_refs.h"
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
  c.Int(
      name, [](TDreamDesigner* d) { return d->*Member; }, [](TDreamDesigner* d, int64_t v) { d->*Member = int(v); },
      0, "TShortCut");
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
  c.Event("OnLoadChanges", &TDreamDesigner::OnLoadChanges, "TDesignerLoadChangesEvent");
}

TDreamDesigner::TDreamDesigner(TComponent* owner) : TComponent(owner) {}

TDreamDesigner::~TDreamDesigner() { ReleaseForm(); }

void TDreamDesigner::SetPopupMenu(TPopupMenu* menu) { SetComponentRef<TPopupMenu>(this, popupMenu_, menu); }

void TDreamDesigner::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  ForgetComponentRef(popupMenu_, c, op);
}

void TDreamDesigner::Loaded() {
  TComponent::Loaded();
  auto* form = dynamic_cast<TWinControl*>(Owner());
  if (loadPosted_ || !form) return;
  form_ = form;
  savedWindowProc_ = form->WindowProc;
  form->WindowProc = TWndMethod::Of<&TDreamDesigner::FormWindowProc>(this);
  loadPosted_ = PostMessage(form->Handle(), DM_LOADCHANGES, 0, 0);
}

void TDreamDesigner::FormWindowProc(TMessage& message) {
  if (message.Msg == DM_LOADCHANGES) {
    if (!loadRaised_) {
      loadRaised_ = true;
      bool handled = false;
      OnLoadChanges.Fire(this, handled);
    }
    return;
  }
  if (savedWindowProc_.Assigned()) savedWindowProc_(message);
}

void TDreamDesigner::ReleaseForm() {
  if (!form_) return;
  // Give the form its window procedure back unless someone took it after us.
  if (form_->WindowProc == TWndMethod::Of<&TDreamDesigner::FormWindowProc>(this)) form_->WindowProc = savedWindowProc_;
  form_ = nullptr;
}
