/*
 * Registers the form classes and form texts of the layout tests and holds the helpers the test
 * cases share. A case first opens the option form, which fills opt; later helpers create format
 * forms from it or put a recorder in front of its server. The option form hands over the format
 * form class in InitProgramInfo, and a run of that class leaves its findings in one global record,
 * cleared in SetUp. Stored layouts are read and changed through seed, so a case can check the
 * database apart from the form.
 */
#include "layoutdesign/layout_fixture.h"

#include <sys/stat.h>

#include "platform/classes/form_resources.h"
#include "platform/forms/application.h"
#include "platform/report/labels.h"
#include "platform/rtl/codepage.h"

KV_REGISTER_CLASS(TfrmFxmLayoutFmt) { c.Method<&TfrmFxmLayoutFmt::SecretPrint>("SecretPrint"); }
KV_REGISTER_CLASS(TfrmFxmLayout) {}

namespace {
// The initialiser runs with the other globals, before main starts a test, so both texts are
// registered by the time a form is created. Title position 16, 8 is what cases see when no stored
// layout has moved it.
const bool kResources = [] {
  RegisterFormResource("TfrmFxmLayout", "inherited frmFxmLayout: TfrmFxmLayout\nend\n");
  RegisterFormResource("TfrmFxmLayoutFmt",
                       "inherited frmFxmLayoutFmt: TfrmFxmLayoutFmt\n"
                       "  inherited QuickRep1: TQuickRep\n"
                       "    object QRBand1: TQRBand\n"
                       "      Left = 38\n"
                       "      Top = 38\n"
                       "      Width = 740\n"
                       "      Height = 120\n"
                       "      BandType = rbDetail\n"
                       "      object qrlTitle: TQRLabel\n"
                       "        Left = 16\n"
                       "        Top = 8\n"
                       "        Width = 80\n"
                       "        Height = 17\n"
                       "        Caption = '资产出售单'\n"
                       "      end\n"
                       "      object qrdbCode: TQRDBText\n"
                       "        Left = 16\n"
                       "        Top = 40\n"
                       "        Width = 80\n"
                       "        Height = 17\n"
                       "        DataSet = ClientDataSet1\n"
                       "        DataField = 'TC001'\n"
                       "      end\n"
                       "    end\n"
                       "  end\n"
                       "end\n");
  return true;
}();
TRunLayout gRunLayout;
}  // namespace

TRunLayout& RunLayout() { return gRunLayout; }

// Looked up by name at each call, so it finds whatever the loaded layout left under that name;
// null when there is none or it is no label.
TQRLabel* TfrmFxmLayoutFmt::Title() const { return dynamic_cast<TQRLabel*>(FindComponent("qrlTitle")); }

void TfrmFxmLayoutFmt::SecretPrint(TObject*, AnsiString& Value) { Value = "secret"; }

// The query is ignored and no data set is opened: the call only copies the layout as it stands.
// Without ExLbl1 the caption is cleared, so nothing from an earlier run stays.
int TfrmFxmLayoutFmt::OpenData(const Variant&) {
  TRunLayout& r = gRunLayout;
  ++r.runs;
  r.formatName = FormatName;
  r.titleLeft = Title()->Left();
  r.titleTop = Title()->Top();
  auto* added = dynamic_cast<TQRLabel*>(FindComponent("ExLbl1"));
  r.addedLabel = added != nullptr;
  r.addedCaption = added ? added->Caption() : AnsiString();
  return 1;
}

void TfrmFxmLayout::InitProgramInfo() {
  TfrmFxmTest::InitProgramInfo();
  // Set after the base has run, so this class is the one that remains.
  SetFormatClass(TfrmFxmLayoutFmt::StaticClass());
}

const TServerRecorder::Call* TServerRecorder::Last(const AnsiString& member) const {
  // Searched from the end, so repeated calls give the newest. The result points into calls, and
  // recording another call may move the vector and leave it dangling.
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (rtl::SameText(it->member, member)) return &*it;
  return nullptr;
}

// The call is recorded before the hook and before a forced failure, so Last also finds calls that
// raised. The original args are forwarded, so the server can still fill by-reference arguments.
Variant TServerRecorder::Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) {
  Call call{member, {}};
  for (const Variant& a : args) call.args.push_back(a.Deref());  // by value: the caller's variables go
  calls.push_back(std::move(call));
  if (before) before(member);
  if (rtl::SameText(member, failing)) throw EOleException("The connection to the server was lost", "Tallyqs.Class1");
  return server_.AsDispatch()->Invoke(member, kind, args);
}

void LayoutTest::SetUp() {
  Prepare(Env());
  // The record is global and would otherwise carry one case's values into the next.
  gRunLayout = TRunLayout();
}

TfrmFxmLayout* LayoutTest::OpenLayoutForm() {
  opt = Open<TfrmFxmLayout>();
  return opt;
}

TfrmFxmLayoutFmt* LayoutTest::NewFormatForm(const AnsiString& formatName) {
  // Needs opt from OpenLayoutForm. The cast holds because InitProgramInfo set this format form
  // class.
  auto* f = static_cast<TfrmFxmLayoutFmt*>(CreateFormatFormOf(opt->FormatClass, opt, formatName));
  Application->ProcessMessages();
  return f;
}

std::shared_ptr<TServerRecorder> LayoutTest::RecordServer() {
  auto recorder = std::make_shared<TServerRecorder>(opt->AppServer);
  // The recorder keeps the former server value and forwards to it. Calls made before this point
  // are not in its list.
  opt->AppServer = Variant(DispatchPtr(recorder));
  return recorder;
}

bool LayoutTest::Stored(const AnsiString& name, AnsiString& version, AnsiString& text) const {
  Variant data;
  // The key is the pair of class and layout name. Any result but 1 leaves version and text as the
  // caller had them.
  if (seed.Call("GetBlobField", {Variant::ArrayOf({"TfrmFxmLayoutFmt", name}), Variant::ByRef(data)}).AsInteger() != 1)
    return false;
  version = data[0].AsString();
  text = data[1].AsString();
  return true;
}

void LayoutTest::SetStoredVersion(const AnsiString& name, const AnsiString& version) {
  seed.Call("RunFreeSQL", {Variant("UPDATE $$WARRANT SET NT003 = " + rtl::QuotedStr(version) +
                                   " WHERE NT001 = 'TfrmFxmLayoutFmt' AND NT002 = " + rtl::QuotedStr(name))});
}

std::vector<AnsiString> LayoutTest::Messages() const {
  std::vector<AnsiString> texts = Dialogs();
  // For "ab  " the last non-blank is at 1, so 2 characters stay. For blanks only, npos + 1 wraps
  // to 0 and the text becomes empty.
  for (AnsiString& t : texts) t = t.substr(0, t.find_last_not_of(' ') + 1);
  return texts;
}

AnsiString Big5(const char* utf8) { return rtl::FromUtf8(utf8, rtl::CP_BIG5); }

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
