/*
 * Keeps a label beside the control it names and can caption it from that control's database field.
 * The setters store their value and then run UpdateCaptionAndPosition, which renews the caption
 * before the place, because the placement uses the label's current size. The field is found
 * through published properties, so the control's class does not matter.
 */
#include "ui/controls/db_label.h"

#include <algorithm>

#include "platform/db/data_source.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/attach_check.h"

namespace {
const TEnumInfo& PosInfo() {
  static const TEnumInfo info{"TPos", {"psTop", "psLeft", "psRight", "psBottom"}};
  return info;
}

// The field a data-aware control shows: its published DataSource's dataset
// and the field its published DataField names; nullptr when it has none.
TField* BoundField(TWinControl* control) {
  const TPropInfo* source = rtti::FindProp(control, "DataSource");
  const TPropInfo* field = rtti::FindProp(control, "DataField");
  if (!source || source->kind != TTypeKind::tkClass || !source->getObj || !field || !field->getStr) return nullptr;
  auto* ds = dynamic_cast<TDataSource*>(source->getObj(control));
  if (!ds || !ds->DataSet()) return nullptr;
  return ds->DataSet()->FindField(field->getStr(control));
}
}  // namespace

KV_REGISTER_CLASS(TDBLabel) {
  c.Bool("AutoAlign", &TDBLabel::AutoAlign, &TDBLabel::SetAutoAlign);
  c.Bool("AutoCaption", &TDBLabel::AutoCaption, &TDBLabel::SetAutoCaption);
  c.Ref<TWinControl>("FocusControl", &TDBLabel::GetFocusControl, &TDBLabel::SetFocusControl);
  c.Int("Gap", &TDBLabel::Gap, &TDBLabel::SetGap, std::nullopt, "Byte");
  c.Enum("Pos", &TDBLabel::Pos, &TDBLabel::SetPos, PosInfo());
}

TDBLabel::TDBLabel(TComponent* owner) : TLabel(owner) { SetCaption(GB("挂靠标签")); }

void TDBLabel::SetAutoAlign(bool v) {
  // Unlike SetGap and SetPos, this refreshes even when the value is unchanged.
  autoAlign_ = v;
  UpdateCaptionAndPosition();
}

void TDBLabel::SetAutoCaption(bool v) {
  autoCaption_ = v;
  UpdateCaptionAndPosition();
}

void TDBLabel::SetGap(int g) {
  if (g == gap_) return;
  gap_ = g;
  UpdateCaptionAndPosition();
}

void TDBLabel::SetPos(TPos p) {
  if (p == pos_) return;
  pos_ = p;
  UpdateCaptionAndPosition();
}

bool TDBLabel::CheckFocusControlFree(TWinControl* c) const {
  return AttachmentIsFree(this, c, &TDBLabel::GetFocusControl, GB("不能同时有两个 DBLabel 指到同一个 Control."));
}

void TDBLabel::SetFocusControl(TWinControl* c) {
  // A refused control leaves the earlier binding in place. nullptr skips the check and unbinds the
  // label, which then stays where it is.
  if (c && !CheckFocusControlFree(c)) return;
  TLabel::SetFocusControl(c);
  if (c) UpdateCaptionAndPosition();
}

void TDBLabel::UpdateCaptionAndPosition() {
  UpdateAutoCaption();
  AlignToFocusControl();
}

void TDBLabel::UpdateAutoCaption() {
  if (!autoCaption_ || !FocusControl()) return;
  try {
    if (TField* f = BoundField(FocusControl())) SetCaption(f->DisplayLabel());
  } catch (...) {
    // a field that cannot be reached leaves the caption as it is
  }
}

void TDBLabel::AlignToFocusControl() {
  const TWinControl* c = FocusControl();
  if (!c || !autoAlign_) return;
  const int L = c->Left(), T = c->Top(), W = c->Width(), H = c->Height();
  const int w = Width(), h = Height();
  auto atLeast0 = [](int v) { return std::max(v, 0); };
  // Above or below the control, the label keeps the control's left edge.
  int left = L, top = T;
  switch (pos_) {
    case psTop: top = atLeast0(T - h - gap_); break;
    case psBottom: top = atLeast0(T + H + gap_); break;
    case psLeft:
    case psRight:
      // Centres the label on the control using whole halves: T 40, H 21 and h 13 give 40 + 10 - 6
      // = 44.
      top = H == h ? T : atLeast0(T + H / 2 - h / 2);
      // With psLeft, L 100, w 60 and gap 4 give 36; L 50 would give -14 and is held at 0.
      left = atLeast0(pos_ == psLeft ? L - w - gap_ : L + W + gap_);
      break;
  }
  SetBounds(left, top, w, h);
}

void TDBLabel::Loaded() {
  TLabel::Loaded();
  // While the form is being read, the setters may run before the control has its final bounds or
  // field, so caption and place are worked out again here.
  UpdateCaptionAndPosition();
}
