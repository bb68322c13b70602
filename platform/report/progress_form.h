// TQRProgressForm: the report library's progress window while pages are
// generated: the percentage done and the sheet being made (lblInfo), and a
// Cancel button (btnCancel) that marks the page store cancelled.
//
// Bound to a page store (SetQRPrinter, or the store's SetProgressForm), it is
// told of every step. While it is shown, each step gives the application one
// turn (one queued message, or an idle turn of the driver that stands in for
// the person at the screen), so that Cancel can be pressed; OnProgress then
// runs.
#pragma once

#include "platform/forms/forms.h"
#include "platform/forms/stdctrls.h"

class TQRPrinter;

class TQRProgressForm : public TForm {
  KV_CLASS(TQRProgressForm, TForm)
 public:
  explicit TQRProgressForm(TComponent* owner);
  ~TQRProgressForm() override;

  TQRPrinter* QRPrinter() const { return printer_; }
  void SetQRPrinter(TQRPrinter* printer);

  int Progress() const { return progress_; }
  int PageNumber() const { return page_; }
  TLabel* Info() const { return info_; }
  TButton* CancelButton() const { return cancel_; }
  // What the Cancel button does.
  void CancelClick();

  TNotifyEvent OnProgress;

  // Called by the page store at each step.
  void UpdateProgress(int percent, int page);

 private:
  friend class TQRPrinter;
  void btnCancelClick(TObject* Sender) { CancelClick(); }
  TQRPrinter* printer_ = nullptr;
  TLabel* info_ = nullptr;
  TButton* cancel_ = nullptr;
  int progress_ = 0;
  int page_ = 0;
};
