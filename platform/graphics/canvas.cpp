/*
 * Turns drawing calls into operation records and hands each to Execute, which the concrete canvas
 * implements. The records carry the pen, brush and font data in force at the call, so the receiver
 * needs no access to the canvas settings. Convenience calls narrow down to a few that build
 * records: Draw goes through StretchDraw, and for bitmaps on to CopyRect. Bitmaps and pictures are
 * passed by pointer, so they must live as long as the record is used.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/text_metrics.h"

void TCanvas::LineTo(int x, int y) {
  Execute(TLineOp{penPos_, {x, y}, pen_.Data()});
  // The end point becomes the next start, so successive calls draw a connected line.
  penPos_ = {x, y};
}

void TCanvas::Rectangle(const TRect& r) {
  Execute(TShapeOp{TShapeKind::Rectangle, r, pen_.Data(), brush_.Data()});
}

void TCanvas::Ellipse(const TRect& r) {
  Execute(TShapeOp{TShapeKind::Ellipse, r, pen_.Data(), brush_.Data()});
}

void TCanvas::FillRect(const TRect& r) { Execute(TFillOp{r, brush_.Data(), false}); }

void TCanvas::FrameRect(const TRect& r) { Execute(TFillOp{r, brush_.Data(), true}); }

void TCanvas::Text(int x, int y, std::string_view text, TSize extent,
                   const std::optional<TRect>& clip, const std::optional<TRect>& opaque) {
  // The background is painted only with a solid brush; with any other style the text goes over
  // what is already there.
  bool solid = brush_.Style() == bsSolid;
  Execute(TTextOp{{x, y}, AnsiString(text), font_.Data(), extent, clip,
                  solid ? opaque : std::nullopt, brush_.Color()});
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  TSize extent = TextExtent(text);
  Text(x, y, text, extent, std::nullopt, Bounds(x, y, extent.cx, extent.cy));
  // Leaves the pen at the top right of the text, where a following LineTo starts.
  penPos_ = {x + extent.cx, y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text) {
  // The rectangle is both clip and background, so all of it is painted, not just the area behind
  // the text.
  Text(x, y, text, TextExtent(text), r, r);
}

void TCanvas::TextRect(TRect& r, std::string_view text, TTextFormat format) {
  std::vector<AnsiString> lines = BreakTextLines(font_.Data(), text, r.Width(), format);
  int lineHeight = TextHeight("");
  std::vector<int> widths;
  int widest = 0;
  for (const auto& line : lines) {
    widths.push_back(TextWidth(line));
    widest = std::max(widest, widths.back());
  }
  int blockHeight = lineHeight * static_cast<int>(lines.size());
  // Measures without drawing: three lines of height 16, the widest 40, set Right to Left + 40 and
  // Bottom to Top + 48. Left and Top stay.
  if (format & tfCalcRect) {
    r.Right = r.Left + widest;
    r.Bottom = r.Top + blockHeight;
    return;
  }
  int y = r.Top;
  // Bottom wins if both vertical flags are given. When centred, a block of 20 in a height of 50
  // starts 15 below Top; a block taller than the rectangle starts above it.
  if (format & tfBottom)
    y = r.Bottom - blockHeight;
  else if (format & tfVerticalCenter)
    y = r.Top + (r.Height() - blockHeight) / 2;
  std::optional<TRect> clip;
  if (!(format & tfNoClip)) clip = r;
  for (size_t i = 0; i < lines.size(); ++i, y += lineHeight) {
    int x = r.Left;
    if (format & tfRight)
      x = r.Right - widths[i];
    else if (format & tfCenter)
      x = r.Left + (r.Width() - widths[i]) / 2;
    // An empty line draws nothing, but the loop still moves y down, so its gap remains.
    if (lines[i].empty()) continue;
    // Only the area behind each line gets the background, unlike the overload without a format.
    Text(x, y, lines[i], {widths[i], lineHeight}, clip, Bounds(x, y, widths[i], lineHeight));
  }
}

TSize TCanvas::TextExtent(std::string_view text) const {
  return CurrentTextMetrics().TextExtent(font_.Data(), text);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  StretchDraw(Bounds(x, y, bitmap.Width(), bitmap.Height()), bitmap);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& bitmap) {
  CopyRect(dest, bitmap, Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void TCanvas::CopyRect(const TRect& dest, const TBitmap& source, const TRect& sourceRect) {
  TBitmapOp op;
  op.Dest = dest;
  op.Source = sourceRect;
  op.Bitmap = &source;
  Execute(op);
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap& source, const TRect& sourceRect,
                        TColor transparent) {
  TBitmapOp op;
  op.Dest = dest;
  op.Source = sourceRect;
  op.Bitmap = &source;
  op.KeyColor = transparent;
  // Pixels of the transparent colour will take the brush colour, whatever the brush style.
  op.KeyReplacement = brush_.Color();
  Execute(op);
}

void TCanvas::Draw(int x, int y, const TMetafile& picture) {
  StretchDraw(Bounds(x, y, picture.Width(), picture.Height()), picture);
}

void TCanvas::StretchDraw(const TRect& dest, const TMetafile& picture) {
  TPictureOp op;
  op.Dest = dest;
  op.Picture = &picture;
  Execute(op);
}

void TCanvas::SetPixel(int x, int y, TColor color) { Execute(TPixelOp{{x, y}, color}); }

void TCanvas::SetClipRect(const TRect& r) { Execute(TClipOp{r}); }

// A record without a rectangle means no clipping, which differs from an empty rectangle.
void TCanvas::ResetClipRect() { Execute(TClipOp{}); }
