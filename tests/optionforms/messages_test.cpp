// Coded messages: codes collected on a set-up option form against the real
// manager's message table, and the dialogs the driver was shown.
#include "option_form_fixture.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/ext_page_control.h"

namespace {

using MessagesTest = OptionFormTest;

std::vector<AnsiString> Names(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }

// The fallback after a failed lookup or format: the text so far, a carriage
// return, and each of the ten arguments followed by ";".
AnsiString Fallback(const AnsiString& textSoFar, const AnsiString& firstArgument) {
  return textSoFar + "\r" + firstArgument + ";" + AnsiString(9, ';');
}

TEST_F(MessagesTest, CodesAreShownByTheirNumberAndTypeLetterAndCollectedWithTheirTexts) {
  TfrmFxmTest* f = SetUpForm();
  struct Case {
    const char* code;
    const char* asked;    // the number the manager is asked for
    bool shown;
    const char* dlgType;  // of the dialog, when shown
    const char* text;     // UTF-8; the message texts are GB2312
  };
  const Case cases[] = {
      {"W;000014", "000014", true, "mtWarning", "预设条件中的控件不存在或不能设置值！"},
      {"W;-000014", "000014", false, "", "预设条件中的控件不存在或不能设置值！"},
      {"E;000030;abc", "000030", true, "mtError", "选项设置错误：abc"},
      {"E;-1", "1", false, "", "程序执行时发生错误，请查看错误信息！"},
      {"E;abc", "bc", false, "", "Message E;bc is not in the message table"},
      {"E;000000", "00000", false, "", "Message E;00000 is not in the message table"},
      {"I;000011", "000011", true, "mtInformation", "制表日期"},
      {"C;000011", "000011", true, "mtWarning", "Message C;000011 is not in the message table"},
      {"D;000011", "000011", true, "mtWarning", "Message D;000011 is not in the message table"},
      {"Q;000011", "000011", true, "mtConfirmation", "Message Q;000011 is not in the message table"},
      {"R;200235", "200235", true, "mtCustom", "套用条件方案失败，方案内容无法解析！"},
      {"X;000001", "000001", true, "mtCustom", "Message X;000001 is not in the message table"},
      {"w;000014", "000014", true, "mtCustom", "Message w;000014 is not in the message table"},
      // Ten arguments fit; the eleventh is dropped.
      {"W;000002;a;b;c;d;e;f;g;h;i;j;k", "000002", true, "mtWarning", "a 数组的元素个数应为 b，实际上界为 c！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    f->CollectMessage("");
    driver.ClearRecord();
    log->calls.clear();
    f->CollectMessage(c.code);
    EXPECT_EQ(f->MsgCodes, AnsiString(c.code) + "; ");
    EXPECT_EQ(f->MsgTexts, GB(c.text) + "; ");
    auto asked = log->Of("GetMessage");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(VarToStr(asked[0].args[1]), c.asked);
    auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(dialogs[0].dlgType, c.dlgType);
      EXPECT_EQ(dialogs[0].text, GB(c.text));
      EXPECT_EQ(dialogs[0].buttons, Names({"OK"}));
      EXPECT_EQ(dialogs[0].caption, f->Caption());
    }
  }
  // Both lists are emptied by an empty code.
  f->CollectMessage("");
  EXPECT_EQ(f->MsgCodes, "");
  EXPECT_EQ(f->MsgTexts, "");
  f->Free();
}

TEST_F(MessagesTest, TheSameCodeTwiceIsCollectedTwiceWithItsTextOnce) {
  TfrmFxmTest* f = SetUpForm();
  f->CollectMessage("W;-000014");
  f->CollectMessage("W;-000014");
  f->CollectMessage("E;-000005");
  EXPECT_EQ(f->MsgCodes, "W;-000014; W;-000014; E;-000005; ");
  EXPECT_EQ(f->MsgTexts, GB("预设条件中的控件不存在或不能设置值！") + "; " + GB("日期格式错误，请重新输入！") + "; ");
  f->Free();
}

TEST_F(MessagesTest, ExceptionsAreCollectedAsMinusOneWithTheirTrimmedTextAndNeverShown) {
  TfrmFxmTest* f = SetUpForm();
  driver.ClearRecord();
  f->CollectException("  Cannot open the table  ");
  f->CollectException("Cannot open the table");
  EXPECT_EQ(f->MsgCodes, "E;-1; E;-1; ");
  EXPECT_EQ(f->MsgTexts, "Cannot open the table; ");
  EXPECT_TRUE(Dialogs().empty());
  f->CollectException("   ");
  EXPECT_EQ(f->MsgCodes, "");
  EXPECT_EQ(f->MsgTexts, "");
  f->Free();
}

TEST_F(MessagesTest, NothingIsCollectedOrShownWhileCancelIsTheActiveControl) {
  TfrmFxmTest* f = SetUpForm();
  f->CollectMessage("W;-000014");
  f->Show();
  f->btnCancel->SetFocus();
  ASSERT_EQ(f->ActiveControl(), f->btnCancel);
  driver.ClearRecord();
  f->CollectMessage("E;000005");
  f->CollectException("boom");
  f->CollectMessage("");
  f->CollectException("");
  EXPECT_EQ(f->MsgCodes, "W;-000014; ");
  EXPECT_EQ(f->MsgTexts, GB("预设条件中的控件不存在或不能设置值！") + "; ");
  EXPECT_TRUE(Dialogs().empty());
  f->Free();
}

TEST_F(MessagesTest, ShowMsgOffersTheButtonsOfTheTypeLetterUnlessButtonsAreGiven) {
  TfrmFxmTest* f = SetUpForm();
  struct Case {
    const char* letter;
    TMsgDlgButtons buttons;
    const char* dlgType;
    std::vector<AnsiString> offered;
    int answer;  // the default button's result
  };
  const Case cases[] = {
      {"C", {}, "mtWarning", Names({"OK", "Cancel"}), mrOk},
      {"D", {}, "mtWarning", Names({"Yes", "No", "Cancel"}), mrYes},
      {"E", {}, "mtError", Names({"OK"}), mrOk},
      {"I", {}, "mtInformation", Names({"OK"}), mrOk},
      {"Q", {}, "mtConfirmation", Names({"OK", "Cancel"}), mrOk},
      {"W", {}, "mtWarning", Names({"OK", "Cancel"}), mrOk},
      {"R", {}, "mtCustom", Names({"OK"}), mrOk},
      {"D", {mbOK}, "mtWarning", Names({"OK"}), mrOk},
      {"E", mbYesNoCancel, "mtError", Names({"Yes", "No", "Cancel"}), mrYes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    driver.ClearRecord();
    EXPECT_EQ(f->ShowMsg(c.letter, "000002", c.buttons, {AnsiString("a"), AnsiString("3"), AnsiString("2")}),
              c.answer);
    auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].dlgType, c.dlgType);
    EXPECT_EQ(dialogs[0].buttons, c.offered);
  }
  // The arguments fill the text; the answer is the button pressed.
  driver.ClearRecord();
  driver.AnswerNextDialog(mrCancel);
  EXPECT_EQ(f->ShowMsg("W", "000002", {}, {AnsiString("a"), AnsiString("3"), AnsiString("2")}), mrCancel);
  EXPECT_EQ(Dialogs().at(0).text, GB("a 数组的元素个数应为 3，实际上界为 2！"));
  // ShowMsg does not collect anything, and a manager that cannot answer raises.
  EXPECT_EQ(f->MsgCodes, "");
  log->Fail("GetMessage");
  EXPECT_THROW(f->ShowMsg("E", "000005", {}, {}), Exception);
  f->Free();
}

TEST_F(MessagesTest, QuietMessagesShowOnlyErrorsAndAnErrorGivesTheFocusBack) {
  TfrmFxmTest* f = SetUpForm();
  f->Show();
  f->pgOption->SetActivePage(f->tsOption1);
  f->edtFirst->SetFocus();
  ASSERT_EQ(f->LastFocused, f->edtFirst);
  // Another window has the keyboard, so nothing but the form's own error
  // handling brings the focus back to it.
  auto* other = Create<TForm>(nullptr);
  other->Show();
  ASSERT_EQ(Screen->ActiveForm(), other);
  f->LastFocused = f->edtSecond;
  driver.ClearRecord();

  // Not quiet: a warning is shown and leaves the focus where it is.
  EXPECT_EQ(f->ShowMsg("W", "000014", {}, {}), mrOk);
  EXPECT_EQ(Screen->ActiveForm(), other);
  EXPECT_EQ(f->ActiveControl(), f->edtFirst);
  // After every dialog a left-button release goes to the active control.
  TMsg m;
  ASSERT_TRUE(PeekQueuedMessage(m));
  EXPECT_EQ(m.hwnd, f->edtFirst->Handle());
  EXPECT_EQ(m.message, WM_LBUTTONUP);
  EXPECT_EQ(m.wParam, 0u);
  EXPECT_EQ(m.lParam, 0);
  DispatchQueuedMessage(m);

  f->QuietMessages = true;
  EXPECT_EQ(f->ShowMsg("W", "000014", {}, {}), 0);
  EXPECT_EQ(f->ShowMessageDialog("text", mtInformation, {mbOK}), 0);
  f->CollectMessage("W;000014");
  EXPECT_EQ(f->MsgCodes, "W;000014; ");
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(QueuedMessageCount(), 0u);

  // An error is still shown and puts the focus back on the last focused control.
  f->CollectMessage("E;000005");
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1].dlgType, "mtError");
  EXPECT_EQ(Screen->ActiveForm(), f);
  EXPECT_EQ(f->ActiveControl(), f->edtSecond);
  other->Free();
  f->Free();
}

TEST_F(MessagesTest, DialogButtonsTakeChineseCaptionsUnlessTheInterfaceIsEnglish) {
  struct Case {
    const char* uiCodePage;
    std::vector<AnsiString> captions;  // Yes, No, Cancel
    AnsiString fontName;
  };
  const Case cases[] = {
      {"936", {GB("是(&Y)"), GB("否(&N)"), GB("取消")}, "SimSun"},
      {"950", {Big5("是(&Y)"), Big5("否(&N)"), Big5("取消")}, "SimSun"},
      {"437", {"&Yes", "&No", "Cancel"}, "SimSun"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uiCodePage);
    InstallInterface(c.uiCodePage);
    TfrmFxmTest* f = SetUpForm();
    std::vector<AnsiString> captions;
    AnsiString fontName;
    driver.When("TMessageForm").Do("read the buttons", [&](TCustomForm* form) {
      auto* dialog = dynamic_cast<TMessageForm*>(form);
      for (TMsgDlgBtn b : dialog->ButtonKinds()) captions.push_back(dialog->Button(b)->Caption());
      fontName = dialog->Font()->Name();
    });
    f->ShowMsg("W", "000014", mbYesNoCancel, {});
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(fontName, c.fontName);
    // The message text is always converted from the database to the interface.
    ASSERT_FALSE(Dialogs().empty());
    AnsiString text = GB("预设条件中的控件不存在或不能设置值！");
    if (AnsiString(c.uiCodePage) == "950") text = Big5("预设条件中的控件不存在或不能设置值！");
    EXPECT_EQ(Dialogs().back().text, text);
    f->Free();
    driver.ClearRecord();
  }
}

TEST_F(MessagesTest, AFailedLookupOrFormatCollectsTheTextSoFarWithTheArguments) {
  // The manager's own message table with a pattern that takes a number.
  UseManagerData("E;000099=数值 %d\n", "Sys001=1\n");
  TfrmFxmTest* f = SetUpForm();
  driver.ClearRecord();

  f->CollectMessage("E;000099;abc");
  EXPECT_EQ(f->MsgTexts, Fallback(GB("数值 %d"), "abc") + "; ");
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text, Fallback(GB("数值 %d"), "abc"));
  EXPECT_EQ(Dialogs()[0].dlgType, "mtError");

  // A manager that cannot answer: nothing of a text, only the arguments.
  f->CollectMessage("");
  log->Fail("GetMessage");
  f->CollectMessage("W;000014;x");
  EXPECT_EQ(f->MsgCodes, "W;000014;x; ");
  EXPECT_EQ(f->MsgTexts, Fallback("", "x") + "; ");
  EXPECT_EQ(Dialogs().back().text, Fallback("", "x"));
  f->Free();
}

TEST_F(MessagesTest, WithoutAManagerTheTextSaysSoWithTypeAndNumber) {
  TfrmFxmTest* f = SetUpForm();
  f->Manager = Variant();
  driver.ClearRecord();
  EXPECT_EQ(f->GetMessageText("E", "000006"), "Can not Get Message\rType= E, ID= 000006 ");
  f->CollectMessage("E;000006");
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text, "Can not Get Message\rType= E, ID= 000006 ");
  EXPECT_EQ(f->MsgTexts, "Can not Get Message\rType= E, ID= 000006 ; ");
  f->Free();
}

}  // namespace
