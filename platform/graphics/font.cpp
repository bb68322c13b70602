/*
 * Keeps a font's height in pixels as the stored value and derives the point size from it through
 * PixelsPerInch.
 */
#include "platform/graphics/font.h"

#include <cstdlib>

#include "platform/rtl/codepage.h"

int MulDiv(int a, int b, int c) {
  if (c == 0) return 0;
  long long n = static_cast<long long>(a) * b;
  // Rounds magnitudes in 64 bits, then restores the sign: -9 * 96 / 72 is (864 + 36) / 72 = 12,
  // returned as -12.
  long long q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int>(((n < 0) != (c < 0)) ? -q : q);
}

int TFontData::Size() const { return -MulDiv(Height, 72, PixelsPerInch); }

AnsiString DefaultFontName() {
  switch (rtl::SystemCodePage()) {
    case rtl::CP_GB2312: return GB("宋体");
    case rtl::CP_BIG5: return rtl::FromUtf8("細明體", rtl::CP_BIG5);
    default: return "MS Sans Serif";
  }
}

TFont::TFont() { data_.Name = DefaultFontName(); }

void TFont::Assign(const TFont& source) {
  if (&source != this) Assign(source.data_);
}

void TFont::Assign(const TFontData& data) {
  data_ = data;
  // Size divides by this, so it is corrected before listeners run.
  if (data_.PixelsPerInch < 1) data_.PixelsPerInch = 96;
  Changed();
}

void TFont::Assign(const TPersistent* source) {
  if (auto* font = dynamic_cast<const TFont*>(source))
    Assign(*font);
  else
    TGraphicsObject::Assign(source);
}

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, data_.PixelsPerInch, 72)); }

void TFont::SetPixelsPerInch(int ppi) {
  // Height stays, so Size changes: -16 is 12 points at 96 but 6 at 192.
  if (ppi >= 1) Update(data_.PixelsPerInch, ppi);
}
