#include "ui/controls/bit_check_box.h"

#include "platform/forms/publish.h"

KV_REGISTER_CLASS(TBitCheckBox) {
  c.Enum("Alignment", &TBitCheckBox::Alignment, &TBitCheckBox::SetAlignment, LeftRightInfo(), taRightJustify);
  c.Bool("AllowGrayed", &TBitCheckBox::AllowGrayed, &TBitCheckBox::SetAllowGrayed, false);
  c.Str("Caption", &TBitCheckBox::Caption, &TBitCheckBox::SetCaption);
  c.Bool("Checked", &TBitCheckBox::Checked, &TBitCheckBox::SetChecked, false);
  c.Enum("State", &TBitCheckBox::State, &TBitCheckBox::SetState, CheckStateInfo(), cbUnchecked);
}

TBitCheckBox::TBitCheckBox(TComponent* owner) : TCustomControl(owner) {
  // A double click counts as two clicks.
  SetControlStyle(csClickEvents | csSetCaption);
  focusOnClick_ = true;
  SetBounds(0, 0, 97, 17);
  SetTabStop(true);
}

void TBitCheckBox::SetState(TCheckBoxState s) {
  if (s == state_) return;
  state_ = s;
  Changed("State");
  Invalidate();
}

void TBitCheckBox::SetAlignment(TLeftRight a) {
  if (a == alignment_) return;
  alignment_ = a;
  Invalidate();
}

void TBitCheckBox::Toggle() { SetState(ToggledState(state_, allowGrayed_)); }

void TBitCheckBox::Click() {
  Toggle();
  TCustomControl::Click();
}

void TBitCheckBox::KeyPress(char& key) {
  TCustomControl::KeyPress(key);
  if (key == ' ') Click();
}

void TBitCheckBox::WndProc(TMessage& m) {
  if (m.Msg == CM_DIALOGCHAR && Enabled() && IsAccel(static_cast<char>(m.WParam), Caption()) && CanFocus()) {
    SetFocus();
    if (Focused()) Toggle();
    m.Result = 1;
    return;
  }
  TCustomControl::WndProc(m);
}
