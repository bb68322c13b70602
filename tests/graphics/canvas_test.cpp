// Drawing on a bitmap's canvas: the pixels the runtime's calls cover.
#include <gtest/gtest.h>

#include <string>

#include "graphics_test_util.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/codepage.h"

using namespace gtest_graphics;

namespace {

// The bitmap as rows of characters: '.' white, 'R' red, 'B' blue, '#' black,
// '?' anything else.
std::string Picture(const TBitmap& b) {
  // Rows run from top to bottom and each ends in a newline, so an expected picture can be written
  // as it looks. Colours must match exactly: a blended or rounded one shows as '?' and fails the
  // comparison.
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      TColor c = b.Pixel(x, y);
      s += c == clWhite ? '.' : c == clRed ? 'R' : c == clBlue ? 'B' : c == clBlack ? '#' : '?';
    }
    s += '\n';
  }
  return s;
}

}  // namespace

TEST(Canvas, RectanglesFillsAndFramesCoverTheirPixels) {
  TBitmap b(8, 5);
  TCanvas& c = b.Canvas();
  c.Brush().SetColor(clBlue);
  // Right and bottom are exclusive: columns 1 to 5 and rows 0 to 3 are covered, which leaves
  // columns 2 to 4 of rows 1 and 2 for the brush.
  c.Rectangle(1, 0, 6, 4);  // outline in the black pen, inside blue
  EXPECT_EQ(Picture(b),
            ".#####..\n"
            ".#BBB#..\n"
            ".#BBB#..\n"
            ".#####..\n"
            "........\n");

  b.Fill(clWhite);
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(2, 1, 5, 3));
  c.Brush().SetColor(clBlue);
  // The frame is one pixel wide and takes the brush's colour, not the pen's.
  c.FrameRect(Rect(5, 0, 8, 5));
  EXPECT_EQ(Picture(b),
            ".....BBB\n"
            "..RRRB.B\n"
            "..RRRB.B\n"
            ".....B.B\n"
            ".....BBB\n");

  // Without a pen the runtime's rectangle fills one pixel less to the right and bottom.
  b.Fill(clWhite);
  c.Pen().SetStyle(psClear);
  c.Brush().SetColor(clRed);
  // Fills columns 0 to 2 and rows 0 to 1, where a pen would have carried the shape to column 3 and
  // row 2.
  c.Rectangle(0, 0, 4, 3);
  // A clear brush leaves the inside alone.
  c.Pen().SetStyle(psSolid);
  c.Brush().SetStyle(bsClear);
  c.Rectangle(4, 1, 8, 5);
  EXPECT_EQ(Picture(b),
            "RRR.....\n"
            "RRR.####\n"
            "....#..#\n"
            "....#..#\n"
            "....####\n");
}

TEST(Canvas, LinesLeaveOutTheirEndPoint) {
  TBitmap b(6, 4);
  TCanvas& c = b.Canvas();
  c.MoveTo(0, 0);
  c.LineTo(4, 0);
  c.MoveTo(5, 2);
  c.LineTo(1, 2);  // leftwards: 5 down to 2, 1 left out
  c.Pen().SetColor(clRed);
  c.MoveTo(5, 0);
  c.LineTo(5, 2);
  // The pen rests on the end point although that pixel is not painted: (5, 2) keeps the black of
  // the earlier line. A following LineTo would start there and leave no gap.
  EXPECT_EQ(c.PenPos(), Point(5, 2));
  EXPECT_EQ(Picture(b),
            "####.R\n"
            ".....R\n"
            "..####\n"
            "......\n");
}

TEST(Canvas, ClippingBoundsDrawingUntilReset) {
  TBitmap b(6, 3);
  TCanvas& c = b.Canvas();
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 6, 3));
  c.SetClipRect(Rect(1, 1, 3, 3));
  EXPECT_EQ(c.ClipRect(), Rect(1, 1, 3, 3));
  c.Brush().SetColor(clRed);
  // Asks for the whole bitmap, but only the overlap with the clip is painted: columns 1 and 2 of
  // rows 1 and 2.
  c.FillRect(Rect(0, 0, 6, 3));
  c.ResetClipRect();
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 6, 3));
  c.SetPixel(5, 0, clBlue);
  EXPECT_EQ(c.Pixel(5, 0), clBlue);
  EXPECT_EQ(c.Pixel(6, 0), clNone);
  EXPECT_EQ(Picture(b),
            ".....B\n"
            ".RR...\n"
            ".RR...\n");
}

TEST(Canvas, DegenerateShapesDrawNothingAndBreakNothing) {
  TBitmap b(6, 6);
  TCanvas& c = b.Canvas();
  c.Ellipse(2, 2, 2, 5);
  c.Ellipse(3, 3, 4, 4);
  c.Rectangle(4, 4, 4, 4);
  // The bitmap is its own source here, and the empty target means nothing may be copied.
  c.StretchDraw(Rect(0, 0, 0, 0), b);
  TBitmap empty;
  c.Draw(0, 0, empty);
  EXPECT_EQ(InkCount(b), 0);
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(0, 0, 1, 1));  // the canvas still draws
  c.FillRect(Rect(5, 5, 1, 1));  // reversed corners fill as the normal rectangle
  EXPECT_EQ(b.Pixel(0, 0), clRed);
  // The reversed rectangle covers (1, 1) to (4, 4), 16 pixels, and does not touch the single pixel
  // at (0, 0).
  EXPECT_EQ(InkCount(b), 1 + 16);
}

TEST(Canvas, EllipseStaysInsideItsRectangle) {
  TBitmap b(20, 12);
  b.Canvas().Brush().SetColor(clBlue);
  b.Canvas().Ellipse(2, 1, 18, 11);
  // The bounds equal the rectangle, so the outline has to reach all four sides as well as stay
  // within them.
  EXPECT_EQ(InkBounds(b), Rect(2, 1, 18, 11));
  EXPECT_EQ(b.Pixel(10, 6), clBlue);
  EXPECT_EQ(b.Pixel(2, 1), clWhite);  // corners stay outside
}

TEST(Canvas, BitmapsDrawStretchClippedAndWithTheirTransparentColourReplaced) {
  TBitmap glyph(2, 2);
  glyph.SetPixel(0, 0, clRed);
  glyph.SetPixel(1, 1, clBlack);  // white elsewhere
  TBitmap b(6, 4);
  TCanvas& c = b.Canvas();
  // Each glyph pixel becomes a 2 x 2 block.
  c.StretchDraw(Rect(0, 0, 4, 4), glyph);
  c.Draw(4, -1, glyph);  // only its bottom row lands
  EXPECT_EQ(Picture(b),
            "RR...#\n"
            "RR....\n"
            "..##..\n"
            "..##..\n");
  b.Fill(clWhite);
  c.Brush().SetColor(clBlue);
  // Glyph pixels of the given colour, white, take the brush's blue; red and black are copied as
  // they are.
  c.BrushCopy(Rect(0, 0, 2, 2), glyph, Rect(0, 0, 2, 2), clWhite);
  c.CopyRect(Rect(3, 0, 4, 1), glyph, Rect(1, 1, 2, 2));
  EXPECT_EQ(Picture(b),
            "RB.#..\n"
            "B#....\n"
            "......\n"
            "......\n");
  // A bitmap drawn onto itself is read before it is changed.
  c.Draw(1, 0, b);
  EXPECT_EQ(b.Pixel(1, 0), clRed);
  // (1, 1) was black and moves one to the right. Copying in place from left to right would have
  // overwritten it with the blue of (0, 1) before it was read.
  EXPECT_EQ(b.Pixel(2, 1), clBlack);
}

TEST(Canvas, TextIsClippedToItsRectangleAndFillsItsCellWhenTheBrushIsSolid) {
  TBitmap b(200, 40);
  TCanvas& c = b.Canvas();
  c.Font().SetCharset(GB2312_CHARSET);
  c.Font().SetHeight(-16);
  // Ten full-width characters at height 16 need about 160 pixels and the rectangle is 30 wide, so
  // the clip has to cut the text.
  c.TextRect(Rect(10, 5, 40, 30), 10, 5, GB("资产处分单资产处分单"));
  EXPECT_GT(InkCount(b), 50);
  TRect ink = InkBounds(b);
  EXPECT_GE(ink.Left, 10);
  EXPECT_LE(ink.Right, 40);

  b.Fill(clWhite);
  c.Brush().SetColor(clSilver);
  c.TextOut(20, 10, "W");
  TSize cell = c.TextExtent("W");
  // The solid brush paints the whole cell, so the ink matches TextExtent exactly and not just the
  // strokes of the letter.
  EXPECT_EQ(InkBounds(b), Bounds(20, 10, cell.cx, cell.cy));
  EXPECT_EQ(c.PenPos(), Point(20 + cell.cx, 10));
  b.Fill(clWhite);
  c.Brush().SetStyle(bsClear);
  c.TextOut(20, 10, "W");
  // With a clear brush only the strokes remain, which cover less than half of the cell.
  EXPECT_LT(InkCount(b), cell.cx * cell.cy / 2);
}

TEST(Canvas, RealFontMetricsScaleWithTheFontAndKeepOneLineHeight) {
  TBitmap b;
  TCanvas& c = b.Canvas();
  c.Font().SetName("Arial");
  c.Font().SetHeight(-13);
  int w13 = c.TextWidth("Fixed assets 12,345.00");
  int h13 = c.TextHeight("W");
  EXPECT_GT(w13, 0);
  // A negative height sets the character size without the extra space in the cell, so the line is
  // taller than 13.
  EXPECT_GT(h13, 13);
  // Empty text still has a line's height, though no width.
  EXPECT_EQ(c.TextHeight(""), h13);
  EXPECT_EQ(c.TextWidth(""), 0);
  c.Font().SetHeight(-26);
  // Twice the size gives twice the width, give or take 2 pixels for rounding.
  EXPECT_NEAR(c.TextWidth("Fixed assets 12,345.00"), 2 * w13, 2);
  c.Font().SetStyle({fsBold});
  EXPECT_GT(c.TextWidth("Fixed assets 12,345.00"), 2 * w13);
  c.Font().SetName(GB("宋体"));
  c.Font().SetCharset(GB2312_CHARSET);
  c.Font().SetStyle({});
  // Chinese and Latin text must report the same line height, so mixed lines do not change their
  // spacing.
  EXPECT_EQ(c.TextHeight(GB("资")), c.TextHeight("W"));
  EXPECT_NEAR(c.TextWidth(GB("资产")), 2 * 26, 2);  // full-width characters: one em each
  // A positive height is the cell: ascent plus descent.
  c.Font().SetHeight(30);
  EXPECT_NEAR(c.TextHeight("W"), 30, 1);
}
