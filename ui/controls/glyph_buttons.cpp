#include "ui/controls/glyph_buttons.h"

#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/open_win.h"

KV_REGISTER_CLASS(TGSpeedButton) {
  c.Int("GlyphIndex", &TGSpeedButton::GlyphIndex, &TGSpeedButton::SetGlyphIndex, 0);
  c.Int("HintIndex", &TGSpeedButton::HintIndex, &TGSpeedButton::SetHintIndex, 0);
}

TGSpeedButton::TGSpeedButton(TComponent* owner) : TSpeedButton(owner) {}

void TGSpeedButton::SetGlyphIndex(int n) {
  if (n == glyphIndex_) return;
  glyphIndex_ = n;
  // Until the glyph library gives a picture, the button shows its number.
  SetCaption(rtl::IntToStr(n));
}

KV_REGISTER_CLASS(TF2Button) {
  c.Bool("AutoAlign", &TF2Button::AutoAlign, &TF2Button::SetAutoAlign);
  c.Ref<TWinControl>("F2Control", &TF2Button::F2Control, &TF2Button::SetF2Control);
  c.Int("Gap", &TF2Button::Gap, &TF2Button::SetGap);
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
  SetBounds(f2Control_->Left() + f2Control_->Width() + gap_, f2Control_->Top(), h, h);
}

bool TF2Button::CheckF2ControlFree(TWinControl* c) {
  TWinControl* parent = Parent();
  if (!parent) return true;
  for (int i = 0; i < parent->ComponentCount(); ++i) {
    auto* other = dynamic_cast<TF2Button*>(parent->Components(i));
    if (!other || other->F2Control() != c) continue;
    if (other != this) Application->MessageBox(GB("不能同时有两个 F2Button 指到同一个 Edit."), "", MB_OK);
    return false;
  }
  return true;
}

void TF2Button::SetF2Control(TWinControl* c) {
  if (c && !CheckF2ControlFree(c)) return;
  if (f2Control_) f2Control_->RemoveFreeNotification(this);
  f2Control_ = c;
  if (c) {
    c->FreeNotification(this);
    AlignToF2Control();
  }
}

void TF2Button::Notification(TComponent* c, TOperation op) {
  TGSpeedButton::Notification(c, op);
  if (op == TOperation::opRemove && c == f2Control_) f2Control_ = nullptr;
}

void TF2Button::Click() {
  TGSpeedButton::Click();
  if (!f2Control_ || !f2Control_->Enabled()) return;
  if (f2Control_->CanFocus()) f2Control_->SetFocus();
  if (!f2Control_->Focused()) return;
  if (auto* form = dynamic_cast<TWinControl*>(f2Control_->Owner()))
    SendMessage(form->Handle(), WM_OPENWIN, 0, LParamOf(f2Control_));
}
