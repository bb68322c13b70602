// The controller of a voucher plug-in: holds at most one voucher option form,
// created from the class the library binds, and forwards its show, hide and
// destroy events to the host.
#pragma once

#include "platform/classes/events.h"
#include "shell/dll_controller.h"

class TfrmVRBaseOpt;

// Class references bound at load time: the controller class (by this unit's
// initialisation) and the option-form class (by the library's main block).
extern TClass DLLControllerClass;  // a class of TDLLBaseController
extern TClass frmVRBaseOptClass;   // a class of TfrmVRBaseOpt

class TDLLVRCtrller : public TDLLBaseController {
  KV_CLASS(TDLLVRCtrller, TDLLBaseController)
 public:
  TDLLVRCtrller() = default;
  ~TDLLVRCtrller() override;

  TfrmVRBaseOpt* OptionForm = nullptr;
  TNotifyEvent SavedOnShow;
  TNotifyEvent SavedOnHide;
  TNotifyEvent SavedOnDestroy;

  WideString GetVersion() override;
  int32_t GetFormVisible() override;
  void SetFormVisible(int16_t Visible) override;
  TDLLWindowHandle GetFormHandle() override;
  int32_t OpenForm(const Variant& Params) override;
  int32_t ApplyPreset(const Variant& Params) override;
  int32_t ExecuteCommand(int32_t Cmd, const Variant& Params) override;
  Variant ShowFormModal() override;
  void FreeForm() override;
  int32_t GetFormInfo(Variant& Info) override;
  bool FormFreed() override;
  void FormShowHook(TObject* Sender) override;
  void FormHideHook(TObject* Sender) override;
  void FormDestroyHook(TObject* Sender) override;
  void CloseDesigner() override;

 private:
  // Set while FormDestroyHook runs: cleared by the destructor, so a host that
  // frees the controller inside its destroy notification is noticed.
  bool* aliveWhileNotifying_ = nullptr;
};

// The two internal-error texts.
AnsiString NotAssignedMessage(const char* variable);
