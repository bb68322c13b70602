/*
 * Publishes, copies and draws the frame of report panels, and controls which parent such a panel
 * may be given. Drawing changes the canvas pen and leaves it changed, so callers set their own pen
 * again before further lines. Placement is decided by two virtual methods: the panel says whether
 * it needs a report parent, and the parent says whether it accepts the panel.
 */
#include "platform/report/report_panel.h"

KV_REGISTER_CLASS(TQRFrame) {
  c.Int("Color", [](TQRFrame* f) { return f->Color; }, [](TQRFrame* f, int64_t v) { f->Color = static_cast<TColor>(v); },
        int64_t{clBlack}, "TColor");
  c.Bool("DrawTop", [](TQRFrame* f) { return f->DrawTop; }, [](TQRFrame* f, int64_t v) { f->DrawTop = v != 0; }, false);
  c.Bool("DrawBottom", [](TQRFrame* f) { return f->DrawBottom; }, [](TQRFrame* f, int64_t v) { f->DrawBottom = v != 0; },
         false);
  c.Bool("DrawLeft", [](TQRFrame* f) { return f->DrawLeft; }, [](TQRFrame* f, int64_t v) { f->DrawLeft = v != 0; }, false);
  c.Bool("DrawRight", [](TQRFrame* f) { return f->DrawRight; }, [](TQRFrame* f, int64_t v) { f->DrawRight = v != 0; },
         false);
  c.Enum("Style", [](TQRFrame* f) { return f->Style; }, [](TQRFrame* f, int64_t v) { f->Style = static_cast<TPenStyle>(v); },
         report::FramePenStyleInfo(), int64_t{psSolid});
  c.Int("Width", [](TQRFrame* f) { return f->Width; }, [](TQRFrame* f, int64_t v) { f->Width = static_cast<int>(v); }, 1);
}

void TQRFrame::Assign(const TPersistent* source) {
  auto* f = dynamic_cast<const TQRFrame*>(source);
  // Any other source, null included, goes to the base class.
  if (!f) return TPersistent::Assign(source);
  DrawTop = f->DrawTop;
  DrawBottom = f->DrawBottom;
  DrawLeft = f->DrawLeft;
  DrawRight = f->DrawRight;
  Color = f->Color;
  Width = f->Width;
  Style = f->Style;
}

void TQRFrame::Draw(TCanvas& canvas, const TRect& r) const {
  if (!Any() || r.IsEmpty() || Style == psClear) return;
  canvas.Pen().SetColor(Color);
  canvas.Pen().SetWidth(Width);
  canvas.Pen().SetStyle(Style);
  auto line = [&](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  if (DrawTop) line(r.Left, r.Top, r.Right, r.Top);
  // Right and Bottom lie just outside the rectangle, so these two sides move in by one: for a
  // bottom of 100 the line runs at 99.
  if (DrawBottom) line(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
  if (DrawLeft) line(r.Left, r.Top, r.Left, r.Bottom);
  if (DrawRight) line(r.Right - 1, r.Top, r.Right - 1, r.Bottom);
}

KV_REGISTER_CLASS(TQRBasePanel) { c.Object<TQRFrame>("Frame", [](TQRBasePanel* p) { return p->Frame(); }); }

TQRBasePanel::TQRBasePanel(TComponent* owner) : TCustomPanel(owner) {
  SetColor(clWhite);
  SetBevelOuter(bvNone);
}

void TQRBasePanel::SetParent(TWinControl* parent) {
  // A null parent skips the check, so a panel can be taken off its parent. The check comes before
  // the base call, so a refused panel keeps the parent it had.
  if (parent && NeedsReportParent()) {
    auto* panel = dynamic_cast<TQRBasePanel*>(parent);
    if (!panel || !panel->AcceptsChild(this))
      throw EQRError(ClassName() + " " + Name() + " cannot be placed on " + parent->ClassName() + " " +
                     parent->Name());
  }
  TCustomPanel::SetParent(parent);
}
