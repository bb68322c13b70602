// Picture files written from a bitmap, in its pixel format's colours. A
// bitmap without pixels raises EInvalidGraphic (these formats need at least
// one); a file that cannot be written raises EInOutError, and nothing is left
// behind. Paths are file-system names.
#pragma once

#include <string>

class TBitmap;

constexpr int kDefaultJpegQuality = 90;

// Baseline JFIF; quality 1 to 100 (values outside are clamped).
void SaveBitmapAsJpeg(const TBitmap& bitmap, const std::string& path,
                      int quality = kDefaultJpegQuality);

// GIF89a. A bitmap of at most 256 colours gets exactly its colours as the
// palette; one with more is reduced to 256 by median cut, each palette entry
// then being the mean of the pixels it stands for (white stays white).
void SaveBitmapAsGif(const TBitmap& bitmap, const std::string& path);

// 8-bit RGB PNG.
void SaveBitmapAsPng(const TBitmap& bitmap, const std::string& path);
