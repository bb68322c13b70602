// TQRProgressForm: the report library's progress window while pages are
// generated: the percentage done, the sheet being made, and a Cancel button
// that marks the page store cancelled.
//
// Bound to a page store (SetQRPrinter, or the store's SetProgressForm), it is
// told of every step; OnProgress then runs, which is where the person at the
// screen, or the driver standing in for one, gets a turn and may press Cancel.
#pragma once

#include "platform/classes/component.h"

class TQRPrinter;

class TQRProgressForm : public TComponent {
  KV_CLASS(TQRProgressForm, TComponent)
 public:
  explicit TQRProgressForm(TComponent* owner);
  ~TQRProgressForm() override;

  TQRPrinter* QRPrinter() const { return printer_; }
  void SetQRPrinter(TQRPrinter* printer);

  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }
  bool Visible() const { return visible_; }

  int Progress() const { return progress_; }
  int PageNumber() const { return page_; }
  // The Cancel button.
  void CancelClick();

  TNotifyEvent OnProgress;

  // Called by the page store at each step.
  void UpdateProgress(int percent, int page);

 private:
  friend class TQRPrinter;
  TQRPrinter* printer_ = nullptr;
  bool visible_ = false;
  int progress_ = 0;
  int page_ = 0;
};
