// Lookups into a selection panel: the panel's lookup buttons and F2 ask the
// form, whose lookup window (the manager's, scripted by policy) fills the
// value list or a range edit.
#include "condition_form_fixture.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"

namespace {

// Starts each test with a visible form whose lookup window is scripted to choose two rows. A test
// calls Policy again to change the answer for later lookups.
class PanelLookupTest : public ConditionFormTest {
 protected:
  void SetUp() override {
    ConditionFormTest::SetUp();
    // The base SetUp has to come first, because the policy is set through the form's own window
    // object.
    Policy("FXMMB 01 => rows 1, 3\n");
    form->Show();
  }
  void Policy(const char* rules) { SetWindowPolicy(form, rules); }
  // Joins the value list's captions with ";" between them, so two rows read "A0002;A0004" and an
  // empty list gives an empty text.
  AnsiString Captions() {
    AnsiString out;
    TListItems* rows = form->splCode->ValueList->Items();
    for (int i = 0; i < rows->Count(); ++i) out += (i ? ";" : "") + rows->Item(i)->Caption();
    return out;
  }
};

TEST_F(PanelLookupTest, TheListButtonAddsTheChosenRowsWithTheirColumns) {
  form->splCode->SetStyle(sp_Discrete);
  ClickControl(form->splCode->ListF2Button);
  EXPECT_EQ(form->lookups, std::vector<TControl*>{form->splCode->ValueList});
  EXPECT_EQ(Captions(), "A0002;A0004");
  TListItem* row = form->splCode->ValueList->Items()->Item(0);
  // The caption holds the first column, which leaves three of the four as subitems.
  EXPECT_EQ(row->SubItems()->Count(), 3);  // the lookup's four columns
  EXPECT_EQ(form->splCode->ValueList->Columns()->Count(), 4);
  // A cancelled window adds nothing.
  Policy("* * => cancel\n");
  ClickControl(form->splCode->ListF2Button);
  // The unchanged text shows that cancelling neither appends rows nor clears the earlier ones.
  EXPECT_EQ(Captions(), "A0002;A0004");
}

TEST_F(PanelLookupTest, WithADiscardTextEachRowBecomesOneJoinedValue) {
  form->splCode->SetStyle(sp_Discrete);
  form->splCode->SetUseDiscard(true);
  form->splCode->SetDiscard("|");
  form->OpenPanelLookup(form->splCode->ValueList, "FXMMB", "01", "", "", false);
  TListItems* rows = form->splCode->ValueList->Items();
  ASSERT_EQ(rows->Count(), 2);
  const AnsiString joined = rows->Item(0)->Caption();
  // Six characters cover the five of the code and the first separator.
  EXPECT_EQ(joined.substr(0, 6), "A0002|");
  // Four columns joined into one value need three separators, and no subitems remain.
  EXPECT_EQ(std::count(joined.begin(), joined.end(), '|'), 3);
  EXPECT_EQ(rows->Item(0)->SubItems()->Count(), 0);
}

TEST_F(PanelLookupTest, F2InARangeEditTakesTheFirstValueOfTheChoice) {
  form->splCode->BeginEdit->SetFocus();
  PressKey(form->splCode->BeginEdit, VK_F2);
  // The policy still chooses two rows, but a range edit takes only A0002 and drops A0004.
  EXPECT_EQ(form->splCode->BeginEdit->Text(), "A0002");
  ClickControl(form->splCode->FinalF2Button);
  EXPECT_EQ(form->ActiveControl(), form->splCode->FinalEdit);
  EXPECT_EQ(form->splCode->FinalEdit->Text(), "A0002");
  Policy("* * => cancel\n");
  // A value different from the earlier choice, so a wrongly repeated fill would show.
  form->splCode->FinalEdit->SetText("A0009");
  form->OpenPanelLookup(form->splCode->FinalEdit, "FXMMB", "01", "", "", false);
  EXPECT_EQ(form->splCode->FinalEdit->Text(), "A0009");  // cancelled: unchanged
}

TEST_F(PanelLookupTest, APanelLookupForAnotherControlIsRefused) {
  // edNote is neither a value list nor a range edit of a panel, so the form shows one error dialog
  // and leaves its text empty.
  form->OpenPanelLookup(form->edNote, "FXMMB", "01", "", "", false);
  ASSERT_EQ(driver.Record().size(), 1u);
  EXPECT_EQ(driver.Record()[0].dlgType, "mtError");
  EXPECT_EQ(driver.Record()[0].text, GB("同学, 你吗帮帮忙, 这个 Procedure 是专门给TSelectPanel元件用的!"));
  EXPECT_EQ(form->edNote->Text(), "");
}

}  // namespace
