/*
 * Implements a number edit that keeps its value only as text: Value parses the text on each call
 * and SetValue writes it back through CheckValue. The arrow keys and both button clicks go through
 * SetValue, so a step cannot leave the range, while typed text is put back into it only in DoExit.
 */
#include "platform/forms/spin.h"

#include <algorithm>

#include "platform/forms/publish.h"

KV_REGISTER_CLASS(TSpinEdit) {
  c.Int("Value", &TSpinEdit::Value, &TSpinEdit::SetValue);
  c.Int("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue, 0);
  c.Int("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue, 0);
  c.Int("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement, 1);
  c.Bool("EditorEnabled", &TSpinEdit::EditorEnabled, &TSpinEdit::SetEditorEnabled, true);
  c.Int("MaxLength", &TSpinEdit::MaxLength, &TSpinEdit::SetMaxLength, 0);
  c.Bool("ReadOnly", &TSpinEdit::ReadOnly, &TSpinEdit::SetReadOnly, false);
  c.Str("ImeName", &TSpinEdit::ImeName, &TSpinEdit::SetImeName);
  PublishEvent(c, "OnChange", &TSpinEdit::OnChange);
}

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner) {
  SetBounds(0, 0, 121, 22);
  TCustomEdit::SetText("0");
}

int TSpinEdit::CheckValue(int v) const {
  // Equal bounds, as in the initial 0 and 0, mean no limit. With 1 and 10, 15 becomes 10. The min
  // and max calls order the bounds because std::clamp needs low before high.
  if (maxValue_ != minValue_) v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return v;
}

int TSpinEdit::Value() const {
  int64_t v;
  if (!rtl::TryStrToInt64(rtl::Trim(Text()), v)) return minValue_;
  return static_cast<int>(v);
}

void TSpinEdit::SetValue(int v) { SetText(rtl::IntToStr(CheckValue(v))); }

void TSpinEdit::UpClick() {
  if (!ReadOnly()) SetValue(Value() + increment_);
}

void TSpinEdit::DownClick() {
  if (!ReadOnly()) SetValue(Value() - increment_);
}

void TSpinEdit::DefaultChar(char& key) {
  if (!editorEnabled_) return;
  // Codes below 32 pass so that Backspace still reaches the base edit.
  bool valid = (key >= '0' && key <= '9') || key == '+' || key == '-' || static_cast<unsigned char>(key) < 32;
  if (valid) TCustomEdit::DefaultChar(key);
}

void TSpinEdit::DefaultKeyDown(Word& key, TShiftState shift) {
  if (key == VK_UP) UpClick();
  else if (key == VK_DOWN) DownClick();
  else TCustomEdit::DefaultKeyDown(key, shift);
}

void TSpinEdit::DoExit() {
  // A value outside the range is put back into it when the edit is left.
  if (CheckValue(Value()) != Value()) SetValue(Value());  // SetValue keeps the range
  TCustomEdit::DoExit();
}
