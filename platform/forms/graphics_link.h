// What the forms layer takes from the graphics layer, in one place.
//
// GRAPHICS HOOK: until platform/graphics provides TColor, TRect, TPoint and
// TFont, the forms layer uses the small stand-ins below. When graphics lands,
// this header includes it instead and the stand-ins go.
#pragma once

#include <cstdint>

// A colour: 0x00BBGGRR, or a system colour (0x80000000 | index), negative as a
// signed integer (clWindow is -2147483643).
using TColor = int32_t;

namespace forms_colors {
constexpr TColor Window = static_cast<TColor>(0x80000005);
constexpr TColor BtnFace = static_cast<TColor>(0x8000000F);
}  // namespace forms_colors

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) {
  return TRect{left, top, left + width, top + height};
}
