// The language library: text conversion between GB2312 and BIG5, character
// by character through the direct table of the code-page layer (which also
// maps simplified characters to traditional ones and back).
//
// Both entries take `length` bytes at `source`, write the converted text to
// `target` when it fits `capacity` bytes, and return the converted text's
// length in bytes (so a caller whose buffer was too small asks again with
// one of that size); -1 for bad arguments or a failed conversion.
//
// Characters without counterpart: a double-byte character that the other
// code page cannot hold (or that is no character of the source code page)
// becomes the full-width question mark of the target code page, two bytes
// (BIG5 A1 48, GB2312 A3 BF); a single byte that starts no character becomes
// "?". A converted text therefore always keeps the byte length of its source.
#include <cstdint>
#include <cstring>

#include "platform/rtl/codepage.h"

namespace {

constexpr char kBig5Unmapped[] = "\xA1\x48";
constexpr char kGBUnmapped[] = "\xA3\xBF";

int Deliver(const AnsiString& converted, char* target, int capacity) {
  if (converted.size() > static_cast<size_t>(INT32_MAX)) return -1;
  int size = static_cast<int>(converted.size());
  if (target && size <= capacity) std::memcpy(target, converted.data(), converted.size());
  return size;
}

template <class F>
int Run(const char* source, int length, char* target, int capacity, F convert) {
  if (length < 0 || capacity < 0 || (length > 0 && !source)) return -1;
  try {
    return Deliver(convert(std::string_view(source ? source : "", static_cast<size_t>(length))), target, capacity);
  } catch (...) {
    return -1;
  }
}

}  // namespace

extern "C" int GBtoBIG5(const char* source, int length, char* target, int capacity) {
  return Run(source, length, target, capacity,
             [](std::string_view s) { return rtl::ConvertGB2312ToBig5(s, kBig5Unmapped, "?"); });
}

extern "C" int BIG5toGB(const char* source, int length, char* target, int capacity) {
  return Run(source, length, target, capacity,
             [](std::string_view s) { return rtl::ConvertBig5ToGB2312(s, kGBUnmapped, "?"); });
}
