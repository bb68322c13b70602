/*
 * Converts between a TBitmap and the bytes of a bitmap file. Writing builds the header in memory,
 * then sends the rows from last to first through one reused buffer. Reading takes the rest of the
 * stream into memory and checks the header fields, palette and pixel area against the number of
 * bytes before decoding any pixel. The pixels go into a separate image that is assigned to the
 * caller's bitmap at the end, so a file that is turned down leaves that bitmap as it was.
 */
#include "platform/graphics/bmp_format.h"

#include <bit>
#include <cstdint>
#include <istream>
#include <iterator>
#include <ostream>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace gfx {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8 & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

uint32_t Get16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return Get16(b, at) | (Get16(b, at + 2) << 16);
}

[[noreturn]] void Invalid() { throw EInvalidGraphic("Bitmap image is not valid"); }

// One colour channel given by a bit mask, widened to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  explicit Channel(uint32_t m) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    bits = std::popcount(m >> shift);
  }
  // Widens by repeating the bits until at least 8 are filled, then dropping the surplus, so that
  // full intensity becomes 255. With 5 bits and v = 22, the loop runs twice and gives 22 << 5 | 22
  // = 726; the final shift is 10 - 8 = 2, giving 181. An empty mask reads as 0.
  uint32_t operator()(uint32_t px) const {
    if (bits == 0) return 0;
    uint32_t v = (px & mask) >> shift;
    if (bits >= 8) return v >> (bits - 8);
    uint32_t out = 0;
    for (int filled = 0; filled < 8; filled += bits) out = (out << bits) | v;
    return out >> ((8 + bits - 1) / bits * bits - 8);
  }
};

}  // namespace

void WriteBmp(const TBitmap& bitmap, std::ostream& out) {
  const TPixelFormat format = bitmap.PixelFormat();
  const int bpp = format == pf15bit || format == pf16bit ? 16 : format == pf32bit ? 32 : 24;
  const int w = bitmap.Width(), h = bitmap.Height();
  // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes of which 9 hold pixels.
  const uint32_t rowSize = ((static_cast<uint32_t>(w) * bpp + 31) / 32) * 4;
  const uint32_t masks = format == pf16bit ? 12 : 0;
  const uint32_t offBits = kFileHeaderSize + kInfoHeaderSize + masks;
  const uint32_t imageSize = rowSize * h;

  std::vector<uint8_t> head;
  head.push_back('B');
  head.push_back('M');
  Put32(head, offBits + imageSize);
  Put32(head, 0);
  Put32(head, offBits);
  Put32(head, kInfoHeaderSize);
  Put32(head, w);
  Put32(head, h);
  Put16(head, 1);
  Put16(head, bpp);
  Put32(head, masks ? kBiBitfields : kBiRgb);
  Put32(head, imageSize);
  Put32(head, 0);  // pixels per metre, not given
  Put32(head, 0);
  Put32(head, 0);  // colours used, important
  Put32(head, 0);
  if (masks) {
    Put32(head, 0xF800);
    Put32(head, 0x07E0);
    Put32(head, 0x001F);
  }
  out.write(reinterpret_cast<const char*>(head.data()), head.size());

  // The pixel loop doesn't touch the padding at the end, so clearing the buffer once keeps those
  // bytes zero in every row.
  std::vector<uint8_t> row(rowSize, 0);
  for (int y = h - 1; y >= 0; --y) {
    const uint32_t* px = bitmap.ScanLine(y);
    uint8_t* p = row.data();
    for (int x = 0; x < w; ++x) {
      uint32_t r = px[x] >> 16 & 0xFF, g = px[x] >> 8 & 0xFF, b = px[x] & 0xFF;
      if (bpp == 16) {
        uint32_t v = format == pf16bit ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                       : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
        *p++ = v & 0xFF;
        *p++ = v >> 8;
      } else {
        *p++ = b;
        *p++ = g;
        *p++ = r;
        if (bpp == 32) *p++ = 0;
      }
    }
    out.write(reinterpret_cast<const char*>(row.data()), row.size());
  }
  // A failed stream stays failed, so this one test also catches errors from the header and earlier
  // rows.
  if (!out) throw EInOutError("Stream write error");
}

void ReadBmp(std::istream& in, TBitmap& bitmap) {
  std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The size test comes first: it makes the fixed-offset reads below, up to byte 53, stay inside
  // the buffer.
  if (b.size() < kFileHeaderSize + kInfoHeaderSize || b[0] != 'B' || b[1] != 'M') Invalid();
  const uint32_t offBits = Get32(b, 10);
  const uint32_t headerSize = Get32(b, 14);
  // The sum is taken in 64 bits because a header size near the 32-bit limit would wrap round and
  // pass the test.
  if (headerSize < kInfoHeaderSize || kFileHeaderSize + uint64_t{headerSize} > b.size()) Invalid();
  const int32_t width = static_cast<int32_t>(Get32(b, 18));
  const int32_t rawHeight = static_cast<int32_t>(Get32(b, 22));
  const uint32_t bpp = Get16(b, 28);
  const uint32_t compression = Get32(b, 30);
  const uint32_t colorsUsed = Get32(b, 46);
  const bool topDown = rawHeight < 0;
  // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32 bits.
  // The result is never negative, so the test below needs only the upper limit.
  const int64_t height = topDown ? -int64_t{rawHeight} : rawHeight;
  if (width < 0 || width > TBitmap::kMaxSide || height > TBitmap::kMaxSide) Invalid();
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) Invalid();
  if (compression != kBiRgb && !(compression == kBiBitfields && (bpp == 16 || bpp == 32)))
    Invalid();

  // Bit fields follow the 40-byte header (or are its continuation).
  uint32_t rMask = 0x7C00, gMask = 0x03E0, bMask = 0x001F;
  if (bpp == 32) rMask = 0xFF0000, gMask = 0xFF00, bMask = 0xFF;
  if (compression == kBiBitfields) {
    if (kFileHeaderSize + kInfoHeaderSize + 12 > b.size()) Invalid();
    rMask = Get32(b, 54), gMask = Get32(b, 58), bMask = Get32(b, 62);
  }
  std::vector<uint32_t> palette;
  if (bpp <= 8) {
    // A count of zero stands for the full palette of the depth, for example 1 << 4 = 16 entries at
    // 4 bits.
    uint32_t count = colorsUsed ? colorsUsed : 1u << bpp;
    if (count > 256) Invalid();
    size_t at = kFileHeaderSize + headerSize;
    if (at + uint64_t{count} * 4 > b.size()) Invalid();
    for (uint32_t i = 0; i < count; ++i, at += 4)
      palette.push_back(b[at + 2] << 16 | b[at + 1] << 8 | b[at]);
  }
  const uint64_t rowSize = (uint64_t{static_cast<uint32_t>(width)} * bpp + 31) / 32 * 4;
  // The offset is tested first so that the subtraction can't go below zero.
  if (offBits > b.size() || rowSize * height > b.size() - offBits) Invalid();

  TPixelFormat format = pf24bit;
  if (bpp == 32) format = pf32bit;
  // Other 16-bit mask layouts stay pf24bit, so their widened channels aren't reduced to a layout
  // they didn't have.
  if (bpp == 16 && rMask == 0xF800 && gMask == 0x07E0 && bMask == 0x001F) format = pf16bit;
  if (bpp == 16 && rMask == 0x7C00 && gMask == 0x03E0 && bMask == 0x001F) format = pf15bit;
  const Channel red(rMask), green(gMask), blue(bMask);

  TBitmap image(width, static_cast<int>(height), pf24bit);
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* p = b.data() + offBits + row * rowSize;
    uint32_t* dst = image.ScanLine(static_cast<int>(topDown ? row : height - 1 - row));
    for (int x = 0; x < width; ++x) {
      uint32_t v;
      if (bpp <= 8) {
        uint32_t bitPos = static_cast<uint32_t>(x) * bpp;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 gives bitPos 12: byte 1,
        // shifted by 8 - 4 - 4 = 0, so the low half. An index beyond a short palette becomes black
        // on the next line.
        uint32_t index = (p[bitPos / 8] >> (8 - bpp - bitPos % 8)) & ((1u << bpp) - 1);
        v = index < palette.size() ? palette[index] : 0;
      } else if (bpp == 24) {
        v = p[3 * x + 2] << 16 | p[3 * x + 1] << 8 | p[3 * x];
      } else {
        uint32_t px = bpp == 16 ? Get16(b, p - b.data() + 2 * x) : Get32(b, p - b.data() + 4 * x);
        v = red(px) << 16 | green(px) << 8 | blue(px);
      }
      dst[x] = v;
    }
  }
  image.SetPixelFormat(format);
  // Both settings are read before the assignment replaces the bitmap; a colour is put back only if
  // it was fixed, because setting one would also fix it.
  TTransparentMode mode = bitmap.TransparentMode();
  TColor transparent = bitmap.TransparentColor();
  bitmap = image;
  if (mode == tmFixed) bitmap.SetTransparentColor(transparent);
}

}  // namespace gfx
