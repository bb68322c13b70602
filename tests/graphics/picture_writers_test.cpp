// JPEG, GIF and PNG files read back by the standard decoders.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "graphics_test_util.h"
#include "picture_decoders.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture_writers.h"
#include "platform/rtl/codepage.h"

using namespace gtest_graphics;

namespace {

// White with a red block, a navy line and black Chinese text (anti-aliased).
TBitmap Page(TPixelFormat format = pf24bit) {
  TBitmap b(160, 60, format);
  TCanvas& c = b.Canvas();
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(100, 10, 150, 40));
  c.Pen().SetColor(clNavy);
  c.MoveTo(0, 50);
  c.LineTo(160, 50);
  c.Font().SetCharset(GB2312_CHARSET);
  // A negative height asks for characters 20 pixels high, without the leading that a positive
  // height would include.
  c.Font().SetHeight(-20);
  // The clear brush leaves the white page behind the letters alone; the red brush set for the
  // block would otherwise fill the text's cell.
  c.Brush().SetStyle(bsClear);
  c.TextOut(5, 10, GB("资产"));
  return b;
}

// Adds up the differences of the three channels, so the result runs from 0 for equal colours to
// 765 for black against white. Red read back as (250, 4, 3) is 5 + 4 + 3 = 12 away from clRed.
int Distance(TColor a, TColor b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

// Only joins the name to the scratch folder and creates nothing, which is why a name with missing
// folders in it can serve as an unwritable path.
std::string PathOf(const char* name) { return (ScratchDir() / name).string(); }

}  // namespace

TEST(PictureWriters, JpegReadsBackWithTheLibraryAndTheFileTool) {
  TBitmap page = Page();
  // 500 lies above the usual JPEG scale of 1 to 100 and must still give a good picture, since it
  // falls under the strict limits below. Each pass overwrites the same file, so the file tool
  // later sees the one written with 500.
  for (int quality : {90, 5, 500}) {
    std::string path = PathOf("page.jpg");
    SaveBitmapAsJpeg(page, path, quality);
    Decoded d = DecodeJpeg(path);
    ASSERT_EQ(d.width, 160);
    ASSERT_EQ(d.height, 60);
    // The point is the middle of the red block (100 to 150 by 10 to 40), away from its edges,
    // where JPEG blurs colours. The next point is plain paper between text and block.
    EXPECT_LT(Distance(d.At(125, 25), clRed), quality > 50 ? 30 : 120) << quality;
    EXPECT_LT(Distance(d.At(80, 30), clWhite), quality > 50 ? 12 : 60) << quality;
  }
  if (HaveProgram("file")) {
    int status;
    std::string answer = RunProgram({"file", "-b", PathOf("page.jpg")}, status);
    EXPECT_NE(answer.find("JPEG image data, JFIF standard"), std::string::npos) << answer;
  }
}

TEST(PictureWriters, GifWithFewColoursKeepsThemExactly) {
  for (TPixelFormat format : {pf24bit, pf16bit}) {
    TBitmap page = Page(format);
    std::set<TColor> colours;
    for (int y = 0; y < page.Height(); ++y)
      for (int x = 0; x < page.Width(); ++x) colours.insert(page.Pixel(x, y));
    // A GIF palette holds at most 256 entries. If the smoothed text gave more colours than that,
    // the exact comparison below could not be expected to hold.
    ASSERT_LE(colours.size(), 256u);
    std::string path = PathOf("page.gif");
    SaveBitmapAsGif(page, path);
    DecodedGif d = DecodeGif(path);
    EXPECT_EQ(d.signature, "GIF89a");
    ASSERT_EQ(d.width, 160);
    ASSERT_EQ(d.height, 60);
    EXPECT_LE(d.paletteSize, 256);
    // The palette may be larger than the number of colours, because GIF colour tables have sizes
    // that are powers of two: 5 colours need a table of 8.
    EXPECT_GE(d.paletteSize, static_cast<int>(colours.size()));
    for (int y = 0; y < page.Height(); ++y)
      for (int x = 0; x < page.Width(); ++x)
        ASSERT_EQ(d.At(x, y), page.Pixel(x, y)) << x << "," << y;
  }
}

TEST(PictureWriters, GifWithManyColoursIsReducedAndWhiteStaysWhite) {
  TBitmap b(128, 64);
  // Red follows x and green follows y, so the 128 x 32 pixels have 4096 different colours, far
  // more than a palette can hold. The largest values are 254 and 248, so no channel overflows.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 128; ++x) b.SetPixel(x, y, RGB(2 * x, 8 * y, 255 - 2 * x));
  std::string path = PathOf("gradient.gif");
  SaveBitmapAsGif(b, path);  // the lower half stays white
  DecodedGif d = DecodeGif(path);
  ASSERT_EQ(d.width, 128);
  EXPECT_EQ(d.paletteSize, 256);
  EXPECT_EQ(d.At(5, 50), clWhite);
  EXPECT_EQ(d.At(127, 63), clWhite);
  // The original pixel here is (128, 128, 127). Its nearest palette entry may differ, but by less
  // than 40 over the three channels together.
  EXPECT_LT(Distance(d.At(64, 16), b.Pixel(64, 16)), 40);
}

TEST(PictureWriters, PngReadsBackExactly) {
  // The expected values are read from the 16-bit page itself, after it has rounded the drawn
  // colours, so the PNG has to match those and not the colours passed to the canvas.
  TBitmap page = Page(pf16bit);
  std::string path = PathOf("page.png");
  SaveBitmapAsPng(page, path);
  Decoded d = DecodePng(path);
  ASSERT_EQ(d.width, 160);
  ASSERT_EQ(d.height, 60);
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x) ASSERT_EQ(d.At(x, y), page.Pixel(x, y));
}

TEST(PictureWriters, EmptyBitmapsAndUnwritablePathsFailWithoutLeavingFiles) {
  TBitmap empty(10, 0);
  using Writer = void (*)(const TBitmap&, const std::string&);
  // The lambdas bring the three writers to one signature; the JPEG writer takes a quality as well,
  // which is left at its default here.
  const Writer writers[] = {
      [](const TBitmap& b, const std::string& p) { SaveBitmapAsJpeg(b, p); },
      [](const TBitmap& b, const std::string& p) { SaveBitmapAsGif(b, p); },
      [](const TBitmap& b, const std::string& p) { SaveBitmapAsPng(b, p); },
  };
  for (Writer write : writers) {
    std::string path = PathOf("empty.out");
    EXPECT_THROW(write(empty, path), EInvalidGraphic);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A page with content is needed here, so that the error comes from the missing folder and not
    // from an empty bitmap.
    EXPECT_THROW(write(Page(), PathOf("no/such/folder.out")), EInOutError);
  }
}
