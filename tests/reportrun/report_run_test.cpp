// Report runs of a small voucher program on the real in-process application
// server and the demo database: the statement the format form sends, the
// hand-over, the messages of an empty or failed fetch, the output chosen, the
// host's single-voucher and export commands, the data rights and the report
// extension's steps.
#include "platform/db/socket_connection.h"
#include "platform/forms/application.h"
#include "platform/rtl/codepage.h"
#include "reportrun/run_voucher.h"
#include "voucheropt/voucher_fixture.h"

namespace {

// The statement of the voucher type C401 as the voucher program completes it
// for user 796 (no row-level or per-table rights).
const char* kC401 =
    "SELECT TC001,TC002,TC015 FROM $$FXMTC AS FXMTC  WHERE (1=1  and (TC001='C401')) ORDER BY TC001,TC002 ";

// Each test opens the option form, sets switches in the log to steer the run, and then reads from
// the same log what was sent, handed over and output. Dialogs() gives the messages shown so far in
// the test. The fetch answers seen here are 1 for rows found, 0 for none and -1 for a failed
// statement.
class ReportRun : public VoucherOptTest {
 protected:
  void SetUp() override {
    VoucherOptTest::SetUp();
    // Clears switches and counters, as the tests compare absolute counts and a switch left on
    // would steer the next run.
    ResetLog();
  }
  TfrmFxmRun* OpenRun(const char* user = "796") {
    TfrmFxmRun* f = Open<TfrmFxmRun>(user);
    // A fatal ASSERT needs a function returning void, so a failed open is only recorded here and
    // the null still goes to the caller.
    EXPECT_NE(f, nullptr);
    return f;
  }
  // Calling back() on an empty list is undefined, so a run that sent nothing reads as an empty
  // string.
  AnsiString LastStatement() const { return Log().statements.empty() ? AnsiString() : Log().statements.back(); }
  // A stored layout of the voucher program's format form.
  void StoreRunLayout(const AnsiString& name) {
    // The lines and the size go by reference, so both need a named variable that lives through the
    // call.
    Variant lines = Variant::ArrayOf({"object frmFxmRunFmt: TfrmFxmRunFmt", "end"});
    Variant params = Variant::ArrayOf({"QVTest60", "796", "ADMIN", "TfrmFxmRunFmt", name, "", ""});
    Variant size = 1;
    // The answer must be 1 for the one layout stored. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    ASSERT_EQ(seed.Call("RunInsUpdSQL", {false, Variant::ByRef(lines), params, Variant::ByRef(size)}).AsInteger(), 1);
  }
};

TEST_F(ReportRun, RowsFoundReachTheFormatFormAndTheOptionForm) {
  TfrmFxmRun* f = OpenRun();
  // Two different values show both directions: 0 is handed to the format form, and 1, chosen
  // during output, comes back to the option form.
  f->PrinterIndex = 0;
  Log().printerChosen = 1;
  EXPECT_TRUE(f->RunReport(true));
  ASSERT_EQ(Log().statements.size(), 1u);
  EXPECT_EQ(Log().statements[0], kC401);
  EXPECT_EQ(Log().answers, std::vector<int>{1});
  EXPECT_EQ(Log().afterDataFound, 1);
  EXPECT_TRUE(Log().afterDataFoundWithOpenedForm);
  EXPECT_EQ(Log().previews, 1);
  EXPECT_EQ(Log().prints, 0);
  EXPECT_EQ(Log().modeAtOutput, omPreview);
  EXPECT_EQ(Log().liveForms, 0);  // freed when the run ends
  EXPECT_TRUE(Dialogs().empty());

  // What the format form was handed.
  EXPECT_EQ(Log().formatNames, std::vector<AnsiString>{f->cboFormStyleName->Text()});
  EXPECT_EQ(Log().programID, "FXMR19");
  EXPECT_EQ(Log().companyID, "QVTest60");
  EXPECT_EQ(Log().dbName, "QVTest60");
  EXPECT_EQ(Log().userID, "796");
  // The combo box counts its entries from 0 and the date style from 1, so the first entry gives
  // style 1.
  EXPECT_EQ(Log().dateStyle, f->cboDateType->ItemIndex() + 1);
  EXPECT_EQ(Log().dateSeparator, f->GetDateSeparator());
  EXPECT_TRUE(Log().sysParamsShared);
  EXPECT_TRUE(Log().companyLinesShared);
  EXPECT_TRUE(Log().managerObjects);
  EXPECT_EQ(Log().sendMode, smPrint);
  // Guards the index [1] below: the title starts with the second company line.
  ASSERT_GE(f->CompanyLines->Count(), 2);
  EXPECT_EQ(Log().reportTitle, (*f->CompanyLines)[1] + " - " + f->ProgramTitle);
  EXPECT_EQ(Log().printerIndex, 0);
  // The printer chosen in the preview carries over to the next run.
  EXPECT_EQ(f->PrinterIndex, 1);
}

TEST_F(ReportRun, PrintingChoosesThePrintOutput) {
  TfrmFxmRun* f = OpenRun();
  EXPECT_TRUE(f->RunReport(false));
  EXPECT_EQ(Log().prints, 1);
  EXPECT_EQ(Log().previews, 0);
  EXPECT_EQ(Log().modeAtOutput, omPrint);
}

TEST_F(ReportRun, OutputThatFailsIsReportedAsFailure) {
  TfrmFxmRun* f = OpenRun();
  Log().outputSucceeds = false;
  // Differs from the default choice so that the value read back after the failed output can only
  // come from this run.
  Log().printerChosen = 2;
  EXPECT_FALSE(f->RunReport(true));
  EXPECT_EQ(Log().previews, 1);
  EXPECT_EQ(f->PrinterIndex, 2);  // also after a failed output
  EXPECT_EQ(Log().liveForms, 0);
}

TEST_F(ReportRun, NoRowsGiveW000006AndTheFormatFormIsFreed) {
  TfrmFxmRun* f = OpenRun();
  // No voucher has this type, so the statement itself succeeds and finds nothing: the answer is 0,
  // not -1, and the run ends before the data-found step and the output.
  f->voucherType = "Z999";
  EXPECT_FALSE(f->RunReport(true));
  EXPECT_EQ(Log().answers, std::vector<int>{0});
  EXPECT_EQ(Dialogs(), std::vector<AnsiString>{GB("没有找到符合条件的单据！")});
  EXPECT_EQ(Log().afterDataFound, 0);
  EXPECT_EQ(Log().previews, 0);
  EXPECT_EQ(Log().liveForms, 0);
}

TEST_F(ReportRun, AFailingStatementGivesE000025WithTheServersAddressAndPort) {
  TfrmFxmRun* f = OpenRun();
  f->badColumn = true;
  EXPECT_FALSE(f->RunReport(false));
  EXPECT_EQ(Log().answers, std::vector<int>{-1});
  // Address and port are checked first because the message below is built from these two values;
  // its text ends with a space after the port.
  EXPECT_EQ(f->MainMidas->Address(), "127.0.0.1");
  EXPECT_EQ(f->MainMidas->Port(), 211);
  EXPECT_EQ(Dialogs(), std::vector<AnsiString>{GB("数据读取失败！应用服务器：") + "127.0.0.1" + GB("  端口：") + "211 "});
  EXPECT_EQ(Log().prints, 0);
  EXPECT_EQ(Log().liveForms, 0);
}

TEST_F(ReportRun, AFailureWhileHandingOverEndsTheRunQuietly) {
  TfrmFxmRun* f = OpenRun();
  Log().bindingFails = true;
  // A pointer that is not null on entry shows that the call itself clears it on failure. It is
  // only compared, never followed.
  TfrmVRBaseFmt* form = reinterpret_cast<TfrmVRBaseFmt*>(1);
  EXPECT_EQ(f->CreateFormatForm(Variant(kC401), form), -1);
  EXPECT_EQ(form, nullptr);
  // The failure comes before the fetch, so no statement is sent, and unlike a failed fetch it
  // shows no message.
  EXPECT_TRUE(Log().statements.empty());
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Log().liveForms, 0);
}

TEST_F(ReportRun, ACompanyRowOfOneValueGivesATitleOfTheProgramOnly) {
  TfrmFxmRun* f = OpenRun();
  // With one line left there is no second company line, so the title's first part is empty and
  // only the separator and the program title remain.
  f->CompanyLines->Clear();
  f->CompanyLines->Add("QVTest60");
  EXPECT_TRUE(f->RunReport(true));
  EXPECT_EQ(Log().reportTitle, " - " + f->ProgramTitle);
}

TEST_F(ReportRun, TheFormatFormOfTheRunIsTheChosenFormat) {
  StoreRunLayout("Fmt1");
  TfrmFxmRun* f = OpenRun();
  f->RefreshFormatList();
  f->SelectFormat("Fmt1");
  EXPECT_TRUE(f->RunReport(true));
  EXPECT_EQ(Log().formatNames, std::vector<AnsiString>{"Fmt1"});
}

// ---------------------------------------------------------------- host commands

TEST_F(ReportRun, OneVoucherByKeyTakesTheUsersDefaultFormat) {
  StoreRunLayout("Fmt1");
  // The default is looked up by program and voucher type: FXMR19 and C401 make the key
  // FXMR19_C401, whose value names the layout.
  WriteUserDef("[VoucherFormatDef]\r\nFXMR19_C401=Fmt1\r\n");
  TfrmFxmRun* f = OpenRun();
  // Cleared beforehand so that the true found after the run was set by the run.
  f->FormConverted = false;
  // The key array holds the type and the number; each element that is not empty adds one condition
  // to the statement.
  EXPECT_TRUE(f->RunWithParams(Variant::ArrayOf({"C401", "20240301002"}), true));
  EXPECT_EQ(LastStatement(),
            "SELECT TC001,TC002,TC015 FROM $$FXMTC AS FXMTC  WHERE (1=1  and (TC001='C401') and (TC002='20240301002')) "
            "ORDER BY TC001,TC002 ");
  EXPECT_TRUE(f->FormConverted);
  EXPECT_EQ(f->LastDefaultFormat, "Fmt1");
  EXPECT_EQ(f->cboFormStyleName->Text(), "Fmt1");
  EXPECT_EQ(Log().formatNames, std::vector<AnsiString>{"Fmt1"});
  EXPECT_EQ(Log().previews, 1);
}

TEST_F(ReportRun, AVoucherTypeWithoutDefaultKeepsTheFormatList) {
  StoreRunLayout("Fmt1");
  TfrmFxmRun* f = OpenRun();
  f->SelectFormat("Fmt1");
  EXPECT_TRUE(f->RunWithParams(Variant::ArrayOf({"C402", ""}), false));
  // No default is stored for C402, so kNewFormat is noted as the default, yet the format chosen in
  // the list stays selected.
  EXPECT_EQ(f->LastDefaultFormat, kNewFormat);
  EXPECT_EQ(f->cboFormStyleName->Text(), "Fmt1");
  // An empty key element does not restrict; the send status adds nothing by key.
  EXPECT_EQ(LastStatement(),
            "SELECT TC001,TC002,TC015 FROM $$FXMTC AS FXMTC  WHERE (1=1  and (TC001='C402')) ORDER BY TC001,TC002 ");
}

TEST_F(ReportRun, TheHostsCommandsReachTheRun) {
  OpenRun();
  // Command 5 runs the report as the form stands, command 6 runs one voucher by its key; the first
  // argument chooses preview (true) or print (false). A run that finds nothing gives the host -1
  // but has still sent its statement, hence three statements for one preview and one print.
  EXPECT_EQ(controller->ExecuteCommand(5, Variant::ArrayOf({true})), 0);
  EXPECT_EQ(controller->ExecuteCommand(6, Variant::ArrayOf({false, Variant::ArrayOf({"C401", "20240301001"})})), 0);
  EXPECT_EQ(controller->ExecuteCommand(6, Variant::ArrayOf({false, Variant::ArrayOf({"C401", "NONE"})})), -1);
  EXPECT_EQ(Log().previews, 1);
  EXPECT_EQ(Log().prints, 1);
  EXPECT_EQ(Log().statements.size(), 3u);
}

TEST_F(ReportRun, PagePicturesOfOneVoucher) {
  TfrmFxmRun* f = OpenRun();
  EXPECT_TRUE(f->ExportWithParams(Variant::ArrayOf({"C401", "20240301001"}), pkJPG, 150, "/tmp/pages/v", "extra"));
  // The pages are generated once for the pictures, without passing through preview or print, as
  // the sum of 0 further down shows.
  EXPECT_EQ(Log().generations, 1);
  EXPECT_EQ(Log().exports, 1);
  EXPECT_EQ(Log().pictureDPI, 150);
  EXPECT_FALSE(Log().keepLeftMargin);  // exported pictures are cut at the margins
  EXPECT_FALSE(Log().keepTopMargin);
  EXPECT_EQ(Log().exportPath, "/tmp/pages/v");
  EXPECT_EQ(Log().exportKind, pkJPG);
  EXPECT_EQ(Log().previews + Log().prints, 0);
  EXPECT_EQ(Log().liveForms, 0);
}

TEST_F(ReportRun, PagePicturesNeedGeneratedPagesAndABoundedResolution) {
  TfrmFxmRun* f = OpenRun();
  // Lets the generation fail after the rows were found, so it is counted while no export follows.
  Log().outputSucceeds = false;
  EXPECT_FALSE(f->ExportWithParams(Variant::ArrayOf({"C401", "20240301001"}), pkPDF, 96, "/tmp/v", ""));
  EXPECT_EQ(Log().generations, 1);
  EXPECT_EQ(Log().exports, 0);
  EXPECT_EQ(Log().liveForms, 0);
  Log().outputSucceeds = true;
  // The limit is 1200 inclusive: 1201 is refused and 1200 passes. The one statement counted next
  // belongs to the first call.
  EXPECT_FALSE(f->ExportWithParams(Variant::ArrayOf({"C401", "20240301001"}), pkPDF, 1201, "/tmp/v", ""));
  EXPECT_EQ(Log().statements.size(), 1u);  // refused before anything was fetched
  EXPECT_TRUE(f->ExportWithParams(Variant::ArrayOf({"C401", "20240301001"}), pkPDF, 1200, "/tmp/v", ""));
  // Nothing found: W 000006 and no pictures.
  EXPECT_FALSE(f->ExportWithParams(Variant::ArrayOf({"C401", "NONE"}), pkBMP, 96, "/tmp/v", ""));
  // A single message for four calls: neither the failed generation nor the refused resolution
  // shows one.
  EXPECT_EQ(Dialogs(), std::vector<AnsiString>{GB("没有找到符合条件的单据！")});
}

// ---------------------------------------------------------------- rights

TEST_F(ReportRun, TheUsersDataRightsLimitTheStatement) {
  TfrmFxmRun* f = OpenRun("LIMITED");
  // Without this flag the user would have no row rights to test, so the test stops here if the
  // demo data changed.
  ASSERT_EQ(VarToStr(f->PowerData[4]), "Y");
  EXPECT_TRUE(f->RunReport(true));
  const char* rights = "(( FXMTC.TC001 IN ('C401','C403') ) or (FXMTC.TC001 is null)) AND ";
  // The comparison is exact, spaces included. The rights come right after WHERE, the run's own
  // condition follows, and the exclusion by TC015 closes the clause before ORDER BY.
  EXPECT_EQ(LastStatement(), AnsiString("SELECT TC001,TC002,TC015 FROM  $$FXMTC AS FXMTC   WHERE ") + rights +
                                 "  (1=1  and (TC001='C401')) and (FXMTC.TC015<>'V') ORDER BY TC001,TC002 ");
  // The host's single voucher is held to the same rights.
  EXPECT_FALSE(f->RunWithParams(Variant::ArrayOf({"C402", "20240310002"}), true));
  EXPECT_NE(LastStatement().find(rights), AnsiString::npos);
  EXPECT_EQ(Log().answers.back(), 0);
}

TEST_F(ReportRun, AUserWithoutThePrintRightRunsNothing) {
  TfrmFxmRun* f = OpenRun("NORIGHT");
  EXPECT_FALSE(f->btnOk->Enabled());
  EXPECT_FALSE(f->RunReport(true));
  // Disabling the button is not enough, as the host can start a run without it; each way in has to
  // refuse by itself before a statement is sent.
  EXPECT_FALSE(f->RunWithParams(Variant::ArrayOf({"C401", "20240301001"}), true));
  EXPECT_FALSE(f->ExportWithParams(Variant::ArrayOf({"C401", "20240301001"}), pkBMP, 96, "/tmp/v", ""));
  EXPECT_EQ(controller->ExecuteCommand(5, Variant::ArrayOf({true})), -1);
  EXPECT_TRUE(Log().statements.empty());
  EXPECT_EQ(Log().liveForms, 0);
}

// ---------------------------------------------------------------- the report extension

TEST_F(ReportRun, TheExtendedStatementIsOpenedWhenTheLayoutHasExtensionColumns) {
  TfrmFxmRun* f = OpenRun();
  Log().extensionColumn = true;
  Log().extendedSQL = "SELECT TC001,TC002,TC015,TC004 FROM $$FXMTC AS FXMTC WHERE TC001='C401'";
  EXPECT_TRUE(f->RunReport(true));
  // The extended statement takes the place of the base one; the list would hold two entries if
  // both were opened.
  EXPECT_EQ(Log().statements, std::vector<AnsiString>{Log().extendedSQL});
  EXPECT_TRUE(Log().joinWizardRan);
  EXPECT_EQ(Log().builderSelect, f->SQLSelect);  // the builder took the base statement
}

TEST_F(ReportRun, AnExtendedStatementThatFailsShowsItsOwnMessage) {
  TfrmFxmRun* f = OpenRun();
  Log().extensionColumn = true;
  // The column does not exist, so the server refuses the statement. This gives a plain message,
  // while an exception during the extending step, tested next, asks the user a question.
  Log().extendedSQL = "SELECT TC999 FROM $$FXMTC";
  EXPECT_FALSE(f->RunReport(true));
  EXPECT_EQ(Dialogs(), std::vector<AnsiString>{GB("此格式在做扩展栏位时，出现错误，你可以重新设计此扩展栏位!")});
  EXPECT_EQ(Log().liveForms, 0);
}

TEST_F(ReportRun, AfterAnExceptionWhileExtendingTheUserMayRunWithoutExtension) {
  const AnsiString question = GB("此格式在做扩展栏位时，出现错误，你可以重新设计此扩展栏位，是否以不做扩展栏位方式运行？");
  TfrmFxmRun* f = OpenRun();
  Log().extensionColumn = true;
  Log().extendedSQL = "SELECT TC001 FROM $$FXMTC";
  Log().extendedRaises = true;
  // Has to be set before the run, because the question is asked and answered inside RunReport.
  driver.AnswerNextDialog(mrYes);
  EXPECT_TRUE(f->RunReport(true));
  // The extended statement is tried first and the base statement follows after the yes.
  EXPECT_EQ(Log().statements, (std::vector<AnsiString>{Log().extendedSQL, kC401}));
  EXPECT_EQ(Dialogs(), std::vector<AnsiString>{question});

  // Declining ends with E 000025.
  driver.AnswerNextDialog(mrNo);
  // The switches in the log still stand, so the extending step raises again without being set up
  // anew.
  EXPECT_FALSE(f->RunReport(true));
  std::vector<AnsiString> shown = Dialogs();
  // The messages add up over both runs: one question from the first, then the question and the
  // failure message from the second.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], question);
  // Only the start is compared, since the rest of the message carries the server's address and
  // port.
  EXPECT_EQ(shown[2].substr(0, GB("数据读取失败！").size()), GB("数据读取失败！"));
  EXPECT_EQ(Log().liveForms, 0);
}

TEST_F(ReportRun, ACommandForAFormWhoseStartUpFailedEndsWithoutTouchingIt) {
  TfrmOddName* f = Open<TfrmOddName>();
  ASSERT_NE(f, nullptr);
  // The failed start-up has posted the form's close; the run lets it happen.
  EXPECT_EQ(controller->ExecuteCommand(6, Variant::ArrayOf({true, Variant::ArrayOf({"C401", "20240301001"})})), -1);
  // The form is gone by now, so f must not be used after the command.
  EXPECT_TRUE(controller->FormFreed());
  EXPECT_TRUE(Log().statements.empty());
  EXPECT_EQ(Log().liveForms, 0);
}

class ReportRunWithoutBuilder : public ReportRun {
 protected:
  // Replaces the base SetUp instead of calling it, because the environment with the builder
  // switched off has to be given before the form is opened. The log is therefore reset here as
  // well.
  void SetUp() override {
    VoucherEnv env;
    env.clientComponents = "TabuloDataPath=\r\nSQLBuilderEnabled=0\r\n";
    Prepare(env);
    ResetLog();
  }
};

TEST_F(ReportRunWithoutBuilder, ExtensionControlsOfTheLayoutDoNotPrint) {
  TfrmFxmRun* f = OpenRun();
  ASSERT_FALSE(f->SQLBuilderEnabled);
  ASSERT_FALSE(f->ExtensionColumns);
  // All extension switches are on, so only the disabled builder can keep the steps from running;
  // if it did not, the extended statement would appear in the list below.
  Log().extensionControl = true;
  Log().extensionColumn = true;
  Log().extendedSQL = "SELECT TC004 FROM $$FXMTC";
  EXPECT_TRUE(f->RunReport(true));
  EXPECT_FALSE(Log().extensionControlEnabled);
  EXPECT_EQ(Log().statements, std::vector<AnsiString>{kC401});  // no extension steps
  EXPECT_FALSE(Log().joinWizardRan);
}

}  // namespace
