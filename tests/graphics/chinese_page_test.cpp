// A page with Chinese text in GB2312 bytes drawn with the mapped fonts.
#include <gtest/gtest.h>

#include "graphics_test_util.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font_mapping.h"
#include "platform/graphics/picture_writers.h"
#include "platform/graphics/text_metrics.h"
#include "platform/rtl/codepage.h"

using namespace gtest_graphics;

namespace {

TBitmap DrawVoucherTitle(TFontCharset charset, const AnsiString& face) {
  TBitmap page(400, 80);
  TCanvas& c = page.Canvas();
  c.Font().SetName(face);
  c.Font().SetCharset(charset);
  c.Font().SetHeight(-32);
  c.Brush().SetStyle(bsClear);
  c.TextOut(10, 20, GB("资产处分单"));
  return page;
}

}  // namespace

TEST(ChinesePage, Gb2312TextDrawsWithTheSongFaceAndIsSavedAsPng) {
  TBitmap page = DrawVoucherTitle(GB2312_CHARSET, GB("宋体"));
  TRect ink = InkBounds(page);
  TSize extent = page.Canvas().TextExtent(GB("资产处分单"));
  // Five full-width characters of a 32-pixel em: about five ems wide.
  EXPECT_GE(extent.cx, 5 * 32 - 2);
  EXPECT_LE(extent.cx, 5 * 32 + 8);
  EXPECT_GT(InkCount(page), 800);
  EXPECT_GE(ink.Left, 10);
  EXPECT_LE(ink.Right, 10 + extent.cx + 1);
  EXPECT_GE(ink.Top, 20);
  EXPECT_LE(ink.Bottom, 20 + extent.cy);
  EXPECT_GT(ink.Width(), 4 * 32);

  auto file = ScratchDir() / "voucher_title.png";
  SaveBitmapAsPng(page, file.string());
  EXPECT_GT(std::filesystem::file_size(file), 200u);
}

TEST(ChinesePage, FaceNamesMapToTheProjectFonts) {
  ASSERT_FALSE(FontConfigFile().empty()) << "fonts/fonts.conf beside the library was not loaded";
  struct Case {
    AnsiString face;
    TFontCharset charset;
    const char* family;
  };
  const Case cases[] = {
      {GB("宋体"), GB2312_CHARSET, "Noto Serif CJK SC"},
      {"SimSun", GB2312_CHARSET, "Noto Serif CJK SC"},
      {"MingLiU", CHINESEBIG5_CHARSET, "Noto Serif CJK TC"},
      {"Arial", ANSI_CHARSET, "Liberation Sans"},
      {"Tahoma", GB2312_CHARSET, "Liberation Sans"},
      // A name nobody knows takes the face of its character set.
      {"No Such Face", CHINESEBIG5_CHARSET, "Noto Serif CJK TC"},
      {"No Such Face", GB2312_CHARSET, "Noto Serif CJK SC"},
  };
  for (const auto& c : cases) {
    TFontData f;
    f.Name = c.face;
    f.Charset = c.charset;
    EXPECT_EQ(ResolvedFontFamily(f), c.family) << c.face;
  }
  // "細明體" is not a GB2312 text: written in BIG5 under a BIG5 system code page.
  int saved = rtl::SystemCodePage();
  rtl::SetSystemCodePage(rtl::CP_BIG5);
  TFontData ming;
  ming.Name = rtl::FromUtf8("細明體", rtl::CP_BIG5);
  ming.Charset = CHINESEBIG5_CHARSET;
  EXPECT_EQ(ResolvedFontFamily(ming), "Noto Serif CJK TC");
  rtl::SetSystemCodePage(saved);
}

TEST(ChinesePage, ALatinFaceStillDrawsChineseCharacters) {
  TBitmap latin = DrawVoucherTitle(GB2312_CHARSET, "Arial");
  EXPECT_GT(InkCount(latin), 800);
  // The same bytes in a Western character set are not Chinese: other glyphs.
  TBitmap western = DrawVoucherTitle(ANSI_CHARSET, "Arial");
  EXPECT_NE(InkBounds(western), InkBounds(latin));
}
