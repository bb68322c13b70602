/*
 * Reads JPEG, GIF and PNG files into tightly packed 8-bit RGB rows, top row first, so that tests
 * can compare pixels whatever the format. Each decoder starts from an empty result and fills in
 * the size and pixels as the library delivers them. The GIF path also reports the signature and
 * palette size, which the RGB data alone would not show.
 */
#include "picture_decoders.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>

namespace gtest_graphics {

Decoded DecodeJpeg(const std::string& path) {
  Decoded d;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return d;
  jpeg_decompress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  // The output colour space must be chosen after the header is read and before decompression
  // starts; the buffer relies on three bytes per pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  d.width = info.output_width;
  d.height = info.output_height;
  d.rgb.resize(3 * size_t(d.width) * d.height);
  while (info.output_scanline < info.output_height) {
    // The library advances output_scanline with each row read, which both moves this pointer and
    // ends the loop.
    JSAMPROW row = d.rgb.data() + 3 * size_t(d.width) * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(f);
  return d;
}

DecodedGif DecodeGif(const std::string& path) {
  DecodedGif d;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    // Six signature bytes plus a terminating zero. They are read separately, so the signature is
    // kept even if decoding fails later.
    char sig[7] = {};
    if (std::fread(sig, 1, 6, f) == 6) d.signature = sig;
    std::fclose(f);
  }
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return d;
  if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
    const ColorMapObject* map = gif->SColorMap;
    d.paletteSize = map ? map->ColorCount : 0;
    d.width = gif->SWidth;
    d.height = gif->SHeight;
    const GifByteType* px = gif->SavedImages[0].RasterBits;
    for (int i = 0; i < d.width * d.height; ++i) {
      // GIF pixels are palette indexes, so each is looked up in the screen's colour map.
      const GifColorType& c = map->Colors[px[i]];
      d.rgb.insert(d.rgb.end(), {c.Red, c.Green, c.Blue});
    }
  }
  DGifCloseFile(gif, &error);
  return d;
}

Decoded DecodePng(const std::string& path) {
  Decoded d;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return d;
  image.format = PNG_FORMAT_RGB;
  d.width = image.width;
  d.height = image.height;
  d.rgb.resize(PNG_IMAGE_SIZE(image));
  // A failure midway drops the size and buffer already set, so callers never see a half-read
  // picture.
  if (!png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr)) d = {};
  return d;
}

}  // namespace gtest_graphics
