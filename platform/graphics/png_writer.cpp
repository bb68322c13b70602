/*
 * Writes a bitmap as an 8-bit RGB PNG, passing one row at a time to libpng. The emptiness check
 * comes before the file is opened, because opening truncates whatever was there. An exception
 * before Finish() makes the file guard delete the partial picture.
 */
#include <csetjmp>
#include <vector>

#include <png.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture_writers.h"
#include "platform/graphics/write_guard.h"

void SaveBitmapAsPng(const TBitmap& bitmap, const std::string& path) {
  gfx::RequirePixels(bitmap);
  gfx::FileBeingWritten file(path);
  std::vector<uint8_t> row(3 * static_cast<size_t>(bitmap.Width()));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw EOutOfResources("Cannot start a PNG writer");
  }
  // libpng reports errors by jumping back here. The file and the row buffer exist before this
  // point, so the throw still destroys them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw EInvalidGraphic("PNG error while writing \"" + path + "\"");
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.Height(); ++y) {
    bitmap.ReadRowRGB(y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  file.Finish();
}
