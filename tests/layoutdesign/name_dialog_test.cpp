// The format-name dialog: the length the layout table's name column allows
// (asked of the manager's counter), the new-format entry, blank names, and
// names typed under the traditional Chinese interface.
#include "layoutdesign/layout_fixture.h"
#include "platform/rtl/codepage.h"

namespace {

class NameDialog : public LayoutTest {
 protected:
  TfrmFxmLayoutFmt* Form() {
    OpenLayoutForm();
    TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
    // Set here because AskFormatName checks against this field, and the cases want the length the
    // server gives for the column.
    f->NameMaxLength = f->GetFormatNameMaxLength();
    return f;
  }
};

TEST_F(NameDialog, NamesUpToTheColumnsLengthInBytesAreTaken) {
  TfrmFxmLayoutFmt* f = Form();
  ASSERT_EQ(f->NameMaxLength, 20);
  const AnsiString twenty = GB("格式格式格式格式格式");
  // Ten characters of two bytes each fill the column exactly, so the limit is tested in bytes; one
  // more letter makes 21.
  ASSERT_EQ(twenty.size(), 20u);
  // Each refusal takes the next input: too long, the new-format entry in two spellings, then
  // blank. The first three get OK, the blank one a question answered No, and the fifth input is
  // accepted.
  for (const AnsiString& typed : {twenty + "A", AnsiString("<new>"), AnsiString("<NEW>"), AnsiString(), twenty})
    driver.AnswerNextInput(typed);
  driver.AnswerNextDialog(mrOk);
  driver.AnswerNextDialog(mrOk);
  driver.AnswerNextDialog(mrOk);
  driver.AnswerNextDialog(mrNo);  // a blank name is not wanted: asked again
  AnsiString name;
  EXPECT_TRUE(f->AskFormatName(name, "Caption", "Prompt"));
  EXPECT_EQ(name, twenty);
  EXPECT_EQ(Messages(), (std::vector<AnsiString>{GB("自定单据格式名称不可大于 20 码"),
                                                 GB("请输入一个新的凭证格式档名称"), GB("请输入一个新的凭证格式档名称"),
                                                 GB("当前的凭证格式档名称为空白，是否继续保存？")}));
  // Five inputs and four dialog answers were queued; none left over means that no refusal was
  // skipped.
  EXPECT_EQ(driver.PendingAnswers(), 0);
  EXPECT_EQ(driver.Record()[0].caption, "Caption");
  EXPECT_EQ(driver.Record()[0].text, "Prompt");
}

TEST_F(NameDialog, ABlankNameIsTakenWhenConfirmedAndCancellingGivesNone) {
  TfrmFxmLayoutFmt* f = Form();
  f->FormatName = "Old";
  driver.AnswerNextInput("");
  driver.AnswerNextDialog(mrYes);
  // A value the dialog must overwrite, so the empty result is known to come from the confirmed
  // blank name.
  AnsiString name = "x";
  EXPECT_TRUE(f->AskFormatName(name, "C", "P"));
  EXPECT_EQ(name, "");
  EXPECT_EQ(driver.Record()[0].answer, "");

  driver.CancelNextInput();
  name = "x";
  // Name is changed even when the result is false, so a caller has to go by the result.
  EXPECT_FALSE(f->AskFormatName(name, "C", "P"));
  EXPECT_EQ(name, "Old");  // the name starts as the form's format name
}

TEST_F(NameDialog, AnUnattendedDialogThatKeepsARefusedNameEndsAsACancel) {
  TfrmFxmLayoutFmt* f = Form();
  f->FormatName = "<New>";  // refused each time: nobody changes the text
  AnsiString name;
  EXPECT_FALSE(f->AskFormatName(name, "C", "P"));
}

TEST_F(NameDialog, WithoutALengthOnlyTheBlankNameCanBeGiven) {
  TfrmFxmLayoutFmt* f = Form();
  // "A" has 1 byte and 1 > 0, so it is refused. The blank name has 0, which passes the length
  // check and only needs its confirmation.
  f->NameMaxLength = 0;
  driver.AnswerNextInput("A");
  driver.AnswerNextInput("");
  driver.AnswerNextDialog(mrOk);
  driver.AnswerNextDialog(mrYes);
  AnsiString name;
  EXPECT_TRUE(f->AskFormatName(name, "C", "P"));
  EXPECT_EQ(name, "");
  EXPECT_EQ(Messages()[0], GB("自定单据格式名称不可大于 0 码"));
}

// An English interface on a BIG5 system: no conversion, so no translator.
class EnglishOnBig5System : public NameDialog {
 protected:
  void SetUp() override {
    // The code page belongs to the whole process. It is kept and changed before the base prepares
    // the environment, and put back after the base has torn it down, so other tests see the old
    // one.
    saved_ = rtl::SystemCodePage();
    rtl::SetSystemCodePage(rtl::CP_BIG5);
    NameDialog::SetUp();
  }
  void TearDown() override {
    NameDialog::TearDown();
    rtl::SetSystemCodePage(saved_);
  }
  VoucherEnv Env() const override {
    VoucherEnv env;
    env.uiCodePage = "437";
    return env;
  }

 private:
  int saved_ = 0;
};

TEST_F(EnglishOnBig5System, TheDialogKeepsItsTextsWithoutATranslator) {
  TfrmFxmLayoutFmt* f = Form();
  // System 950 under interface 437 is the pair that yields no translator, so the dialog has to
  // work with a null one.
  ASSERT_EQ(f->GetSystemCodePage(), "950");
  ASSERT_EQ(f->GetTranslator(), nullptr);
  driver.AnswerNextInput("A1");
  AnsiString name;
  EXPECT_TRUE(f->AskFormatName(name, GB("保存凭证格式档"), GB("凭证格式档名称")));
  EXPECT_EQ(name, "A1");
  EXPECT_EQ(driver.Record()[0].caption, GB("保存凭证格式档"));
}

class TraditionalNameDialog : public TraditionalLayoutTest {};

TEST_F(TraditionalNameDialog, ANameTypedInBIG5IsKeptInGB2312) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(GB("资产"));
  // Set directly, because this fixture does not go through NameDialog's Form.
  f->NameMaxLength = 20;
  driver.AnswerNextInput(Big5("資產格式"));
  AnsiString name;
  EXPECT_TRUE(f->AskFormatName(name, "C", "P"));
  // The typed BIG5 characters come back as their simplified GB2312 forms, so the name is kept in
  // the encoding in which layouts are stored.
  EXPECT_EQ(name, GB("资产格式"));
}

}  // namespace
