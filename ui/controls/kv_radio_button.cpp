/*
 * Draws a radio button by hand and keeps at most one checked when a sibling of the same parent is
 * checked. A user's click and a property change both reach SetChecked, which stores the state,
 * moves the tab stop, unchecks the siblings and raises Click last. Paint then draws the circle,
 * the mark and the caption from that state.
 */
#include "ui/controls/kv_radio_button.h"

#include "platform/forms/publish.h"

const TEnumInfo& BiDiModeInfo() {
  static const TEnumInfo info{"TBiDiMode",
                              {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}};
  return info;
}

int RadioCaptionIndent(int size) {
  struct Step {
    int upTo, indent;
  };
  // The limits must rise, since the first one not below the size wins: size 9 passes 8, stops at
  // 15 and gives 19; size 81 passes them all and gives 44.
  static constexpr Step steps[] = {{8, 17},  {15, 19}, {17, 20}, {23, 21}, {29, 23}, {35, 25},
                                   {41, 27}, {43, 29}, {60, 31}, {80, 39}};
  // Without this test a zero or negative size would match the first step and give 17.
  if (size < 1) return 44;
  for (const Step& s : steps)
    if (size <= s.upTo) return s.indent;
  return 44;
}

KV_REGISTER_CLASS(TKvRadioButton) {
  c.Enum("Alignment", &TKvRadioButton::Alignment, &TKvRadioButton::SetAlignment, LeftRightInfo(), taRightJustify);
  c.Enum("BiDiMode", &TKvRadioButton::BiDiMode, &TKvRadioButton::SetBiDiMode, BiDiModeInfo(), bdLeftToRight);
  c.Str("Caption", &TKvRadioButton::Caption, &TKvRadioButton::SetCaption);
  c.Bool("Checked", &TKvRadioButton::Checked, &TKvRadioButton::SetChecked, false);
  c.Bool("ParentBiDiMode", &TKvRadioButton::ParentBiDiMode, &TKvRadioButton::SetParentBiDiMode, true);
}

TKvRadioButton::TKvRadioButton(TComponent* owner) : TButtonControl(owner) {
  SetControlStyle(csSetCaption | csDoubleClicks | csClickEvents);
  SetBounds(0, 0, 113, 17);
  SetTabStop(false);  // a checked button is the tab stop
}

void TKvRadioButton::SetAlignment(TLeftRight a) {
  if (a == alignment_) return;
  alignment_ = a;
  Invalidate();
}

void TKvRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  SetTabStop(v);
  Changed("Checked");
  Invalidate();
  // Unchecking ends here, without a Click and without touching the siblings, so the loop below
  // does not set off further rounds.
  if (!v) return;
  if (TWinControl* p = Parent())
    for (int i = 0; i < p->ControlCount(); ++i)
      if (auto* other = dynamic_cast<TKvRadioButton*>(p->Controls(i)); other && other != this)
        other->SetChecked(false);
  // The siblings are already unchecked when a click handler runs. While a form is read, the state
  // is taken without a Click.
  if (!Loading()) Click();
}

void TKvRadioButton::Paint() {
  TCanvas& canvas = PaintCanvas();
  const TRect client = ClientRect();
  // The button's own look: its face, the circle and the mark of a checked button.
  canvas.Brush().SetColor(Color());
  canvas.FillRect(client);
  // Centres the 13-pixel circle: a height of 17 gives a top of 2.
  const int top = (client.Height() - 13) / 2;
  const int circleLeft = alignment_ == taLeftJustify ? client.Right - 13 : 0;
  canvas.Pen().SetColor(Enabled() ? clBtnShadow : clGrayText);
  canvas.Brush().SetColor(Enabled() ? clWindow : clBtnFace);
  canvas.Ellipse(circleLeft, top, circleLeft + 13, top + 13);
  if (Checked()) {
    canvas.Brush().SetColor(Enabled() ? clWindowText : clGrayText);
    canvas.Ellipse(circleLeft + 4, top + 4, circleLeft + 9, top + 9);
  }
  // The caption over a background in the control's colour, at the indent of its font size.
  TRect r = client;
  r.Left += RadioCaptionIndent(Font()->Size());
  canvas.Pen().SetColor(Color());
  canvas.Brush().SetColor(Color());
  // The background starts 4 pixels before the caption. With the smallest indent, 17, that is 13,
  // just past a circle drawn at the left.
  canvas.Rectangle(r.Left - 4, r.Top - 4, r.Right + 4, r.Bottom + 4);
  canvas.Font().Assign(*Font());
  canvas.Brush().SetStyle(bsClear);
  canvas.TextRect(r, StripAccelChars(Caption()), tfLeft | tfVerticalCenter | tfSingleLine);
}
