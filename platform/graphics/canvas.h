// TCanvas: the drawing surface of bitmaps, page pictures and printers, with
// the runtime's calls. Coordinates are pixels of the surface (page pixels for
// a picture); rectangles exclude their right and bottom edges, and LineTo
// excludes its end point. Texts are AnsiString bytes in the code page of the
// font's character set; they are measured through the current text metrics
// (text_metrics.h) and drawn with the real fonts.
#pragma once

#include <string_view>

#include "platform/graphics/canvas_ops.h"
#include "platform/graphics/text_layout.h"

class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  virtual ~TCanvas() = default;

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  TPen& Pen() { return pen_; }
  const TPen& Pen() const { return pen_; }
  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2) { Rectangle(Rect(x1, y1, x2, y2)); }
  void Rectangle(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2) { Ellipse(Rect(x1, y1, x2, y2)); }
  void Ellipse(const TRect& r);
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);

  // Text with its top-left corner at (x, y); a solid brush fills the text's
  // cell behind it. The pen moves to the end of the text.
  void TextOut(int x, int y, std::string_view text);
  // Text at (x, y), clipped to r; a solid brush fills r first.
  void TextRect(const TRect& r, int x, int y, std::string_view text);
  // Text laid out in r by the format flags (alignment, line breaks, clipping);
  // a solid brush fills each line's cell. With tfCalcRect nothing is drawn and
  // r becomes the rectangle the text needs (same top-left corner).
  void TextRect(TRect& r, std::string_view text, TTextFormat format);
  TSize TextExtent(std::string_view text) const;
  int TextWidth(std::string_view text) const { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) const { return TextExtent(text).cy; }

  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& dest, const TBitmap& bitmap);
  void CopyRect(const TRect& dest, const TBitmap& source, const TRect& sourceRect);
  // Copies like CopyRect, drawing the source's pixels of `transparent` in the brush colour.
  void BrushCopy(const TRect& dest, const TBitmap& source, const TRect& sourceRect,
                 TColor transparent);
  void Draw(int x, int y, const TMetafile& picture);
  void StretchDraw(const TRect& dest, const TMetafile& picture);

  // The colour of a pixel of the surface (clNone outside it, or where the
  // surface keeps no pixels), and setting one.
  virtual TColor Pixel(int x, int y) const = 0;
  void SetPixel(int x, int y, TColor color);

  // The bounds of the area drawing reaches: the clipping rectangle, else the surface.
  virtual TRect ClipRect() const = 0;
  void SetClipRect(const TRect& r);
  void ResetClipRect();

  // Draws (or records) one operation with the tools it carries.
  virtual void Execute(const TCanvasOp& op) = 0;

 private:
  void Text(int x, int y, std::string_view text, TSize extent, const std::optional<TRect>& clip,
            const std::optional<TRect>& opaque);

  TFont font_;
  TPen pen_;
  TBrush brush_;
  TPoint penPos_;
};
