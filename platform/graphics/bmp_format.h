// Windows bitmap files (BITMAPFILEHEADER + BITMAPINFOHEADER, uncompressed).
#pragma once

#include <iosfwd>

class TBitmap;

namespace gfx {

// Bottom-up rows in the bitmap's pixel format: 24-bit BGR, 32-bit BGRX,
// 16-bit as BI_BITFIELDS 5-6-5 (pf16bit) or BI_RGB 5-5-5 (pf15bit).
void WriteBmp(const TBitmap& bitmap, std::ostream& out);

// Reads 1, 4, 8-bit (palette), 16, 24 and 32-bit files, bottom-up or
// top-down; raises EInvalidGraphic for anything else or a damaged file.
// The bitmap keeps its transparent-colour setting. Palette images become
// 24-bit bitmaps; 16-bit ones keep their 5-6-5 or 5-5-5 format.
void ReadBmp(std::istream& in, TBitmap& bitmap);

}  // namespace gfx
