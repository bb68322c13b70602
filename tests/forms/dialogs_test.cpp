// Message dialogs, message boxes and input boxes through the driver.
#include "forms_fixture.h"
#include "platform/forms/dialogs.h"

// Runs message dialogs, message boxes and input boxes without a user: the fixture's driver
// supplies each answer and appends a record of what was shown. The tests compare the returned
// value with the last record, which also tells whether a script or the default button answered.
// Scripted answers must be set before the call that opens the dialog. The driver belongs to the
// fixture, so records and scripts start afresh in each test, while changes to the global
// Application have to be undone by the test itself.
TEST_F(FormsTest, TheDefaultPolicyAnswersWithTheDefaultButton) {
  struct Case {
    TMsgDlgButtons buttons;
    TModalResult expected;
    const char* answer;
  };
  // The first listed button wins in each row except the last: Help yields no closing result, so
  // mrCancel is returned and its name is recorded instead of a button caption.
  const Case cases[] = {
      {{mbOK}, mrOk, "OK"},
      {{mbYes, mbNo, mbCancel}, mrYes, "Yes"},
      {{mbOK, mbCancel}, mrOk, "OK"},
      {{mbAbort, mbRetry, mbIgnore}, mrAbort, "Abort"},
      {{mbNo, mbCancel}, mrNo, "No"},
      {{mbHelp}, mrCancel, "mrCancel"},  // a dialog with only Help cannot hang either
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageDlg("question", mtConfirmation, c.buttons, 0), c.expected);
    EXPECT_EQ(driver.Record().back().answer, c.answer);
    EXPECT_EQ(driver.Record().back().by, "default button");
  }
}

TEST_F(FormsTest, DialogsAreRecordedWithTypeCaptionTextAndButtons) {
  TMessageForm* d = CreateMessageDialog("Delete it?", mtWarning, {mbYes, mbNo});
  d->SetCaption("frmScheme");  // callers restyle the dialog before showing it
  // The record still lists this button as Yes, so scripts and checks depend on the button's kind
  // and not on its restyled caption.
  d->Button(mbYes)->SetCaption("Y!");
  driver.AnswerNextDialog(mrNo);
  EXPECT_EQ(d->ShowModal(), mrNo);
  d->Free();
  // The record outlives the freed dialog, and this reference stays good because no further dialog
  // is recorded while it is in use.
  const TDriverRecord& r = driver.Record().back();
  EXPECT_EQ(r.kind, "dialog");
  EXPECT_EQ(r.dlgType, "mtWarning");
  EXPECT_EQ(r.caption, "frmScheme");
  EXPECT_EQ(r.text, "Delete it?");
  EXPECT_EQ(r.buttons, (std::vector<AnsiString>{"Yes", "No"}));
  EXPECT_EQ(r.answer, "No");
  EXPECT_EQ(r.by, "script");
  EXPECT_NE(driver.RecordText().find(
                "dialog MessageDlg mtWarning caption=\"frmScheme\" text=\"Delete it?\" buttons=[Yes,No] -> No by script"),
            AnsiString::npos)
      << driver.RecordText();
}

TEST_F(FormsTest, ScriptedAnswersGoInOrderThenByTextThenTheDefault) {
  driver.AnswerNextDialog(mrCancel);
  // The one-shot answer queued above is taken first, by a dialog whose text does not contain this
  // fragment.
  driver.AnswerDialogs("replace", mrOk);
  EXPECT_EQ(MessageDlg("first", mtConfirmation, mbOKCancel, 0), mrCancel);
  EXPECT_EQ(MessageDlg("shall we replace it?", mtConfirmation, mbOKCancel, 0), mrOk);
  EXPECT_EQ(MessageDlg("other", mtConfirmation, {mbYes, mbNo}, 0), mrYes);
  EXPECT_EQ(driver.Record().back().by, "default button");
  // An answer the dialog has no button for still ends it, and says so.
  driver.AnswerNextDialog(mrRetry);
  EXPECT_EQ(MessageDlg("odd", mtError, {mbOK}, 0), mrRetry);
  EXPECT_EQ(driver.Record().back().by, "script (no such button)");
  EXPECT_EQ(driver.PendingAnswers(), 0);
}

TEST_F(FormsTest, MessageBoxMapsItsFlagsToButtonsTypeAndDefault) {
  EXPECT_EQ(Application->MessageBox("t", "Caption", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(driver.Record().back().dlgType, "mtConfirmation");
  EXPECT_EQ(driver.Record().back().source, "MessageBox");
  EXPECT_EQ(driver.Record().back().caption, "Caption");
  // MB_DEFBUTTON2 moves the default from Retry to the second button, so the unscripted answer is
  // IDCANCEL.
  EXPECT_EQ(Application->MessageBox("t", "C", MB_RETRYCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING), IDCANCEL);
  EXPECT_EQ(driver.Record().back().buttons, (std::vector<AnsiString>{"Retry", "Cancel"}));
  driver.AnswerNextDialog(mrNo);
  EXPECT_EQ(Application->MessageBox("t", "C", MB_YESNOCANCEL), IDNO);
}

TEST_F(FormsTest, InputBoxesTakeTheScriptedTextOrTheirDefault) {
  AnsiString value = "old";
  driver.AnswerNextInput("new");
  EXPECT_TRUE(InputQuery("Name", "Scheme name:", value));
  EXPECT_EQ(value, "new");
  EXPECT_EQ(driver.Record().back().kind, "input");
  EXPECT_EQ(driver.Record().back().text, "Scheme name:");
  driver.CancelNextInput();
  EXPECT_FALSE(InputQuery("Name", "Scheme name:", value));
  // Cancelling leaves the variable as the previous query set it.
  EXPECT_EQ(value, "new");
  EXPECT_EQ(InputBox("Name", "p", "dflt"), "dflt");  // the default policy confirms the default text
}

TEST_F(FormsTest, HandleExceptionShowsErrorsButStaysSilentForAbort) {
  try {
    throw EConvertError("bad number");
  } catch (...) {
    // The call must stay inside the catch block, because the exception is not passed and has to be
    // picked up as the one in flight.
    Application->HandleException(nullptr);
  }
  ASSERT_EQ(driver.Record().size(), 1u);
  // The shown text gains a final period that the thrown message lacks.
  EXPECT_EQ(driver.Record()[0].text, "bad number.");
  EXPECT_EQ(driver.Record()[0].dlgType, "mtError");
  try {
    Abort();
  } catch (...) {
    Application->HandleException(nullptr);
  }
  EXPECT_EQ(driver.Record().size(), 1u);

  struct Catcher {
    AnsiString seen;
    void Handle(TObject*, const Exception& e) { seen = e.Message(); }
  } catcher;
  Application->OnException = TExceptionEvent::Of<&Catcher::Handle>(&catcher);
  try {
    throw std::runtime_error("plain");
  } catch (...) {
    Application->HandleException(nullptr);
  }
  // Application outlives the local catcher, so the handler must be unbound before the test
  // returns.
  Application->OnException.Clear();
  EXPECT_EQ(catcher.seen, "plain");
  // The count is still one: an assigned OnException replaces the error dialog.
  EXPECT_EQ(driver.Record().size(), 1u);
}

TEST_F(FormsTest, ShowMessageUsesTheApplicationTitleAsCaption) {
  Application->SetTitle("Voucher");
  ShowMessage("done");
  // The title is reset before the checks so it cannot leak into later tests; the record keeps the
  // caption used at display time.
  Application->SetTitle("");
  EXPECT_EQ(driver.Record().back().caption, "Voucher");
  EXPECT_EQ(driver.Record().back().source, "ShowMessage");
  EXPECT_EQ(driver.Record().back().buttons, (std::vector<AnsiString>{"OK"}));
}
