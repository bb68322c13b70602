#include "platform/report/progress_form.h"

#include "platform/report/qrprinter.h"

KV_REGISTER_CLASS(TQRProgressForm) { c.Event("OnProgress", &TQRProgressForm::OnProgress); }

TQRProgressForm::TQRProgressForm(TComponent* owner) : TComponent(owner) {}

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
  OnProgress.Fire(this);
}
