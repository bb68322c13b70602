// TfrmVRConvPic: the progress dialog of a format form's picture loops (page
// export, attachments of a send): "转图档中", always on top, a progress bar, the
// page counter lblState and a Cancel button that asks the owning format form
// to stop.
//
// TVRConvPicRun is one such loop: for its life the format form is disabled and
// its CancelRequested cleared, and the dialog is shown as its ConvPicDialog
// with the progress bar from 1 to the loop's count; afterwards the dialog is
// freed and the form's enabled state restored.
#pragma once

#include "ui/kv_form.h"

class TProgressBar;
class TfrmVRBaseFmt;

class TfrmVRConvPic : public TKVForm {
  KV_CLASS(TfrmVRConvPic, TKVForm)
 public:
  explicit TfrmVRConvPic(TComponent* owner) : TKVForm(owner) {}

  TProgressBar* ProgressBar = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* lblState = nullptr;
  TButton* btnCancel = nullptr;

  void btnCancelClick(TObject* Sender);
};

class TVRConvPicRun {
 public:
  TVRConvPicRun(TfrmVRBaseFmt& Form, int Count);
  TVRConvPicRun(const TVRConvPicRun&) = delete;
  TVRConvPicRun& operator=(const TVRConvPicRun&) = delete;
  ~TVRConvPicRun();

  // Before item I: the progress bar at I, lblState "I/Count", the dialog repainted.
  void ShowStep(int I);
  // After an item: pending messages are processed (so that Cancel can be
  // pressed); true when the form was asked to stop.
  bool CancelRequested();

 private:
  void Close();
  TfrmVRBaseFmt& form_;
  TfrmVRConvPic* dialog_ = nullptr;
  int count_;
  bool wasEnabled_;
};

// Delivers the pending window messages and gives the person at the screen (or
// the driver standing in) one turn.
void ProcessPendingMessages();
