/*
 * Keeps a bitmap's pixels in a cairo RGB24 surface, one 32-bit word per pixel whatever the pixel
 * format. The 15 and 16 bit formats take effect when colours are read out, and are written into
 * the stored pixels only when the format changes. Resizing and assignment build a new surface and
 * swap it in, then rebind the canvas if there is one. Code that touches pixel memory flushes cairo
 * first, so that pending drawing is included.
 */
#include "platform/graphics/bitmap.h"

#include <cairo.h>

#include <cstring>
#include <fstream>

#include "platform/graphics/bmp_format.h"
#include "platform/graphics/cairo_canvas.h"

namespace {

bool ReducesColors(TPixelFormat f) { return f == pf15bit || f == pf16bit; }

// A pixel 0x00RRGGBB as the pixel format holds it; reduced channels are
// widened again by repeating their top bits, so white stays white.
uint32_t Reduce(uint32_t v, TPixelFormat f) {
  v &= 0xFFFFFF;
  if (!ReducesColors(f)) return v;
  // With 5 bits, 0x80 becomes 16, then 0x80 | 0x04 = 0x84, and 0xFF becomes 31, then 0xF8 | 0x07 =
  // 0xFF. The top bits survive, so reducing a reduced value again changes nothing.
  auto widen = [](uint32_t c, int bits) {
    c >>= 8 - bits;
    return (c << (8 - bits)) | (c >> (2 * bits - 8));
  };
  int greenBits = f == pf16bit ? 6 : 5;
  return (widen(v >> 16 & 0xFF, 5) << 16) | (widen(v >> 8 & 0xFF, greenBits) << 8) |
         widen(v & 0xFF, 5);
}

uint32_t ToPixel(TColor c) {
  TColor rgb = ColorToRGB(c);
  return (GetRValue(rgb) << 16) | (GetGValue(rgb) << 8) | GetBValue(rgb);
}

cairo_surface_t* NewSurface(int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // On failure cairo returns an error surface, not null, so the status has to be tested.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw EOutOfResources("Not enough storage for a bitmap of " + rtl::IntToStr(width) + " x " +
                          rtl::IntToStr(height));
  }
  return s;
}

// The stride counts bytes, so the offset is added before the cast to 32-bit pixels.
uint32_t* Row(cairo_surface_t* s, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                     static_cast<size_t>(y) * cairo_image_surface_get_stride(s));
}

}  // namespace

// Draws on the owner's current surface, so Rebind must follow every replacement of that surface.
// Pixel reads go through the bitmap and therefore show reduced colours.
class TBitmap::BitmapCanvas : public TCairoCanvas {
 public:
  explicit BitmapCanvas(TBitmap& owner) : TCairoCanvas(owner.surface_), owner_(owner) {}
  void Rebind() { Bind(owner_.surface_); }
  TColor Pixel(int x, int y) const override { return owner_.Pixel(x, y); }

 private:
  TBitmap& owner_;
};

TBitmap::TBitmap() : surface_(NewSurface(0, 0)) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format) : TBitmap() {
  SetPixelFormat(format);
  SetSize(width, height);
}

TBitmap::TBitmap(const TBitmap& other) : TBitmap() { *this = other; }

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (&other == this) return *this;
  // The copy is allocated before anything is released, so a failed allocation leaves this bitmap
  // as it was.
  cairo_surface_t* copy = NewSurface(other.width_, other.height_);
  cairo_surface_flush(other.surface_);
  for (int y = 0; y < other.height_; ++y)
    std::memcpy(Row(copy, y), Row(other.surface_, y), sizeof(uint32_t) * other.width_);
  cairo_surface_mark_dirty(copy);
  cairo_surface_destroy(surface_);
  surface_ = copy;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  transparentMode_ = other.transparentMode_;
  transparentColor_ = other.transparentColor_;
  if (canvas_) canvas_->Rebind();
  return *this;
}

TBitmap::~TBitmap() {
  // The canvas draws on the surface, so it goes first.
  canvas_.reset();
  cairo_surface_destroy(surface_);
}

void TBitmap::SetSize(int width, int height) {
  // Negative sides count as 0.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  if (width > kMaxSide || height > kMaxSide)
    throw EOutOfResources("Bitmap too large: " + rtl::IntToStr(width) + " x " +
                          rtl::IntToStr(height));
  Reallocate(width, height);
}

void TBitmap::Reallocate(int width, int height) {
  cairo_surface_t* next = NewSurface(width, height);
  // New area takes the canvas brush colour if that brush is solid, otherwise white.
  TColor background = clWhite;
  if (canvas_ && canvas_->Brush().Style() == bsSolid) background = canvas_->Brush().Color();
  uint32_t fill = ToPixel(background == clNone ? clWhite : background);
  cairo_surface_flush(surface_);
  int keepW = std::min(width, width_), keepH = std::min(height, height_);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = Row(next, y);
    int x = 0;
    // Growing 4 x 2 to 6 x 3 keeps four pixels and fills two in rows 0 and 1, then fills row 2
    // from x = 0.
    if (y < keepH) {
      std::memcpy(row, Row(surface_, y), sizeof(uint32_t) * keepW);
      x = keepW;
    }
    for (; x < width; ++x) row[x] = fill;
  }
  cairo_surface_mark_dirty(next);
  cairo_surface_destroy(surface_);
  surface_ = next;
  width_ = width;
  height_ = height;
  if (canvas_) canvas_->Rebind();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == pfDevice) format = pf24bit;
  if (format != pf15bit && format != pf16bit && format != pf24bit && format != pf32bit)
    throw EInvalidGraphic("Unsupported pixel format");
  // Baking reads format_, so it must run before the new format is stored. Going from 16 to 24 bits
  // therefore keeps the reduced colours; the lost precision does not come back.
  if (format != format_ && ReducesColors(format_)) BakeReducedColors();
  format_ = format;
}

void TBitmap::BakeReducedColors() {
  cairo_surface_flush(surface_);
  for (int y = 0; y < height_; ++y) {
    uint32_t* row = Row(surface_, y);
    for (int x = 0; x < width_; ++x) row[x] = Reduce(row[x], format_);
  }
  cairo_surface_mark_dirty(surface_);
}

TCanvas& TBitmap::Canvas() {
  // Created on first use and then kept; resizing rebinds this same object, so references to it
  // stay valid while the bitmap lives.
  if (!canvas_) canvas_ = std::make_unique<BitmapCanvas>(*this);
  return *canvas_;
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  cairo_surface_flush(surface_);
  uint32_t v = Reduce(Row(surface_, y)[x], format_);
  return RGB(v >> 16, v >> 8 & 0xFF, v & 0xFF);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || color == clNone) return;
  cairo_surface_flush(surface_);
  Row(surface_, y)[x] = ToPixel(color);
  cairo_surface_mark_dirty(surface_);
}

// Gives the stored pixels, not reduced to the format. The pointer is good only until a resize or
// assignment replaces the surface.
uint32_t* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= height_) throw EInvalidGraphic("Scan line index out of range");
  cairo_surface_flush(surface_);
  cairo_surface_mark_dirty(surface_);
  return Row(surface_, y);
}

const uint32_t* TBitmap::ScanLine(int y) const {
  if (y < 0 || y >= height_) throw EInvalidGraphic("Scan line index out of range");
  cairo_surface_flush(surface_);
  return Row(surface_, y);
}

// Writes three bytes per pixel, red first, so rgb needs room for 3 * width bytes. ScanLine throws
// if y is out of range.
void TBitmap::ReadRowRGB(int y, uint8_t* rgb) const {
  const uint32_t* row = ScanLine(y);
  for (int x = 0; x < width_; ++x) {
    uint32_t v = Reduce(row[x], format_);
    *rgb++ = v >> 16;
    *rgb++ = v >> 8 & 0xFF;
    *rgb++ = v & 0xFF;
  }
}

void TBitmap::Fill(TColor color) {
  if (color == clNone) return;
  uint32_t v = ToPixel(color);
  cairo_surface_flush(surface_);
  for (int y = 0; y < height_; ++y) std::fill_n(Row(surface_, y), width_, v);
  cairo_surface_mark_dirty(surface_);
}

TColor TBitmap::TransparentColor() const {
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  // Without a fixed colour the bottom-left pixel decides, so drawing there changes the answer.
  return Empty() ? clNone : Pixel(0, height_ - 1);
}

void TBitmap::SetTransparentColor(TColor color) {
  transparentColor_ = color;
  transparentMode_ = color == clDefault ? tmAuto : tmFixed;
}

// The caller owns one reference and must destroy it. Full-colour formats share the live surface,
// so later drawing shows through; reduced formats get a separate snapshot.
cairo_surface_t* TBitmap::NewObservedSurface() const {
  cairo_surface_flush(surface_);
  if (!ReducesColors(format_)) return cairo_surface_reference(surface_);
  cairo_surface_t* copy = NewSurface(width_, height_);
  for (int y = 0; y < height_; ++y) {
    const uint32_t* src = Row(surface_, y);
    uint32_t* dst = Row(copy, y);
    for (int x = 0; x < width_; ++x) dst[x] = Reduce(src[x], format_);
  }
  cairo_surface_mark_dirty(copy);
  return copy;
}

void TBitmap::SaveToStream(std::ostream& out) const { gfx::WriteBmp(*this, out); }

void TBitmap::SaveToFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EInOutError("Cannot create file \"" + path + "\"");
  SaveToStream(out);
  // Output is buffered, so a write error may appear only at the flush; the check has to follow it.
  out.flush();
  if (!out) throw EInOutError("Cannot write file \"" + path + "\"");
}

void TBitmap::LoadFromStream(std::istream& in) { gfx::ReadBmp(in, *this); }

void TBitmap::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInOutError("Cannot open file \"" + path + "\"");
  LoadFromStream(in);
}
