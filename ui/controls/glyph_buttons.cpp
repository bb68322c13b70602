/*
 * Puts numbered pictures on speed buttons and ties one kind of button to an edit. A new glyph
 * number goes through LoadGlyph to the library, and the number stays as the caption unless a
 * picture loads. The bound button takes its place from the edit's bounds when one of its alignment
 * properties is set, and its click ends in SendOpenWin for that edit.
 */
#include "ui/controls/glyph_buttons.h"

#include "platform/classes/component_refs.h"
#include "platform/forms/forms.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/attach_check.h"
#include "ui/controls/glyph_library.h"
#include "ui/controls/open_win.h"

KV_REGISTER_CLASS(TGSpeedButton) {
  c.Int("GlyphIndex", &TGSpeedButton::GlyphIndex, &TGSpeedButton::SetGlyphIndex, 0);
  c.Int("HintIndex", &TGSpeedButton::HintIndex, &TGSpeedButton::SetHintIndex, 0);
}

TGSpeedButton::TGSpeedButton(TComponent* owner) : TSpeedButton(owner) {}

void TGSpeedButton::SetGlyphIndex(int n) {
  // The number is kept even when loading fails, so setting the same number again does not retry
  // the load.
  if (n == glyphIndex_) return;
  glyphIndex_ = n;
  SetCaption(rtl::IntToStr(n));  // a button whose glyph does not load shows its number
  try {
    LoadGlyph(n);
  } catch (...) {
    MessageDlg(GB("读取 BMP 发生错误"), mtError, {mbOK}, 0);
  }
}

void TGSpeedButton::LoadGlyph(int n) {
  const TGlyphLibrary& library = GlyphLibrary();
  if (n == 0 || n > library.GetMaxBmpID()) {
    SetGlyph(TBitmap());
    return;
  }
  if (!library.LoadBmp(Glyph(), n)) return;
  SetCaption("");
  // The picture is read as a row of square images: 32 by 16 pixels gives 2. The height test avoids
  // a division by zero.
  if (Glyph().Height() > 0) SetNumGlyphs(Glyph().Width() / Glyph().Height());
  Invalidate();
}

KV_REGISTER_CLASS(TF2Button) {
  c.Bool("AutoAlign", &TF2Button::AutoAlign, &TF2Button::SetAutoAlign);
  c.Ref<TWinControl>("F2Control", &TF2Button::F2Control, &TF2Button::SetF2Control);
  c.Int("Gap", &TF2Button::Gap, &TF2Button::SetGap, std::nullopt, "Byte");
}

TF2Button::TF2Button(TComponent* owner) : TGSpeedButton(owner) {
  SetGlyphIndex(8);
  SetFlat(true);
}

void TF2Button::SetAutoAlign(bool v) {
  autoAlign_ = v;
  AlignToF2Control();
}

void TF2Button::SetGap(int g) {
  if (g == gap_) return;
  gap_ = g;
  AlignToF2Control();
}

void TF2Button::AlignToF2Control() {
  if (!f2Control_ || !autoAlign_) return;
  int h = f2Control_->Height();
  // An edit at Left 10, 100 wide and 21 high, with a gap of 2, puts a 21 by 21 button at 112.
  SetBounds(f2Control_->Left() + f2Control_->Width() + gap_, f2Control_->Top(), h, h);
}

bool TF2Button::CheckF2ControlFree(TWinControl* c) const {
  return AttachmentIsFree(this, c, &TF2Button::F2Control, GB("不能同时有两个 F2Button 指到同一个 Edit."));
}

void TF2Button::SetF2Control(TWinControl* c) {
  // Null skips the check and unbinds the button; a refused edit leaves the earlier binding in
  // place.
  if (c && !CheckF2ControlFree(c)) return;
  SetComponentRef(this, f2Control_, c);
  AlignToF2Control();
}

void TF2Button::Notification(TComponent* c, TOperation op) {
  TGSpeedButton::Notification(c, op);
  ForgetComponentRef(f2Control_, c, op);
}

void TF2Button::Click() {
  TGSpeedButton::Click();
  SendOpenWin(f2Control_);
}
