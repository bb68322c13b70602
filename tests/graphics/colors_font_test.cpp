// Colours, character sets and the drawing tools.
#include <gtest/gtest.h>

#include "platform/graphics/charsets.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen_brush.h"
#include "platform/rtl/codepage.h"

// Each channel sits in its own byte with red lowest, so RGB(1, 2, 3) is 1 + (2 << 8) + (3 << 16) =
// 0x030201. Navy therefore has its 128 in the blue byte and 0 in the red one.
TEST(Colors, RgbValuesAndSystemColoursOfTheClassicTheme) {
  EXPECT_EQ(RGB(1, 2, 3), 0x030201);
  EXPECT_EQ(GetRValue(clNavy), 0);
  EXPECT_EQ(GetBValue(clNavy), 128);
  struct Case {
    TColor color;
    TColor rgb;
  };
  // Besides the theme's values, the table holds the cases that are not looked up: a system index
  // without an entry (200) gives black, while a plain colour, clNone and clDefault come back
  // unchanged.
  const Case cases[] = {
      {clBtnFace, RGB(192, 192, 192)},   {clBtnHighlight, RGB(255, 255, 255)},
      {clBtnShadow, RGB(128, 128, 128)}, {clWindowText, RGB(0, 0, 0)},
      {clWindow, RGB(255, 255, 255)},    {clInfoBk, RGB(255, 255, 225)},
      {clHighlight, RGB(0, 0, 128)},     {SystemColor(200), clBlack},
      {clRed, clRed},                    {clNone, clNone},
      {clDefault, clDefault},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
}

TEST(Colors, IdentifiersReadAndWriteBothWays) {
  EXPECT_EQ(ColorToIdent(clBtnFace), "clBtnFace");
  // Lookup by name ignores case, and an unknown name or an unnamed colour gives an empty answer
  // instead of a default.
  EXPECT_EQ(IdentToColor("CLWINDOWTEXT"), clWindowText);
  EXPECT_EQ(IdentToColor("clNone"), clNone);
  EXPECT_FALSE(IdentToColor("clNoSuchColour"));
  EXPECT_FALSE(ColorToIdent(RGB(1, 2, 3)));
  EXPECT_EQ(CharsetToIdent(GB2312_CHARSET), "GB2312_CHARSET");
  EXPECT_EQ(IdentToCharset("chinesebig5_charset"), CHINESEBIG5_CHARSET);
  EXPECT_FALSE(IdentToCharset("KLINGON_CHARSET"));
}

TEST(Charsets, TextsOfACharsetAreBytesOfItsCodePage) {
  // The system code page is shared by the whole process, so it is saved here and put back at the
  // end to keep later tests independent of this one.
  int saved = rtl::SystemCodePage();
  EXPECT_EQ(CharsetCodePage(GB2312_CHARSET), 936);
  EXPECT_EQ(CharsetCodePage(CHINESEBIG5_CHARSET), 950);
  EXPECT_EQ(CharsetCodePage(ANSI_CHARSET), 1252);
  EXPECT_EQ(CharsetCodePage(OEM_CHARSET), 437);
  // Shift-JIS gets no Japanese code page here: it answers 1252, as the ANSI set does.
  EXPECT_EQ(CharsetCodePage(SHIFTJIS_CHARSET), 1252);
  // Only the default charset is checked against a changing system page: it answers 950, then 936.
  rtl::SetSystemCodePage(950);
  EXPECT_EQ(CharsetCodePage(DEFAULT_CHARSET), 950);
  rtl::SetSystemCodePage(936);
  EXPECT_EQ(CharsetCodePage(DEFAULT_CHARSET), 936);
  rtl::SetSystemCodePage(saved);
}

TEST(Font, DefaultsAndSizeInPointsAtTheFontsResolution) {
  TFont f;
  EXPECT_EQ(f.Name(), DefaultFontName());
  EXPECT_EQ(f.Height(), -12);
  EXPECT_EQ(f.Size(), 9);
  EXPECT_EQ(f.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(f.Color(), clWindowText);
  EXPECT_TRUE(f.Style().Empty());
  struct Case {
    int ppi, height, size;
  };
  // Size is -height * 72 / ppi, rounded: 13 * 72 / 96 = 9.75 gives 10, and 16 * 72 / 120 = 9.6
  // gives 10. The sign is kept, so a positive height gives a negative size.
  const Case heights[] = {{96, -13, 10}, {96, -16, 12}, {120, -16, 10}, {96, 13, -10}};
  for (const auto& c : heights) {
    f.SetPixelsPerInch(c.ppi);
    f.SetHeight(c.height);
    EXPECT_EQ(f.Size(), c.size) << c.ppi << " " << c.height;
  }
  f.SetPixelsPerInch(96);
  // The way back: 9 points * 96 / 72 = 12 pixels, stored as a negative height.
  f.SetSize(9);
  EXPECT_EQ(f.Height(), -12);
  f.SetPixelsPerInch(0);  // ignored: sizes divide by it
  EXPECT_EQ(f.PixelsPerInch(), 96);
  // A zero divisor gives 0 here, and halves round away from zero, so -1.5 becomes -2.
  EXPECT_EQ(MulDiv(5, 1, 0), 0);
  EXPECT_EQ(MulDiv(-3, 1, 2), -2);
}

TEST(Font, DefaultFaceFollowsTheSystemCodePage) {
  int saved = rtl::SystemCodePage();
  // A new font is built after each switch, because the default face is expected to match the code
  // page in force at that time.
  rtl::SetSystemCodePage(936);
  EXPECT_EQ(TFont().Name(), GB("宋体"));
  rtl::SetSystemCodePage(950);
  EXPECT_EQ(rtl::ToUtf8(TFont().Name(), 950), "細明體");
  rtl::SetSystemCodePage(437);
  EXPECT_EQ(TFont().Name(), "MS Sans Serif");
  rtl::SetSystemCodePage(saved);
}

TEST(Font, ChangesNotifyOnceAndAssignCopiesEverything) {
  TFont f;
  int changes = 0;
  f.SetOnChange([&] { ++changes; });
  f.SetHeight(-12);  // unchanged
  EXPECT_EQ(changes, 0);
  f.SetName("Arial");
  f.SetStyle({fsBold, fsUnderline});
  f.SetCharset(GB2312_CHARSET);
  f.SetColor(clRed);
  // One notification for each of the four setters above; the unchanged height added none.
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(f.Style().Contains(fsUnderline));
  EXPECT_FALSE(f.Style().Contains(fsItalic));

  TFont g;
  int gChanges = 0;
  g.SetOnChange([&] { ++gChanges; });
  g.Assign(f);
  // Assign replaces several fields but notifies once, and assigning a font to itself notifies
  // nobody.
  EXPECT_EQ(gChanges, 1);
  EXPECT_EQ(g.Data(), f.Data());
  g.Assign(g);
  EXPECT_EQ(gChanges, 1);
  EXPECT_EQ(changes, 4);  // the source's handler is not the target's
}

TEST(PenBrush, DefaultsAndTheRuntimesRules) {
  TPen pen;
  EXPECT_EQ(pen.Color(), clBlack);
  EXPECT_EQ(pen.Width(), 1);
  EXPECT_EQ(pen.Style(), psSolid);
  // Negative widths are clamped to 0, not rejected or made positive.
  pen.SetWidth(-3);
  EXPECT_EQ(pen.Width(), 0);

  TBrush brush;
  int changes = 0;
  brush.SetOnChange([&] { ++changes; });
  EXPECT_EQ(brush.Color(), clWhite);
  brush.SetStyle(bsClear);
  brush.SetColor(clRed);  // a colour makes a clear brush solid
  EXPECT_EQ(brush.Style(), bsSolid);
  // The style change counts once and the colour change once, even though the latter also alters
  // the style.
  EXPECT_EQ(changes, 2);
  TBrush copy;
  copy.Assign(brush);
  EXPECT_EQ(copy.Data(), brush.Data());
}
