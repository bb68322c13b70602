/*
 * Creates the option form for the host and passes calls and events between the two. GetController
 * makes the controller from DLLControllerClass, and OpenForm makes the form from frmVRBaseOptClass
 * on its first call. OpenForm also puts the controller's hooks in front of the form's own show,
 * hide and destroy handlers. Until then, and again after FormDestroyHook has cleared OptionForm,
 * the other operations answer with a default or failure value. The host may free the controller
 * during the destroy notification, which aliveWhileNotifying_ tracks.
 */
#include "shell/vr_controller.h"

#include "platform/classes/typeinfo.h"
#include "platform/forms/forms.h"
#include "platform/os/modules.h"
#include "platform/rtl/codepage.h"
#include "voucher/vr_base_opt.h"

TClass DLLControllerClass = nullptr;
// Stays null until it is assigned from outside these functions; OpenForm throws while it is null.
TClass frmVRBaseOptClass = nullptr;

KV_REGISTER_CLASS(TDLLVRCtrller) {}

namespace {
// Unit initialisation: bind the controller class, only on the first initialisation.
const bool kControllerBound = [] {
  if (!DLLControllerClass) DLLControllerClass = TDLLVRCtrller::StaticClass();
  return true;
}();
}  // namespace

AnsiString NotAssignedMessage(const char* variable) {
  return AnsiString("KVR DLL Internal Error :\rNot Assign \"") + variable + "\" varible";
}

extern "C" TDLLBaseController* GetController() {
  if (!DLLControllerClass) throw Exception(NotAssignedMessage("DLLControllerClass"));
  TObject* obj = DLLControllerClass->CreateObject();
  auto* controller = dynamic_cast<TDLLBaseController*>(obj);
  if (!controller) {
    // The caller never receives an object of the wrong class, so it is freed here before the
    // exception.
    obj->Free();
    throw Exception(NotAssignedMessage("DLLControllerClass"));
  }
  return controller;
}

TDLLVRCtrller::~TDLLVRCtrller() {
  // Tells a FormDestroyHook still running further up the stack that its controller is gone.
  // FreeForm below does nothing for a form already being destroyed.
  if (aliveWhileNotifying_) *aliveWhileNotifying_ = false;
  if (OptionForm) FreeForm();
}

WideString TDLLVRCtrller::GetVersion() {
  if (!OptionForm) return {};
  return rtl::AnsiToWide(OptionForm->VersionText);
}

// True is -1 here, not 1, so the host should test for a value other than 0.
int32_t TDLLVRCtrller::GetFormVisible() { return OptionForm && OptionForm->Visible() ? -1 : 0; }

void TDLLVRCtrller::SetFormVisible(int16_t Visible) {
  if (!OptionForm) return;
  if (Visible != 0) {
    if (OptionForm->WindowState() == TWindowState::wsMinimized) OptionForm->SetWindowState(TWindowState::wsNormal);
    OptionForm->SetVisible(true);
    SetForegroundWindow(OptionForm->Handle());
  } else {
    OptionForm->SetVisible(false);
  }
}

TDLLWindowHandle TDLLVRCtrller::GetFormHandle() {
  return OptionForm ? static_cast<TDLLWindowHandle>(OptionForm->Handle()) : 0;
}

int32_t TDLLVRCtrller::OpenForm(const Variant& Params) {
  int32_t result = -1;
  Variant params = Params;  // our own reference for the duration of the call
  if (!OptionForm) {
    if (!frmVRBaseOptClass) throw Exception(NotAssignedMessage("frmVRBaseOptClass"));
    // Created without an owner, so the controller must free the form itself through FreeForm.
    TComponent* created = frmVRBaseOptClass->Create(nullptr);
    OptionForm = dynamic_cast<TfrmVRBaseOpt*>(created);
    if (!OptionForm) {
      created->Free();
      throw Exception(NotAssignedMessage("frmVRBaseOptClass"));
    }
    // The address of a function in this module identifies the module whose file name the form
    // receives.
    OptionForm->SetModuleFileName(os::ModuleFileNameOf(reinterpret_cast<const void*>(&GetController)));
    // Copied only when the form is created; a Manager changed later does not reach an open form
    // through OpenForm.
    OptionForm->Manager = Manager;
    DoFormCreated();
    // The form's handlers are saved before they are replaced, because the hooks call them. Saving
    // after DoFormCreated also keeps handlers set during that notification.
    SavedOnShow = OptionForm->OnShow;
    SavedOnHide = OptionForm->OnHide;
    SavedOnDestroy = OptionForm->OnDestroy;
    OptionForm->OnShow = TNotifyEvent::Of<&TDLLVRCtrller::FormShowHook>(this);
    OptionForm->OnHide = TNotifyEvent::Of<&TDLLVRCtrller::FormHideHook>(this);
    OptionForm->OnDestroy = TNotifyEvent::Of<&TDLLVRCtrller::FormDestroyHook>(this);
  }
  // Runs on each call, so opening again sets up the existing form with the new parameters. A false
  // answer gives -1 but leaves the form in place.
  if (OptionForm->Setup(params)) result = 0;
  return result;
}

int32_t TDLLVRCtrller::ApplyPreset(const Variant& Params) {
  if (!OptionForm || Params.IsNull()) return -1;
  try {
    OptionForm->ApplyPreset(Params);
    return 0;
  } catch (...) {
    // An exception from the form becomes -1 here, unlike in OpenForm, where it reaches the host.
    return -1;
  }
}

int32_t TDLLVRCtrller::ExecuteCommand(int32_t Cmd, const Variant& Params) {
  if (!OptionForm) return -1;
  bool done = false;
  switch (Cmd) {
    case ccRunReport:
      done = OptionForm->RunReport(Params[0].AsBoolean());
      break;
    case ccRunWithParams: {
      bool preview = Params[0].AsBoolean();
      done = OptionForm->RunWithParams(Params[1], preview);
      break;
    }
    case ccExportWithParams: {
      int dpi = 96;
      try {
        dpi = Params[3].AsInteger();
      } catch (...) {
        dpi = 96;
      }
      // Element 4 is optional: an upper bound of 3 gives an empty text, and a bound of 4 reads it.
      AnsiString extra = Params.HighBound() > 3 ? Params[4].AsString() : AnsiString();
      AnsiString path = Params[2].AsString();
      int kind = Params[1].AsInteger();
      done = OptionForm->ExportWithParams(Params[0], kind, dpi, path, extra);
      break;
    }
    default:
      return -1;
  }
  return done ? 0 : -1;
}

Variant TDLLVRCtrller::ShowFormModal() {
  if (!OptionForm) return Variant(2);
  return Variant(static_cast<int>(OptionForm->ShowModal()));
}

void TDLLVRCtrller::FreeForm() {
  // The state test prevents a second Free when this is called while the form is being destroyed,
  // for example from the host's notification.
  if (!OptionForm || OptionForm->HasState(csDestroying)) return;
  OptionForm->Free();  // FormDestroyHook clears OptionForm
}

int32_t TDLLVRCtrller::GetFormInfo(Variant& Info) {
  if (!OptionForm) return -1;
  Variant info = Variant::CreateArray(0, 3);
  info[0] = OptionForm->UserID;
  info[1] = OptionForm->CompanyID;
  info[2] = OptionForm->ProgramID;
  info[3] = OptionForm->ProgramName;
  // Info is assigned only on success; without a form the host's variant is left as it was.
  Info = info.OleCopy();
  return 0;
}

bool TDLLVRCtrller::FormFreed() { return OptionForm == nullptr; }

void TDLLVRCtrller::FormShowHook(TObject* Sender) {
  // The form's own handler runs first, so the host is notified after the form has reacted.
  SavedOnShow.Fire(Sender);
  TDLLBaseController::FormShowHook(Sender);
}

void TDLLVRCtrller::FormHideHook(TObject* Sender) {
  SavedOnHide.Fire(Sender);
  TDLLBaseController::FormHideHook(Sender);
}

void TDLLVRCtrller::FormDestroyHook(TObject* Sender) {
  if (OptionForm) {
    // Results are copied while the form still exists and before the notification, after which the
    // host reads them from the controller.
    ResultCode = OptionForm->ReturnCode;
    ResultData = OptionForm->ReturnData.OleCopy();
  }
  SavedOnDestroy.Fire(Sender);
  bool alive = true;
  bool* outer = aliveWhileNotifying_;
  // The destructor writes false through this pointer if the host frees the controller during the
  // notification. The flag is a local variable, so it can still be read when the controller's
  // members are gone.
  aliveWhileNotifying_ = &alive;
  TDLLBaseController::FormDestroyHook(Sender);
  // From here only locals may be used. Clearing the outer flag passes the news to an enclosing
  // call of this hook.
  if (!alive) {
    // The host freed this controller inside its notification.
    if (outer) *outer = false;
    return;
  }
  aliveWhileNotifying_ = outer;
  // Cleared last, so FormFreed still answers false during the notification and true once this hook
  // is done.
  OptionForm = nullptr;
}

void TDLLVRCtrller::CloseDesigner() {
  if (OptionForm) OptionForm->EndDesign();
}
