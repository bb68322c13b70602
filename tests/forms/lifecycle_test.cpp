// Form life cycle: posted messages and release, show/hide/destroy events and
// their take-over, and destruction that a destroy handler re-enters.
#include "forms_fixture.h"
#include "platform/classes/form_resources.h"
#include "platform/forms/stdctrls.h"

namespace {

// A form that frees itself when closed, as the option forms do.
class TSelfFreeingForm : public TForm {
  KV_CLASS(TSelfFreeingForm, TForm)
 public:
  using TForm::TForm;
  TCallLog* log = nullptr;
  void FormClose(TObject*, TCloseAction& action) {
    action = caFree;
    SetCaption("closing");  // the form is still whole inside the handler that closed it
    log->Add("close:" + Caption());
  }
  void FormDestroy(TObject*) { log->Add("destroy"); }
};

// Stands in for the host controller: takes over the form's events, keeps the
// form's own handlers and calls them first, then notifies.
class THostHooks {
 public:
  TCallLog* log = nullptr;
  TNotifyEvent savedShow, savedHide, savedDestroy;
  void Install(TCustomForm* f) {
    savedShow = f->OnShow;
    savedHide = f->OnHide;
    savedDestroy = f->OnDestroy;
    f->OnShow = TNotifyEvent::Of<&THostHooks::ShowHook>(this);
    f->OnHide = TNotifyEvent::Of<&THostHooks::HideHook>(this);
    f->OnDestroy = TNotifyEvent::Of<&THostHooks::DestroyHook>(this);
  }
  void ShowHook(TObject* s) {
    savedShow.Fire(s);
    log->Add("ncFormShow");
  }
  void HideHook(TObject* s) {
    savedHide.Fire(s);
    log->Add("ncFormHide");
  }
  void DestroyHook(TObject* s) {
    savedDestroy.Fire(s);
    log->Add("ncFormDestroy");
    if (onDestroyNotified) onDestroyNotified();
  }
  std::function<void()> onDestroyNotified;
};

struct TOwnHandlers {
  TCallLog* log;
  void Show(TObject*) { log->Add("own show"); }
  void Hide(TObject*) { log->Add("own hide"); }
  void Destroy(TObject*) { log->Add("own destroy"); }
};

// A controller-like owner of the form: freeing it frees the form unless the
// form is already being destroyed.
class TFormHolder : public TComponent {
  KV_CLASS(TFormHolder, TComponent)
 public:
  using TComponent::TComponent;
  TForm* form = nullptr;
  bool* freed = nullptr;
  void BeforeDestruction() override {
    if (form && !form->HasState(csDestroying)) form->Free();
    form = nullptr;
    *freed = true;
    TComponent::BeforeDestruction();
  }
};

}  // namespace

KV_REGISTER_CLASS(TSelfFreeingForm) {}
KV_REGISTER_CLASS(TFormHolder) {}

TEST_F(FormsTest, PostedCloseIsDeliveredByTheLoopAndReleaseFreesOnlyWhenDelivered) {
  TCallLog log;
  auto* f = Create<TSelfFreeingForm>(nullptr);
  f->log = &log;
  f->OnClose = TCloseEvent::Of<&TSelfFreeingForm::FormClose>(f);
  f->OnDestroy = TNotifyEvent::Of<&TSelfFreeingForm::FormDestroy>(f);
  HWND h = f->Handle();
  ASSERT_TRUE(PostMessage(h, WM_CLOSE, 0, 0));
  EXPECT_TRUE(IsWindow(h));  // posting does nothing by itself
  EXPECT_EQ(log.Joined(), "");

  Application->HandleMessage();  // WM_CLOSE: OnClose sets caFree, Release posts CM_RELEASE
  EXPECT_EQ(log.Joined(), "close:closing");
  EXPECT_TRUE(IsWindow(h));
  EXPECT_EQ(f->Caption(), "closing");
  EXPECT_EQ(QueuedMessageCount(), 1u);

  Application->HandleMessage();  // CM_RELEASE: now the form goes
  EXPECT_EQ(log.Joined(), "close:closing,destroy");
  EXPECT_FALSE(IsWindow(h));
  // Messages to the freed form are dropped safely.
  EXPECT_FALSE(PostMessage(h, WM_CLOSE, 0, 0));
  EXPECT_EQ(SendMessage(h, WM_CLOSE, 0, 0), 0);
}

TEST_F(FormsTest, ReleaseTwiceAndAFreeBeforeDeliveryDropTheStaleMessages) {
  auto* f = Create<TForm>(nullptr);
  f->Release();
  f->Release();
  Application->ProcessMessages();  // the first frees, the second names a gone handle
  EXPECT_EQ(Screen->FormCount(), 0);

  auto* g = Create<TForm>(nullptr);
  g->Release();
  g->Free();
  Application->ProcessMessages();
}

TEST_F(FormsTest, ShowHideDestroyFireOnceEachInOrderThroughTakenOverHandlers) {
  TCallLog log;
  TOwnHandlers own{&log};
  THostHooks hooks;
  hooks.log = &log;
  auto* f = Create<TForm>(nullptr);
  f->OnShow = TNotifyEvent::Of<&TOwnHandlers::Show>(&own);
  f->OnHide = TNotifyEvent::Of<&TOwnHandlers::Hide>(&own);
  f->OnDestroy = TNotifyEvent::Of<&TOwnHandlers::Destroy>(&own);
  hooks.Install(f);

  f->Show();
  f->Show();  // already visible: nothing again
  f->Hide();
  f->Hide();
  f->Free();
  EXPECT_EQ(log.Joined(), "own show,ncFormShow,own hide,ncFormHide,own destroy,ncFormDestroy");
}

TEST_F(FormsTest, ATakenOverHandlerSavedAsTwoIntegersIsRestoredAndCalledAgain) {
  TCallLog log;
  TOwnHandlers own{&log};
  THostHooks hooks;
  hooks.log = &log;
  auto* f = Create<TForm>(nullptr);
  f->OnShow = TNotifyEvent::Of<&TOwnHandlers::Show>(&own);
  // Saved as two integers (code and object), replaced, restored.
  auto code = reinterpret_cast<uintptr_t>(f->OnShow.Code);
  auto data = reinterpret_cast<uintptr_t>(f->OnShow.Data);
  hooks.Install(f);
  f->Show();
  f->Hide();
  f->OnShow = TMethod{reinterpret_cast<void*>(code), reinterpret_cast<void*>(data)};
  EXPECT_EQ(f->OnShow, TNotifyEvent::Of<&TOwnHandlers::Show>(&own));
  log.calls.clear();
  f->Show();
  EXPECT_EQ(log.Joined(), "own show");
  f->OnDestroy.Clear();
  f->Free();
}

TEST_F(FormsTest, FreeingTheOwnerInsideTheDestroyNotificationDoesNotFreeTheFormTwice) {
  TCallLog log;
  THostHooks hooks;
  hooks.log = &log;
  bool holderFreed = false;
  auto* holder = Create<TFormHolder>(nullptr);
  holder->freed = &holderFreed;
  auto* f = Create<TForm>(holder);  // owned: the owner's destruction would free it
  holder->form = f;
  hooks.Install(f);
  hooks.onDestroyNotified = [&] { holder->Free(); };  // the host frees its controller here
  f->Show();
  f->Release();
  Application->ProcessMessages();
  EXPECT_TRUE(holderFreed);
  EXPECT_EQ(log.Joined(), "ncFormShow,ncFormDestroy");
}

TEST_F(FormsTest, DestroyingTheOwnerFreesTheFormOnceWithItsDestroyNotification) {
  TCallLog log;
  THostHooks hooks;
  hooks.log = &log;
  bool holderFreed = false;
  auto* holder = Create<TFormHolder>(nullptr);
  holder->freed = &holderFreed;
  holder->form = Create<TForm>(nullptr);
  hooks.Install(holder->form);
  holder->Free();
  EXPECT_EQ(log.Joined(), "ncFormDestroy");
}

TEST_F(FormsTest, TheHandleIsAllocatedOnDemandAndForegroundCallsAreRecorded) {
  auto* f = Create<TForm>(nullptr);
  EXPECT_FALSE(f->HandleAllocated());
  HWND h = f->Handle();
  EXPECT_TRUE(f->HandleAllocated());
  EXPECT_EQ(f->Handle(), h);
  EXPECT_EQ(FindControl(h), f);
  f->SetWindowState(wsMinimized);
  f->SetWindowState(wsNormal);
  EXPECT_TRUE(SetForegroundWindow(h));
  EXPECT_TRUE(UpdateWindow(h));
  f->Free();
  EXPECT_FALSE(UpdateWindow(h));
  ASSERT_EQ(WindowCalls().size(), 3u);
  EXPECT_EQ(WindowCalls()[0].name, "SetForegroundWindow");
  EXPECT_TRUE(WindowCalls()[1].handleValid);
  EXPECT_FALSE(WindowCalls()[2].handleValid);
}

namespace {
// A form built from its resource: the component, its field and the OnCreate binding come from the text.
class TResourcedForm : public TForm {
  KV_CLASS(TResourcedForm, TForm)
 public:
  using TForm::TForm;
  TEdit* Edit1 = nullptr;
  AnsiString seenAtCreate;
  void FormCreate(TObject*) { seenAtCreate = Caption() + "/" + (Edit1 ? Edit1->Text() : AnsiString("none")); }
};
class TBrokenForm : public TForm {
  KV_CLASS(TBrokenForm, TForm)
 public:
  using TForm::TForm;
};
const bool kResources = RegisterFormResource("TResourcedForm",
                                             "object ResourcedForm: TResourcedForm\n"
                                             "  Caption = 'From resource'\n"
                                             "  KeyPreview = True\n"
                                             "  OnCreate = FormCreate\n"
                                             "  object Edit1: TEdit\n"
                                             "    Left = 8\n"
                                             "    Text = 'abc'\n"
                                             "  end\n"
                                             "end\n") &&
                        RegisterFormResource("TBrokenForm",
                                             "object BrokenForm: TBrokenForm\n"
                                             "  object Edit1: TEdit\n"
                                             "  end\n"
                                             "  Colour = 1\n"
                                             "end\n");
}  // namespace
KV_REGISTER_CLASS(TResourcedForm) {
  c.Field("Edit1", &TResourcedForm::Edit1);
  c.Method<&TResourcedForm::FormCreate>("FormCreate");
}
KV_REGISTER_CLASS(TBrokenForm) {}

TEST_F(FormsTest, CreationReadsTheResourcesThenFiresOnCreate) {
  auto* f = Create<TResourcedForm>(nullptr);
  EXPECT_EQ(f->seenAtCreate, "From resource/abc");  // OnCreate ran after the whole resource
  EXPECT_TRUE(f->KeyPreview());
  ASSERT_NE(f->Edit1, nullptr);
  EXPECT_EQ(f->Edit1->Parent(), f);
  EXPECT_EQ(f->Edit1->Owner(), f);
  f->Free();
  // A resource that does not read leaves no half-built form behind.
  EXPECT_THROW(Create<TBrokenForm>(nullptr), EReadError);
  EXPECT_EQ(Screen->FormCount(), 0);
}
