// Fetching the sign-off records of a run: the registration test of the
// voucher type (quoted safely), one request for all the run's vouchers,
// logged before it is sent, nothing asked for without the workflow, a
// registered type or a group of two keys, and an application server that
// cannot answer.
#include "platform/db/client_dataset.h"
#include "platform/report/bands.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/dispatch.h"
#include "voucher/vr_signoff_request.h"
#include "workflow/workflow_fixture.h"

namespace {

// An application server of an older version: it has no workflow members.
class TOlderServer : public IDispatchObject {
 public:
  explicit TOlderServer(Variant server) : server_(std::move(server)) {}
  Variant Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) override {
    if (rtl::SameText(member, "GetXNData") || rtl::SameText(member, "GetWebserviceXNData"))
      throw EOleException("Unknown name: " + member, "Tallyqs.Class1");
    return server_.AsDispatch()->Invoke(member, kind, args);
  }

 private:
  Variant server_;
};

class Registration : public WorkflowTest {
 protected:
  bool Registered(TfrmStdTestFmt* f, const AnsiString& voucherType) {
    f->VoucherType = voucherType;
    f->FetchSignOffData("FXMR19");
    return f->WorkflowRegistered;
  }
};

TEST_F(Registration, ARegisteredTypeAsksOnceForAllVouchersOfTheRunAndLogsTheRequest) {
  TfrmStdTestFmt* f = RunFetched("C402");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->WorkflowRegistered);
  AnsiString request = "<FormSet> " + SignOffFormElement({"C402", "20240410001"}) +
                       SignOffFormElement({"C402", "20240410002"}) + "</FormSet> ";
  EXPECT_EQ(LogFile("XNWebservice"), "[2024/04/20 09:30:00:000] mPara:" + request + "\r\n");
  ASSERT_TRUE(f->SignOffAnswer.IsArray());
  EXPECT_EQ(f->SignOffAnswer[0].AsInteger(), 2);
  EXPECT_TRUE(f->SignOffAnswerXml.empty());
  // The dataset stands on its first row again.
  EXPECT_EQ(f->ClientDataSet1->RecNo(), 1);
}

TEST_F(Registration, AnUnregisteredTypeFetchesNothingAndKeepsTheOptionFormsLines) {
  TfrmStdTestFmt* f = RunFetched("C401");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->WorkflowRegistered);
  EXPECT_TRUE(f->SignOffAnswer.IsEmpty());
  EXPECT_EQ(LogFile("XNWebservice"), "");
  TStringList lines;
  lines.Add(GB("核准："));
  f->SetSignOffLines(lines);
  f->QuickRep1->Prepare();
  EXPECT_EQ(PrintedSignOff(f, 1), std::vector<AnsiString>{GB("核准：")});
}

// The voucher type is a text in quotes: a quote in it neither breaks the
// query nor changes what it selects.
TEST_F(Registration, QuotesInTheVoucherTypeDoNotBreakTheRegistrationQuery) {
  TfrmStdTestFmt* f = RunFetched("C402");
  ASSERT_NE(f, nullptr);
  seed.Call("RunFreeSQL", {Variant("INSERT INTO $$GRVMQ (MQ001, MQ002) VALUES ('FXMR19', 'C4''2')")});
  struct Case {
    const char* type;
    bool registered;
  };
  const Case cases[] = {
      {"C4'2", true},  // a registered type with a quote
      {"C402", true}, {"x' OR '1'='1", false}, {"x' OR MQ002 <> '", false}, {"C402'--", false}, {"'", false},
      {"", false},  // no voucher type: nothing asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(Registered(f, c.type), c.registered);
  }
}

TEST_F(Registration, WithoutTheWorkflowNothingIsAsked) {
  TfrmStdTestFmt* f = Run<TfrmStdTestFmt>(VoucherStatement("C402", "20240410001"));
  ASSERT_NE(f, nullptr);
  f->SysParams->SetValue("Sys060", "N");
  f->VoucherType = "C402";
  f->WorkflowRegistered = true;
  f->FetchSignOffData("FXMR19");
  EXPECT_FALSE(f->WorkflowRegistered);
  EXPECT_TRUE(f->SignOffAnswer.IsEmpty());
  EXPECT_EQ(LogFile("XNWebservice"), "");
}

TEST_F(Registration, AGroupOfOneKeySendsNothingAndLeavesTheDatasetWhereItIs) {
  TfrmStdTestFmt* f = Run<TfrmStdTestFmt>(DisposalStatement("TC001='C402'"));
  ASSERT_NE(f, nullptr);
  f->VoucherType = "C402";
  f->ClientDataSet1->Next();
  f->QRGroup->SetExpression("ClientDataSet1.TC001");
  f->FetchSignOffData("FXMR19");
  EXPECT_TRUE(f->WorkflowRegistered);
  EXPECT_EQ(f->ClientDataSet1->RecNo(), 2);
  // Without an expression nothing is sent either; the dataset goes to its first row.
  f->QRGroup->SetExpression("");
  f->FetchSignOffData("FXMR19");
  EXPECT_EQ(f->ClientDataSet1->RecNo(), 1);
  EXPECT_TRUE(f->SignOffAnswer.IsEmpty());
  EXPECT_EQ(LogFile("XNWebservice"), "");
}

// The warning is shown once; the vouchers print without workflow lines: the
// sign-off lines of each voucher's first page are cleared.
TEST_F(Registration, AServerThatCannotAnswerWarnsOnceAndTheVouchersPrintWithoutWorkflowLines) {
  TfrmStdTestFmt* f = Run<TfrmStdTestFmt>(DisposalStatement("TC001='C402'"));
  ASSERT_NE(f, nullptr);
  opt->AppServer = Variant(DispatchPtr(std::make_shared<TOlderServer>(opt->AppServer)));
  Fetch(f, "C402");
  EXPECT_TRUE(f->WorkflowRegistered);
  // (The message dialog pads its text on a GB2312 system.)
  EXPECT_EQ(Dialogs(), std::vector<AnsiString>{GB("无法Create GetXNData取得Sanctra 的签核资料,可能後端未更新,"
                                                  "请更新Tallyqs.exe!!") +
                                               "      "});
  TStringList lines;
  lines.Add(GB("核准："));
  f->SetSignOffLines(lines);
  f->QuickRep1->Prepare();
  EXPECT_EQ(PrintedSignOff(f, 1), std::vector<AnsiString>{});
  EXPECT_EQ(PrintedSignOff(f, 2), std::vector<AnsiString>{});
  EXPECT_EQ(Dialogs().size(), 1u);
}

}  // namespace
