#include "ui/controls/db_label.h"
#include "platform/rtl/codepage.h"

namespace {
const TEnumInfo kPosInfo{"TPos", {"psLeft", "psRight", "psTop", "psBottom"}};
}

KV_REGISTER_CLASS(TDBLabel) {
  c.Bool("AutoAlign", &TDBLabel::AutoAlign, &TDBLabel::SetAutoAlign);
  c.Bool("AutoCaption", &TDBLabel::AutoCaption, &TDBLabel::SetAutoCaption);
  c.Ref<TWinControl>("FocusControl", &TDBLabel::FocusControl, &TDBLabel::SetLabelledControl);
  c.Int("Gap", &TDBLabel::Gap, &TDBLabel::SetGap);
  c.Enum("Pos", &TDBLabel::Pos, &TDBLabel::SetPos, kPosInfo);
}

TDBLabel::TDBLabel(TComponent* owner) : TLabel(owner) { SetCaption(GB("挂靠标签")); }

void TDBLabel::SetAutoAlign(bool v) {
  autoAlign_ = v;
  AlignToControl();
}

void TDBLabel::SetGap(int g) {
  gap_ = g;
  AlignToControl();
}

void TDBLabel::SetPos(TPos p) {
  pos_ = p;
  AlignToControl();
}

void TDBLabel::SetLabelledControl(TWinControl* c) {
  SetFocusControl(c);
  AlignToControl();
}

void TDBLabel::AlignToControl() {
  if (!FocusControl() || !autoAlign_) return;
  const TWinControl& c = *FocusControl();
  switch (pos_) {
    case psLeft: SetBounds(c.Left() - gap_ - Width(), c.Top() + (c.Height() - Height()) / 2, Width(), Height()); break;
    case psRight: SetBounds(c.Left() + c.Width() + gap_, c.Top() + (c.Height() - Height()) / 2, Width(), Height()); break;
    case psTop: SetBounds(c.Left(), c.Top() - gap_ - Height(), Width(), Height()); break;
    case psBottom: SetBounds(c.Left(), c.Top() + c.Height() + gap_, Width(), Height()); break;
  }
}
