/*
 * Builds a complete world for each voucher test and takes it down again: a demo database, an
 * installation with its own ini file, a scripted driver and a seeding session on the application
 * server. Prepare points the environment variables at the fresh folders before it creates the
 * server object, and OpenForm then opens a form class through the plug-in's controller. The form
 * classes are registered and given their resource text during static initialisation, so they exist
 * before a test runs. The remaining helpers write rows or files for a test, or read back what the
 * form did.
 */
#include "voucher_fixture.h"

#include <cstdlib>

#include "peers/appserver/demo_database.h"
#include "platform/automation/ole_objects.h"
#include "platform/classes/form_resources.h"
#include "platform/forms/application.h"
#include "platform/forms/extctrls.h"
#include "platform/rtl/codepage.h"

KV_REGISTER_CLASS(TfrmFxmTestFmt) {}

// Ties the names in the form resource to members. The hidden edit, the panel and edtInner have no
// member and exist only through the resource.
KV_REGISTER_CLASS(TfrmFxmTest) {
  c.Field("cboKind", &TfrmFxmTest::cboKind);
  c.Field("edtCode", &TfrmFxmTest::edtCode);
  c.Field("chkFlag", &TfrmFxmTest::chkFlag);
}

KV_REGISTER_CLASS(TfrmFxmBare) {}

namespace {

// Initialising this constant runs the registration at program start; its value has no other use.
// The tab orders 2 to 6 decide the order in the scheme text: cboKind, edtCode, chkFlag, then
// edtInner inside the panel. edtHidden is there to be left out.
const bool kResources = [] {
  RegisterFormResource("TfrmFxmTest",
                       "inherited frmFxmTest: TfrmFxmTest\n"
                       "  inherited pgOption: TExtPageControl\n"
                       "    inherited tsOption1: TTabSheet\n"
                       "      object cboKind: TComboBox\n"
                       "        Left = 16\n"
                       "        Top = 16\n"
                       "        Style = csDropDownList\n"
                       "        TabOrder = 2\n"
                       "        Items.Strings = (\n"
                       "          'A'\n"
                       "          'B')\n"
                       "        ItemIndex = 0\n"
                       "      end\n"
                       "      object edtCode: TEdit\n"
                       "        Left = 16\n"
                       "        Top = 48\n"
                       "        TabOrder = 3\n"
                       "      end\n"
                       "      object chkFlag: TCheckBox\n"
                       "        Left = 16\n"
                       "        Top = 80\n"
                       "        TabOrder = 4\n"
                       "      end\n"
                       "      object edtHidden: TEdit\n"
                       "        Left = 16\n"
                       "        Top = 112\n"
                       "        Visible = False\n"
                       "        TabOrder = 5\n"
                       "      end\n"
                       "      object pnlBox: TPanel\n"
                       "        Left = 160\n"
                       "        Top = 16\n"
                       "        TabOrder = 6\n"
                       "        object edtInner: TEdit\n"
                       "          TabOrder = 0\n"
                       "        end\n"
                       "      end\n"
                       "    end\n"
                       "  end\n"
                       "end\n");
  RegisterFormResource("TfrmFxmBare", "inherited frmFxmBare: TfrmFxmBare\nend\n");
  return true;
}();

std::string BinDir() { return TestInstall::BinDir(); }

}  // namespace

void TfrmFxmTest::InitProgramInfo() {
  // The base runs first, so that the values below replace its own.
  TfrmVRBaseOpt::InitProgramInfo();
  SetFormatClass(TfrmFxmTestFmt::StaticClass());
  MainTable = "FXMTC";
  // One condition of the program's own; with the send status and the print date, ConditionCount
  // becomes 3.
  SetConditionCount(1);
  SendWaySpec = "FAX,,;EMAIL,,;";
  SendCountColumn = "TC033";
}

bool TfrmFxmTest::GetOptions(Variant& Options, int Count) {
  if (!TfrmVRBaseOpt::GetOptions(Options, Count)) return false;
  // Index 1 is the program's own condition. GetOptionInfo fills the same index, so the pair reads
  // TC001 ='C401'; the two must stay in step.
  Options[1] = "TC001";
  return true;
}

bool TfrmFxmTest::GetOptionInfo(Variant& Info, int Count) {
  if (!TfrmVRBaseOpt::GetOptionInfo(Info, Count)) return false;
  Info[1] = "='C401'";
  return true;
}

bool TfrmFxmTest::SaveConditionValues(const AnsiString& Spec, const AnsiString& SchemeName, bool Replace) {
  // Keeps the request for the test to inspect and stores nothing; the result true reports success
  // to the caller.
  saved.push_back({Spec, SchemeName, Replace});
  return true;
}

void TfrmFxmTest::RefreshConditionList() { ++refreshes; }

void VoucherOptTest::Prepare(const VoucherEnv& env) {
  folder_ = std::make_unique<TestFolder>();
  std::string catalogue = tallyqs::BuildDemoDatabase(*folder_ / "db");
  setenv("TALLYQS_DATABASE", catalogue.c_str(), 1);
  if (!env.sysOptions.empty()) {
    folder_->MakeFolder("manager");
    // KV_MANAGER_DATA redirects the whole folder, so the messages are copied in beside the
    // replaced options.
    folder_->Write("manager/messages.txt", ReadWhole(BinDir() + "/manager/messages.txt"));
    folder_->Write("manager/sysoptions.txt", env.sysOptions);
    setenv("KV_MANAGER_DATA", (*folder_ / "manager").c_str(), 1);
  } else {
    // The environment belongs to the process, so a folder set for an earlier test is cleared here.
    unsetenv("KV_MANAGER_DATA");
  }
  HostInstallOptions options;
  options.uiCodePage = env.uiCodePage;
  install_ = std::make_unique<TestInstall>(options);
  std::string ini = install_->Folder() + "/host/OrvastoC.ini";
  std::string text = ReadWhole(ini);
  // Everything from "TabuloDataPath=" to the end of the file is replaced, so clientComponents must
  // bring all lines wanted from there on. If the key is not found, the whole text stays and the
  // lines are appended.
  text = text.substr(0, text.find("TabuloDataPath=")) + env.clientComponents;
  std::ofstream(ini, std::ios::binary) << text;
  Application->SetDriver(&driver);
  // OpenForm overwrites this global; TearDown puts the saved class back.
  savedFormClass_ = frmVRBaseOptClass;
  seed = CreateOleObject("Tallyqs.Class1");
  company_ = env.company;
  Variant login = Variant::ArrayOf({Variant(u"FXMR19"), Variant(u"796"), Variant(company_), Variant(company_),
                                    Variant(u"FXMTC")});
  seed.Call("Connect", {Variant::ByRef(login)});
}

void VoucherOptTest::TearDown() {
  // A test may open no form, or call TearDown itself before another Prepare, as the rights test
  // does in its loop. Clearing the pointer lets the second call pass.
  if (controller) {
    controller->FreeForm();
    controller->Free();
    controller = nullptr;
  }
  // Pending messages are handled while the driver is still installed.
  Application->ProcessMessages();
  Application->SetDriver(nullptr);
  frmVRBaseOptClass = savedFormClass_;
  // The session is released before the folder with its database goes away.
  seed = Variant();
  install_.reset();
  folder_.reset();
  unsetenv("TALLYQS_DATABASE");
  unsetenv("KV_MANAGER_DATA");
}

TfrmVRBaseOpt* VoucherOptTest::OpenForm(TClass formClass, const char* user) {
  // The controller is given no class in the call, so this global must be set before OpenForm.
  frmVRBaseOptClass = formClass;
  controller = dynamic_cast<TDLLVRCtrller*>(GetController());
  controller->Manager = CreateOleObject("PelmarWorkCenter.Manager");
  // EXPECT, not ASSERT, because ASSERT needs a function that returns void. After a failure the
  // caller still gets OptionForm.
  EXPECT_EQ(controller->OpenForm(Variant::ArrayOf({user, company_.c_str(), company_.c_str()})), 0);
  return controller->OptionForm;
}

void VoucherOptTest::StoreLayout(const AnsiString& name, const AnsiString& condition) {
  Variant lines = Variant::ArrayOf({"object frmFxmTestFmt: TfrmFxmTestFmt", "end"});
  Variant params = Variant::ArrayOf({"QVTest60", "796", "ADMIN", "TfrmFxmTestFmt", name, "", condition});
  Variant size = 1;
  Variant written = seed.Call("RunInsUpdSQL", {false, Variant::ByRef(lines), params, Variant::ByRef(size)});
  // Exactly one row must be written. A failure leaves only this helper; the test itself goes on.
  ASSERT_EQ(written.AsInteger(), 1) << name;
}

bool VoucherOptTest::LayoutStored(const AnsiString& name) const {
  Variant data;
  return seed.Call("GetBlobField", {Variant::ArrayOf({"TfrmFxmTestFmt", name}), Variant::ByRef(data)}).AsInteger() == 1;
}

void VoucherOptTest::SetProgramDefault(const AnsiString& name) {
  // QuotedStr adds the quotes and doubles those inside the name: O'K becomes 'O''K'.
  seed.Call("RunFreeSQL", {Variant("UPDATE $$BZNMT SET MT007 = " + rtl::QuotedStr(name) + " WHERE MT001 = 'FXMR19'")});
}

void VoucherOptTest::WriteUserDef(const std::string& utf8) const {
  // Binary mode keeps the line ends as given, and opening the file drops its earlier content.
  std::ofstream(install_->Folder() + "/host/UserDef.ini", std::ios::binary) << rtl::FromUtf8(utf8, rtl::CP_GB2312);
}

std::vector<AnsiString> VoucherOptTest::Dialogs() const {
  std::vector<AnsiString> texts;
  for (const TDriverRecord& r : driver.Record())
    if (r.kind == "dialog") texts.push_back(r.text);
  return texts;
}

std::string VoucherOptTest::HostFolder() const { return install_->Folder() + "/host"; }

std::string ItemsText(TComboBox* combo) {
  std::string s;
  // The separator goes in front of each item but the first: A and B give "A|B", and an empty list
  // gives an empty text.
  for (int i = 0; i < combo->Items()->Count(); ++i) s += (i ? "|" : "") + (*combo->Items())[i];
  return s;
}
