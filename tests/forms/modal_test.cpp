// Modal loops: the driver's result, the unattended end, closing rules and
// forms that go away inside their own loop.
#include "forms_fixture.h"
#include "platform/forms/input.h"
#include "platform/forms/stdctrls.h"

namespace {
// Checks how ShowModal ends when a driver plays the user. MakeForm builds the shared form with an
// edit and two buttons and returns its pointers in TModalForm. A test queues steps for a form name
// with driver.When, runs ShowModal, then compares the modal result with the "by" text in the
// driver's record. The name is the only link between a form and its script, so the names given to
// MakeForm and When must agree. The forms have no owner, so a test either frees its form itself or
// lets a release do it.
struct TModalForm {
  TForm* form;
  TEdit* edit;
  TButton* ok;
  TButton* cancel;
};

// A form with an edit and OK/Cancel buttons (Cancel closes with mrCancel).
TModalForm MakeForm(const AnsiString& name) {
  TModalForm m;
  m.form = Create<TForm>(nullptr);
  m.form->SetName(name);
  // The form is both owner and parent of the controls, so freeing the form frees them too and
  // leaves the other pointers in TModalForm dangling.
  m.edit = Create<TEdit>(m.form);
  m.edit->SetName("edName");
  m.edit->SetParent(m.form);
  m.ok = Create<TButton>(m.form);
  m.ok->SetName("btnOk");
  m.ok->SetParent(m.form);
  m.ok->SetModalResult(mrOk);
  m.cancel = Create<TButton>(m.form);
  m.cancel->SetName("btnCancel");
  m.cancel->SetParent(m.form);
  // Makes Escape press this button; together with the modal result below, one key press ends the
  // loop with mrCancel.
  m.cancel->SetCancel(true);
  m.cancel->SetModalResult(mrCancel);
  return m;
}

// A close policy that can change while the loop runs: the handlers read the fields at each call,
// so a script step that alters them governs the next attempt. The form's events point at this
// object, so it has to outlive their use.
struct TCloseRules {
  bool allowClose = true;
  TCloseAction action = caHide;
  int queries = 0;
  void Query(TObject*, bool& canClose) {
    ++queries;
    canClose = allowClose;
  }
  void Close(TObject*, TCloseAction& a) { a = action; }
};
}  // namespace

TEST_F(FormsTest, ShowModalReturnsWhatTheScriptDidToTheForm) {
  TModalForm m = MakeForm("frmInput");
  driver.When("frmInput").SetText("edName", "abc").Click("btnOk");
  EXPECT_EQ(m.form->ShowModal(), mrOk);
  EXPECT_EQ(m.edit->Text(), "abc");
  EXPECT_FALSE(m.form->Visible());
  EXPECT_TRUE(driver.AllRulesRan());
  // One record per scripted step and one for the end of the form: 0 is SetText, 1 is Click, 2 is
  // the form with mrOk.
  ASSERT_EQ(driver.Record().size(), 3u);
  EXPECT_EQ(driver.Record()[0].text, "SetText edName = \"abc\"");
  EXPECT_EQ(driver.Record()[2].kind, "form");
  EXPECT_EQ(driver.Record()[2].result, mrOk);
  EXPECT_EQ(driver.Record()[2].by, "script");

  // The same form again, the rule having run: unattended now.
  EXPECT_EQ(m.form->ShowModal(), mrCancel);
  EXPECT_EQ(driver.Record().back().by, "unattended: closed with mrCancel");
  m.form->Free();
}

TEST_F(FormsTest, AnUnscriptedModalFormEndsWithCancelInsteadOfWaiting) {
  // This driver has no rules and replaces the fixture's, so nobody acts on the form and its end is
  // the single record.
  THeadlessDriver headless;
  Application->SetDriver(&headless);
  TModalForm m = MakeForm("frmNobody");
  EXPECT_EQ(m.form->ShowModal(), mrCancel);
  ASSERT_EQ(headless.Record().size(), 1u);
  EXPECT_EQ(headless.Record()[0].formName, "frmNobody");
  EXPECT_NE(headless.RecordText().find("frmNobody caption=\"\" -> mrCancel by unattended"), AnsiString::npos)
      << headless.RecordText();
  m.form->Free();
}

TEST_F(FormsTest, ADriverThatActsForeverWithoutClosingStillEnds) {
  TModalForm m = MakeForm("frmBusy");
  class TBusyDriver : public TUserDriver {
   public:
    int turns = 0;
    bool ModalIdle(TCustomForm*) override {
      ++turns;
      // Claiming progress each time means the loop cannot end on an idle answer, so it has to give
      // up on its own; turns above 1 shows that it did come back before that.
      return true;  // "did something", never closes
    }
  } busy;
  Application->SetDriver(&busy);
  EXPECT_EQ(m.form->ShowModal(), mrCancel);
  EXPECT_GT(busy.turns, 1);
  m.form->Free();
}

TEST_F(FormsTest, CloseQueryAndCloseActionDecideWhetherTheModalLoopEnds) {
  TModalForm m = MakeForm("frmRules");
  TCloseRules rules;
  rules.allowClose = false;
  m.form->OnCloseQuery = TCloseQueryEvent::Of<&TCloseRules::Query>(&rules);
  m.form->OnClose = TCloseEvent::Of<&TCloseRules::Close>(&rules);
  // OK is refused once; the script then allows closing and presses OK again.
  driver.When("frmRules")
      .Click("btnOk")
      .Do("allow closing, free on close",
          [&](TCustomForm*) {
            rules.allowClose = true;
            rules.action = caFree;
          })
      .Click("btnOk");
  HWND h = m.form->Handle();
  EXPECT_EQ(m.form->ShowModal(), mrOk);
  // The first OK raises the count to 1 and is refused, so the loop goes on; the second raises it
  // to 2, is allowed, and Close then sets caFree.
  EXPECT_EQ(rules.queries, 2);
  EXPECT_TRUE(IsWindow(h));  // caFree released it: freed when the loop delivers CM_RELEASE
  Application->ProcessMessages();
  EXPECT_FALSE(IsWindow(h));
}

TEST_F(FormsTest, CloseOnAModalFormSetsCancelAndEscapePressesTheCancelButton) {
  TModalForm m = MakeForm("frmEsc");
  // The key goes to the edit, not to the button, so the form has to pass Escape on to its Cancel
  // button.
  driver.When("frmEsc").Key("edName", VK_ESCAPE);
  EXPECT_EQ(m.form->ShowModal(), mrCancel);
  EXPECT_EQ(driver.Record().back().by, "script");

  driver.When("frmEsc").Do("Close", [](TCustomForm* f) { f->Close(); });
  EXPECT_EQ(m.form->ShowModal(), mrCancel);
  EXPECT_EQ(driver.Record().back().by, "script");
  m.form->Free();
}

TEST_F(FormsTest, AFormFreedInsideItsOwnModalLoopEndsTheLoopSafely) {
  TModalForm m = MakeForm("frmGone");
  driver.When("frmGone").Do("release", [](TCustomForm* f) { f->Release(); });
  // The loop itself delivers the posted release, so the form is gone when ShowModal returns; a
  // Free here would be a second one.
  EXPECT_EQ(m.form->ShowModal(), mrCancel);
  EXPECT_EQ(driver.Record().back().by, "freed");
}

TEST_F(FormsTest, TerminateEndsARunningModalLoop) {
  TModalForm m = MakeForm("frmTerm");
  driver.When("frmTerm").Do("terminate", [](TCustomForm*) { Application->Terminate(); });
  EXPECT_EQ(m.form->ShowModal(), mrCancel);
  EXPECT_EQ(driver.Record().back().by, "terminated");
  m.form->Free();
  // The terminated flag belongs to the global Application, not to the form, so it is cleared
  // before another test runs a loop.
  Application->ResetTerminated();
}

TEST_F(FormsTest, ShowModalOnAVisibleFormRaises) {
  TModalForm m = MakeForm("frmVisible");
  m.form->Show();
  EXPECT_THROW(m.form->ShowModal(), EInvalidOperation);
  m.form->Free();
}

TEST_F(FormsTest, NestedModalFormsReturnToTheOuterLoopAndItsFocus) {
  TModalForm outer = MakeForm("frmOuter");
  TModalForm inner = MakeForm("frmInner");
  TModalResult innerResult = mrNone;
  driver.When("frmOuter")
      .Focus("edName")
      .Do("show inner", [&](TCustomForm*) { innerResult = inner.form->ShowModal(); })
      .Click("btnOk");
  // Queued before the outer loop starts, because the inner ShowModal runs inside the outer
  // script's second step; the outer OK click comes only after the inner loop has returned.
  driver.When("frmInner").SetText("edName", "x").Click("btnCancel");
  EXPECT_EQ(outer.form->ShowModal(), mrOk);
  EXPECT_EQ(innerResult, mrCancel);
  EXPECT_EQ(Screen->ActiveForm(), nullptr);
  inner.form->Free();
  outer.form->Free();
}

TEST_F(FormsTest, AModelessFormIsScriptedAtTheApplicationsIdleTurns) {
  TModalForm m = MakeForm("frmModeless");
  driver.When("frmModeless").SetText("edName", "typed").Close();
  m.form->Show();
  EXPECT_EQ(m.edit->Text(), "");  // nothing runs until the loop idles
  Application->Run();             // returns once nothing is left to do
  EXPECT_EQ(m.edit->Text(), "typed");
  // The default close action hides the form and does not free it, so it can still be read here and
  // needs the Free below.
  EXPECT_FALSE(m.form->Visible());
  m.form->Free();
}
