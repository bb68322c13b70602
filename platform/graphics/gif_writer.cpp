/*
 * Writes a bitmap as a GIF with a single image and one global colour table. The pixels are read as
 * RGB rows and turned into palette indices, exactly if the colours fit and by colour reduction
 * otherwise. The table is then padded to a size the format accepts, and giflib sends the encoded
 * bytes through WriteToFile. Library errors become exceptions, and the file is finished only after
 * giflib has closed without error.
 */
#include <gif_lib.h>

#include <array>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture_writers.h"
#include "platform/graphics/write_guard.h"

namespace {

struct IndexedImage {
  std::vector<GifColorType> palette;
  std::vector<GifByteType> indices;  // one per pixel, row by row
};

// The bitmap's own colours when there are at most 256 of them.
bool ExactPalette(const std::vector<uint8_t>& rgb, IndexedImage& out) {
  std::unordered_map<uint32_t, GifByteType> index;
  out.indices.resize(rgb.size() / 3);
  for (size_t i = 0; i < out.indices.size(); ++i) {
    // Packs the channels into one key, red highest: 255, 128, 0 becomes 0xFF8000.
    uint32_t key = rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    auto it = index.find(key);
    if (it == index.end()) {
      // The 257th distinct colour ends the attempt and leaves the output half filled, so the
      // caller must clear it.
      if (index.size() == 256) return false;
      it = index.emplace(key, static_cast<GifByteType>(index.size())).first;
      out.palette.push_back({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
    }
    out.indices[i] = it->second;
  }
  return true;
}

// Median cut to 256 colours; each entry then becomes the mean of the
// original pixels mapped to it (the cut itself works at 5 bits per channel).
void QuantizedPalette(int width, int height, const std::vector<uint8_t>& rgb, IndexedImage& out) {
  size_t n = static_cast<size_t>(width) * height;
  std::vector<GifByteType> r(n), g(n), b(n);
  for (size_t i = 0; i < n; ++i) {
    r[i] = rgb[3 * i];
    g[i] = rgb[3 * i + 1];
    b[i] = rgb[3 * i + 2];
  }
  int size = 256;
  out.palette.assign(256, GifColorType{0, 0, 0});
  out.indices.resize(n);
  if (GifQuantizeBuffer(width, height, &size, r.data(), g.data(), b.data(), out.indices.data(),
                        out.palette.data()) == GIF_ERROR)
    throw EInvalidGraphic("GIF colour reduction failed");
  // Per palette entry: the red, green and blue sums, then the pixel count.
  std::vector<std::array<uint64_t, 4>> sums(256, {0, 0, 0, 0});
  for (size_t i = 0; i < n; ++i) {
    auto& s = sums[out.indices[i]];
    s[0] += r[i], s[1] += g[i], s[2] += b[i], ++s[3];
  }
  // Half the count is added so that the mean rounds to nearest: reds 10 and 13 give (23 + 1) / 2 =
  // 12. Entries without pixels keep the quantizer's colour and avoid a division by zero.
  for (int i = 0; i < 256; ++i)
    if (sums[i][3])
      out.palette[i] = {static_cast<GifByteType>((sums[i][0] + sums[i][3] / 2) / sums[i][3]),
                        static_cast<GifByteType>((sums[i][1] + sums[i][3] / 2) / sums[i][3]),
                        static_cast<GifByteType>((sums[i][2] + sums[i][3] / 2) / sums[i][3])};
}

// A count below the requested length tells giflib that the write failed.
int WriteToFile(GifFileType* gif, const GifByteType* data, int length) {
  return static_cast<int>(std::fwrite(data, 1, length, static_cast<FILE*>(gif->UserData)));
}

void Check(int result, GifFileType* gif) {
  if (result == GIF_ERROR) {
    const char* text = GifErrorString(gif->Error);
    throw EInvalidGraphic(std::string("GIF error: ") + (text ? text : "unknown"));
  }
}

}  // namespace

void SaveBitmapAsGif(const TBitmap& bitmap, const std::string& path) {
  gfx::RequirePixels(bitmap);
  const int w = bitmap.Width(), h = bitmap.Height();
  std::vector<uint8_t> rgb(3 * static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) bitmap.ReadRowRGB(y, rgb.data() + 3 * static_cast<size_t>(w) * y);
  IndexedImage image;
  if (!ExactPalette(rgb, image)) {
    image = {};
    QuantizedPalette(w, h, rgb, image);
  }
  // The colour table holds a power of two entries, at least two.
  int bits = 1;
  while ((1 << bits) < static_cast<int>(image.palette.size())) ++bits;
  // Five colours need 3 bits and are padded with black to 8 entries; one colour is padded to 2. No
  // index refers to the padding.
  image.palette.resize(1u << bits, GifColorType{0, 0, 0});

  // Created after the colour work, so a failed reduction never touches the path.
  gfx::FileBeingWritten file(path);
  int error = 0;
  GifFileType* gif = EGifOpen(file.get(), WriteToFile, &error);
  if (!gif) throw EInOutError("Cannot write GIF file \"" + path + "\"");
  ColorMapObject* map = GifMakeMapObject(1 << bits, image.palette.data());
  try {
    // Selects GIF89a; this must precede the screen descriptor, which writes the version header.
    EGifSetGifVersion(gif, true);
    Check(EGifPutScreenDesc(gif, w, h, 8, 0, map), gif);
    // No local colour map is given, so the image uses the screen's table.
    Check(EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr), gif);
    for (int y = 0; y < h; ++y)
      Check(EGifPutLine(gif, image.indices.data() + static_cast<size_t>(w) * y, w), gif);
  } catch (...) {
    // Both objects belong to C code and have no destructors, so they are released by hand before
    // the exception passes on.
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    throw;
  }
  GifFreeMapObject(map);
  // Closing writes the end of the file, so its failure counts as a failed save and skips Finish.
  if (EGifCloseFile(gif, &error) == GIF_ERROR)
    throw EInOutError("Cannot write GIF file \"" + path + "\"");
  file.Finish();
}
