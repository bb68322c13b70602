/*
 * Puts an option form into a complete host environment and takes it down again after each test.
 * The demo database is made once per suite; SetUp then points the environment at it, attaches the
 * scripted driver and makes a fresh installation. NewForm gives the form a manager wrapped in a
 * recorder, and the recorder writes to the fixture's one log, as do the wrappers around objects
 * the manager returns. SetUpForm adds the form's own Setup, so anything the manager or
 * installation reads must be in place before it is called.
 */
#include "option_form_fixture.h"

#include <cstdlib>
#include <fstream>

#include "platform/automation/ole_objects.h"
#include "platform/classes/form_resources.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/codepage.h"
#include "server_fixture.h"

KV_REGISTER_CLASS(TfrmFxmTest) {
  c.Field("edtFirst", &TfrmFxmTest::edtFirst);
  c.Field("edtSecond", &TfrmFxmTest::edtSecond);
}

namespace {

// Registered during static initialisation, before a test can make the form. The "inherited"
// entries adjust components of the base form, while the two "object" entries add the edits bound
// to the fields above.
const bool kTestFormResource = RegisterFormResource("TfrmFxmTest", R"(inherited frmFxmTest: TfrmFxmTest
  inherited MainMidas: TSocketConnection
    ServerName = 'Tallyqs.Class1'
  end
  inherited pgOption: TExtPageControl
    inherited tsOption1: TTabSheet
      object edtFirst: TEdit
        Left = 8
        Top = 8
        Width = 120
        Height = 21
        TabOrder = 0
      end
      object edtSecond: TEdit
        Left = 8
        Top = 40
        Width = 120
        Height = 21
        TabOrder = 1
      end
    end
  end
end
)");

class TRecordingDispatch : public IDispatchObject {
 public:
  TRecordingDispatch(DispatchPtr inner, std::shared_ptr<TCallLog> log) : inner_(std::move(inner)), log_(std::move(log)) {}

  Variant Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) override {
    // Logged before the failure check, so a call that is made to fail still appears in the log.
    log_->calls.push_back({inner_->DispatchName(), member, kind, args});
    // Fail stores names in upper case, so "GetMessage" is looked up as "GETMESSAGE"; a name put
    // into the set directly must be upper case too.
    if (log_->failing.count(rtl::UpperCase(member)))
      throw EOleException(member + " is not available", inner_->DispatchName());
    Variant result = inner_->Invoke(member, kind, args);
    // An object in the answer is wrapped with the same log, so its calls are noted under its own
    // name.
    return Recorded(result, log_);
  }
  AnsiString DispatchName() const override { return inner_->DispatchName(); }

 private:
  DispatchPtr inner_;
  std::shared_ptr<TCallLog> log_;
};

}  // namespace

void TfrmFxmTest::InitProgramInfo() {
  TfrmBaseGene::InitProgramInfo();
  ServiceFlags |= serviceBits;
  // Collected after the base has initialised and the service bits are added, but still inside
  // InitProgramInfo.
  if (!codeBeforeConnection.empty()) CollectMessage(codeBeforeConnection);
}

void TfrmFxmTest::OpenLookupFor(Word Key, TWinControl* Control) {
  lookups.emplace_back(Key, Control);
  TfrmBaseGene::OpenLookupFor(Key, Control);
}

std::vector<TDispatchCall> TCallLog::Of(const AnsiString& member) const {
  std::vector<TDispatchCall> out;
  for (const auto& c : calls)
    if (rtl::SameText(c.member, member)) out.push_back(c);
  return out;
}

Variant Recorded(const Variant& object, std::shared_ptr<TCallLog> log) {
  // Plain values and null objects pass through unwrapped; the recorder calls its inner object
  // without checking it.
  if (!object.IsDispatch() || !object.AsDispatch()) return object;
  return Variant(DispatchPtr(std::make_shared<TRecordingDispatch>(object.AsDispatch(), std::move(log))));
}

std::string OptionFormTest::catalogue_;

namespace {
testing_support::TempFolder* databaseFolder = nullptr;
}

// Tests of one suite share this database, so what one writes is there for the next.
void OptionFormTest::SetUpTestSuite() {
  databaseFolder = new testing_support::TempFolder;
  catalogue_ = testing_support::FreshDemoDatabase(*databaseFolder);
}

void OptionFormTest::TearDownTestSuite() {
  delete databaseFolder;
  databaseFolder = nullptr;
}

void OptionFormTest::SetUp() {
  // The manager and the in-process server read the same fresh catalogue.
  setenv("TALLYQS_DATABASE", catalogue_.c_str(), 1);
  // Settings left in the environment from outside must not reach the manager.
  unsetenv("KV_MANAGER_F2_SCRIPT");
  unsetenv("KV_MANAGER_DATA");
  Application->SetDriver(&driver);
  Application->ResetTerminated();
  Install();
}

void OptionFormTest::TearDown() {
  unsetenv("KV_MANAGER_DATA");
  // Messages still posted are delivered while their forms exist, and again after the remaining
  // forms are freed. The driver and installation go last because both steps may still use them.
  DeliverPosted();
  // A failed expectation may leave a form behind: free it here.
  while (Screen->FormCount() > 0) Screen->Forms(0)->Free();
  DeliverPosted();
  Application->SetDriver(nullptr);
  install.reset();
}

void OptionFormTest::Install(HostInstallOptions options) {
  // The old installation is destroyed before the new one is built; assignment alone would let the
  // two overlap.
  install.reset();
  install = std::make_unique<TestInstall>(options);
}

void OptionFormTest::InstallInterface(const char* uiCodePage) {
  HostInstallOptions o;
  o.uiCodePage = uiCodePage;
  Install(o);
}

AnsiString Big5(const char* utf8) { return rtl::ConvertGB2312ToBig5(GB(utf8), "?"); }

TfrmFxmTest* OptionFormTest::NewForm(const AnsiString& name) {
  auto* f = Create<TfrmFxmTest>(nullptr);
  if (f->Name() != name) f->SetName(name);
  f->SetModuleFileName(TestInstall::BinDir() + "/FXMR19C.so");
  f->Manager = Recorded(CreateOleObject("PelmarWorkCenter.Manager"), log);
  return f;
}

Variant OptionFormTest::StartParams(const AnsiString& user, const AnsiString& company) {
  return Variant::ArrayOf({user, company, company});
}

TfrmFxmTest* OptionFormTest::SetUpForm(const AnsiString& user, const AnsiString& company) {
  TfrmFxmTest* f = NewForm();
  // A non-fatal check, since ASSERT cannot be used in a function that returns a value; the form is
  // returned even when Setup answers False.
  EXPECT_TRUE(f->Setup(StartParams(user, company))) << f->MsgCodes << " " << f->MsgTexts;
  return f;
}

std::vector<TDriverRecord> OptionFormTest::Dialogs() const {
  std::vector<TDriverRecord> out;
  for (const auto& r : driver.Record())
    if (r.kind == "dialog") out.push_back(r);
  return out;
}

void OptionFormTest::DeliverPosted() { Application->ProcessMessages(); }

void OptionFormTest::UseManagerData(const std::string& messages, const std::string& sysoptions) {
  managerData_ = std::make_unique<os::TPrivateTempFolder>();
  // Each temporary stream closes at the end of its statement, so both files are complete before
  // the variable names their folder.
  std::ofstream(managerData_->Path() + "/messages.txt", std::ios::binary) << messages;
  std::ofstream(managerData_->Path() + "/sysoptions.txt", std::ios::binary) << sysoptions;
  setenv("KV_MANAGER_DATA", managerData_->Path().c_str(), 1);
}

void OptionFormTest::SetWindowPolicy(TfrmBaseGene* form, const char* utf8Rules) {
  // A failure here leaves only this helper; the calling test carries on.
  ASSERT_FALSE(form->ComF2Window.IsEmpty());
  form->ComF2Window.Call("SetF2Policy", {Variant(rtl::Utf8ToWide(utf8Rules))});
}
