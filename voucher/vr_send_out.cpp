/*
 * Keeps a format form disabled and a progress dialog visible for the lifetime of one run object.
 * The constructor sets this up, the two Show methods push recipient and file progress into the
 * dialog, and the destructor undoes it through Close. The Cancel button stops nothing itself: it
 * passes a request to the form that owns the dialog.
 */
#include "voucher/vr_send_out.h"

#include "platform/forms/progress_bar.h"
#include "platform/forms/stdctrls.h"
#include "platform/rtl/format.h"
#include "voucher/vr_base_fmt.h"

KV_REGISTER_CLASS(TfrmVRSendOut) {
  c.Field("ProgressBar1", &TfrmVRSendOut::ProgressBar1);
  c.Field("Label2", &TfrmVRSendOut::Label2);
  c.Field("txtReceiver", &TfrmVRSendOut::txtReceiver);
  c.Field("txtReceiveCnt", &TfrmVRSendOut::txtReceiveCnt);
  c.Field("Label1", &TfrmVRSendOut::Label1);
  c.Field("txtPageCnt", &TfrmVRSendOut::txtPageCnt);
  c.Field("btnCancel", &TfrmVRSendOut::btnCancel);
  c.Method<&TfrmVRSendOut::btnCancelClick>("btnCancelClick");
}

void TfrmVRSendOut::btnCancelClick(TObject*) {
  if (auto* form = dynamic_cast<TfrmVRBaseFmt*>(Owner())) form->RequestCancel();
}

TVRSendOutRun::TVRSendOutRun(TfrmVRBaseFmt& Form) : form_(Form), wasEnabled_(Form.Enabled()) {
  form_.SetEnabled(false);
  try {
    dialog_ = Create<TfrmVRSendOut>(&form_);
    form_.SendOutDialog = dialog_;
    dialog_->ProgressBar1->SetMin(1);
    dialog_->ProgressBar1->SetMax(form_.PageCount);
    dialog_->ProgressBar1->SetPosition(0);
    dialog_->ConvertFormOnce();
    dialog_->Show();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the form would stay
    // disabled without this call.
    Close();
    throw;
  }
}

TVRSendOutRun::~TVRSendOutRun() { Close(); }

void TVRSendOutRun::Close() {
  // The dialog is still null here when its creation failed; the form must be restored all the
  // same.
  if (dialog_) dialog_->Free();
  dialog_ = nullptr;
  form_.SendOutDialog = nullptr;
  form_.SetEnabled(wasEnabled_);
}

void TVRSendOutRun::ShowRecipient(const AnsiString& Key, int I, int Count) {
  dialog_->txtReceiver->SetCaption(Key);
  dialog_->txtReceiveCnt->SetCaption(rtl::Format("%d/%d", {I, Count}));
}

void TVRSendOutRun::ShowFile(int J, int Count) {
  dialog_->ProgressBar1->StepBy(1);
  dialog_->txtPageCnt->SetCaption(rtl::Format("%d/%d", {J, Count}));
  // Repaint draws at once instead of waiting for the message loop.
  dialog_->Repaint();
}
