// The picture converter library: a bitmap to a JPEG (kind 1) or GIF (kind 2)
// file. The bitmap handle is the address of the caller's TBitmap (both sides
// share the runtime); the path buffer holds the file name without extension
// and receives the full name of the file written, NUL-terminated.
#include <cstring>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture_writers.h"
#include "platform/os/path_map.h"

namespace {
constexpr int kOk = 0;
constexpr int kBadArguments = 1;
constexpr int kUnknownKind = 2;
constexpr int kWriteFailed = 3;
constexpr int kNameTooLong = 4;
}  // namespace

extern "C" int BMPToFile(uintptr_t bitmap, int kind, char* path, int size) {
  if (!bitmap || !path || size <= 0) return kBadArguments;
  const char* ext = kind == 1 ? ".jpg" : kind == 2 ? ".gif" : nullptr;
  if (!ext) return kUnknownKind;
  std::string name(path, strnlen(path, static_cast<size_t>(size)));
  name += ext;
  if (name.size() + 1 > static_cast<size_t>(size)) return kNameTooLong;
  try {
    const auto& bmp = *reinterpret_cast<const TBitmap*>(bitmap);
    std::string file = os::MapPath(name);  // the caller's path text, as a file of this system
    if (kind == 1)
      SaveBitmapAsJpeg(bmp, file);
    else
      SaveBitmapAsGif(bmp, file);
  } catch (...) {
    return kWriteFailed;
  }
  std::memcpy(path, name.c_str(), name.size() + 1);
  return kOk;
}
