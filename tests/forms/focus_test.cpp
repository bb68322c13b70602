// Focus and keyboard: container exits, the focus-changed notification, tab
// order, key preview, Enter and Escape, page changes.
#include "forms_fixture.h"
#include "platform/forms/comctrls.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/input.h"

namespace {

// Records the focus-changed notifications, as the option form keeps its last focused control.
class TFocusForm : public TForm {
  KV_CLASS(TFocusForm, TForm)
 public:
  using TForm::TForm;
  std::vector<TControl*> focusChanges;
  void WndProc(TMessage& m) override {
    if (m.Msg == CM_FOCUSCHANGED) focusChanges.push_back(ControlFromLParam(m.LParam));
    TForm::WndProc(m);
  }
};

struct TExitLog {
  TCallLog* log;
  TCustomForm* form;
  void Enter(TObject* s) { log->Add("enter " + static_cast<TComponent*>(s)->Name()); }
  void Exit(TObject* s) {
    TWinControl* active = form->ActiveControl();
    log->Add("exit " + static_cast<TComponent*>(s)->Name() + " (to " + (active ? active->Name() : "") + ")");
  }
};

void Watch(TWinControl* c, TExitLog* x) {
  c->OnEnter = TNotifyEvent::Of<&TExitLog::Enter>(x);
  c->OnExit = TNotifyEvent::Of<&TExitLog::Exit>(x);
}

// A form with a panel holding two edits, and an edit and a button outside it.
struct TPanelForm {
  TFocusForm* form;
  TPanel* panel;
  TEdit *e1, *e2, *e3;
  TButton* ok;
  TPanelForm() {
    form = Create<TFocusForm>(nullptr);
    form->SetName("frmFocus");
    panel = Add<TPanel>(form, form, "pnlRange");
    e1 = Add<TEdit>(form, panel, "edBegin");
    e2 = Add<TEdit>(form, panel, "edEnd");
    e3 = Add<TEdit>(form, form, "edOther");
    ok = Add<TButton>(form, form, "btnOk");
  }
  ~TPanelForm() { form->Free(); }
};

}  // namespace

KV_REGISTER_CLASS(TFocusForm) {}

TEST_F(FormsTest, TabbingInsideAContainerKeepsItEnteredAndLeavingItExitsItOnce) {
  TPanelForm f;
  TCallLog log;
  TExitLog x{&log, f.form};
  for (TWinControl* c : std::initializer_list<TWinControl*>{f.panel, f.e1, f.e2, f.e3}) Watch(c, &x);
  f.form->Show();  // the first control in tab order gets the focus
  EXPECT_EQ(f.form->ActiveControl(), f.e1);
  EXPECT_TRUE(f.e1->Focused());
  EXPECT_EQ(log.Joined(), "enter pnlRange,enter edBegin");

  log.calls.clear();
  PressKey(f.e1, VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), f.e2);
  EXPECT_EQ(log.Joined(), "exit edBegin (to edEnd),enter edEnd");  // the panel stays entered

  log.calls.clear();
  PressKey(f.e2, VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), f.e3);
  // The whole subtree is left: the edit first, then its panel, once; the
  // active control is already the new one while the exits run.
  EXPECT_EQ(log.Joined(), "exit edEnd (to edOther),exit pnlRange (to edOther),enter edOther");

  log.calls.clear();
  PressKey(f.e3, VK_TAB, ssShift);
  EXPECT_EQ(f.form->ActiveControl(), f.e2);
  EXPECT_EQ(log.Joined(), "exit edOther (to edEnd),enter pnlRange,enter edEnd");
}

TEST_F(FormsTest, FocusChangesReachTheFormWithTheNewControl) {
  TPanelForm f;
  f.form->Show();
  f.form->focusChanges.clear();
  f.e3->SetFocus();
  f.ok->SetFocus();
  ASSERT_EQ(f.form->focusChanges.size(), 2u);
  EXPECT_EQ(f.form->focusChanges[0], f.e3);
  EXPECT_EQ(f.form->focusChanges[1], f.ok);
}

TEST_F(FormsTest, AnExitHandlerThatTakesTheFocusBackWins) {
  TPanelForm f;
  struct TCheck {
    TEdit* field;
    int exits = 0;
    void Exit(TObject*) {
      if (++exits == 1) field->SetFocus();  // a failed check keeps the user in the field
    }
  } check{f.e1};
  f.e1->OnExit = TNotifyEvent::Of<&TCheck::Exit>(&check);
  f.form->Show();
  f.e3->SetFocus();
  EXPECT_EQ(f.form->ActiveControl(), f.e1);
  EXPECT_TRUE(f.e1->Focused());
  // A click on the button while the check fails is dropped with the focus.
  TCounter counter;
  const int& clicks = counter.clicks;
  f.ok->OnClick = TNotifyEvent::Of<&TCounter::Click>(&counter);
  check.exits = 0;
  ClickControl(f.ok);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(f.form->ActiveControl(), f.e1);
  ClickControl(f.ok);  // the check passes now
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f.form->ActiveControl(), f.ok);
}

TEST_F(FormsTest, HiddenDisabledAndNonTabStopControlsAreSkipped) {
  TPanelForm f;
  f.e2->SetEnabled(false);
  f.e3->SetTabStop(false);
  f.form->Show();
  PressKey(f.e1, VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), f.ok);
  f.panel->SetVisible(false);
  PressKey(f.ok, VK_TAB);  // wraps around past the hidden panel's edits
  EXPECT_EQ(f.form->ActiveControl(), f.ok);
  EXPECT_THROW(f.e1->SetFocus(), EInvalidOperation);
  // Tab order follows TabOrder, not creation order.
  f.panel->SetVisible(true);
  f.e3->SetTabStop(true);
  f.e3->SetTabOrder(0);
  f.e1->SetFocus();
  PressKey(f.e1, VK_TAB, ssShift);
  EXPECT_EQ(f.form->ActiveControl(), f.e3);
}

TEST_F(FormsTest, KeyPreviewLetsTheFormSeeKeysFirstAndConsumeThem) {
  TPanelForm f;
  TCallLog log;
  struct TKeys {
    TCallLog* log;
    void FormKeyDown(TObject*, Word& key, TShiftState) {
      log->Add("form down " + rtl::IntToStr(key));
      if (key == VK_F2) key = 0;
    }
    void FormKeyPress(TObject*, char& key) {
      log->Add(AnsiString("form press ") + key);
    }
    void EditKeyDown(TObject*, Word& key, TShiftState) { log->Add("edit down " + rtl::IntToStr(key)); }
    void EditKeyPress(TObject*, char& key) { log->Add(AnsiString("edit press ") + key); }
  } keys{&log};
  f.form->SetKeyPreview(true);
  f.form->OnKeyDown = TKeyEvent::Of<&TKeys::FormKeyDown>(&keys);
  f.form->OnKeyPress = TKeyPressEvent::Of<&TKeys::FormKeyPress>(&keys);
  f.e1->OnKeyDown = TKeyEvent::Of<&TKeys::EditKeyDown>(&keys);
  f.e1->OnKeyPress = TKeyPressEvent::Of<&TKeys::EditKeyPress>(&keys);
  f.form->Show();

  PressKey(f.e1, 'A');
  EXPECT_EQ(log.Joined(), "form down 65,edit down 65,form press a,edit press a");
  EXPECT_EQ(f.e1->Text(), "a");
  log.calls.clear();
  PressKey(f.e1, VK_F2);  // consumed by the form: the edit never sees it
  EXPECT_EQ(log.Joined(), "form down 113");
  log.calls.clear();
  f.form->SetKeyPreview(false);
  PressKey(f.e1, 'B');
  EXPECT_EQ(log.Joined(), "edit down 66,edit press b");
}

TEST_F(FormsTest, EnterMovesOnThroughTheNextControlMessageAndPressesTheDefaultButton) {
  TPanelForm f;
  struct TEnter {
    TCustomForm* form;
    void KeyPress(TObject*, char& key) {
      if (key == '\r') {
        key = 0;
        form->Perform(WM_NEXTDLGCTL, 0, 0);
      }
    }
  } enter{f.form};
  f.form->SetKeyPreview(true);
  f.form->OnKeyPress = TKeyPressEvent::Of<&TEnter::KeyPress>(&enter);
  f.form->Show();
  PressKey(f.e1, VK_RETURN);
  EXPECT_EQ(f.form->ActiveControl(), f.e2);

  // Without the form's handler, Enter goes to the default button.
  f.form->OnKeyPress.Clear();
  TCounter counter;
  const int& clicks = counter.clicks;
  f.ok->OnClick = TNotifyEvent::Of<&TCounter::Click>(&counter);
  f.ok->SetDefault(true);
  PressKey(f.e2, VK_RETURN);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f.form->ActiveControl(), f.e2);
}

TEST_F(FormsTest, PageChangesAskOnChangingAndShowTheNewSheet) {
  TPanelForm f;
  auto* pages = Add<TPageControl>(f.form, f.form, "pgOption");
  auto* ts1 = Create<TTabSheet>(f.form);
  ts1->SetName("tsOption1");
  ts1->SetPageControl(pages);
  auto* ts2 = Create<TTabSheet>(f.form);
  ts2->SetName("tsOption2");
  ts2->SetPageControl(pages);
  auto* onPage = Add<TEdit>(f.form, ts1, "edOnPage");
  auto* onPage2 = Add<TEdit>(f.form, ts2, "edOnPage2");
  pages->SetActivePage(ts1);
  TCallLog log;
  struct TPages {
    TCallLog* log;
    bool allow = true;
    void Changing(TObject*, bool& allowChange) {
      log->Add("changing");
      allowChange = allow;
    }
    void Change(TObject*) { log->Add("change"); }
    void Show2(TObject*) { log->Add("show tsOption2"); }
  } handlers{&log};
  pages->OnChanging = TTabChangingEvent::Of<&TPages::Changing>(&handlers);
  pages->OnChange = TNotifyEvent::Of<&TPages::Change>(&handlers);
  ts2->OnShow = TNotifyEvent::Of<&TPages::Show2>(&handlers);
  f.form->Show();
  onPage->SetFocus();

  handlers.allow = false;
  PressKey(onPage, VK_TAB, ssCtrl);  // refused: the page stays
  EXPECT_EQ(pages->ActivePage(), ts1);
  EXPECT_EQ(log.Joined(), "changing");

  log.calls.clear();
  handlers.allow = true;
  PressKey(onPage, VK_TAB, ssCtrl);
  EXPECT_EQ(pages->ActivePage(), ts2);
  EXPECT_EQ(log.Joined(), "changing,show tsOption2,change");
  EXPECT_TRUE(ts2->Showing());
  EXPECT_FALSE(onPage->CanFocus());
  EXPECT_EQ(f.form->ActiveControl(), onPage2);  // the focus moved into the new page

  // A program's choice fires no OnChanging/OnChange; the first page is the next after the last.
  log.calls.clear();
  pages->SetActivePageIndex(0);
  EXPECT_EQ(log.Joined(), "");
  EXPECT_EQ(pages->FindNextPage(ts2, true), ts1);
  ts2->SetTabVisible(false);
  EXPECT_EQ(pages->FindNextPage(ts1, true), ts1);
  EXPECT_EQ(ts2->TabIndex(), -1);
}

TEST_F(FormsTest, AFocusedControlThatIsFreedLeavesNoDanglingFocus) {
  TPanelForm f;
  f.form->Show();
  f.e2->SetFocus();
  f.panel->Free();  // the panel and its edits go
  EXPECT_EQ(f.form->ActiveControl(), nullptr);
  PressKey(nullptr, VK_TAB);  // the keyboard goes to the form, which moves on
  EXPECT_EQ(f.form->ActiveControl(), f.e3);
}

namespace {
constexpr uint32_t kOpenWindowMessage = WM_USER + 10;  // the lookup request the system's buttons send

// Handles the lookup request for a control of its own, as the option form does.
class TLookupForm : public TForm {
  KV_CLASS(TLookupForm, TForm)
 public:
  using TForm::TForm;
  std::vector<TControl*> lookups;
  void WndProc(TMessage& m) override {
    if (m.Msg == kOpenWindowMessage) {
      TControl* c = ControlFromLParam(m.LParam);
      if (c && c->Owner() == this) lookups.push_back(c);
      return;
    }
    TForm::WndProc(m);
  }
};
}  // namespace
KV_REGISTER_CLASS(TLookupForm) {}

TEST_F(FormsTest, AFormHandlesItsOwnMessagesAndChecksTheControlTheyCarry) {
  auto* f = Create<TLookupForm>(nullptr);
  auto* ed = Add<TEdit>(f, f, "edPrintDate");
  auto* stranger = Create<TEdit>(nullptr);
  SendMessage(f->Handle(), kOpenWindowMessage, 0, LParamOf(ed));
  SendMessage(f->Handle(), kOpenWindowMessage, 0, LParamOf(stranger));  // not the form's: ignored
  SendMessage(f->Handle(), kOpenWindowMessage, 0, 12345);               // no control at all
  stranger->Free();
  ASSERT_EQ(f->lookups.size(), 1u);
  EXPECT_EQ(f->lookups[0], ed);
  f->Free();
}
