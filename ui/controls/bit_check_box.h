// The plug-in's own three-state check box. It keeps its state itself: setting
// State or Checked by program fires nothing; a click (mouse, space key) toggles
// and then fires OnClick; the caption's accelerator focuses the box and toggles
// it without OnClick.
//
// The pictures of the three states and their painting are not here yet: the
// box is drawn by nothing headless, so only its behaviour is.
#pragma once

#include "platform/forms/stdctrls.h"

class TBitCheckBox : public TCustomControl {
  KV_CLASS(TBitCheckBox, TCustomControl)
 public:
  explicit TBitCheckBox(TComponent* owner);

  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState s);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  TLeftRight Alignment() const { return alignment_; }
  void SetAlignment(TLeftRight a);

  // Unchecked -> grayed (when allowed) or checked; checked -> unchecked; grayed -> checked.
  virtual void Toggle();
  // Toggle, then OnClick.
  void Click() override;
  void WndProc(TMessage& m) override;

 protected:
  // The inherited handling, then the space key clicks.
  void KeyPress(char& key) override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  TLeftRight alignment_ = taRightJustify;
};
