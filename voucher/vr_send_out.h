// TfrmVRSendOut: the progress dialog of a fax send, "传送", always on top: a
// progress bar over the pages, the recipient and its number, the file being
// queued and a Cancel button that asks the owning format form to stop.
//
// TVRSendOutRun is one such send: for its life the format form is disabled
// and the dialog shown as its SendOutDialog, the progress bar from 1 to the
// form's PageCount; afterwards the dialog is freed and the form's enabled
// state restored.
#pragma once

#include "ui/kv_form.h"

class TProgressBar;
class TfrmVRBaseFmt;

class TfrmVRSendOut : public TKVForm {
  KV_CLASS(TfrmVRSendOut, TKVForm)
 public:
  explicit TfrmVRSendOut(TComponent* owner) : TKVForm(owner) {}

  TProgressBar* ProgressBar1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* txtReceiver = nullptr;
  TLabel* txtReceiveCnt = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* txtPageCnt = nullptr;
  TButton* btnCancel = nullptr;

  void btnCancelClick(TObject* Sender);
};

class TVRSendOutRun {
 public:
  explicit TVRSendOutRun(TfrmVRBaseFmt& Form);
  TVRSendOutRun(const TVRSendOutRun&) = delete;
  TVRSendOutRun& operator=(const TVRSendOutRun&) = delete;
  ~TVRSendOutRun();

  // Recipient I of Count: its key and "I/Count".
  void ShowRecipient(const AnsiString& Key, int I, int Count);
  // Before file J of Count is queued: the progress bar one further, "J/Count", the dialog repainted.
  void ShowFile(int J, int Count);

 private:
  void Close();
  TfrmVRBaseFmt& form_;
  TfrmVRSendOut* dialog_ = nullptr;
  bool wasEnabled_;
};
