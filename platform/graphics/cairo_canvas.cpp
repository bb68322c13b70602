/*
 * Carries out canvas operations on a cairo surface. Execute sends each operation to its drawing
 * method, which sets the source and pen it needs on the shared context, builds a path and fills or
 * strokes it. A picture replays its own operations through Execute under a scaling transform, so
 * pictures can nest. The saved states on the context must stay balanced: Bind leaves one open as
 * the clipping scope, SetClip swaps it for a fresh one, and Unbind closes it.
 */
#include "platform/graphics/cairo_canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/pango_text.h"

namespace {

// Orders the edges so that a rectangle given with swapped corners covers the same area.
TRect Normalized(const TRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}

// Returns false for clNone and leaves the source alone, so callers must skip the drawing or they
// would paint with the previous colour. The caller chooses what clDefault means.
bool SetColor(cairo_t* cr, TColor color, TColor defaultColor) {
  if (color == clNone) return false;
  TColor rgb = ColorToRGB(color == clDefault ? defaultColor : color);
  cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
  return true;
}

// Tells whether a pixel of the 8 x 8 tile belongs to a hatch line. The diagonals run from corner
// to corner, bsBDiagonal from (0, 7) to (7, 0), so they continue unbroken when the tile repeats.
bool HatchCovers(TBrushStyle style, int x, int y) {
  switch (style) {
    case bsHorizontal: return y == 0;
    case bsVertical: return x == 0;
    case bsFDiagonal: return x == y;
    case bsBDiagonal: return x + y == 7;
    case bsCross: return x == 0 || y == 0;
    case bsDiagCross: return x == y || x + y == 7;
    default: return true;
  }
}

// Sets the brush as the source; false for a clear brush.
bool SetBrush(cairo_t* cr, const TBrushData& brush) {
  if (brush.Style == bsClear || brush.Color == clNone) return false;
  if (brush.Style == bsSolid) return SetColor(cr, brush.Color, clWindow);
  // Hatches: lines of the brush colour every eight pixels, the rest left as it is.
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  // For a hatch clDefault means the text colour, while a solid brush takes the window colour.
  TColor rgb = ColorToRGB(brush.Color == clDefault ? clWindowText : brush.Color);
  uint32_t argb = 0xFF000000u | (GetRValue(rgb) << 16) | (GetGValue(rgb) << 8) | GetBValue(rgb);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  int stride = cairo_image_surface_get_stride(tile);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      reinterpret_cast<uint32_t*>(data + y * stride)[x] = HatchCovers(brush.Style, x, y) ? argb : 0;
  // Cairo has to be told about pixels written directly, just as the flush was needed before
  // touching them.
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  // The pattern is fixed in the coordinates in force now, so a hatch inside a scaled picture
  // scales with it.
  cairo_set_source(cr, pattern);
  // The context keeps the pattern and the pattern keeps the tile, so both local references can go.
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
  return true;
}

// Sets colour, width and dashes of the pen; false for a clear pen.
bool SetPen(cairo_t* cr, const TPenData& pen) {
  if (pen.Style == psClear || !SetColor(cr, pen.Color, clWindowText)) return false;
  int width = std::max(1, pen.Width);
  cairo_set_line_width(cr, width);
  // Butt caps end a stroke exactly at its end points. DrawLine counts on this for its pixel
  // ranges; other caps would add pixels at both ends.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  static const double dash[] = {18, 6};
  static const double dot[] = {3, 3};
  static const double dashDot[] = {9, 6, 3, 6};
  static const double dashDotDot[] = {9, 3, 3, 3, 3, 3};
  // Patterned pens are one pixel wide; wider pens draw solid, as the runtime's.
  if (width > 1 || pen.Style == psSolid || pen.Style == psInsideFrame)
    cairo_set_dash(cr, nullptr, 0, 0);
  else if (pen.Style == psDash)
    cairo_set_dash(cr, dash, 2, 0);
  else if (pen.Style == psDot)
    cairo_set_dash(cr, dot, 2, 0);
  else if (pen.Style == psDashDot)
    cairo_set_dash(cr, dashDot, 4, 0);
  else
    cairo_set_dash(cr, dashDotDot, 6, 0);
  return true;
}

// A copy of the surface, its pixels of the key colour (when given) replaced.
cairo_surface_t* CopySurface(cairo_surface_t* src, std::optional<TColor> key, TColor replacement) {
  int w = cairo_image_surface_get_width(src);
  int h = cairo_image_surface_get_height(src);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_surface_flush(src);
  cairo_surface_flush(out);
  auto rgbOf = [](TColor c) {
    TColor rgb = ColorToRGB(c);
    return static_cast<uint32_t>((GetRValue(rgb) << 16) | (GetGValue(rgb) << 8) | GetBValue(rgb));
  };
  // Pixels are compared with their top byte masked off, so without a key the value 0xFFFFFFFF
  // matches none and the copy is plain.
  uint32_t from = key ? rgbOf(*key) : 0xFFFFFFFFu, to = rgbOf(replacement);
  const unsigned char* sdata = cairo_image_surface_get_data(src);
  unsigned char* ddata = cairo_image_surface_get_data(out);
  int sstride = cairo_image_surface_get_stride(src), dstride = cairo_image_surface_get_stride(out);
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = reinterpret_cast<const uint32_t*>(sdata + y * sstride);
    uint32_t* d = reinterpret_cast<uint32_t*>(ddata + y * dstride);
    for (int x = 0; x < w; ++x) d[x] = (s[x] & 0xFFFFFF) == from ? to : (s[x] & 0xFFFFFF);
  }
  cairo_surface_mark_dirty(out);
  return out;
}

}  // namespace

TCairoCanvas::TCairoCanvas(cairo_surface_t* target) : pango_(gfx::NewContext()) { Bind(target); }

TCairoCanvas::~TCairoCanvas() {
  Unbind();
  g_object_unref(pango_);
}

void TCairoCanvas::Bind(cairo_surface_t* target) {
  Unbind();
  cr_ = cairo_create(target);
  // Set before the save, so that it survives each restore made by SetClip.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_save(cr_);  // the clipping scope (see SetClip)
}

// Does nothing when no context exists, which lets the constructor's first Bind call it too.
void TCairoCanvas::Unbind() {
  if (!cr_) return;
  cairo_restore(cr_);
  cairo_destroy(cr_);
  cr_ = nullptr;
}

// The surface is borrowed from the context; callers must not destroy it.
cairo_surface_t* TCairoCanvas::Target() const { return cairo_get_target(cr_); }

// Takes surface pixels, not coordinates under the current transform. Surfaces that aren't images
// have no pixels to read and give clNone.
TColor TCairoCanvas::Pixel(int x, int y) const {
  cairo_surface_t* s = Target();
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return clNone;
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) ||
      y >= cairo_image_surface_get_height(s))
    return clNone;
  cairo_surface_flush(s);
  uint32_t v = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                 y * cairo_image_surface_get_stride(s))[x];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Rounds outwards so that partly covered pixels count: extents from 10.2 to 20.5 become 10 to 21.
TRect TCairoCanvas::ClipRect() const {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
  return {static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)),
          static_cast<int>(std::ceil(x2)), static_cast<int>(std::ceil(y2))};
}

void TCairoCanvas::Execute(const TCanvasOp& op) {
  std::visit(
      [this](const auto& o) {
        using T = std::decay_t<decltype(o)>;
        // The last branch takes whatever type is left, so a new kind of operation needs its own
        // branch above it.
        if constexpr (std::is_same_v<T, TLineOp>) DrawLine(o);
        else if constexpr (std::is_same_v<T, TShapeOp>) DrawShape(o);
        else if constexpr (std::is_same_v<T, TFillOp>) DrawFill(o);
        else if constexpr (std::is_same_v<T, TTextOp>) DrawText(o);
        else if constexpr (std::is_same_v<T, TBitmapOp>) DrawBitmap(o);
        else if constexpr (std::is_same_v<T, TPictureOp>) DrawPicture(o);
        else if constexpr (std::is_same_v<T, TPixelOp>) DrawPixel(o);
        else SetClip(o);
      },
      op);
}

void TCairoCanvas::DrawLine(const TLineOp& op) {
  if (!SetPen(cr_, op.Pen)) return;
  TPoint a = op.From, b = op.To;
  if (a == b) return;
  // A stroke is centred on its path: width 1 at y = 5.5 fills row 5, width 2 at y = 5 fills rows 4
  // and 5.
  double mid = std::max(1, op.Pen.Width) % 2 ? 0.5 : 0.0;  // pixel centres for odd widths
  if (a.Y == b.Y) {
    // Covers the pixels from a to b without b: [a, b) rightwards, (b, a] leftwards.
    double x1 = a.X < b.X ? a.X : a.X + 1, x2 = a.X < b.X ? b.X : b.X + 1;
    // From x = 2 to 6 the stroke runs 2 to 6 and covers pixels 2 to 5; from 6 to 2 it runs 7 to 3
    // and covers 6 down to 3.
    cairo_move_to(cr_, x1, a.Y + mid);
    cairo_line_to(cr_, x2, a.Y + mid);
  } else if (a.X == b.X) {
    double y1 = a.Y < b.Y ? a.Y : a.Y + 1, y2 = a.Y < b.Y ? b.Y : b.Y + 1;
    cairo_move_to(cr_, a.X + mid, y1);
    cairo_line_to(cr_, a.X + mid, y2);
  } else {
    // Sloping lines join the centres of the two end pixels, with no adjustment for the last one.
    cairo_move_to(cr_, a.X + 0.5, a.Y + 0.5);
    cairo_line_to(cr_, b.X + 0.5, b.Y + 0.5);
  }
  cairo_stroke(cr_);
}

void TCairoCanvas::DrawShape(const TShapeOp& op) {
  TRect r = Normalized(op.Rect);
  if (r.IsEmpty()) return;
  bool outlined = op.Pen.Style != psClear && op.Pen.Color != clNone;
  int width = std::max(1, op.Pen.Width);
  // Moves the stroke inwards so that a psInsideFrame pen stays within the rectangle. With width 5
  // the inset is 2, so the left edge is centred on Left + 2.5 and covers Left to Left + 5.
  double inset = op.Pen.Style == psInsideFrame ? (width - 1) / 2.0 : 0.0;
  if (op.Kind == TShapeKind::Rectangle) {
    // Without a pen the fill stops one pixel short of the right and bottom edges.
    TRect fill = outlined ? TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}
                          : TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    // The fill comes first so that a wide outline lies on top of it.
    if (!fill.IsEmpty() && SetBrush(cr_, op.Brush)) {
      cairo_rectangle(cr_, fill.Left, fill.Top, fill.Width(), fill.Height());
      cairo_fill(cr_);
    }
    if (outlined && SetPen(cr_, op.Pen)) {
      cairo_rectangle(cr_, r.Left + 0.5 + inset, r.Top + 0.5 + inset,
                      r.Width() - 1 - 2 * inset, r.Height() - 1 - 2 * inset);
      cairo_stroke(cr_);
    }
    return;
  }
  // The radii reach the centres of the outermost pixels: a width of 11 gives rx = 5 around Left +
  // 5.5, from Left + 0.5 to Left + 10.5.
  double rx = (r.Width() - 1) / 2.0 - inset, ry = (r.Height() - 1) / 2.0 - inset;
  // An ellipse one pixel wide or high has a zero radius and isn't drawn; scaling by zero would put
  // the context into an error state.
  if (rx <= 0 || ry <= 0) return;
  // The scale turns a unit circle into the ellipse and is undone before stroking, otherwise the
  // pen would be stretched too. The path itself survives the restore. It is built again for the
  // outline because filling consumes it.
  auto path = [&] {
    cairo_save(cr_);
    cairo_translate(cr_, r.Left + 0.5 + inset + rx, r.Top + 0.5 + inset + ry);
    cairo_scale(cr_, rx, ry);
    cairo_new_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);
  };
  if (SetBrush(cr_, op.Brush)) {
    path();
    cairo_fill(cr_);
  }
  if (outlined && SetPen(cr_, op.Pen)) {
    path();
    cairo_stroke(cr_);
  }
}

void TCairoCanvas::DrawFill(const TFillOp& op) {
  TRect r = Normalized(op.Rect);
  if (r.IsEmpty() || !SetBrush(cr_, op.Brush)) return;
  if (op.Frame) {
    // The four strips overlap at the corners, but all run the same way round, so the default
    // winding rule still fills the corners.
    cairo_rectangle(cr_, r.Left, r.Top, r.Width(), 1);
    cairo_rectangle(cr_, r.Left, r.Bottom - 1, r.Width(), 1);
    cairo_rectangle(cr_, r.Left, r.Top, 1, r.Height());
    cairo_rectangle(cr_, r.Right - 1, r.Top, 1, r.Height());
  } else {
    cairo_rectangle(cr_, r.Left, r.Top, r.Width(), r.Height());
  }
  cairo_fill(cr_);
}

void TCairoCanvas::DrawText(const TTextOp& op) {
  cairo_save(cr_);
  // Clipping comes before the background, so it limits both background and text. It narrows the
  // canvas clipping and ends with the restore below.
  if (op.Clip) {
    TRect c = Normalized(*op.Clip);
    cairo_rectangle(cr_, c.Left, c.Top, c.Width(), c.Height());
    cairo_clip(cr_);
  }
  if (op.Opaque && SetColor(cr_, op.Background, clWindow)) {
    TRect o = Normalized(*op.Opaque);
    cairo_rectangle(cr_, o.Left, o.Top, o.Width(), o.Height());
    cairo_fill(cr_);
  }
  gfx::DrawLine(cr_, pango_, op.Font, op.Origin.X, op.Origin.Y, op.Text);
  cairo_restore(cr_);
}

void TCairoCanvas::DrawBitmap(const TBitmapOp& op) {
  const TRect& d = op.Dest;
  const TRect& s = op.Source;
  if (!op.Bitmap || d.Width() == 0 || d.Height() == 0 || s.Width() <= 0 || s.Height() <= 0)
    return;
  cairo_surface_t* src = op.Bitmap->NewObservedSurface();
  if (op.KeyColor || src == Target()) {  // a copy also when a bitmap draws on itself
    // Pixels of the key colour are painted in the replacement colour, not left out.
    cairo_surface_t* copy = CopySurface(src, op.KeyColor, op.KeyReplacement);
    cairo_surface_destroy(src);
    src = copy;
  }
  cairo_save(cr_);
  // The destination is clipped before the transform, while coordinates are still those of the
  // canvas. This keeps the parts of the bitmap outside the source rectangle from showing.
  cairo_rectangle(cr_, d.Left, d.Top, d.Width(), d.Height());
  cairo_clip(cr_);
  cairo_translate(cr_, d.Left, d.Top);
  // A negative destination size gives a negative scale and so a mirrored image; only zero was
  // turned away above.
  cairo_scale(cr_, d.Width() / double(s.Width()), d.Height() / double(s.Height()));
  // The offset brings the source rectangle's corner to the origin, which the translation has
  // placed at the destination's corner.
  cairo_set_source_surface(cr_, src, -s.Left, -s.Top);
  // The filter belongs to the pattern just installed, so it must be set after the source. It keeps
  // enlarged pixels sharp.
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(src);
}

void TCairoCanvas::DrawPicture(const TPictureOp& op) {
  const TMetafile* pic = op.Picture;
  const TRect& d = op.Dest;
  if (!pic || pic->Width() <= 0 || pic->Height() <= 0 || d.Width() == 0 || d.Height() == 0)
    return;
  cairo_save(cr_);
  cairo_translate(cr_, d.Left, d.Top);
  cairo_scale(cr_, d.Width() / double(pic->Width()), d.Height() / double(pic->Height()));
  // Without this second save, a clip operation in the picture would restore the outer state and
  // lose the scaling for the operations after it.
  cairo_save(cr_);  // the picture's clipping scope
  for (const TCanvasOp& inner : pic->Ops()) Execute(inner);
  cairo_restore(cr_);
  cairo_restore(cr_);
}

void TCairoCanvas::DrawPixel(const TPixelOp& op) {
  if (!SetColor(cr_, op.Color, clBlack)) return;
  // A unit square in current coordinates, so in an enlarged picture one pixel becomes a block.
  cairo_rectangle(cr_, op.At.X, op.At.Y, 1, 1);
  cairo_fill(cr_);
}

// Each level (the canvas, every picture being replayed) keeps one saved
// state as its clipping scope: restoring it removes the level's clipping and
// keeps the transform and the clipping of the levels around it.
void TCairoCanvas::SetClip(const TClipOp& op) {
  // Cairo can only narrow a clip, so the old one is dropped by restoring; the new rectangle then
  // replaces it instead of intersecting with it. With no rectangle the level is left unclipped.
  cairo_restore(cr_);
  cairo_save(cr_);
  if (op.Rect) {
    TRect c = Normalized(*op.Rect);
    cairo_rectangle(cr_, c.Left, c.Top, c.Width(), c.Height());
    cairo_clip(cr_);
  }
}
