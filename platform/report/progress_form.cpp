/*
 * Builds the progress window in code, shows each generation step the page store reports and passes
 * a Cancel press back to the store. The store's SetProgressForm sets both ends of the link;
 * SetQRPrinter and the destructor go through it, so the two pointers change together.
 */
#include "platform/report/progress_form.h"

#include "platform/forms/application.h"
#include "platform/report/qrprinter.h"

KV_REGISTER_CLASS(TQRProgressForm) { c.Event("OnProgress", &TQRProgressForm::OnProgress); }

TQRProgressForm::TQRProgressForm(TComponent* owner) : TForm(owner) {
  SetCaption("Generating pages");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(260);
  SetClientHeight(90);
  info_ = ::Create<TLabel>(this);
  info_->SetName("lblInfo");
  info_->SetParent(this);
  info_->SetBounds(16, 16, 228, 13);
  cancel_ = ::Create<TButton>(this);
  cancel_->SetName("btnCancel");
  cancel_->SetParent(this);
  cancel_->SetCaption("Cancel");
  cancel_->SetCancel(true);
  cancel_->SetBounds(92, 50, 75, 25);
  cancel_->OnClick = TNotifyEvent::Of<&TQRProgressForm::btnCancelClick>(this);
}

TQRProgressForm::~TQRProgressForm() {
  if (printer_) printer_->SetProgressForm(nullptr);
}

void TQRProgressForm::SetQRPrinter(TQRPrinter* printer) {
  if (printer) printer->SetProgressForm(this);
  else if (printer_) printer_->SetProgressForm(nullptr);
}

void TQRProgressForm::CancelClick() {
  if (printer_) printer_->Cancel();
}

void TQRProgressForm::UpdateProgress(int percent, int page) {
  progress_ = percent;
  page_ = page;
  info_->SetCaption(rtl::IntToStr(percent) + "% (page " + rtl::IntToStr(page) + ")");
  // A Cancel click handled in this turn marks the store before the call returns to the generation.
  // A hidden form, or one being destroyed, takes no turn, but OnProgress still fires.
  if (Visible() && !HasState(csDestroying)) Application->HandleMessage();
  OnProgress.Fire(this);
}
