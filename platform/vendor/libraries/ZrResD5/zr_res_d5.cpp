// The glyph library's pictures, drawn here pixel by pixel: 16 x 16 images on
// an olive background (the bottom-left pixel, and so the transparent colour).
#include "platform/vendor/libraries/ZrResD5/zr_res_d5.h"

#include <cstdlib>
#include <functional>
#include <map>

#include "platform/graphics/bitmap.h"

namespace {

constexpr int kSide = 16;
constexpr int kMaxBmpID = 90;
constexpr TColor kBack = clOlive;
constexpr TColor kSkin = RGB(255, 204, 153);

// One image being drawn, at a horizontal offset inside its strip.
class TPainter {
 public:
  TPainter(TBitmap& b, int image) : b_(b), dx_(image * kSide) {}
  void Dot(int x, int y, TColor c) {
    if (x >= 0 && y >= 0 && x < kSide && y < kSide) b_.SetPixel(dx_ + x, y, c);
  }
  void Box(int x0, int y0, int x1, int y1, TColor c) {  // filled, corners included
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Dot(x, y, c);
  }
  void Frame(int x0, int y0, int x1, int y1, TColor line, TColor face) {
    Box(x0, y0, x1, y1, line);
    Box(x0 + 1, y0 + 1, x1 - 1, y1 - 1, face);
  }
  void Line(int x0, int y0, int x1, int y1, TColor c, int thick = 1) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
      for (int t = 0; t < thick; ++t) Dot(x0 + t, y0, c);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }
  void Disc(int cx, int cy, int r, TColor c) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x)
        if (x * x + y * y <= r * r + r) Dot(cx + x, cy + y, c);
  }
  void Ring(int cx, int cy, int r, TColor line, TColor face) {
    Disc(cx, cy, r, line);
    Disc(cx, cy, r - 1, face);
  }

 private:
  TBitmap& b_;
  int dx_;
};

using TDrawing = std::function<void(TPainter&)>;

void Sheet(TPainter& p) {
  p.Frame(2, 1, 12, 14, clBlack, clWhite);
  for (int y = 4; y <= 11; y += 2) p.Line(4, y, 10, y, clGray);
}

// The pictures of the glyph numbers, and how many images each strip holds.
struct TGlyph {
  TDrawing draw;
  int images = 1;
};

const std::map<int, TGlyph>& Glyphs() {
  static const std::map<int, TGlyph> glyphs{
      {1, {[](TPainter& p) {  // confirm
         p.Line(3, 8, 6, 11, clGreen, 2);
         p.Line(6, 11, 12, 4, clGreen, 2);
       }}},
      {2, {[](TPainter& p) {  // cancel
         p.Line(3, 3, 12, 12, clRed, 2);
         p.Line(12, 3, 3, 12, clRed, 2);
       }}},
      {3, {[](TPainter& p) {  // print
         p.Frame(4, 1, 11, 6, clBlack, clWhite);
         p.Frame(1, 6, 14, 11, clBlack, clSilver);
         p.Dot(12, 8, clLime);
         p.Frame(4, 10, 11, 14, clBlack, clWhite);
       }}},
      {4, {[](TPainter& p) {  // clear: a sheet wiped by a red stroke
             Sheet(p);
             p.Line(3, 13, 13, 3, clRed, 3);
           },
           2}},
      {8, {[](TPainter& p) {  // lookup: a magnifier
         p.Ring(6, 6, 5, clBlack, clAqua);
         p.Dot(4, 4, clWhite);
         p.Line(9, 10, 13, 14, clMaroon, 2);
       }}},
      {9, {[](TPainter& p) {  // date lookup: a calendar leaf
         p.Frame(0, 1, 14, 14, clBlack, clWhite);
         p.Box(1, 2, 13, 4, clRed);
         for (int y = 6; y <= 12; y += 3)
           for (int x = 2; x <= 11; x += 3) p.Box(x, y, x + 1, y + 1, x == 8 && y == 9 ? clRed : clGray);
       }}},
      {47, {[](TPainter& p) {  // delete the selected rows
         Sheet(p);
         p.Line(8, 8, 14, 14, clRed, 2);
         p.Line(14, 8, 8, 14, clRed, 2);
       }}},
      {60, {[](TPainter& p) {  // customer lookup: a person
         p.Ring(7, 4, 3, clBlack, kSkin);
         p.Frame(2, 9, 12, 15, clNavy, clBlue);
       }}},
      {81, {[](TPainter& p) {  // footer and sign-off lookups: a sheet and a pen
         Sheet(p);
         p.Line(8, 14, 14, 8, clYellow, 2);
         p.Dot(7, 15, clBlack);
       }}},
      {90, {[](TPainter& p) {  // information
         p.Disc(7, 7, 6, clBlue);
         p.Box(7, 3, 8, 4, clWhite);
         p.Box(7, 6, 8, 11, clWhite);
       }}},
  };
  return glyphs;
}

// The disabled image: the picture's dark pixels grey, its light ones white.
void Dim(TBitmap& b) {
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      TColor c = b.Pixel(x, y);
      if (c == kBack) continue;
      bool dark = GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
      b.SetPixel(kSide + x, y, dark ? clGray : clWhite);
    }
}

TBitmap Draw(const TGlyph& g) {
  TBitmap b(kSide * g.images, kSide, pf24bit);
  b.Fill(kBack);
  TPainter p(b, 0);
  g.draw(p);
  if (g.images == 2) Dim(b);
  return b;
}

}  // namespace

extern "C" int GetMaxBmpID() { return kMaxBmpID; }

extern "C" bool LoadBmp(TBitmap* Bitmap, int Index) {
  if (!Bitmap) return false;
  auto it = Glyphs().find(Index);
  if (it == Glyphs().end()) return false;
  *Bitmap = Draw(it->second);
  return true;
}
