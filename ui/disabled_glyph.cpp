/*
 * Marks the dark and outline pixels of a glyph and draws the marks twice on a button-face ground:
 * a highlight one pixel down and right, then the shadow over it. AddDisabledGlyph sets that
 * picture beside the normal one in the same bitmap, so it takes copies of both before widening and
 * filling it.
 */
#include "ui/disabled_glyph.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"

TBitmap MakeDisabledGlyph(TBitmap& glyph) {
  if (glyph.Empty()) return TBitmap();
  glyph.SetPixelFormat(pf24bit);
  const int w = glyph.Width(), h = glyph.Height();
  const TColor t = ColorToRGB(glyph.TransparentColor());
  std::vector<bool> marked(static_cast<size_t>(w) * h, false);
  auto px = [&](int x, int y) {
    // Clamping makes a border pixel its own neighbour, so touching the bitmap's border alone does
    // not make it an edge.
    return ColorToRGB(glyph.Pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      TColor c = px(x, y);
      if (c == t) continue;
      int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
      bool edge = px(x, y - 1) == t || px(x, y + 1) == t || px(x - 1, y) == t || px(x + 1, y) == t;
      // Grey 127 sums to 381 and is marked; grey 128 sums to 384 and needs a transparent
      // neighbour.
      if (sum < 384 || edge) marked[static_cast<size_t>(y) * w + x] = true;
    }
  TBitmap m(w, h, pf24bit);
  m.Fill(ColorToRGB(clBtnFace));
  const TColor highlight = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (marked[static_cast<size_t>(y) * w + x] && x + 1 < w && y + 1 < h) m.SetPixel(x + 1, y + 1, highlight);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (marked[static_cast<size_t>(y) * w + x]) m.SetPixel(x, y, shadow);
  return m;
}

void AddDisabledGlyph(TBitmap* glyph) {
  if (!glyph) return;
  TBitmap disabled = MakeDisabledGlyph(*glyph);
  TBitmap normal = *glyph;
  const int w = glyph->Width(), h = glyph->Height();
  const TColor t = glyph->TransparentColor();
  glyph->SetWidth(2 * w);
  glyph->Fill(t);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      glyph->SetPixel(x, y, normal.Pixel(x, y));
      glyph->SetPixel(w + x, y, disabled.Pixel(x, y));
    }
}
