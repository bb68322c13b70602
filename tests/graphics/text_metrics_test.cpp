// The text-metrics seam, and text laid out in rectangles with it.
#include <gtest/gtest.h>

#include "platform/graphics/metafile.h"
#include "platform/graphics/text_metrics.h"
#include "platform/rtl/codepage.h"

namespace {

TFontData Font(TFontCharset charset) {
  TFontData f;
  f.Charset = charset;
  return f;
}

// The texts that a TextRect call lays out, with their cells.
std::vector<TPictureText> LaidOut(TRect r, std::string_view text, TTextFormat format) {
  TMetafile page(200, 200);
  TMetafileCanvas canvas(page);
  canvas.Font().SetCharset(GB2312_CHARSET);
  canvas.TextRect(r, text, format);
  return page.Texts();
}

}  // namespace

TEST(TextMetrics, FixedMetricsCountSingleAndDoubleByteCharacters) {
  TFixedTextMetrics m(7, 12);
  struct Case {
    TFontCharset charset;
    AnsiString text;
    int width;
  };
  const Case cases[] = {
      {GB2312_CHARSET, "", 0},
      {GB2312_CHARSET, "AB 1", 28},
      {GB2312_CHARSET, GB("资产"), 28},
      {GB2312_CHARSET, GB("资产") + "No.5", 56},
      {CHINESEBIG5_CHARSET, rtl::FromUtf8("資產", 950), 28},
      {ANSI_CHARSET, GB("资产"), 28},  // four Western characters
      {GB2312_CHARSET, "\xD7", 7},      // a lead byte without its trail byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m.TextExtent(Font(c.charset), c.text), (TSize{c.width, 12})) << c.text;
  }
}

TEST(TextMetrics, InstalledMetricsServeCanvasesUntilRestored) {
  TMetafile page(10, 10);
  TMetafileCanvas canvas(page);
  canvas.Font().SetCharset(GB2312_CHARSET);
  int real = canvas.TextWidth(GB("资产处分单"));
  {
    TScopedTextMetrics fixed(6, 10);
    EXPECT_EQ(canvas.TextWidth(GB("资产处分单")), 60);
    EXPECT_EQ(canvas.TextHeight("x"), 10);
    EXPECT_EQ(TextWidth(canvas.Font().Data(), "abc"), 18);
    {
      TScopedTextMetrics inner(1, 1);
      EXPECT_EQ(canvas.TextWidth("abc"), 3);
    }
    EXPECT_EQ(canvas.TextWidth("abc"), 18);
  }
  EXPECT_EQ(canvas.TextWidth(GB("资产处分单")), real);
  EXPECT_EQ(&CurrentTextMetrics(), &FontTextMetrics());
}

TEST(TextMetrics, TextRectAlignsAndBreaksByTheMetrics) {
  TScopedTextMetrics fixed(5, 10);
  struct Case {
    TTextFormat format;
    const char* text;
    std::vector<TRect> cells;  // one per line drawn
  };
  const TRect r = Rect(10, 20, 60, 60);  // 50 wide, 40 high
  const Case cases[] = {
      {tfLeft, "abc", {Rect(10, 20, 25, 30)}},
      {tfRight, "abc", {Rect(45, 20, 60, 30)}},
      {tfCenter | tfVerticalCenter, "abcd", {Rect(25, 35, 45, 45)}},
      {tfBottom, "ab\r\ncd", {Rect(10, 40, 20, 50), Rect(10, 50, 20, 60)}},
      {tfSingleLine, "ab\ncd", {Rect(10, 20, 35, 30)}},
      // "alpha beta" is 50 wide and fits; "gamma" goes to the next line.
      {tfWordBreak, "alpha beta gamma", {Rect(10, 20, 60, 30), Rect(10, 30, 35, 40)}},
      // A word wider than the rectangle keeps a line of its own.
      {tfWordBreak, "a abcdefghijkl b", {Rect(10, 20, 15, 30), Rect(10, 30, 70, 40),
                                         Rect(10, 40, 15, 50)}},
  };
  for (const auto& c : cases) {
    auto texts = LaidOut(r, c.text, c.format);
    ASSERT_EQ(texts.size(), c.cells.size()) << c.text;
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].Bounds, c.cells[i]) << c.text;
  }
  // Chinese text breaks between any two characters.
  auto lines = LaidOut(Rect(0, 0, 30, 40), GB("资产处分单"), tfWordBreak);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Text, GB("资产处"));
  EXPECT_EQ(lines[1].Text, GB("分单"));
}

TEST(TextMetrics, CalcRectMeasuresWithoutDrawing) {
  TScopedTextMetrics fixed(4, 9);
  TMetafile page(100, 100);
  TMetafileCanvas canvas(page);
  TRect r = Rect(5, 5, 45, 5);
  canvas.TextRect(r, "one two three", tfWordBreak | tfCalcRect);
  EXPECT_EQ(r, Rect(5, 5, 5 + 7 * 4, 5 + 2 * 9));  // "one two" / "three"
  EXPECT_TRUE(page.Empty());
  // Zero-sized metrics and rectangles lay out without dividing by them.
  TScopedTextMetrics nothing(0, 0);
  TRect zero = Rect(0, 0, 0, 0);
  canvas.TextRect(zero, "a b c", tfWordBreak | tfVerticalCenter | tfCenter);
  EXPECT_EQ(page.Texts().size(), 1u);  // zero-width words all fit one line
}
