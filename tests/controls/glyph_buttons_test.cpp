// The glyph library, the glyph button's numbers and captions, and the lookup
// button: its place beside the edit, its click and its one-edit rule.
#include <dlfcn.h>

#include "controls_fixture.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/glyph_library.h"

namespace {

// Looks the exported function up among the libraries loaded in the process and asks which file it
// came from. The lookup works only if that library is already loaded, since nothing here loads it.
// The rest checks a sample of numbers for size, transparent colour and a visible picture.
TEST(GlyphLibrary, IsImportedFromItsOwnLibraryAndHoldsTheSystemsGlyphs) {
  void* sym = dlsym(RTLD_DEFAULT, "GetMaxBmpID");
  ASSERT_NE(sym, nullptr) << "the plug-in brings the glyph library in";
  Dl_info info{};
  ASSERT_NE(dladdr(sym, &info), 0);
  EXPECT_TRUE(AnsiString(info.dli_fname).ends_with("/ZrResD5.so")) << info.dli_fname;

  const TGlyphLibrary& library = GlyphLibrary();
  EXPECT_EQ(library.GetMaxBmpID(), 90);
  struct Case {
    // A strip holds its images side by side, each 16 wide, so two images make a bitmap 32 wide and
    // 16 high.
    int index, images;
  } cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {8, 1}, {9, 1}, {47, 1}, {60, 1}, {81, 1}, {90, 1}};
  for (const Case& c : cases) {
    TBitmap b;
    ASSERT_TRUE(library.LoadBmp(b, c.index)) << c.index;
    EXPECT_EQ(b.Height(), 16) << c.index;
    EXPECT_EQ(b.Width(), 16 * c.images) << c.index;
    EXPECT_EQ(b.TransparentColor(), clOlive) << c.index;
    // Counts the pixels of the first image that differ from the transparent colour, out of 16 * 16
    // = 256. A bitmap of the right size but filled with olive alone would pass the checks above
    // and fail this one.
    int drawn = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < 16; ++x) drawn += b.Pixel(x, y) != clOlive;
    EXPECT_GT(drawn, 10) << "glyph " << c.index << " shows a picture";
  }
  // The number 5 lies below GetMaxBmpID and still has no picture, so callers must look at the
  // result and not only at the range. The odd 3 by 3 size shows that the bitmap was not touched.
  TBitmap none(3, 3);
  EXPECT_FALSE(library.LoadBmp(none, 5));
  EXPECT_EQ(none.Width(), 3) << "a number without picture leaves the bitmap alone";
}

using GlyphButtonTest = ControlsTest;

// Each case starts from one number and moves to another, because the outcome depends on what the
// button showed before. A number outside 1 to GetMaxBmpID clears the picture; one inside the range
// but without a picture keeps it. Both put the number in the caption.
TEST_F(GlyphButtonTest, AGlyphNumberGivesAPictureOrShowsTheNumber) {
  struct Case {
    int from, to;
    const char* caption;
    int width, images;
  } cases[] = {
      {0, 8, "", 16, 1},     // a picture of the library: no caption
      {8, 0, "0", 0, 1},     // none: the picture goes, the number shows
      {8, 91, "91", 0, 1},   // above GetMaxBmpID likewise
      {8, 4, "", 32, 2},     // a strip of two images
      {8, 5, "5", 16, 1},    // a number the library has no picture for: the old picture stays
  };
  for (const Case& c : cases) {
    auto* b = Add<TGSpeedButton>("btnGlyph");
    b->SetGlyphIndex(c.from);
    b->SetGlyphIndex(c.to);
    EXPECT_EQ(b->GlyphIndex(), c.to);
    EXPECT_EQ(b->Caption(), c.caption) << c.from << " -> " << c.to;
    EXPECT_EQ(b->Glyph().Width(), c.width) << c.from << " -> " << c.to;
    EXPECT_EQ(b->NumGlyphs(), c.images) << c.from << " -> " << c.to;
    b->Free();
  }
  // A number without a picture is an ordinary result and shows no box, unlike a library that
  // throws.
  EXPECT_TRUE(Messages().empty());
}

// The caption and one pixel are changed by hand as markers. If setting the same number loaded the
// glyph again, both would be overwritten.
TEST_F(GlyphButtonTest, TheSameNumberAgainChangesNothing) {
  auto* b = Add<TGSpeedButton>("btnGlyph");
  b->SetGlyphIndex(9);
  b->SetCaption("kept");
  b->Glyph().SetPixel(0, 0, clRed);
  b->SetGlyphIndex(9);
  EXPECT_EQ(b->Caption(), "kept");
  EXPECT_EQ(b->Glyph().Pixel(0, 0), clRed) << "no reload";
}

// A library that answers as the test says.
class TTestGlyphs final : public TGlyphLibrary {
 public:
  // kStrip gives a 46 by 23 bitmap, kEmpty reports success with a bitmap of size 0 by 0, and
  // kRaise throws before it touches the bitmap.
  enum Answer { kStrip, kEmpty, kRaise };
  explicit TTestGlyphs(Answer a) : answer_(a) {}
  // Low enough that 11 is out of range here, though it is within the range of the real library.
  int GetMaxBmpID() const override { return 10; }
  bool LoadBmp(TBitmap& b, int) const override {
    if (answer_ == kRaise) throw EOutOfResources("no memory for the glyph");
    b.SetSize(answer_ == kStrip ? 46 : 0, answer_ == kStrip ? 23 : 0);
    return true;
  }

 private:
  Answer answer_;
};

// One button goes through three replacement libraries, and each step starts from the state the
// last one left. The new number is kept even when loading throws, so number and picture can differ
// afterwards.
TEST_F(GlyphButtonTest, AFailingLibraryShowsItsMessageAndKeepsTheNumber) {
  auto* b = Add<TGSpeedButton>("btnGlyph");
  b->SetGlyphIndex(8);
  {
    // The replacement lasts for the enclosing block only.
    TScopedGlyphLibrary failing(std::make_shared<TTestGlyphs>(TTestGlyphs::kRaise));
    b->SetGlyphIndex(3);
  }
  EXPECT_EQ(b->GlyphIndex(), 3);
  EXPECT_EQ(b->Caption(), "3");
  EXPECT_EQ(b->Glyph().Width(), 16) << "the picture it had stays";
  ASSERT_EQ(driver.Record().size(), 1u);
  // The box shows the button's own text, not the message of the exception.
  EXPECT_EQ(driver.Record()[0].text, GB("读取 BMP 发生错误"));
  EXPECT_EQ(driver.Record()[0].dlgType, "mtError");
  EXPECT_EQ(driver.Record()[0].buttons, std::vector<AnsiString>{"OK"});

  TScopedGlyphLibrary strips(std::make_shared<TTestGlyphs>(TTestGlyphs::kStrip));
  // The image count is width by height, 46 / 23 = 2, so it does not rely on images of 16 pixels.
  b->SetGlyphIndex(6);
  EXPECT_EQ(b->NumGlyphs(), 2) << "46 x 23 holds two images";
  EXPECT_EQ(b->Caption(), "");
  b->SetGlyphIndex(11);
  EXPECT_TRUE(b->Glyph().Empty()) << "above this library's GetMaxBmpID";

  // Put in place over the strip library, which stays in scope; the two are undone in reverse order
  // at the end of the test.
  TScopedGlyphLibrary empty(std::make_shared<TTestGlyphs>(TTestGlyphs::kEmpty));
  // Two different numbers, so that each assignment really loads. A picture of height 0 gives
  // nothing to divide by, and the count of 2 from the strip remains.
  b->SetGlyphIndex(6);
  b->SetGlyphIndex(7);
  EXPECT_EQ(b->NumGlyphs(), 2) << "an empty picture gives no image count";
  EXPECT_EQ(driver.Record().size(), 1u);
}

// The empty caption follows from the glyph: 8 has a picture, so the button has no number to show.
TEST_F(GlyphButtonTest, ANewLookupButtonIsFlatWithTheLookupGlyph) {
  auto* b = Add<TF2Button>("btnLookup");
  EXPECT_EQ(b->GlyphIndex(), 8);
  EXPECT_EQ(b->Gap(), 2);
  EXPECT_TRUE(b->AutoAlign());
  EXPECT_TRUE(b->Flat());
  EXPECT_EQ(b->F2Control(), nullptr);
  EXPECT_EQ(b->Caption(), "");
  EXPECT_EQ(b->Glyph().Width(), 16);
}

// The left edge is the edit's right edge plus Gap, and both sides take the edit's height: 100 + 85
// + 2 = 187 at 21 by 21, later 40 + 60 + 2 = 102 at 25 by 25.
TEST_F(GlyphButtonTest, TheLookupButtonStandsSquareBesideItsEdit) {
  auto* edit = Add<TEdit>("edCode");
  edit->SetBounds(100, 8, 85, 21);
  auto* b = Add<TF2Button>("btnCode");
  b->SetF2Control(edit);
  EXPECT_EQ(b->BoundsRect(), Bounds(187, 8, 21, 21));
  b->SetGap(5);
  EXPECT_EQ(b->Left(), 190);
  b->SetAutoAlign(false);
  edit->SetBounds(40, 30, 60, 25);
  b->SetGap(2);
  EXPECT_EQ(b->BoundsRect(), Bounds(190, 8, 21, 21)) << "not aligned while AutoAlign is off";
  b->SetAutoAlign(true);
  EXPECT_EQ(b->BoundsRect(), Bounds(102, 30, 25, 25));
  edit->SetLeft(10);
  EXPECT_EQ(b->Left(), 102) << "a moved edit takes its button along only when the button is told";
  b->SetF2Control(edit);
  EXPECT_EQ(b->Left(), 102) << "the edit it is bound to is refused silently";
  // Unbinding first makes the next assignment a new one, which places the button again: 10 + 60 +
  // 2 = 72.
  b->SetF2Control(nullptr);
  b->SetF2Control(edit);
  EXPECT_EQ(b->Left(), 72);
  EXPECT_TRUE(Messages().empty());
}

// OnClick comes first and in each case; the lookup request follows only for a bound and enabled
// edit. With it the focus moves to the edit, otherwise it stays where it was.
TEST_F(GlyphButtonTest, AClickRaisesOnClickThenAsksTheFormForTheEditsLookup) {
  struct Case {
    bool bound, enabled;
    std::vector<AnsiString> events;
  } cases[] = {
      {true, true, {"OnClick", "WM_OPENWIN edCode"}},
      {true, false, {"OnClick"}},
      {false, true, {"OnClick"}},
  };
  for (const Case& c : cases) {
    auto* edit = Add<TEdit>("edCode");
    auto* other = Add<TEdit>("edOther");
    auto* b = Add<TF2Button>("btnCode");
    b->OnClick = TNotifyEvent::Of<&TControlsHostForm::Clicked>(form);
    if (c.bound) b->SetF2Control(edit);
    edit->SetEnabled(c.enabled);
    // The focus starts on the other edit, so a move to the bound one can be seen.
    other->SetFocus();
    form->events.clear();
    ClickControl(b);
    EXPECT_EQ(form->events, c.events) << c.bound << c.enabled;
    // Two events mean that the lookup was asked for, which is the case where the edit must have
    // the focus.
    EXPECT_EQ(form->ActiveControl(), c.events.size() == 2 ? static_cast<TWinControl*>(edit) : other);
    for (TControl* x : {static_cast<TControl*>(b), static_cast<TControl*>(other), static_cast<TControl*>(edit)})
      x->Free();
  }
}

// The search for a rival goes through the components owned by the button's parent, so the rule
// reaches no further than that. The last two parts show where it ends.
TEST_F(GlyphButtonTest, ASecondLookupButtonOnOneEditIsRefused) {
  auto* edit = Add<TEdit>("edCode");
  edit->SetBounds(100, 8, 85, 21);
  auto* first = Add<TF2Button>("btnFirst");
  auto* second = Add<TF2Button>("btnSecond");
  // A place of its own shows that the refused button is not aligned; beside the edit it would
  // stand at 187.
  second->SetBounds(300, 300, 23, 22);
  first->SetF2Control(edit);
  second->SetF2Control(edit);
  EXPECT_EQ(first->F2Control(), edit);
  EXPECT_EQ(second->F2Control(), nullptr);
  EXPECT_EQ(second->Left(), 300);
  EXPECT_EQ(Messages(), std::vector<AnsiString>{GB("不能同时有两个 F2Button 指到同一个 Edit.")});
  EXPECT_EQ(driver.Record()[0].dlgType, "mtError");

  // A button whose parent does not own the others finds none of them.
  auto* panel = Add<TPanel>("pnlOther");
  second->SetParent(panel);
  second->SetF2Control(edit);
  EXPECT_EQ(second->F2Control(), edit);
  EXPECT_EQ(Messages().size(), 1u);

  // A button without a parent finds none either.
  auto* loose = Create<TF2Button>(form);
  loose->SetF2Control(edit);
  EXPECT_EQ(loose->F2Control(), edit);

  edit->Free();
  EXPECT_EQ(first->F2Control(), nullptr) << "a freed edit is forgotten";
  EXPECT_EQ(second->F2Control(), nullptr);
}

}  // namespace
