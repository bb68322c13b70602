/*
 * Compresses a bitmap into a JPEG file through libjpeg, one row at a time, reusing a single RGB
 * row buffer. The bitmap is checked before the file object is made, and Finish is called on the
 * file only after the compressor has flushed its last bytes. A library error jumps back into the
 * writer, which releases the compressor and raises EInvalidGraphic.
 */
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture_writers.h"
#include "platform/graphics/write_guard.h"

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it
// jumps back into the writer, which then raises.
struct JpegErrors {
  // Must stay the first member: OnJpegError casts the jpeg_error_mgr pointer back to JpegErrors.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

}  // namespace

void SaveBitmapAsJpeg(const TBitmap& bitmap, const std::string& path, int quality) {
  gfx::RequirePixels(bitmap);
  gfx::FileBeingWritten file(path);
  std::vector<uint8_t> row(3 * static_cast<size_t>(bitmap.Width()));
  jpeg_compress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  // Set before jpeg_create_compress, since that call can already report an error.
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    throw EInvalidGraphic(std::string("JPEG error: ") + errors.message);
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = bitmap.Width();
  info.image_height = bitmap.Height();
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Derives its defaults from in_color_space, so that field must be set earlier.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    bitmap.ReadRowRGB(static_cast<int>(info.next_scanline), row.data());
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  file.Finish();
}
