// Where a voucher page lies on its sheet and the size of its picture, for
// page styles, margins and resolutions, without a report.
#include <gtest/gtest.h>

#include "voucher/vr_page_frame.h"

namespace {

TVRPageSource Letter(bool halfPage, bool keepLeft, bool keepTop, double top = 100) {
  TVRPageSource s;
  s.PaperWidth = 2159;
  s.PaperLength = 2794;
  s.LeftMargin = 100;
  s.TopMargin = top;
  s.HalfPage = halfPage;
  s.KeepLeftMargin = keepLeft;
  s.KeepTopMargin = keepTop;
  return s;
}

TEST(VoucherPageFrame, SheetSizeAndTheRectangleTheSheetIsDrawnInto) {
  struct Case {
    TVRPageSource source;
    int page, dpi;
    int sheet, width, height;
    TRect sheetRect;
  };
  const Case cases[] = {
      // Half pages: odd pages the upper half less the top margin cut, even
      // pages the lower half, never shifted by the top margin.
      {Letter(true, true, true), 1, 96, 1, 816, 528, Rect(0, 0, 816, 1056)},
      {Letter(true, false, false), 1, 96, 1, 816, 490, Rect(-38, -38, 778, 1018)},
      {Letter(true, false, false), 2, 96, 1, 816, 528, Rect(-38, -528, 778, 528)},
      {Letter(true, false, false), 3, 96, 2, 816, 490, Rect(-38, -38, 778, 1018)},
      {Letter(true, true, false), 4, 96, 2, 816, 528, Rect(0, -528, 816, 528)},
      {Letter(true, false, false), 1, 200, 1, 1700, 1021, Rect(-79, -79, 1621, 2121)},
      // Whole sheets.
      {Letter(false, false, false), 3, 96, 3, 816, 1056, Rect(-38, -38, 778, 1018)},
      {Letter(false, true, true), 1, 200, 1, 1700, 2200, Rect(0, 0, 1700, 2200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " at " << c.dpi << " half " << c.source.HalfPage);
    TVRPageFrame f;
    ASSERT_TRUE(VoucherPageFrame(c.source, c.page, c.dpi, f));
    EXPECT_EQ(f.Sheet, c.sheet);
    EXPECT_EQ(f.Width, c.width);
    EXPECT_EQ(f.Height, c.height);
    EXPECT_EQ(f.SheetRect, c.sheetRect);
  }
}

TEST(VoucherPageFrame, PagesBelowOneAndPicturesWithoutPixelsHaveNoFrame) {
  TVRPageFrame f;
  EXPECT_FALSE(VoucherPageFrame(Letter(true, true, true), 0, 96, f));
  EXPECT_FALSE(VoucherPageFrame(Letter(false, true, true), -2, 96, f));
  EXPECT_FALSE(VoucherPageFrame(Letter(true, true, true), 1, 0, f));
  // A top margin as deep as the upper half leaves nothing of it once cut;
  // the lower half is still there.
  EXPECT_FALSE(VoucherPageFrame(Letter(true, false, false, 1397), 1, 96, f));
  EXPECT_TRUE(VoucherPageFrame(Letter(true, false, false, 1397), 2, 96, f));
  TVRPageSource none;
  EXPECT_FALSE(VoucherPageFrame(none, 1, 96, f));
}

TEST(VoucherPageFrame, DotsRoundToTheNearestWithTiesToEven) {
  EXPECT_EQ(NativeToDots(100, 96), 38);  // 37.795
  EXPECT_EQ(NativeToDots(127, 1), 0);    // 0.5
  EXPECT_EQ(NativeToDots(381, 1), 2);    // 1.5
  EXPECT_EQ(NativeToDots(635, 1), 2);    // 2.5
  EXPECT_EQ(NativeToDots(2159, 96), 816);
}

}  // namespace
