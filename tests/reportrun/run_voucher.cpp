/*
 * Runs a voucher program without producing real pages and records what happened. The option form
 * puts a select on FXMTC together from parts; the format form fetches it, answers 1, 0 or -1, and
 * its four output methods take a snapshot of the form's settings and return the result the test
 * chose. Both forms share one global log that holds the switches as well as the records, so a test
 * resets it first, then sets switches, and reads it after the run.
 */
#include "reportrun/run_voucher.h"

#include "platform/classes/form_resources.h"
#include "platform/db/client_dataset.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/vendor/sql_builder.h"

KV_REGISTER_CLASS(TfrmFxmRunFmt) {}
KV_REGISTER_CLASS(TfrmFxmRun) {}
KV_REGISTER_CLASS(TfrmOddName) {}

namespace {
// The form names fit the program ID FXMR19 (characters 4 to 6 of the name).
const bool kResources = [] {
  // The initialiser of a namespace constant runs this, so both resources are registered without a
  // test having to call anything.
  RegisterFormResource("TfrmFxmRun", "inherited frmFxmRun: TfrmFxmRun\nend\n");
  RegisterFormResource("TfrmOddName", "inherited frmOddName: TfrmOddName\nend\n");
  return true;
}();
RunLog gLog;
// The form whose OpenData last answered 1. It is only compared and never dereferenced, since the
// form may already be freed.
TfrmVRBaseFmt* gOpenedForm = nullptr;
}  // namespace

RunLog& Log() { return gLog; }
// Puts the test's switches back to their defaults too, so they must be set after this call. The
// live form count also restarts at 0, so no format form should be alive here.
void ResetLog() {
  gLog = RunLog();
  gOpenedForm = nullptr;
}

// ---------------------------------------------------------------- the format form

TfrmFxmRunFmt::TfrmFxmRunFmt(TComponent* owner) : TfrmVRBaseFmt(owner) { ++gLog.liveForms; }
TfrmFxmRunFmt::~TfrmFxmRunFmt() { --gLog.liveForms; }

void TfrmFxmRunFmt::BindData() {
  if (gLog.bindingFails) throw Exception("binding refused");
  TfrmVRBaseFmt::BindData();
  if (gLog.extensionColumn) SQLReBuilder->RelationTables()->Add()->SetTableName("HLWMA");
  if (gLog.extensionControl) {
    auto* band = Create<TQRBand>(this);
    band->SetParent(QuickRep1);
    auto* text = Create<TQRDBText>(this);
    // OpenData finds the control by this name to log whether it is enabled at that moment.
    text->SetName("ExTxtMA0021");
    text->SetParent(band);
    AddedComponents->Add("ExTxtMA0021");
  }
}

int TfrmFxmRunFmt::OpenData(const Variant& SQL) {
  AnsiString sql = VarToStr(SQL);
  gLog.statements.push_back(sql);
  gLog.formatNames.push_back(FormatName);
  if (auto* text = dynamic_cast<TQRDBText*>(FindComponent("ExTxtMA0021"))) gLog.extensionControlEnabled = text->Enabled();
  // Raised outside the try below, so it reaches the caller instead of becoming -1. No answer is
  // logged then, which leaves one more entry in statements than in answers.
  if (gLog.extendedRaises && sql == gLog.extendedSQL) throw Exception("the extended statement cannot be opened");
  int answer = -1;
  ClientDataSet1->Close();
  try {
    ClientDataSet1->DataRequest(SQL);
    ClientDataSet1->Open();
    answer = ClientDataSet1->RecordCount() > 0 ? 1 : 0;
    // An empty result is closed again, while one with rows stays open after the return.
    if (answer == 0) ClientDataSet1->Close();
  } catch (const Exception&) {
    answer = -1;
  }
  gLog.answers.push_back(answer);
  if (answer == 1) gOpenedForm = this;
  return answer;
}

void TfrmFxmRunFmt::ExtendSQL(const Variant& SQL, Variant& Extended) {
  gLog.builderSelect = SQLReBuilder->BaseSelect();
  // The prepared text is used only if the builder has extension columns and the text is not empty;
  // otherwise the base class decides.
  if (!SQLReBuilder->HasExtensionColumns() || gLog.extendedSQL.empty()) return TfrmVRBaseFmt::ExtendSQL(SQL, Extended);
  Extended = gLog.extendedSQL;
}

void TfrmFxmRunFmt::RunJoinWizard() { gLog.joinWizardRan = true; }

void TfrmFxmRunFmt::NoteOutput() {
  gLog.modeAtOutput = OutputMode;
  gLog.programID = ProgramID;
  gLog.companyID = CompanyID;
  gLog.dbName = DBName;
  gLog.userID = UserID;
  gLog.dateStyle = DateStyle;
  gLog.dateSeparator = DateSeparator;
  gLog.reportTitle = QuickRep1->ReportTitle();
  gLog.printerIndex = QuickRep1->PrinterSettings()->PrinterIndex();
  gLog.pictureDPI = PictureDPI;
  gLog.keepLeftMargin = KeepLeftMargin;
  gLog.keepTopMargin = KeepTopMargin;
  gLog.sendMode = SendMode;
  auto& owner = OptionForm();
  gLog.sysParamsShared = SysParams && SysParams == owner.SysParams;
  gLog.companyLinesShared = CompanyLines && CompanyLines == owner.CompanyLines;
  gLog.managerObjects = ComValidator.IsDispatch() && ComCounter.IsDispatch();
  // Comes after the snapshot, so with index 0 and a chosen printer 3 the log keeps 0 and the form
  // ends with 3.
  if (gLog.printerChosen != -2) QuickRep1->PrinterSettings()->SetPrinterIndex(gLog.printerChosen);
}

bool TfrmFxmRunFmt::GeneratePages() {
  ++gLog.generations;
  NoteOutput();
  return gLog.outputSucceeds;
}

bool TfrmFxmRunFmt::ExportPagesToFiles(const AnsiString& PathPrefix, TVRPictureKind Kind) {
  ++gLog.exports;
  NoteOutput();
  gLog.exportPath = PathPrefix;
  gLog.exportKind = Kind;
  return gLog.outputSucceeds;
}

bool TfrmFxmRunFmt::PreviewReport() {
  ++gLog.previews;
  NoteOutput();
  return gLog.outputSucceeds;
}

bool TfrmFxmRunFmt::PrintReport() {
  ++gLog.prints;
  NoteOutput();
  return gLog.outputSucceeds;
}

// ---------------------------------------------------------------- the option form

void TfrmFxmRun::InitProgramInfo() {
  TfrmFxmTest::InitProgramInfo();
  SetFormatClass(TfrmFxmRunFmt::StaticClass());
}

bool TfrmFxmRun::GetOptionInfo(Variant& Info, int Count) {
  if (!TfrmFxmTest::GetOptionInfo(Info, Count)) return false;
  // For C401 this gives ='C401', operator included, the form in which BuildSQL takes Conditions[1]
  // in mode 0.
  Info[1] = "=" + rtl::QuotedStr(voucherType);
  return true;
}

// Mode 0 takes a finished condition, mode 1 bare values for TC001 and TC002, where an empty value
// adds nothing. In mode 1, C401 and an empty number give WHERE 1=1 and (TC001='C401').
void TfrmFxmRun::BuildSQL(int Mode, const Variant& Conditions, Variant& SQL) {
  TfrmFxmTest::BuildSQL(Mode, Conditions, SQL);
  SetSQLSelect(badColumn ? "SELECT TC001,TC002,TC999" : "SELECT TC001,TC002,TC015");
  SetSQLFrom(" FROM $$FXMTC AS FXMTC");
  SetSQLJoin("");
  AnsiString where = " WHERE 1=1 ", part;
  if (Mode == 0) {
    AppendWhereCondition(where, "TC001", VarToStr(Conditions[1]), part);
  } else if (Mode == 1) {
    if (!VarToStr(Conditions[0]).empty())
      AppendWhereCondition(where, "TC001", "=" + rtl::QuotedStr(VarToStr(Conditions[0])), part);
    if (!VarToStr(Conditions[1]).empty())
      AppendWhereCondition(where, "TC002", "=" + rtl::QuotedStr(VarToStr(Conditions[1])), part);
  }
  SetSQLWhere(where);
  SetSQLOrderBy(" ORDER BY TC001,TC002");
}

void TfrmFxmRun::CompleteSQL(Variant& SQL) {
  TfrmFxmTest::CompleteSQL(SQL);
  // Joined only after the base class has added its conditions to SQLWhere. No separators are
  // needed, because the setters end each part with a blank.
  SQL = SQLSelect + SQLFrom + SQLJoin + SQLWhere + SQLOrderBy;
}

void TfrmFxmRun::AfterDataFound(TfrmVRBaseFmt* FormatForm) {
  TfrmFxmTest::AfterDataFound(FormatForm);
  ++gLog.afterDataFound;
  // A null form gives false, even when no form has found rows.
  gLog.afterDataFoundWithOpenedForm = FormatForm && FormatForm == gOpenedForm;
}
