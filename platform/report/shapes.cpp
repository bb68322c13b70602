/*
 * Publishes the properties of shapes and images and prints both on the page canvas. Each Print
 * adds the control's offset to the band's position to get a rectangle in page pixels, then draws
 * into it.
 */
#include "platform/report/shapes.h"

KV_REGISTER_CLASS(TQRShape) {
  c.Enum("Shape", &TQRShape::Shape, &TQRShape::SetShape, report::ShapeTypeInfo(), int64_t{qrsRectangle});
  c.Object<TPen>("Pen", [](TQRShape* s) { return s->Pen(); });
  c.Object<TBrush>("Brush", [](TQRShape* s) { return s->Brush(); });
}

KV_REGISTER_CLASS(TQRImage) {
  c.Bool("Center", &TQRImage::Center, &TQRImage::SetCenter, false);
  c.Bool("Stretch", &TQRImage::Stretch, &TQRImage::SetStretch, false);
}

void TQRShape::Print(TQRPrintContext& ctx, int bandLeft, int bandTop) {
  TCanvas& canvas = ctx.Canvas;
  TRect r = Bounds(bandLeft + Left(), bandTop + Top(), Width(), Height());
  // A line shape therefore needs both a width and a height to print.
  if (r.IsEmpty()) return;
  canvas.Pen().Assign(pen_.Data());
  canvas.Brush().Assign(brush_.Data());
  auto line = [&](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  switch (shape_) {
    case qrsRectangle: canvas.Rectangle(r); break;
    case qrsCircle: canvas.Ellipse(r); break;
    case qrsVertLine: {
      // Integer division puts the line at 12 for a left edge of 10 and a width of 5.
      int x = r.Left + r.Width() / 2;
      line(x, r.Top, x, r.Bottom);
      break;
    }
    case qrsHorLine: {
      int y = r.Top + r.Height() / 2;
      line(r.Left, y, r.Right, y);
      break;
    }
    case qrsTopAndBottom:
      line(r.Left, r.Top, r.Right, r.Top);
      line(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
      break;
    case qrsRightAndLeft:
      line(r.Left, r.Top, r.Left, r.Bottom);
      line(r.Right - 1, r.Top, r.Right - 1, r.Bottom);
      break;
  }
  // Comes last because the frame sets its own pen, which would replace the shape's.
  Frame()->Draw(canvas, r);
}

void TQRImage::Print(TQRPrintContext& ctx, int bandLeft, int bandTop) {
  TRect r = Bounds(bandLeft + Left(), bandTop + Top(), Width(), Height());
  // Painted before the picture, which it would otherwise cover.
  PaintBackground(ctx.Canvas, r, true);
  picture_.Draw(ctx.Canvas, r, stretch_, center_);
}
