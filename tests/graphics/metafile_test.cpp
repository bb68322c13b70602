// Page pictures: recorded once, replayed at any scale, texts queryable.
#include <gtest/gtest.h>

#include "graphics_test_util.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/picture_writers.h"
#include "platform/rtl/codepage.h"

using namespace gtest_graphics;

namespace {

constexpr int kW = 200, kH = 100;

// The single white corner makes the tile asymmetric. Drawn at (160, 5), it must leave page pixel
// (160, 5) white and (165, 9) navy, which the probes below rely on.
TBitmap Glyph() {
  TBitmap g(8, 8);
  g.Fill(clNavy);
  g.SetPixel(0, 0, clWhite);
  return g;
}

// A small voucher-like page: filled and outlined shapes, a rule, texts, a
// bitmap and a clipped band.
void DrawScene(TCanvas& c, const TBitmap& glyph) {
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(10, 10, 50, 30));
  c.Pen().SetColor(clBlue);
  c.MoveTo(0, 90);
  c.LineTo(kW, 90);
  c.Brush().SetColor(clYellow);
  c.Rectangle(60, 10, 100, 40);
  c.Ellipse(110, 10, 150, 40);
  c.Font().SetName(GB("宋体"));
  c.Font().SetCharset(GB2312_CHARSET);
  c.Font().SetHeight(-16);
  // A clear brush leaves the page visible behind the letters instead of filling their background.
  c.Brush().SetStyle(bsClear);
  c.TextOut(10, 50, GB("资产处分单"));
  TRect r = Rect(120, 50, 190, 80);
  c.Font().SetStyle({fsBold});
  c.TextRect(r, GB("累计折旧"), tfRight);
  c.Draw(160, 5, glyph);
  c.SetClipRect(Rect(0, 0, 30, kH));
  // Setting a colour also makes the clear brush solid again, without which this fill would not
  // show. The clip cuts the band from 100 columns to the first 30.
  c.Brush().SetColor(clLime);
  c.FillRect(Rect(0, 60, 100, 70));
  c.ResetClipRect();
}

// The canvas writes its drawing calls into the page, and being declared after it, is destroyed
// first. The page returned holds the same scene that DrawScene would put on a bitmap.
TMetafile RecordScene(const TBitmap& glyph) {
  TMetafile page(kW, kH);
  TMetafileCanvas canvas(page);
  DrawScene(canvas, glyph);
  return page;
}

// Stretches the page over a bitmap of exactly scale times its size, so page pixel (x, y) covers
// the block that starts at (scale * x, scale * y).
TBitmap Replay(const TMetafile& page, int scale) {
  TBitmap b(kW * scale, kH * scale);
  b.Canvas().StretchDraw(Rect(0, 0, kW * scale, kH * scale), page);
  return b;
}

}  // namespace

TEST(Metafile, ReplayAtFullSizeDrawsExactlyWhatDirectDrawingDraws) {
  TBitmap glyph = Glyph();
  TBitmap direct(kW, kH);
  DrawScene(direct.Canvas(), glyph);
  TBitmap replayed = Replay(RecordScene(glyph), 1);
  // Differences are summed and checked once, so a mismatch gives one number and not thousands of
  // failures.
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) differing += direct.Pixel(x, y) != replayed.Pixel(x, y);
  EXPECT_EQ(differing, 0);
  // Guards against two blank pages passing as equal.
  EXPECT_GT(InkCount(replayed), 2000);
  SaveBitmapAsPng(replayed, (ScratchDir() / "scene1.png").string());
}

TEST(Metafile, ReplayAtTwiceTheSizeScalesEverything) {
  TBitmap glyph = Glyph();
  TMetafile page = RecordScene(glyph);
  TBitmap one = Replay(page, 1), two = Replay(page, 2);
  SaveBitmapAsPng(two, (ScratchDir() / "scene2.png").string());
  struct Probe {
    int x, y;  // page coordinates
    TColor color;
  };
  // The points cover fills, the outline at (60, 25), the rule and the bitmap. (20, 65) and (40,
  // 65) lie on either side of the clip edge at column 30, so they show that clipping is replayed
  // too.
  const Probe probes[] = {
      {30, 20, clRed},    {80, 25, clYellow}, {130, 25, clYellow}, {60, 25, clBlue},
      {20, 65, clLime},   {40, 65, clWhite},  {100, 90, clBlue},   {165, 9, clNavy},
      {160, 5, clWhite},  {5, 5, clWhite},
  };
  for (const auto& p : probes) {
    EXPECT_EQ(one.Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    // Both opposite corners of the doubled pixel are checked: (30, 20) becomes (60, 40) and (61,
    // 41).
    EXPECT_EQ(two.Pixel(2 * p.x, 2 * p.y), p.color) << p.x << "," << p.y;
    EXPECT_EQ(two.Pixel(2 * p.x + 1, 2 * p.y + 1), p.color) << p.x << "," << p.y;
  }
  // The texts land at twice their place and size.
  TBitmap textOne(kW, 42), textTwo(2 * kW, 84);
  // Rows 45 to 86 hold the texts and the lime band, but neither the shapes above nor the rule at
  // row 90. The second strip takes the same rows doubled, 90 to 173.
  textOne.Canvas().CopyRect(Rect(0, 0, kW, 42), one, Rect(0, 45, kW, 87));
  textTwo.Canvas().CopyRect(Rect(0, 0, 2 * kW, 84), two, Rect(0, 90, 2 * kW, 174));
  TRect a = InkBounds(textOne), b = InkBounds(textTwo);
  // Glyphs are shaped anew at the larger size, so edges may miss the exact double by a few pixels.
  EXPECT_NEAR(b.Left, 2 * a.Left, 2);
  EXPECT_NEAR(b.Top, 2 * a.Top, 2);
  EXPECT_NEAR(b.Right, 2 * a.Right, 3);
  EXPECT_NEAR(b.Bottom, 2 * a.Bottom, 3);
}

TEST(Metafile, TextsAreQueryableWithPositionsAndFonts) {
  TBitmap glyph = Glyph();
  TMetafile page = RecordScene(glyph);
  auto texts = page.Texts();
  // Only the two text calls are listed, in drawing order; shapes and the bitmap do not appear.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, GB("资产处分单"));
  EXPECT_EQ(texts[0].Bounds.Left, 10);
  EXPECT_EQ(texts[0].Bounds.Top, 50);
  EXPECT_EQ(texts[0].Font.Name, GB("宋体"));
  EXPECT_EQ(texts[0].Font.Height, -16);
  EXPECT_EQ(texts[0].Font.Charset, GB2312_CHARSET);
  EXPECT_EQ(texts[1].Text, GB("累计折旧"));
  EXPECT_EQ(texts[1].Bounds.Right, 190);  // right-aligned in its rectangle
  EXPECT_TRUE(texts[1].Font.Style.Contains(fsBold));

  // A picture drawn into another at half size: its texts move and shrink with it.
  TMetafile sheet(2 * kW, kH);
  TMetafileCanvas canvas(sheet);
  // The 200 by 100 page goes into 100 by 50 at column 200, so the text at (10, 50) moves to (200 +
  // 5, 25). The nested picture contributes two texts, which makes "Page 1" the third.
  canvas.StretchDraw(Rect(kW, 0, kW + kW / 2, kH / 2), page);
  canvas.TextOut(0, 0, "Page 1");
  auto all = sheet.Texts();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].Text, GB("资产处分单"));
  EXPECT_EQ(all[0].Bounds.Left, kW + 5);
  EXPECT_EQ(all[0].Bounds.Top, 25);
  EXPECT_EQ(all[2].Text, "Page 1");
}

TEST(Metafile, RecordedBitmapsArePrivateCopies) {
  TBitmap glyph = Glyph();
  TMetafile page = RecordScene(glyph);
  // Repainting the source after recording must not reach the page, so the replayed tile stays
  // navy.
  glyph.Fill(clRed);
  TBitmap shown = Replay(page, 1);
  EXPECT_EQ(shown.Pixel(165, 9), clNavy);
  TMetafile copy = page;
  // The copy must keep its own recording, or clearing the original would empty it as well.
  page.Clear();
  EXPECT_EQ(Replay(copy, 1).Pixel(165, 9), clNavy);
  EXPECT_TRUE(page.Empty());
}

TEST(Metafile, APicturesClippingStaysInsideThePicture) {
  TBitmap glyph = Glyph();
  TMetafile page = RecordScene(glyph);
  TBitmap b(kW, kH);
  TCanvas& c = b.Canvas();
  c.SetClipRect(Rect(0, 0, 100, kH));  // the target's own clipping holds through the replay
  c.Draw(0, 0, page);
  EXPECT_EQ(b.Pixel(130, 25), clWhite);
  EXPECT_EQ(b.Pixel(80, 25), clYellow);
  // The scene itself sets and resets a clip. Inside a replay that reset must return to the
  // target's rectangle, not to the whole bitmap.
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 100, kH));
  c.ResetClipRect();
  c.Brush().SetColor(clGreen);
  c.FillRect(Rect(150, 60, 200, 70));  // after the picture, the whole bitmap is reachable
  EXPECT_EQ(b.Pixel(190, 65), clGreen);
}

TEST(Metafile, HalfPagesDrawWithNegativeOffsets) {
  TBitmap glyph = Glyph();
  TMetafile page = RecordScene(glyph);
  // The lower half of the page, shifted up by half the page height.
  TBitmap lower(kW, kH / 2);
  // The target runs from row -50 to 50, still 100 rows high, so nothing is scaled. Page row 90
  // lands on 40, and rows 60 to 69 land on 10 to 19.
  lower.Canvas().StretchDraw(Rect(0, -kH / 2, kW, kH / 2), page);
  EXPECT_EQ(lower.Pixel(100, 40), clBlue);  // the rule at page row 90
  EXPECT_EQ(lower.Pixel(20, 15), clLime);   // the band at page rows 60 to 69
  EXPECT_EQ(lower.Pixel(30, 0), clWhite);   // nothing of the upper half
}

TEST(Metafile, EmptyAndSelfReferringPicturesAreHarmless) {
  TMetafile none;
  TBitmap b(10, 10);
  b.Canvas().Draw(0, 0, none);
  b.Canvas().StretchDraw(Rect(0, 0, 10, 10), none);
  EXPECT_EQ(InkCount(b), 0);
  TMetafile self(10, 10);
  TMetafileCanvas canvas(self);
  canvas.Brush().SetColor(clRed);
  canvas.FillRect(Rect(0, 0, 5, 5));
  canvas.Draw(5, 5, self);  // records a copy of what it held
  // The fill and the nested picture make two operations. Since the nested one holds only the
  // earlier fill, replay ends, and that fill moved by (5, 5) covers pixel (7, 7).
  EXPECT_EQ(self.Ops().size(), 2u);
  b.Canvas().Draw(0, 0, self);
  EXPECT_EQ(b.Pixel(7, 7), clRed);
  EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 10, 10));
  // A recording canvas keeps calls and has no pixels to read, so it answers clNone.
  EXPECT_EQ(canvas.Pixel(1, 1), clNone);
}
