// The voucher option form: creation, set-up with the application server, the
// program information and format defaults, and the page handlers.
#include "voucher/vr_base_opt.h"

#include "lib/date_helpers.h"
#include "lib/host_config.h"
#include "optionforms/base_gene_u.h"
#include "platform/forms/extctrls.h"
#include "platform/os/ini_file.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "ui/controls/db_label.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "voucher/vr_opt_seams.h"

KV_REGISTER_CLASS(TfrmVRBaseOpt) {
  c.Field("moPaperSize", &TfrmVRBaseOpt::moPaperSize);
  c.Field("moUnits", &TfrmVRBaseOpt::moUnits);
  c.Field("tsFEP", &TfrmVRBaseOpt::tsFEP);
  c.Field("rgSendType", &TfrmVRBaseOpt::rgSendType);
  c.Field("lblSendStatus", &TfrmVRBaseOpt::lblSendStatus);
  c.Field("lblSendWay", &TfrmVRBaseOpt::lblSendWay);
  c.Field("lblFaxEmail", &TfrmVRBaseOpt::lblFaxEmail);
  c.Field("cboSendStatus", &TfrmVRBaseOpt::cboSendStatus);
  c.Field("cboSendWay", &TfrmVRBaseOpt::cboSendWay);
  c.Field("edtFaxEmailData", &TfrmVRBaseOpt::edtFaxEmailData);
  c.Field("lblFormStyleName", &TfrmVRBaseOpt::lblFormStyleName);
  c.Field("cboFormStyleName", &TfrmVRBaseOpt::cboFormStyleName);
  c.Field("btnDelFormStype", &TfrmVRBaseOpt::btnDelFormStype);
  c.Field("lblDateType", &TfrmVRBaseOpt::lblDateType);
  c.Field("cboDateType", &TfrmVRBaseOpt::cboDateType);
  c.Field("btnPreview", &TfrmVRBaseOpt::btnPreview);
  c.Field("btnDesign", &TfrmVRBaseOpt::btnDesign);
  c.Field("btnPrintSetup", &TfrmVRBaseOpt::btnPrintSetup);
  c.Field("btnPaperSize", &TfrmVRBaseOpt::btnPaperSize);
  c.Method<&TfrmVRBaseOpt::FormCreate>("FormCreate");
  c.Method<&TfrmVRBaseOpt::FormDestroy>("FormDestroy");
  c.Method<&TfrmVRBaseOpt::FormShow>("FormShow");
  c.Method<&TfrmVRBaseOpt::btnOkClick>("btnOkClick");
  c.Method<&TfrmVRBaseOpt::btnPreviewClick>("btnPreviewClick");
  c.Method<&TfrmVRBaseOpt::btnDesignClick>("btnDesignClick");
  c.Method<&TfrmVRBaseOpt::btnPrintSetupClick>("btnPrintSetupClick");
  c.Method<&TfrmVRBaseOpt::btnPaperSizeClick>("btnPaperSizeClick");
  c.Method<&TfrmVRBaseOpt::btnInsertClick>("btnInsertClick");
  c.Method<&TfrmVRBaseOpt::btnDelFormStypeClick>("btnDelFormStypeClick");
  c.Method<&TfrmVRBaseOpt::cboFormStyleNameKeyPress>("cboFormStyleNameKeyPress");
  c.Method<&TfrmVRBaseOpt::cboFormStyleNameDropDown>("cboFormStyleNameDropDown");
  c.Method<&TfrmVRBaseOpt::rgSendTypeClick>("rgSendTypeClick");
  c.Method<&TfrmVRBaseOpt::cboSendWayChange>("cboSendWayChange");
  c.Method<&TfrmVRBaseOpt::tsOption2Show>("tsOption2Show");
  c.Method<&TfrmVRBaseOpt::pgOptionChange>("pgOptionChange");
}

namespace {
constexpr const char* kClientComponents = "Client Components";
constexpr int kMinFormWidth = 655;
// Both widths are lower limits: a wider form keeps its size, and leaving the page that needs 708
// does not shrink the form again.
constexpr int kMinFormWidthSystemPage = 708;
}  // namespace

TfrmVRBaseOpt::TfrmVRBaseOpt(TComponent* owner) : TfrmBaseGene(owner) {}

// FormDestroy sets the pointer to null after its own delete, so the list is freed once whichever
// of the two runs first.
TfrmVRBaseOpt::~TfrmVRBaseOpt() { delete CompanyLines; }

void TfrmVRBaseOpt::FormCreate(TObject* Sender) {
  delete CompanyLines;
  // The list and the two defaults are in place before the base FormCreate runs, so code called
  // from there finds them set.
  CompanyLines = new TStringList();
  PrinterIndex = -1;
  SQLType = 0;
  TfrmBaseGene::FormCreate(Sender);
  AnsiString profileFolder;
  {
    TOrvastoIniC config;
    profileFolder = config.ProfileFolder;
  }
  // A folder that already ends in a backslash would give two in a row: "C:\App\" becomes
  // "C:\App\\OrvastoC.ini" and is then reduced to "C:\App\OrvastoC.ini".
  TIniFile ini(rtl::StringReplace(profileFolder + "\\OrvastoC.ini", "\\\\", "\\"));
  TabuloDataPath = rtl::Trim(ini.ReadString(kClientComponents, "TabuloDataPath", ""));
  // An empty path stays empty; a backslash added to it would turn "not set" into the root folder.
  if (!TabuloDataPath.empty() && TabuloDataPath.back() != '\\') TabuloDataPath += "\\";
  // A missing key counts as enabled. When the value is false, Setup switches the extension columns
  // off.
  SQLBuilderEnabled = ini.ReadBool(kClientComponents, "SQLBuilderEnabled", true);
}

void TfrmVRBaseOpt::FormDestroy(TObject* Sender) {
  // The designer is stopped before the base FormDestroy runs. When VRFormatForms gives null, this
  // step is skipped and the rest still happens.
  if (DesignForm)
    if (IVRFormatForms* forms = VRFormatForms()) forms->StartDesigner(*DesignForm, false);
  delete CompanyLines;
  CompanyLines = nullptr;
  TfrmBaseGene::FormDestroy(Sender);
}

bool TfrmVRBaseOpt::Setup(const Variant& Params) {
  // A form that is set up already declines a second set-up; nothing more runs then.
  bool wasSetUp = !CompanyID.empty();
  // CompanyID has to be tested before this call; tested afterwards, a first set-up that filled it
  // would look like a second one.
  bool result = TfrmBaseGene::Setup(Params);
  // Going on would append the company's lines to CompanyLines again, since nothing in this method
  // clears the list.
  if (wasSetUp) return result;
  // Without an application server only this block is skipped; the company lines and format
  // defaults below are still attempted.
  if (!AppServer.IsEmptyOrNull()) {
    // The array is positional: program, user, company, database, main table. The order must stay
    // as it is.
    Variant login = Variant::ArrayOf({rtl::AnsiToWide(ProgramID), rtl::AnsiToWide(UserID), rtl::AnsiToWide(CompanyID),
                                      rtl::AnsiToWide(DBName), rtl::AnsiToWide(MainTable)});
    AppServer.Call("Connect", {Variant::ByRef(login)});
    ApplyPowerData(AppServer.Call("PowerData"));
    // The cast keeps the low eight bits, so only answers from 0 to 255 survive unchanged.
    SQLType = static_cast<uint8_t>(AppServer.Call("SQLType").AsInteger());
    PowerData = AppServer.Call("PowerData");
  }
  Variant company;
  if (DataQuery("BZNML", "01", false, company, Variant::ArrayOf({CompanyID}))) {
    // The row is converted here only while FormConverted is false. InitFormatOptions follows the
    // same rule.
    if (!FormConverted) company = ConvertDBToUI(company);
    // Runs from the array's own low bound to its high bound inclusive, so it does not assume that
    // fields start at 0.
    for (int i = company.LowBound(); i <= company.HighBound(); ++i) CompanyLines->Add(VarToStr(company[i]));
  }
  // InitProgramInfo sets ExtensionColumns to true, so the INI switch must be applied after it or
  // it would be overwritten.
  if (!SQLBuilderEnabled) SetExtensionColumns(false);
  InitFormatOptions();
  return result;
}

void TfrmVRBaseOpt::InitProgramInfo() {
  TfrmBaseGene::InitProgramInfo();
  // Sets the three lowest bits and keeps the rest: 8 becomes 15.
  ServiceFlags |= 7;
  int style = GetDateStyle();
  // Styles count from 1 and list items from 0, so style 3 selects item 2.
  cboDateType->SetItemIndex(style - 1);
  edPrintDate->SetText(DateToStyledText(style, GetDateSeparator(), rtl::Date()));
  // Item 4 is deleted before item 3. The other way round, the old item 4 would move up to 3 and be
  // missed. The count test skips items the list does not have.
  if (GetSysParam("Sys026") == "2") {
    // Only the Gregorian styles: the two Republic-of-China ones go.
    for (int i : {4, 3})
      if (i < cboDateType->Items()->Count()) cboDateType->Items()->Delete(i);
  }
  BaseConditionCount += 1;  // the send status
  SendWaySpec.clear();
  ExtensionColumns = true;
}

void TfrmVRBaseOpt::InitFormatOptions() {
  Variant program;
  if (DataQuery("BZNMT", "01", false, program, Variant::ArrayOf({ProgramID}))) {
    if (!FormConverted) program = ConvertDBToUI(program);
    // A format name that is not in the list gives index -1, which leaves nothing selected.
    cboFormStyleName->SetItemIndex(cboFormStyleName->Items()->IndexOf(VarToStr(program[12])));
  } else {
    cboFormStyleName->SetText("");
    cboFormStyleName->SetEnabled(true);
  }
  // Only the exact value "N" hides the page; an empty or different value leaves it visible.
  if (GetSysParam("Sys042") == "N") {
    tsFEP->SetTabVisible(false);
    tsFEP->SetVisible(false);
  }
  cboSendStatus->SetItemIndex(2);
  cboSendWay->SetItemIndex(0);
  // The handler is called directly so that the controls depending on the send way match item 0,
  // whether or not setting the index raises the change event.
  cboSendWayChange(cboSendWay);
}

void TfrmVRBaseOpt::SetExtensionColumns(bool On) { ExtensionColumns = On; }

void TfrmVRBaseOpt::FormShow(TObject* Sender) {
  TfrmBaseGene::FormShow(Sender);
  pgOption->SetActivePageIndex(0);
  // Called explicitly so the page's layout work is done even when page 0 was already the active
  // one.
  pgOptionChange(pgOption);
  ShowConditionList();
  if (Width() < kMinFormWidth) SetWidth(kMinFormWidth);
  // The list gets what the toolbar leaves of the page control, less 30: heights of 400 and 40 give
  // 330.
  lstCondition->SetHeight(pgOption->Height() - ToolBar1->Height() - 30);
}

void TfrmVRBaseOpt::tsOption2Show(TObject* Sender) {
  TfrmBaseGene::tsOption2Show(Sender);
  if (Width() < kMinFormWidthSystemPage) SetWidth(kMinFormWidthSystemPage);
}

void TfrmVRBaseOpt::pgOptionChange(TObject* Sender) {
  TfrmBaseGene::pgOptionChange(Sender);
  // Keeps the button 2 units to the right of the format box: a box at left 100 with width 200 puts
  // it at 302. This follows the base handler so that the box's position after that call is used.
  btnDelFormStype->SetBounds(cboFormStyleName->Left() + cboFormStyleName->Width() + 2, cboFormStyleName->Top(),
                             btnDelFormStype->Width(), btnDelFormStype->Height());
}

void TfrmVRBaseOpt::btnOkClick(TObject* Sender) {
  // An exception raised by the base handler ends the click before the report starts. The preview
  // button does not go through this handler.
  TfrmBaseGene::btnOkClick(Sender);
  RunReport(false);
}

void TfrmVRBaseOpt::btnPreviewClick(TObject*) { RunReport(true); }

AnsiString TfrmVRBaseOpt::UIText(const AnsiString& Text) const {
  // Converts in the direction GetUIMode names, while FromUIText goes back through the converter's
  // FromUI and returns the text unchanged when there is no converter.
  return VarToStr(ConvertVariant(GetUIMode(), Variant(Text)));
}

AnsiString TfrmVRBaseOpt::FromUIText(const AnsiString& Text) const {
  return KvConverter ? VarToStr(KvConverter->FromUI(Variant(Text))) : Text;
}
