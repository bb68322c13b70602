// The drawing operations of a canvas, each with the tools it draws with.
// A canvas turns its calls into these; a cairo canvas executes them, and a
// page picture records them so that they can be replayed and inspected.
#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pen_brush.h"

class TBitmap;
class TMetafile;

// LineTo: from the pen position to the point, the end point excluded.
struct TLineOp {
  TPoint From;
  TPoint To;
  TPenData Pen;
};

enum class TShapeKind { Rectangle, Ellipse };

// Rectangle and Ellipse: outlined with the pen, filled with the brush.
struct TShapeOp {
  TShapeKind Kind = TShapeKind::Rectangle;
  TRect Rect;
  TPenData Pen;
  TBrushData Brush;
};

// FillRect (the whole rectangle) or FrameRect (its one-pixel border), with the brush.
struct TFillOp {
  TRect Rect;
  TBrushData Brush;
  bool Frame = false;
};

// One line of text, top-left corner at Origin; Extent is its size as the text
// metrics gave it when it was laid out. Opaque, when set, is filled with
// Background first; Clip, when set, bounds the drawing.
struct TTextOp {
  TPoint Origin;
  AnsiString Text;
  TFontData Font;
  TSize Extent;
  std::optional<TRect> Clip;
  std::optional<TRect> Opaque;
  TColor Background = clWhite;
};

// The Source part of a bitmap stretched into Dest. With KeyColor, the pixels
// of that colour are drawn in KeyReplacement (the runtime's BrushCopy).
// `Bitmap` is the bitmap drawn; `Keep` owns it when the operation is recorded.
struct TBitmapOp {
  TRect Dest;
  TRect Source;
  const TBitmap* Bitmap = nullptr;
  std::shared_ptr<const TBitmap> Keep;
  std::optional<TColor> KeyColor;
  TColor KeyReplacement = clWhite;
};

// A page picture stretched from its own size into Dest (not clipped to it).
struct TPictureOp {
  TRect Dest;
  const TMetafile* Picture = nullptr;
  std::shared_ptr<const TMetafile> Keep;
};

struct TPixelOp {
  TPoint At;
  TColor Color = clBlack;
};

// Sets the clipping rectangle, or removes it when Rect is empty.
struct TClipOp {
  std::optional<TRect> Rect;
};

using TCanvasOp =
    std::variant<TLineOp, TShapeOp, TFillOp, TTextOp, TBitmapOp, TPictureOp, TPixelOp, TClipOp>;
