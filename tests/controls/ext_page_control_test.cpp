// The owner-drawn tabs of the page control: the captions of the visible
// pages, the active tab bold on the active-caption colours inside its
// rectangle, the others on the inactive ones.
#include "controls_fixture.h"
#include "ui/controls/ext_page_control.h"

namespace {

using ExtPageControlTest = ControlsTest;

TTabSheet* Page(TPageControl* pc, const char* name, const char* caption) {
  auto* sheet = Create<TTabSheet>(pc->Owner());
  sheet->SetName(name);
  sheet->SetCaption(caption);
  sheet->SetPageControl(pc);
  return sheet;
}

TEST_F(ExtPageControlTest, TabsShowTheVisiblePagesTheActiveOneBoldInside) {
  auto* pc = Add<TExtPageControl>("pgOption");
  pc->SetBounds(0, 0, 300, 200);
  Page(pc, "tsA", "A")->SetTabVisible(false);
  Page(pc, "tsB", "B");
  TTabSheet* c = Page(pc, "tsC", "C");
  pc->SetActivePage(c);
  TRecordedPaint paint(pc);

  auto fills = paint.All<TFillOp>();
  auto texts = paint.All<TTextOp>();
  ASSERT_EQ(fills.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);
  const TRect tab0 = pc->TabRect(0), tab1 = pc->TabRect(1);
  // Tab 0 (page B) is inactive: its whole rectangle, the text centred below a top moved down 2.
  EXPECT_EQ(fills[0].Rect, tab0);
  EXPECT_EQ(fills[0].Brush.Color, clInactiveCaption);
  EXPECT_EQ(texts[0].Text, "B");
  EXPECT_EQ(texts[0].Font.Color, clInactiveCaptionText);
  EXPECT_FALSE(texts[0].Font.Style.Contains(fsBold));
  const TRect lowered = Rect(tab0.Left, tab0.Top + 2, tab0.Right, tab0.Bottom);
  EXPECT_EQ(texts[0].Origin, Point(lowered.Left + (lowered.Width() - 8) / 2, lowered.Top + (lowered.Height() - 13) / 2));
  // Tab 1 (page C) is active: 2 pixels inside, bold, on the active-caption colours.
  const TRect inner = Rect(tab1.Left + 2, tab1.Top + 2, tab1.Right - 2, tab1.Bottom - 2);
  EXPECT_EQ(fills[1].Rect, inner);
  EXPECT_EQ(fills[1].Brush.Color, clActiveCaption);
  EXPECT_EQ(texts[1].Text, "C");
  EXPECT_EQ(texts[1].Font.Color, clCaptionText);
  EXPECT_TRUE(texts[1].Font.Style.Contains(fsBold));
  EXPECT_EQ(texts[1].Origin, Point(inner.Left + (inner.Width() - 8) / 2, inner.Top + (inner.Height() - 13) / 2));
}

struct TTabCalls {
  std::vector<std::tuple<int, TRect, bool>> calls;
  void Draw(TObject*, int tab, const TRect& r, bool active) { calls.emplace_back(tab, r, active); }
};

TEST_F(ExtPageControlTest, OnDrawTabDrawsInsteadOfTheDefault) {
  auto* pc = Add<TExtPageControl>("pgOption");
  pc->SetActivePage(Page(pc, "tsA", "A"));
  Page(pc, "tsB", "B");
  TTabCalls calls;
  pc->OnDrawTab = TDrawTabEvent::Of<&TTabCalls::Draw>(&calls);
  TRecordedPaint paint(pc);
  EXPECT_TRUE(paint.All<TTextOp>().empty());
  ASSERT_EQ(calls.calls.size(), 2u);
  EXPECT_EQ(calls.calls[0], std::make_tuple(0, pc->TabRect(0), true));
  EXPECT_EQ(calls.calls[1], std::make_tuple(1, pc->TabRect(1), false));
}

// Draws each tab as the tab of a page that does not exist.
struct TMissingPages {
  void Draw(TObject* control, int tab, const TRect& r, bool active) {
    static_cast<TExtPageControl*>(control)->DrawTabDefault(tab + 5, r, active);
  }
};

TEST_F(ExtPageControlTest, ATabWithoutAPageIsOnlyFilled) {
  auto* pc = Add<TExtPageControl>("pgOption");
  Page(pc, "tsA", "A");
  TMissingPages missing;
  pc->OnDrawTab = TDrawTabEvent::Of<&TMissingPages::Draw>(&missing);
  TRecordedPaint paint(pc);
  EXPECT_EQ(paint.All<TFillOp>().size(), 1u);
  EXPECT_TRUE(paint.All<TTextOp>().empty());
}

}  // namespace
