// Bitmaps: size, pixel formats, transparent colour and Windows bitmap files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "graphics_test_util.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

using namespace gtest_graphics;

namespace {

// Tests bitmaps in memory and as files, both files the class writes and files assembled here byte
// by byte. Put and BmpFile build the bytes, Load reads them through a stream, and Sample paints a
// small picture whose pixels all differ, for round trips. Colours made with RGB hold red in the
// low byte, while file palettes and 24-bit rows hold blue first, so the same colour looks reversed
// in the two forms.
void Put(std::string& s, uint32_t v, int bytes) {
  // Lowest byte first, as the file format wants: 0x1234 in two bytes becomes 34 12.
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

// A bitmap file: 40-byte header, palette, rows as given (already padded).
std::string BmpFile(int width, int height, int bpp, const std::vector<uint32_t>& palette,
                    const std::string& rows, uint32_t compression = 0) {
  std::string info;
  Put(info, 40, 4);
  Put(info, width, 4);
  // A negative height wraps to two's complement, so -2 is stored as 0xFFFFFFFE, which marks a
  // top-down file.
  Put(info, static_cast<uint32_t>(height), 4);
  Put(info, 1, 2);
  Put(info, bpp, 2);
  Put(info, compression, 4);
  Put(info, rows.size(), 4);
  Put(info, 0, 4);
  Put(info, 0, 4);
  Put(info, palette.size(), 4);
  Put(info, 0, 4);
  for (uint32_t c : palette) Put(info, c, 4);
  std::string file = "BM";
  // 14 is the file header: the two letters and three 4-byte fields. With four palette colours and
  // 8 bytes of rows, info is 40 + 16 = 56, the pixels start at 70 and the file is 78 bytes long.
  Put(file, 14 + info.size() + rows.size(), 4);
  Put(file, 0, 4);
  Put(file, 14 + info.size(), 4);
  return file + info + rows;
}

TBitmap Load(const std::string& bytes) {
  std::istringstream in(bytes);
  TBitmap b;
  b.LoadFromStream(in);
  return b;
}

TBitmap Sample(TPixelFormat format) {
  TBitmap b(5, 3, format);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) b.SetPixel(x, y, RGB(40 * x + 3, 90 * y + 7, 255 - 30 * x));
  // Pixel (4, 2) becomes RGB(163, 187, 135). The low bits are not zero, so the 15- and 16-bit
  // formats have to round, and a width of 5 makes 24-bit rows need padding.
  return b;
}

}  // namespace

TEST(Bitmap, SizeKeepsPixelsAndFillsNewOnesWithTheBrush) {
  TBitmap b;
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.PixelFormat(), pf24bit);
  // Reading outside the bitmap gives clNone and does not raise.
  EXPECT_EQ(b.Pixel(0, 0), clNone);
  b.SetSize(3, 2);
  EXPECT_EQ(b.Pixel(2, 1), clWhite);
  b.SetPixel(1, 1, clRed);
  // Set after the first sizing, so only the columns added next turn blue; (2, 0) keeps its white.
  b.Canvas().Brush().SetColor(clBlue);
  b.SetWidth(5);
  EXPECT_EQ(b.Pixel(1, 1), clRed);
  EXPECT_EQ(b.Pixel(4, 0), clBlue);
  EXPECT_EQ(b.Pixel(2, 0), clWhite);
  // A negative side counts as 0 and empties the bitmap, whereas a side above kMaxSide raises. On
  // the empty bitmap ScanLine raises, unlike Pixel.
  b.SetHeight(-4);
  EXPECT_EQ(b.Height(), 0);
  EXPECT_TRUE(b.Empty());
  EXPECT_THROW(b.SetSize(TBitmap::kMaxSide + 1, 1), EOutOfResources);
  EXPECT_THROW(b.ScanLine(0), EInvalidGraphic);
  // The canvas follows the bitmap through resizing and keeps its tools.
  b.SetSize(4, 4);
  b.Canvas().FillRect(Rect(0, 0, 4, 4));
  EXPECT_EQ(b.Pixel(3, 3), clBlue);
}

TEST(Bitmap, SixteenBitPixelsReadBackInFiveSixFivePrecision) {
  TBitmap b(2, 1, pf16bit);
  b.SetPixel(0, 0, RGB(200, 100, 50));
  b.SetPixel(1, 0, clWhite);
  // The top bits are kept and repeated below: 200 >> 3 is 25, and 25 << 3 | 25 >> 2 is 206. Green
  // has six bits, so 100 becomes 101; blue 50 becomes 49.
  EXPECT_EQ(b.Pixel(0, 0), RGB(206, 101, 49));
  EXPECT_EQ(b.Pixel(1, 0), clWhite);
  b.SetPixelFormat(pf24bit);  // the reduced colours stay
  EXPECT_EQ(b.Pixel(0, 0), RGB(206, 101, 49));
  b.SetPixel(0, 0, RGB(200, 100, 50));
  EXPECT_EQ(b.Pixel(0, 0), RGB(200, 100, 50));
  b.SetPixelFormat(pf15bit);
  // Green now has five bits as well: 100 >> 3 is 12, and 12 << 3 | 12 >> 2 is 99.
  EXPECT_EQ(b.Pixel(0, 0), RGB(206, 99, 49));
  EXPECT_THROW(b.SetPixelFormat(pf8bit), EInvalidGraphic);
  b.SetPixelFormat(pfDevice);
  EXPECT_EQ(b.PixelFormat(), pf24bit);
}

TEST(Bitmap, TransparentColourIsTheBottomLeftPixelUnlessSet) {
  TBitmap b(3, 3);
  b.Fill(clOlive);
  b.SetPixel(0, 2, clAqua);
  EXPECT_EQ(b.TransparentColor(), clAqua);
  EXPECT_EQ(b.TransparentMode(), tmAuto);
  b.SetTransparentColor(clRed);
  EXPECT_EQ(b.TransparentMode(), tmFixed);
  EXPECT_EQ(b.TransparentColor(), clRed);
  // clDefault clears the fixed colour, so the bottom-left pixel counts again.
  b.SetTransparentColor(clDefault);
  EXPECT_EQ(b.TransparentColor(), clAqua);
  EXPECT_EQ(TBitmap().TransparentColor(), clNone);
}

TEST(Bitmap, CopiesAreIndependent) {
  TBitmap a = Sample(pf16bit);
  a.SetTransparentColor(clRed);
  TBitmap b;
  b.Assign(a);
  EXPECT_EQ(b.PixelFormat(), pf16bit);
  EXPECT_EQ(b.TransparentColor(), clRed);
  EXPECT_EQ(b.Pixel(4, 2), a.Pixel(4, 2));
  b.Canvas().Brush().SetColor(clBlack);
  b.Canvas().FillRect(Rect(0, 0, 5, 3));
  // Painting the copy black must not reach the source, so the two cannot share pixels once one is
  // drawn on.
  EXPECT_NE(a.Pixel(4, 2), clBlack);
}

TEST(Bitmap, SavedFilesHaveTheRuntimesLayoutAndLoadBack) {
  struct Case {
    TPixelFormat format;
    int bpp;
    uint32_t compression;
    uint32_t offset;
    uint32_t rowSize;
  };
  // Rows are padded to 4 bytes: five 24-bit pixels take 15, stored as 16, and five 16-bit pixels
  // take 10, stored as 12. Only pf16bit uses compression 3, which puts three 4-byte colour masks
  // after the header and moves the pixels from 54 to 66; 5-5-5 is the format's default for 16 bits
  // and needs no masks.
  const Case cases[] = {
      {pf24bit, 24, 0, 54, 16},
      {pf32bit, 32, 0, 54, 20},
      {pf16bit, 16, 3, 66, 12},
      {pf15bit, 16, 0, 54, 12},
  };
  for (const auto& c : cases) {
    TBitmap b = Sample(c.format);
    std::ostringstream out;
    b.SaveToStream(out);
    std::string f = out.str();
    auto u32 = [&](size_t at) {
      // The cast to uint8_t comes first because char may be signed, and a byte such as 0xF8 would
      // otherwise spread ones into the higher bits.
      return uint32_t(uint8_t(f[at])) | uint32_t(uint8_t(f[at + 1])) << 8 |
             uint32_t(uint8_t(f[at + 2])) << 16 | uint32_t(uint8_t(f[at + 3])) << 24;
    };
    EXPECT_EQ(f.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), f.size());
    EXPECT_EQ(u32(10), c.offset);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(22), 3u);  // positive height: bottom-up
    EXPECT_EQ(f[28], c.bpp);
    EXPECT_EQ(u32(30), c.compression);
    EXPECT_EQ(f.size(), c.offset + 3 * c.rowSize);
    if (c.format == pf16bit) {
      EXPECT_EQ(u32(54), 0xF800u);
      EXPECT_EQ(u32(58), 0x07E0u);
      EXPECT_EQ(u32(62), 0x001Fu);
    }
    TBitmap back = Load(f);
    EXPECT_EQ(back.PixelFormat(), c.format);
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(back.Pixel(x, y), b.Pixel(x, y)) << x << "," << y;
  }
}

TEST(Bitmap, AStandardToolReadsTheSavedFile) {
  if (!HaveProgram("file")) GTEST_SKIP() << "the file tool is not installed";
  auto path = (ScratchDir() / "page.bmp").string();
  TBitmap b(600, 200);
  b.SaveToFile(path);
  int status;
  std::string answer = RunProgram({"file", "-b", path}, status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(answer.find("PC bitmap, Windows 3.x format, 600 x 200 x 24"), std::string::npos)
      << answer;
  TBitmap back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.Width(), 600);
  // File system failures raise EInOutError, which keeps them apart from the EInvalidGraphic that
  // bad content raises.
  EXPECT_THROW(b.SaveToFile((ScratchDir() / "missing" / "x.bmp").string()), EInOutError);
  EXPECT_THROW(back.LoadFromFile((ScratchDir() / "nothing.bmp").string()), EInOutError);
}

TEST(Bitmap, PaletteAndTopDownFilesLoad) {
  const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x808000};  // 0x00RRGGBB
  // 8 bits, top-down (negative height): rows 3 pixels + 1 padding byte.
  TBitmap eight = Load(BmpFile(3, -2, 8, palette, std::string("\x00\x01\x02\x00\x03\x03\x03\x00", 8)));
  // Index 1 picks 0xFF0000, red. The height is negative, so the first row in the file is y = 0.
  // The strings pass their length because they contain zero bytes.
  EXPECT_EQ(eight.Pixel(1, 0), clRed);
  EXPECT_EQ(eight.Pixel(2, 0), clLime);
  EXPECT_EQ(eight.Pixel(0, 1), clOlive);
  EXPECT_EQ(eight.PixelFormat(), pf24bit);
  // 4 bits, bottom-up: the first row in the file is the bottom one.
  TBitmap four = Load(BmpFile(3, 2, 4, palette, std::string("\x12\x30\x00\x00\x33\x30\x00\x00", 8)));
  // The high half of each byte is the left pixel: 12 30 holds the indexes 1, 2, 3, that is red,
  // lime, olive.
  EXPECT_EQ(four.Pixel(0, 1), clRed);
  EXPECT_EQ(four.Pixel(2, 1), clOlive);
  EXPECT_EQ(four.Pixel(0, 0), clOlive);
  // 1 bit: the high bit is the leftmost pixel.
  TBitmap one = Load(BmpFile(3, 1, 1, {0xFFFFFF, 0x000000}, std::string("\xA0\x00\x00\x00", 4)));
  // 0xA0 starts with the bits 1, 0, 1; index 1 is black in this palette and index 0 white.
  EXPECT_EQ(one.Pixel(0, 0), clBlack);
  EXPECT_EQ(one.Pixel(1, 0), clWhite);
  EXPECT_EQ(one.Pixel(2, 0), clBlack);
  // The bitmap keeps its fixed transparent colour.
  TBitmap target;
  target.SetTransparentColor(clFuchsia);
  std::istringstream in(BmpFile(1, 1, 24, {}, std::string("\x00\x00\xFF\x00", 4)));
  target.LoadFromStream(in);
  EXPECT_EQ(target.TransparentColor(), clFuchsia);
  EXPECT_EQ(target.Pixel(0, 0), clRed);
}

TEST(Bitmap, DamagedFilesAreRefused) {
  const std::string good = BmpFile(2, 2, 24, {}, std::string(16, '\0'));
  // Each variant spoils one thing: the signature, the compression, a width far beyond the 16 bytes
  // of rows, or the bit depth. The list below adds files cut one byte short, cut inside the
  // header, and empty.
  std::string notBmp = good;
  notBmp[0] = 'X';
  std::string rle = BmpFile(2, 2, 8, {0, 0}, std::string(8, '\0'), 1);
  std::string huge = BmpFile(40000, 2, 24, {}, std::string(16, '\0'));
  std::string badBits = BmpFile(2, 2, 7, {}, std::string(16, '\0'));
  const std::string damaged[] = {good.substr(0, good.size() - 1), notBmp, rle, huge, badBits,
                                 good.substr(0, 20), ""};
  for (const auto& bytes : damaged) EXPECT_THROW(Load(bytes), EInvalidGraphic);
  // The undamaged file loads, so the refusals above come from the damage and not from how BmpFile
  // builds its bytes.
  EXPECT_EQ(Load(good).Width(), 2);
}
