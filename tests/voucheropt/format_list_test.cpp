// The format list: stored layouts of the format-form class filtered by their
// conditions, the program's and the user's default formats, deleting a stored
// layout and the length of a typed format name.
#include "platform/forms/input.h"
#include "platform/forms/stdctrls.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/glyph_buttons.h"
#include "voucher/user_def_ini.h"
#include "voucher_fixture.h"

namespace {


class FormatListTest : public VoucherOptTest {
 protected:
  void SetUp() override {
    VoucherOptTest::SetUp();
    StoreLayout("Plain", "");
    StoreLayout("KindB", "cboKind:ItemIndex=1\r\n");
    StoreLayout("Ghost", "cboMissing:ItemIndex=0\r\n");
    StoreLayout("Flagged", "chkFlag:Checked=1\r\n");
    StoreLayout("Both", "cboKind:ItemIndex=1\r\nchkFlag:Checked=1\r\n");
    SetProgramDefault("Plain");
  }
};

TEST_F(FormatListTest, TheListHoldsTheNewEntryAndTheLayoutsWhoseConditionsHold) {
  TfrmFxmTest* f = Open();
  EXPECT_EQ(f->FormatClassName(), "TfrmFxmTestFmt");
  EXPECT_EQ(ItemsText(f->cboFormStyleName), "<New>|Plain");
  EXPECT_EQ(f->cboFormStyleName->Text(), "Plain");  // the program's default

  f->cboKind->SetItemIndex(1);
  f->cboFormStyleName->SetDroppedDown(true);  // every drop-down refreshes the list
  EXPECT_EQ(ItemsText(f->cboFormStyleName), "<New>|KindB|Plain");
  EXPECT_EQ(f->cboFormStyleName->Text(), "Plain");

  f->cboFormStyleName->SetDroppedDown(false);
  f->chkFlag->SetChecked(true);
  f->cboFormStyleName->SetText("kindb");  // the remembered name is found ignoring case
  f->cboFormStyleName->SetDroppedDown(true);
  EXPECT_EQ(ItemsText(f->cboFormStyleName), "<New>|Both|Flagged|KindB|Plain");
  EXPECT_EQ(f->cboFormStyleName->Text(), "KindB");
}

TEST_F(FormatListTest, AFormatComboThatIsDisabledGetsNoNewEntry) {
  TfrmFxmTest* f = Open();
  f->cboFormStyleName->SetText("gone");
  f->cboFormStyleName->SetEnabled(false);
  f->RefreshFormatList();
  EXPECT_EQ(ItemsText(f->cboFormStyleName), "Plain");
  EXPECT_EQ(f->cboFormStyleName->ItemIndex(), 0);  // a name no longer listed: the first item
}

TEST_F(VoucherOptTest, FormatConditionsCompareControlValues) {
  TfrmFxmTest* f = Open();
  f->cboKind->SetItemIndex(1);
  f->chkFlag->SetChecked(false);
  struct Case {
    const char* condition;
    bool matches;
  };
  for (const Case& c : {
           Case{"", true},
           Case{" \r\n ", true},
           Case{"cboKind:ItemIndex=1", true},
           Case{"cboKind:ItemIndex=0", false},
           Case{"cboKind:ItemIndex=1\r\nchkFlag:Checked=0\r\n", true},
           Case{"cboKind:ItemIndex=1\r\nchkFlag:Checked=1\r\n", false},  // the second line fails
           Case{"cboKind:ItemIndex=1\r\ncboKind:ItemIndex=0\r\n", true},  // the first line of a key counts
           Case{"cboNone:ItemIndex=1", false},                           // no such control
           Case{"edtCode:Text=", false},                                  // an edit records no value
           Case{"cboKind=1", false},                                      // no control name
       }) {
    EXPECT_EQ(f->FormatConditionMatches(c.condition), c.matches) << c.condition;
  }
}

TEST_F(VoucherOptTest, WithoutAProgramDefaultTheComboStaysEmpty) {
  TfrmFxmTest* f = Open();
  EXPECT_EQ(ItemsText(f->cboFormStyleName), "<New>");
  EXPECT_EQ(f->cboFormStyleName->ItemIndex(), -1);  // the program row names no format
  EXPECT_TRUE(f->cboFormStyleName->Enabled());
}

TEST_F(VoucherOptTest, TheUsersDefaultFormatComesFromUserDefIni) {
  TfrmFxmTest* f = Open();
  EXPECT_EQ(f->GetUserDefaultFormat("C401"), "<New>");  // no file
  WriteUserDef("[Other]\r\nFXMR19_C401=Wrong\r\n"
               "[VoucherFormatDef]\r\n"
               "fxmr19_A$EQUAL$B=宽格式\r\n"
               "FXMR19_C401=Narrow\r\n"
               "FXMR11_C402=Elsewhere\r\n");
  EXPECT_EQ(f->GetUserDefaultFormat("A=B"), GB("宽格式"));
  EXPECT_EQ(f->GetUserDefaultFormat("c401"), "Narrow");
  EXPECT_EQ(f->GetUserDefaultFormat("C402"), "<New>");
  EXPECT_EQ(f->GetUserDefaultFormat("A"), "<New>");
  EXPECT_EQ(EscapeEqualSign("a=b==c"), "a$EQUAL$b$EQUAL$$EQUAL$c");
}

TEST_F(FormatListTest, DeletingAStoredFormatAsksRemovesItAndReloadsTheList) {
  TfrmFxmTest* f = Open();
  f->cboKind->SetItemIndex(1);
  f->RefreshFormatList();
  f->cboFormStyleName->SetText("Plain");

  driver.AnswerNextDialog(mrNo);
  f->btnDelFormStype->Click();
  EXPECT_TRUE(LayoutStored("Plain"));
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0], GB("确认删除选中的凭证格式吗?"));

  driver.AnswerNextDialog(mrYes);
  f->btnDelFormStype->Click();
  EXPECT_FALSE(LayoutStored("Plain"));
  EXPECT_TRUE(LayoutStored("KindB"));
  ASSERT_EQ(Dialogs().size(), 3u);
  EXPECT_EQ(Dialogs()[2], GB("删除成功!"));
  EXPECT_EQ(ItemsText(f->cboFormStyleName), "<NEW>|KindB");
  EXPECT_EQ(f->cboFormStyleName->Text(), "<NEW>");

  // With the new-format entry showing, in any case, nothing is asked.
  f->btnDelFormStype->Click();
  f->cboFormStyleName->SetText("<new>");
  f->btnDelFormStype->Click();
  EXPECT_EQ(Dialogs().size(), 3u);
}

TEST_F(FormatListTest, DeletingAFormatThatIsNotStoredSaysSo) {
  TfrmFxmTest* f = Open();
  f->cboFormStyleName->SetText("O'Neil");
  driver.AnswerNextDialog(mrYes);
  f->btnDelFormStype->Click();
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1], GB("格式档不存在!"));
  EXPECT_EQ(ItemsText(f->cboFormStyleName), "<New>|Plain");  // not reloaded: nothing was deleted
}

TEST_F(VoucherOptTest, TheTwentyFirstByteOfAFormatNameIsRefused) {
  TfrmFxmTest* f = Open();
  TComboBox* combo = f->cboFormStyleName;
  combo->SetText("");
  TypeText(combo, "abcdefghijklmnopqrst");  // 20 bytes
  EXPECT_EQ(combo->Text(), "abcdefghijklmnopqrst");
  EXPECT_TRUE(Dialogs().empty());
  TypeText(combo, "u");
  EXPECT_EQ(combo->Text(), "abcdefghijklmnopqrst");
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0], GB("自定单据格式名称不可大于 20 码！"));
  // Backspace always works, and then there is room again.
  TypeText(combo, "\b");
  TypeText(combo, "x");
  EXPECT_EQ(combo->Text(), "abcdefghijklmnopqrsx");
  // A "." is not counted; the combo's own limit drops it without a word.
  TypeText(combo, ".");
  EXPECT_EQ(combo->Text(), "abcdefghijklmnopqrsx");
  EXPECT_EQ(Dialogs().size(), 1u);
  // A two-byte character counts two bytes.
  combo->SetText("abcdefghijklmnopqr");
  TypeText(combo, GB("宽"));
  EXPECT_EQ(combo->Text(), "abcdefghijklmnopqr" + GB("宽"));
}

}  // namespace
