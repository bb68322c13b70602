#include "shell/dll_controller.h"

#include "platform/classes/typeinfo.h"

KV_REGISTER_CLASS(TDLLBaseController) {}

void TDLLBaseController::DoFormCreated() { Notify(ncFormCreated, this); }
void TDLLBaseController::FormShowHook(TObject*) { Notify(ncFormShow, this); }
void TDLLBaseController::FormHideHook(TObject*) { Notify(ncFormHide, this); }
void TDLLBaseController::FormDestroyHook(TObject*) { Notify(ncFormDestroy, this); }
void TDLLBaseController::DoCustomNotify() { Notify(ncCustom, this); }

void TDLLBaseController::Notify(int32_t Code, TObject*) {
  // The Sender given is ignored: the host always hears from the controller itself.
  OnNotify.Fire(Code, this);
}

void TDLLBaseController::CloseDesigner() {}
