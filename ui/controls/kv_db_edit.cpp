/*
 * Keeps a caption label, and in the derived edit also a square button, placed around a data-aware
 * edit. The edit creates these parts but gives them its own parent, so they sit beside it and do
 * not move with it by themselves. The overrides of bounds, parent and window messages therefore
 * run the inherited step first and then pass the new state on. Notification clears a part's
 * pointer when the part goes, which is what the null checks in the other methods rely on.
 */
#include "ui/controls/kv_db_edit.h"

#include "platform/forms/publish.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/open_win.h"

namespace {
const TEnumInfo& LabelPositionInfo() {
  static const TEnumInfo info{"TLabelPosition", {"lpAbove", "lpBelow", "lpLeft", "lpRight"}};
  return info;
}
}  // namespace

// ------------------------------------------------------------------ TKvDBEdit

KV_REGISTER_CLASS(TKvDBEdit) {
  c.Str("Caption", &TKvDBEdit::GetCaption, &TKvDBEdit::SetCaption);
  c.Enum("LabelPosition", &TKvDBEdit::LabelPosition, &TKvDBEdit::SetLabelPosition, LabelPositionInfo(), lpLeft);
  c.Int("LabelSpacing", &TKvDBEdit::LabelSpacing, &TKvDBEdit::SetLabelSpacing, 4);
  c.Str("DataField", &TKvDBEdit::DataField, &TKvDBEdit::SetDataField);
}

TKvDBEdit::TKvDBEdit(TComponent* owner) : TDBEdit(owner) {
  label_ = Create<TLabel>(this);
  label_->SetName("EditLabel");
  label_->SetCaption("");
  label_->SetFocusControl(this);
  label_->FreeNotification(this);
  PlaceLabel();
}

AnsiString TKvDBEdit::GetCaption() const { return label_ ? label_->Caption() : AnsiString(); }

void TKvDBEdit::SetCaption(const AnsiString& text) {
  if (!label_) return;
  label_->SetCaption(text);
  // A new text can change the label's width, and a label on the left is placed from that width.
  PlaceLabel();
}

void TKvDBEdit::SetLabelPosition(TLabelPosition p) {
  if (!label_) return;
  labelPosition_ = p;
  PlaceLabel();
}

void TKvDBEdit::SetLabelSpacing(int s) {
  if (s < 0) return;
  labelSpacing_ = s;
  PlaceLabel();
}

void TKvDBEdit::PlaceLabel() {
  if (!label_) return;
  const int L = Left(), T = Top(), W = Width(), H = Height();
  const int w = label_->Width(), h = label_->Height();
  int x = L, y = T;
  switch (labelPosition_) {
    case lpAbove: y = T - h - labelSpacing_; break;
    case lpBelow: y = T + H + labelSpacing_; break;
    // An edit at 100, 50 and 21 high, with a label 40 by 13 and spacing 4, puts the label at x =
    // 100 - 40 - 4 = 56 and y = 50 + 8 / 2 = 54. A label higher than the edit starts above the
    // edit's top.
    case lpLeft: x = L - w - labelSpacing_, y = T + (H - h) / 2; break;
    case lpRight: x = L + W + labelSpacing_, y = T + (H - h) / 2; break;
  }
  label_->SetBounds(x, y, w, h);
}

void TKvDBEdit::SetDataField(const AnsiString& name) {
  TDBEdit::SetDataField(name);
  // Outside design mode the caption stays as it was set, whatever field is chosen. In design mode
  // a name that gives no field leaves it alone too.
  if (!HasState(csDesigning) || !label_) return;
  if (TField* f = Field()) SetCaption(f->DisplayLabel());
}

void TKvDBEdit::SetBounds(int left, int top, int width, int height) {
  TDBEdit::SetBounds(left, top, width, height);
  PlaceLabel();
}

void TKvDBEdit::SetParent(TWinControl* parent) {
  TDBEdit::SetParent(parent);
  FollowParent(label_);
}

void TKvDBEdit::WndProc(TMessage& m) {
  TDBEdit::WndProc(m);
  FollowState(label_, m);
}

void TKvDBEdit::FollowParent(TControl* part) {
  // While the edit is being destroyed, a change of its parent is not passed on to its parts.
  if (part && !HasState(csDestroying)) part->SetParent(Parent());
}

void TKvDBEdit::FollowState(TControl* part, const TMessage& m) {
  if (!part) return;
  // The part copies the edit's flag, so a state set on the part directly lasts only until the
  // edit's own state next changes.
  if (m.Msg == CM_ENABLEDCHANGED) part->SetEnabled(Enabled());
  if (m.Msg == CM_VISIBLECHANGED) part->SetVisible(Visible());
}

void TKvDBEdit::Loaded() {
  TDBEdit::Loaded();
  // The label must have its final size before PlaceLabel, which reads its width and height.
  if (label_) label_->AdjustBounds();
  PlaceLabel();
}

void TKvDBEdit::Notification(TComponent* c, TOperation op) {
  TDBEdit::Notification(c, op);
  // Without this the null checks elsewhere would let a freed label through.
  if (op == TOperation::opRemove && c == label_) label_ = nullptr;
}

// --------------------------------------------------------------- TKvBtnDBEdit

KV_REGISTER_CLASS(TKvBtnDBEdit) {
  c.Int("ButtonSpacing", &TKvBtnDBEdit::ButtonSpacing, &TKvBtnDBEdit::SetButtonSpacing, 2);
  c.Int("GlyphIndex", &TKvBtnDBEdit::GlyphIndex, &TKvBtnDBEdit::SetGlyphIndex, 8);
  c.Str("ButtonHint", &TKvBtnDBEdit::ButtonHint, &TKvBtnDBEdit::SetButtonHint);
  c.Event("OnDialog", &TKvBtnDBEdit::OnDialog);
}

TKvBtnDBEdit::TKvBtnDBEdit(TComponent* owner) : TKvDBEdit(owner) {
  button_ = Create<TGSpeedButton>(this);
  button_->SetName("F2Button");
  button_->SetFlat(true);
  // glyphIndex_ already holds its initial 8 here, so the button starts with the same number that
  // the property reports.
  button_->SetGlyphIndex(glyphIndex_);
  button_->OnClick = TNotifyEvent::Of<&TKvBtnDBEdit::ButtonClick>(this);
  button_->FreeNotification(this);
  AlignButton();
}

void TKvBtnDBEdit::SetButtonSpacing(int s) {
  // A negative spacing is kept, unlike in SetLabelSpacing, and moves the button over the edit's
  // right end.
  buttonSpacing_ = s;
  AlignButton();
}

void TKvBtnDBEdit::SetGlyphIndex(int n) {
  // Once the button is gone, the property keeps its last number.
  if (!button_) return;
  button_->SetGlyphIndex(n);
  glyphIndex_ = n;
}

AnsiString TKvBtnDBEdit::ButtonHint() const { return button_ ? button_->Hint() : AnsiString(); }

void TKvBtnDBEdit::SetButtonHint(const AnsiString& hint) {
  if (button_) button_->SetHint(hint);
}

void TKvBtnDBEdit::AlignButton() {
  if (!button_) return;
  // An edit at Left 100, 120 wide and 21 high, with spacing 2, gets a 21 by 21 button at 222.
  button_->SetBounds(Left() + Width() + buttonSpacing_, Top(), Height(), Height());
}

void TKvBtnDBEdit::ButtonClick(TObject*) {
  if (OnDialog.Assigned()) {
    OnDialog.Fire(this);
    return;
  }
  SendOpenWin(this);
}

void TKvBtnDBEdit::SetBounds(int left, int top, int width, int height) {
  // The inherited call comes first because AlignButton reads the edit's new bounds back.
  TKvDBEdit::SetBounds(left, top, width, height);
  AlignButton();
}

void TKvBtnDBEdit::SetParent(TWinControl* parent) {
  TKvDBEdit::SetParent(parent);
  FollowParent(button_);
}

void TKvBtnDBEdit::WndProc(TMessage& m) {
  TKvDBEdit::WndProc(m);
  FollowState(button_, m);
}

void TKvBtnDBEdit::Notification(TComponent* c, TOperation op) {
  TKvDBEdit::Notification(c, op);
  if (op == TOperation::opRemove && c == button_) button_ = nullptr;
}

AnsiString GetLabelledEditCaption(const TComponent* c) {
  // A null component fails the cast as well and gives "".
  auto* edit = dynamic_cast<const TKvDBEdit*>(c);
  return edit ? edit->GetCaption() : AnsiString();
}
