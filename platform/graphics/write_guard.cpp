/*
 * Rejects an empty bitmap with EInvalidGraphic, quoting its width and height, before a writer
 * opens its file.
 */
#include "platform/graphics/write_guard.h"

#include "platform/graphics/bitmap.h"

namespace gfx {

void RequirePixels(const TBitmap& bitmap) {
  if (bitmap.Empty())
    throw EInvalidGraphic("Cannot write an empty picture (" + rtl::IntToStr(bitmap.Width()) +
                          " x " + rtl::IntToStr(bitmap.Height()) + ")");
}

}  // namespace gfx
