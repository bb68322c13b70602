/*
 * Ties a picture loop to its progress dialog through the format form, which owns the dialog.
 * Cancel travels as a flag: the button tells the form, and the loop reads the form's
 * CancelRequested between items, so an item under way is finished first.
 */
#include "voucher/vr_conv_pic.h"

#include "platform/forms/application.h"
#include "platform/forms/progress_bar.h"
#include "platform/rtl/format.h"
#include "voucher/vr_base_fmt.h"

KV_REGISTER_CLASS(TfrmVRConvPic) {
  c.Field("ProgressBar", &TfrmVRConvPic::ProgressBar);
  c.Field("Label1", &TfrmVRConvPic::Label1);
  c.Field("lblState", &TfrmVRConvPic::lblState);
  c.Field("btnCancel", &TfrmVRConvPic::btnCancel);
  c.Method<&TfrmVRConvPic::btnCancelClick>("btnCancelClick");
}

void TfrmVRConvPic::btnCancelClick(TObject*) {
  if (auto* form = dynamic_cast<TfrmVRBaseFmt*>(Owner())) form->RequestCancel();
}

void ProcessPendingMessages() {
  Application->ProcessMessages();
  Application->HandleMessage();  // nothing is queued now: the driver's turn
}

TVRConvPicRun::TVRConvPicRun(TfrmVRBaseFmt& Form, int Count)
    : form_(Form), count_(Count), wasEnabled_(Form.Enabled()) {
  // Disabled before messages are pumped, so user input cannot reach the form during the loop.
  form_.SetEnabled(false);
  form_.CancelRequested = false;
  // A constructor that throws gets no destructor call, so the clean-up is done here.
  try {
    dialog_ = Create<TfrmVRConvPic>(&form_);
    form_.ConvPicDialog = dialog_;
    dialog_->ConvertFormOnce();
    dialog_->ProgressBar->SetMin(1);
    dialog_->ProgressBar->SetMax(Count);
    dialog_->Show();
  } catch (...) {
    Close();
    throw;
  }
}

TVRConvPicRun::~TVRConvPicRun() { Close(); }

void TVRConvPicRun::Close() {
  if (dialog_) dialog_->Free();
  dialog_ = nullptr;
  form_.ConvPicDialog = nullptr;
  form_.SetEnabled(wasEnabled_);
}

void TVRConvPicRun::ShowStep(int I) {
  dialog_->ProgressBar->SetPosition(I);
  dialog_->lblState->SetCaption(rtl::Format("%d/%d", {I, count_}));
  dialog_->Repaint();
}

bool TVRConvPicRun::CancelRequested() {
  // Pumped first, so a click still queued counts for this answer.
  ProcessPendingMessages();
  return form_.CancelRequested;
}
