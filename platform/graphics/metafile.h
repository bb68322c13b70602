// Page pictures: the drawing operations of a page, recorded in page pixels
// through TMetafileCanvas, replayed onto any canvas at any scale
// (TCanvas::StretchDraw) and inspected (Texts) without drawing pixels.
#pragma once

#include <vector>

#include "platform/graphics/canvas.h"

// One text a picture draws, in the picture's page coordinates (texts of
// pictures drawn into it included, moved and scaled as they are drawn).
struct TPictureText {
  AnsiString Text;
  TFontData Font;
  TRect Bounds;  // origin and extent as laid out
};

class TMetafile {
 public:
  TMetafile() = default;
  TMetafile(int width, int height) { SetSize(width, height); }

  // The page size in pixels: StretchDraw maps it onto the destination.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int width) { width_ = width < 0 ? 0 : width; }
  void SetHeight(int height) { height_ = height < 0 ? 0 : height; }
  void SetSize(int width, int height) {
    SetWidth(width);
    SetHeight(height);
  }

  bool Empty() const { return ops_.empty(); }
  void Clear() { ops_.clear(); }
  const std::vector<TCanvasOp>& Ops() const { return ops_; }
  // Adds an operation; bitmaps and pictures it draws are copied into the picture.
  void Append(TCanvasOp op);

  std::vector<TPictureText> Texts() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TCanvasOp> ops_;
};

// A canvas that records into a picture. Pixels cannot be read back (clNone).
class TMetafileCanvas final : public TCanvas {
 public:
  explicit TMetafileCanvas(TMetafile& target) : target_(target) {}

  TColor Pixel(int, int) const override { return clNone; }
  TRect ClipRect() const override;
  void Execute(const TCanvasOp& op) override;

 private:
  TMetafile& target_;
  std::optional<TRect> clip_;
};
