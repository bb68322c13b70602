// The bit check box: its built-in pictures, states and image counts, and how
// it paints its picture and caption.
#include "controls_fixture.h"
#include "platform/forms/input.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/bit_check_box_glyphs.h"

namespace {

// The same points are probed in all three pictures to show that the box itself does not change;
// the checks after the loop tell the marks apart. Olive is the colour that painting replaces with
// the box's own.
TEST(BitCheckBoxGlyphs, AreBoxesOnOliveWithTheirMarks) {
  for (TCheckBoxState s : {cbUnchecked, cbChecked, cbGrayed}) {
    const TBitmap& g = BuiltInCheckGlyph(s);
    EXPECT_EQ(g.Width(), 19);
    EXPECT_EQ(g.Height(), 14);
    EXPECT_EQ(g.TransparentColor(), clOlive) << s;
    EXPECT_EQ(g.Pixel(0, 1), clWhite) << "top-left edge";
    EXPECT_EQ(g.Pixel(2, 12), clGray) << "bottom edge";
    EXPECT_EQ(g.Pixel(12, 11), clGray) << "right edge";
  }
  EXPECT_EQ(BuiltInCheckGlyph(cbUnchecked).Pixel(5, 5), clSilver);
  EXPECT_EQ(BuiltInCheckGlyph(cbUnchecked).Pixel(15, 1), clOlive);
  EXPECT_EQ(BuiltInCheckGlyph(cbChecked).Pixel(16, 0), clBlue) << "the check rises above the box";
  EXPECT_EQ(BuiltInCheckGlyph(cbGrayed).Pixel(5, 13), clBlue) << "the question mark reaches below the box";
  EXPECT_EQ(BuiltInCheckGlyph(cbGrayed).Pixel(4, 0), clBlue) << "and above it";
}

using BitCheckBoxTest = ControlsTest;

// Fixes the starting values that the later tests build on, above all the 97 x 17 size used in the
// painting positions.
TEST_F(BitCheckBoxTest, ANewBoxIsUncheckedWithTheBuiltInPictures) {
  auto* box = Add<TBitCheckBox>("chkTotal");
  EXPECT_EQ(box->BoundsRect(), Bounds(0, 0, 97, 17));
  EXPECT_EQ(box->ControlStyle(), static_cast<TControlStyle>(csClickEvents | csSetCaption));
  EXPECT_TRUE(box->TabStop());
  EXPECT_TRUE(box->ParentCtl3D());
  EXPECT_EQ(box->Alignment(), taRightJustify);
  EXPECT_EQ(box->State(), cbUnchecked);
  for (TCheckBoxState s : {cbUnchecked, cbChecked, cbGrayed}) {
    EXPECT_EQ(box->NumGlyphs(s), 1);
    EXPECT_EQ(box->Glyph(s).Width(), 19);
  }
}

// Counts the calls of OnClick. The event holds a pointer to this object, so it has to live as long
// as clicks may arrive.
struct TClicks {
  int n = 0;
  void Click(TObject*) { ++n; }
};

// With two states a click swaps checked and unchecked. With grayed allowed the round is unchecked,
// grayed, checked and back to unchecked. Each click must fire exactly once.
TEST_F(BitCheckBoxTest, ClicksWalkTheStatesAndFireOnClick) {
  struct Case {
    bool allowGrayed;
    std::vector<TCheckBoxState> states;
  } cases[] = {
      {false, {cbChecked, cbUnchecked, cbChecked}},
      {true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
  };
  for (const Case& c : cases) {
    auto* box = Add<TBitCheckBox>("chkTotal");
    box->SetAllowGrayed(c.allowGrayed);
    TClicks clicks;
    box->OnClick = TNotifyEvent::Of<&TClicks::Click>(&clicks);
    int n = 0;
    for (TCheckBoxState expected : c.states) {
      ClickControl(box);
      EXPECT_EQ(box->State(), expected) << c.allowGrayed << " click " << n;
      EXPECT_EQ(clicks.n, ++n);
    }
    // Freed before clicks goes out of scope, so the event never outlives its target, and the next
    // case starts with a new box.
    box->Free();
  }
}

TEST_F(BitCheckBoxTest, ProgramChangesFireNothing) {
  auto* box = Add<TBitCheckBox>("chkTotal");
  TClicks clicks;
  box->OnClick = TNotifyEvent::Of<&TClicks::Click>(&clicks);
  box->SetState(cbGrayed);  // always possible by program
  EXPECT_FALSE(box->Checked());
  // Checked() is already false for a grayed box, yet the call must still change the state. A
  // setter that returned early on an equal value would leave it grayed.
  box->SetChecked(false);
  EXPECT_EQ(box->State(), cbUnchecked);
  box->SetChecked(true);
  EXPECT_EQ(box->State(), cbChecked);
  EXPECT_EQ(clicks.n, 0);
}

// A picture sets the count when its width is a multiple of its height: 28 / 14 gives 2, and 70 /
// 14 = 5 is cut to 2. Otherwise the count stays as it was.
TEST_F(BitCheckBoxTest, APictureGivesItsImageCount) {
  struct Case {
    int width, height, images;
  } cases[] = {
      {28, 14, 2},  // two square images
      {38, 14, 1},  // two 19-wide images, but 38 is no multiple of 14: the count stays
      {30, 14, 1},
      {14, 14, 1},
      {70, 14, 2},  // five give the most, two
      {0, 0, 1},    // an empty picture gives no count
  };
  for (const Case& c : cases) {
    auto* box = Add<TBitCheckBox>("chkTotal");
    TBitmap picture(c.width, c.height);
    box->SetCheckedGlyph(&picture);
    EXPECT_EQ(box->CheckedNumGlyphs(), c.images) << c.width << "x" << c.height;
    EXPECT_EQ(box->CheckedGlyph().Width(), c.width);
    // Set by hand before the picture is taken away, so the 2 found afterwards shows that the
    // built-in picture leaves the count alone.
    box->SetCheckedNumGlyphs(2);
    box->SetCheckedGlyph(nullptr);
    EXPECT_TRUE(box->CheckedGlyph().Width() == 19 && box->CheckedGlyph().Pixel(16, 0) == clBlue)
        << "none brings the built-in picture back";
    EXPECT_EQ(box->CheckedNumGlyphs(), 2) << "19 x 14 gives no count";
    box->Free();
  }
  auto* box = Add<TBitCheckBox>("chkTotal");
  // Counts are held between 1 and 2: 5 becomes 2, and 0 and -1 become 1.
  struct Count {
    int set, stored;
  } counts[] = {{5, 2}, {0, 1}, {-1, 1}, {2, 2}, {1, 1}};
  for (const Count& c : counts) {
    box->SetGrayedNumGlyphs(c.set);
    EXPECT_EQ(box->GrayedNumGlyphs(), c.stored) << c.set;
  }
}

// The picture is centred in the height: (17 - 14) / 2 = 1, so it covers rows 1 to 14. The caption
// starts 4 pixels after it at 23 and is 40 wide, which puts the right edge of its clip at 63.
TEST_F(BitCheckBoxTest, ThePictureStandsLeftOfTheCaption) {
  auto* box = Add<TBitCheckBox>("chkTotal");
  box->SetColor(clYellow);
  box->SetCaption("Total");
  box->SetChecked(true);
  TRecordedPaint paint(box);
  auto fills = paint.All<TFillOp>();
  // Stops here when nothing was filled, since fills[0] is read next.
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].Rect, Rect(0, 0, 97, 17));
  EXPECT_EQ(fills[0].Brush.Color, clYellow);
  auto texts = paint.All<TTextOp>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Total");
  EXPECT_EQ(texts[0].Origin, Point(23, 1)) << "19 + 4; rows 0 to 16 centre the text";
  EXPECT_EQ(texts[0].Clip, Rect(23, 0, 63, 16));
  EXPECT_FALSE(texts[0].Opaque) << "the caption is drawn with a clear brush";
  auto pictures = paint.All<TBitmapOp>();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Dest, Rect(0, 1, 19, 15));
  EXPECT_EQ(pictures[0].Source, Rect(0, 0, 19, 14));
  EXPECT_EQ(pictures[0].KeyColor, clOlive);
  // The olive of the picture is replaced with the box's colour, so the background shows around the
  // mark.
  EXPECT_EQ(pictures[0].KeyReplacement, clYellow);
  // Only the checked picture is blue at this point, which tells it from the other two.
  EXPECT_EQ(pictures[0].Keep->Pixel(16, 0), clBlue) << "the checked picture";
}

// The caption starts at 1 and ends at 1 + 40 = 41, while the picture moves to the right edge: 97 -
// 19 = 78.
TEST_F(BitCheckBoxTest, LeftJustifiedTheCaptionComesFirst) {
  auto* box = Add<TBitCheckBox>("chkTotal");
  box->SetAlignment(taLeftJustify);
  box->SetCaption("&Total");  // the "&" takes no room
  TRecordedPaint paint(box);
  auto texts = paint.All<TTextOp>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Total");
  EXPECT_EQ(texts[0].Clip, Rect(1, 0, 41, 16));
  EXPECT_EQ(paint.All<TBitmapOp>()[0].Dest, Rect(78, 1, 97, 15));
}

// In 3D the caption is drawn twice, first in the highlight colour one pixel right and down, then
// in grey on top, which makes it look engraved; flat it is drawn once. Of two images in the
// 38-wide strip the second, from 19 on, is the disabled one. With a single image the whole strip
// is shown and the caption moves to 38 + 4 = 42.
TEST_F(BitCheckBoxTest, ADisabledBoxGreysItsCaptionAndShowsTheDisabledImage) {
  struct Case {
    bool ctl3D;
    int images;
    std::vector<std::pair<TColor, TPoint>> texts;
    int sourceLeft;
  } cases[] = {
      {true, 2, {{clBtnHighlight, {24, 2}}, {clGrayText, {23, 1}}}, 19},
      {false, 1, {{clGrayText, {42, 1}}}, 0},  // one image 38 wide
  };
  for (const Case& c : cases) {
    auto* box = Add<TBitCheckBox>("chkTotal");
    box->SetCaption("Total");
    box->Font()->SetColor(clNavy);
    TBitmap strip(38, 14);
    box->SetUncheckedGlyph(&strip);
    // Set after the picture, because assigning a picture may set the count itself.
    box->SetUncheckedNumGlyphs(c.images);
    box->SetParentCtl3D(false);
    box->SetCtl3D(c.ctl3D);
    box->SetEnabled(false);
    TRecordedPaint paint(box);
    auto texts = paint.All<TTextOp>();
    ASSERT_EQ(texts.size(), c.texts.size()) << c.ctl3D;
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].Font.Color, c.texts[i].first) << c.ctl3D << " " << i;
      EXPECT_EQ(texts[i].Origin, c.texts[i].second) << c.ctl3D << " " << i;
    }
    auto pictures = paint.All<TBitmapOp>();
    ASSERT_EQ(pictures.size(), 1u);
    const int w = 38 / c.images;
    EXPECT_EQ(pictures[0].Source, Rect(c.sourceLeft, 0, c.sourceLeft + w, 14)) << c.ctl3D;
    // The greying belongs to the painting alone; the font's own colour must survive it.
    EXPECT_EQ(box->Font()->Color(), clNavy);
    box->Free();
  }
}

// The frame is the caption's area of 23, 0, 63, 16 grown by one pixel on each side. Its top would
// be -1 and is held at 0.
TEST_F(BitCheckBoxTest, AFocusedBoxFramesItsCaption) {
  auto* box = Add<TBitCheckBox>("chkTotal");
  box->SetCaption("Total");
  box->SetFocus();
  TRecordedPaint paint(box);
  auto shapes = paint.All<TShapeOp>();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].Rect, Rect(22, 0, 64, 17)) << "one pixel out, the top kept at 0";
  EXPECT_EQ(shapes[0].Pen.Style, psDot);
  EXPECT_EQ(shapes[0].Brush.Style, bsClear);
}

// The steps run in order on one box and build on each other. The 14 x 14 picture gives a count of
// 1, so setting 2 afterwards is a real change. The box is enabled again before it takes the focus,
// and it must have the focus before it can lose it.
TEST_F(BitCheckBoxTest, EveryChangeRepaints) {
  auto* box = Add<TBitCheckBox>("chkTotal");
  auto* other = Add<TEdit>("edOther");
  TBitmap picture(14, 14);
  std::pair<const char*, std::function<void()>> changes[] = {
      {"state", [&] { box->SetState(cbGrayed); }},
      {"picture", [&] { box->SetGrayedGlyph(&picture); }},
      {"image count", [&] { box->SetGrayedNumGlyphs(2); }},
      {"alignment", [&] { box->SetAlignment(taLeftJustify); }},
      {"font", [&] { box->Font()->SetHeight(-15); }},
      {"text", [&] { box->SetCaption("Other"); }},
      {"enabled", [&] { box->SetEnabled(false); }},
      {"focus gained", [&] {
         box->SetEnabled(true);
         box->SetFocus();
       }},
      {"focus lost", [&] { other->SetFocus(); }},
  };
  for (auto& [what, change] : changes) {
    // Read anew for each step, so one change cannot pass on the strength of an earlier repaint.
    int before = box->InvalidateCount();
    change();
    EXPECT_GT(box->InvalidateCount(), before) << what;
  }
}

TEST_F(BitCheckBoxTest, TheAcceleratorFocusesAndTogglesWithoutOnClick) {
  auto* box = Add<TBitCheckBox>("chkTotal");
  auto* other = Add<TEdit>("edOther");
  box->SetCaption("&Total");
  TClicks clicks;
  box->OnClick = TNotifyEvent::Of<&TClicks::Click>(&clicks);
  // The focus starts elsewhere, so the active control shows that the accelerator moved it.
  other->SetFocus();
  PressKey(other, 'T', ssAlt);
  EXPECT_EQ(form->ActiveControl(), box);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks.n, 0);
  box->SetEnabled(false);
  other->SetFocus();
  PressKey(other, 'T', ssAlt);
  // Still checked from the first key press; a second toggle would have cleared it.
  EXPECT_TRUE(box->Checked()) << "a disabled box ignores its accelerator";
}

}  // namespace
