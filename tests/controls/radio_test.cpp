// Radio buttons that paint their caption at an indent by font size, and the
// radio group built on them: its buttons, their places, clicks and limits.
#include "controls_fixture.h"
#include "platform/forms/input.h"
#include "ui/controls/kv_radio_group.h"

namespace {

// Most pairs are the two ends of a band, so a limit moved by one shows up: 8 still gives 17 and 9
// gives 19, 60 gives 31 and 61 gives 39. Above 80 the indent is 44, and zero and negative sizes
// get that same last value.
TEST(KvRadioButton, TheCaptionIndentFollowsTheFontSize) {
  struct Case {
    int size, indent;
  } cases[] = {{1, 17},  {8, 17},  {9, 19},  {15, 19}, {16, 20}, {17, 20}, {18, 21}, {23, 21},
               {24, 23}, {29, 23}, {30, 25}, {35, 25}, {36, 27}, {41, 27}, {42, 29}, {43, 29},
               {44, 31}, {60, 31}, {61, 39}, {80, 39}, {81, 44}, {100, 44}, {0, 44}, {-3, 44}};
  for (const Case& c : cases) EXPECT_EQ(RadioCaptionIndent(c.size), c.indent) << c.size;
}

using KvRadioTest = ControlsTest;

// Size 9 gives the indent of 19, and the text starts (17 - 13) / 2 = 2 from the top. The ampersand
// of the caption is not painted.
TEST_F(KvRadioTest, TheCaptionIsPaintedAtItsIndentOverTheControlsColour) {
  auto* b = Add<TKvRadioButton>("rbPrint");
  EXPECT_EQ(b->BoundsRect(), Bounds(0, 0, 113, 17));
  EXPECT_EQ(b->Alignment(), taRightJustify);
  b->SetCaption("&Print");
  b->SetColor(clYellow);
  b->Font()->SetSize(9);
  b->Font()->SetColor(clMaroon);
  b->SetEnabled(false);
  TRecordedPaint paint(b);
  auto texts = paint.All<TTextOp>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Print");
  EXPECT_EQ(texts[0].Origin, Point(19, 2)) << "indent 19, centred in 17 pixels";
  EXPECT_EQ(texts[0].Font.Color, clMaroon) << "the font's colour, also while disabled";
  auto shapes = paint.All<TShapeOp>();
  ASSERT_FALSE(shapes.empty());
  // The filled area starts 4 before the text, 19 - 4 = 15, and reaches 4 beyond the 113 by 17
  // control on the other sides. Pen and brush have the same colour, so no outline shows.
  EXPECT_EQ(shapes.back().Rect, Rect(15, -4, 117, 21));
  EXPECT_EQ(shapes.back().Brush.Color, clYellow);
  EXPECT_EQ(shapes.back().Pen.Color, clYellow);
}

// Only buttons of the same kind on the same parent make up a group. Checking one unchecks the
// others of the group and takes the tab stop with it.
TEST_F(KvRadioTest, CheckingUnchecksTheOtherKvRadioButtonsOnly) {
  auto* plain = Add<TRadioButton>("rbPlain");
  auto* a = Add<TKvRadioButton>("rbA");
  auto* b = Add<TKvRadioButton>("rbB");
  auto* elsewhere = Add<TKvRadioButton>("rbElsewhere", Add<TPanel>("pnlOther"));
  // Both outsiders are checked beforehand, so a wrong uncheck would show at the end.
  plain->SetChecked(true);
  elsewhere->SetChecked(true);
  form->events.clear();
  b->OnClick = TNotifyEvent::Of<&TControlsHostForm::Clicked>(form);
  a->SetChecked(true);
  ClickControl(b);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(b->TabStop());
  EXPECT_FALSE(a->TabStop());
  EXPECT_TRUE(plain->Checked()) << "a library radio button is left alone";
  EXPECT_TRUE(elsewhere->Checked()) << "another parent's buttons too";
  EXPECT_EQ(form->events, std::vector<AnsiString>{"OnClick"});
  // Clicking the checked button neither clears it nor raises OnClick again.
  ClickControl(b);
  EXPECT_EQ(form->events.size(), 1u) << "a checked button stays checked";
}

// Items fill a column from top to bottom before the next one starts. With two columns the width is
// (210 - 10) / 2 = 100, and five items need three rows. Adding or deleting an item changes the
// number of buttons at once.
TEST_F(KvRadioTest, TheGroupArrangesOneButtonPerItemInColumns) {
  auto* g = Add<TKvRadioGroup>("rgKind");
  g->SetBounds(10, 10, 210, 105);
  g->SetColumns(2);
  for (const char* item : {"One", "Two", "Three", "Four", "Five"}) g->Items()->Add(item);
  ASSERT_EQ(g->ButtonCount(), 5);
  // 3 buttons a column, 100 wide; rows of (105 - 13 - 5) div 3 = 29 from 13 + 1.
  const TRect at[] = {Bounds(8, 14, 100, 29),   Bounds(8, 43, 100, 29),  Bounds(8, 72, 100, 29),
                      Bounds(108, 14, 100, 29), Bounds(108, 43, 100, 29)};
  for (int i = 0; i < 5; ++i) {
    TKvGroupButton* b = g->Buttons(i);
    EXPECT_EQ(b->BoundsRect(), at[i]) << i;
    EXPECT_EQ(b->Caption(), (*g->Items())[i]);
    EXPECT_EQ(b->Owner(), g);
    EXPECT_EQ(b->Parent(), g);
    EXPECT_TRUE(b->Visible());
  }
  // Right to left mirrors each place within the group: 210 - 8 - 100 = 102 for the first column
  // and 210 - 108 - 100 = 2 for the second.
  g->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(g->Buttons(0)->Left(), 102);
  EXPECT_EQ(g->Buttons(3)->Left(), 2);
  g->SetBiDiMode(bdLeftToRight);
  // The wider group gives columns of (310 - 10) / 2 = 150, so the second one starts at 8 + 150 =
  // 158.
  g->SetBounds(10, 10, 310, 105);
  EXPECT_EQ(g->Buttons(3)->BoundsRect(), Bounds(158, 14, 150, 29)) << "WM_SIZE arranges again";
  g->SetEnabled(false);
  EXPECT_FALSE(g->Buttons(4)->Enabled());
  g->Items()->Delete(4);
  EXPECT_EQ(g->ButtonCount(), 4);
}

// Values out of range are moved to the nearest allowed one without an error: columns to 1 to 16,
// the index to -1 up to the last item.
TEST_F(KvRadioTest, ColumnsAndItemIndexKeepToTheirRange) {
  auto* g = Add<TKvRadioGroup>("rgKind");
  for (const char* item : {"One", "Two", "Three"}) g->Items()->Add(item);
  struct Case {
    int columns, columnsAfter;
  } columns[] = {{0, 1}, {17, 16}, {3, 3}, {-4, 1}};
  for (const Case& c : columns) {
    g->SetColumns(c.columns);
    EXPECT_EQ(g->Columns(), c.columnsAfter) << c.columns;
  }
  struct Index {
    int set, after;
  } indexes[] = {{7, 2}, {-5, -1}, {1, 1}};
  for (const Index& c : indexes) {
    g->SetItemIndex(c.set);
    EXPECT_EQ(g->ItemIndex(), c.after) << c.set;
    // For -1 the comparison holds for no button, so this also checks that none is left checked.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g->Buttons(i)->Checked(), i == c.after) << c.set << " " << i;
  }
  g->SetItemIndex(2);
  // Two items remain, so the index of 2 becomes 1 and the button there is checked.
  g->Items()->Delete(2);
  EXPECT_EQ(g->ItemIndex(), 1) << "the selected last item went: the new last one";
  EXPECT_TRUE(g->Buttons(1)->Checked());
}

// A mouse click, the space key and an assignment from code each report one OnClick, which makes
// three. The rebuild after adding an item restores the checked button without a fourth.
TEST_F(KvRadioTest, AClickOnAButtonChoosesItsItem) {
  auto* g = Add<TKvRadioGroup>("rgKind");
  for (const char* item : {"One", "Two", "Three"}) g->Items()->Add(item);
  g->OnClick = TNotifyEvent::Of<&TControlsHostForm::Clicked>(form);
  ClickControl(g->Buttons(1));
  EXPECT_EQ(g->ItemIndex(), 1);
  EXPECT_EQ(form->events, std::vector<AnsiString>{"OnClick"});
  PressKey(g->Buttons(2), VK_SPACE);
  EXPECT_EQ(g->ItemIndex(), 2);
  EXPECT_FALSE(g->Buttons(1)->Checked());
  g->SetItemIndex(0);  // a program's choice checks the button, whose click reports it
  EXPECT_EQ(form->events.size(), 3u);
  g->Items()->Add("Four");
  EXPECT_EQ(form->events.size(), 3u) << "rebuilding the buttons clicks nothing";
  EXPECT_TRUE(g->Buttons(0)->Checked());
}

// A group that cannot be changed.
class TLockedRadioGroup : public TKvRadioGroup {
  KV_CLASS(TLockedRadioGroup, TKvRadioGroup)
 public:
  using TKvRadioGroup::TKvRadioGroup;
  // Starts locked. The test clears it later, so the group has to ask CanModify at each input and
  // cannot keep an earlier answer.
  bool locked = true;
  std::vector<char> keys;
  bool CanModify() override { return !locked; }

 protected:
  // Notes the key before the base class handles it, so the record shows what arrived, whatever is
  // done with it afterwards.
  void KeyPress(char& key) override {
    keys.push_back(key);
    TKvRadioGroup::KeyPress(key);
  }
};

struct TRaisingClick {
  // Stands for a handler that fails in the middle of a click.
  void Click(TObject*) { throw Exception("the choice failed"); }
};

}  // namespace

KV_REGISTER_CLASS(TLockedRadioGroup) {}

namespace {

// The lock holds against the user only: SetItemIndex from code still chooses the first item while
// the group is locked. A refused click or space leaves both the index and the button unchecked as
// they were.
TEST_F(KvRadioTest, ALockedGroupIgnoresClicksAndSpaces) {
  auto* g = Add<TLockedRadioGroup>("rgLocked");
  for (const char* item : {"One", "Two"}) g->Items()->Add(item);
  g->SetItemIndex(0);
  ClickControl(g->Buttons(1));
  PressKey(g->Buttons(1), VK_SPACE);
  EXPECT_EQ(g->ItemIndex(), 0);
  EXPECT_FALSE(g->Buttons(1)->Checked());
  // One key only, since the mouse click before it sends none to the group.
  EXPECT_EQ(g->keys, std::vector<char>{' '}) << "the group sees the buttons' keys";
  g->locked = false;
  PressKey(g->Buttons(1), VK_SPACE);
  EXPECT_EQ(g->ItemIndex(), 1);
}

// The exception must not leave the click; it ends up as a message box of the application, which
// adds a full stop to the text.
TEST_F(KvRadioTest, AFailingChoiceGoesToTheApplicationsHandler) {
  auto* g = Add<TKvRadioGroup>("rgKind");
  for (const char* item : {"One", "Two"}) g->Items()->Add(item);
  TRaisingClick raising;
  g->OnClick = TNotifyEvent::Of<&TRaisingClick::Click>(&raising);
  EXPECT_NO_THROW(ClickControl(g->Buttons(1)));
  EXPECT_EQ(Messages(), std::vector<AnsiString>{"the choice failed."});
  // The handler is removed, or the next click would raise again. That click then shows that the
  // failed one has not left the group unable to change.
  g->OnClick = {};
  ClickControl(g->Buttons(0));
  EXPECT_EQ(g->ItemIndex(), 0) << "the group takes the next click";
}

}  // namespace
