// Picture files read back by the standard decoders (libjpeg, giflib, libpng)
// for the tests: the size and the pixels as 8-bit RGB; an empty answer when
// the file does not decode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/colors.h"

namespace gtest_graphics {

struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  TColor At(int x, int y) const {
    const uint8_t* p = &rgb[3 * (static_cast<size_t>(y) * width + x)];
    return RGB(p[0], p[1], p[2]);
  }
};

struct DecodedGif : Decoded {
  std::string signature;
  int paletteSize = 0;
};

Decoded DecodeJpeg(const std::string& path);
DecodedGif DecodeGif(const std::string& path);
Decoded DecodePng(const std::string& path);

}  // namespace gtest_graphics
