// The web service's answer ("Sys174" "Y"): the workflow product's own table
// registers the voucher types, and each voucher's Form element gives the
// column heads, its records and the final result. The answer is read with
// the XML document: its quotes and references stay texts, the voucher's keys
// stay literals of the expression, and an answer that does not read is
// logged and gives no lines.
#include "platform/db/client_dataset.h"
#include "platform/report/bands.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "workflow/workflow_fixture.h"

namespace {

AnsiString Heads() { return GB("关号  支号  签核人  职称  签核结果  签核日期  签核意见"); }

Variant Keys(const AnsiString& type, const AnsiString& number) { return Variant::ArrayOf({Variant(2), type, number}); }

class XmlAnswer : public WorkflowTest {
 protected:
  std::string CompanyOptions() const override { return "Sys174=Y\n"; }
};

TEST_F(XmlAnswer, EachVoucherGetsTheColumnHeadsItsRecordsAndTheFinalResult) {
  TfrmStdTestFmt* f = RunFetched("C402");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->WorkflowRegistered);
  EXPECT_TRUE(f->SignOffAnswer.IsEmpty());
  ASSERT_FALSE(f->SignOffAnswerXml.empty());
  f->ApplySignOff(f->QRGroup->Expression());  // the first voucher's first page
  ASSERT_EQ(f->SignOffLines->Count(), 3);
  EXPECT_EQ((*f->SignOffLines)[0], Heads());
  EXPECT_EQ((*f->SignOffLines)[1], GB("C402  20240410001  孙八  采购经理  同意  2024/04/11 10:20:00  同意报废\r\n"
                                      "C402  20240410001  张三  财务经理  核准  2024/04/12 15:05:00  准予报废\r\n"
                                      "签核最终结果:核准"));
  EXPECT_EQ((*f->SignOffLines)[2], "");
  f->QuickRep1->Prepare();
  EXPECT_EQ(PrintedSignOff(f, 1).front(), Heads());
}

TEST_F(XmlAnswer, TheWorkflowProductsOwnTableRegistersTheVoucherTypes) {
  seed.Call("RunFreeSQL", {Variant("DELETE FROM $$GRVMQ")});
  TfrmStdTestFmt* f = RunFetched("C402");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->WorkflowRegistered);
  seed.Call("RunFreeSQL", {Variant("DELETE FROM $$XNQMC")});
  Fetch(f, "C402");
  EXPECT_FALSE(f->WorkflowRegistered);
  EXPECT_TRUE(f->SignOffAnswerXml.empty());
}

// Also a voucher the answer has no Form for gets the lines.
TEST_F(XmlAnswer, AVoucherWithoutFormElementGetsTheHeadsAndTheFinalResultsHead) {
  TfrmStdTestFmt* f = RunOneVoucher();
  ASSERT_NE(f, nullptr);
  f->SignOffAnswerXml = "<FormSet><Form vlFormType='C402' vlSheetNo='001'>a||b</Form></FormSet>";
  Variant r = f->ParseSignOffData(Keys("C402", "002"));
  EXPECT_EQ(r, Variant::ArrayOf({Variant(1), Heads(), GB("签核最终结果:"), AnsiString()}));
  // Without an answer there are no lines.
  f->SignOffAnswerXml.clear();
  EXPECT_EQ(f->ParseSignOffData(Keys("C402", "001"))[0].AsInteger(), 0);
}

// The keys stay literals: a quote in a key matches its own voucher and
// cannot make the expression match another voucher's records.
TEST_F(XmlAnswer, TheVouchersKeysStayLiteralsOfTheExpression) {
  TfrmStdTestFmt* f = RunOneVoucher();
  ASSERT_NE(f, nullptr);
  f->SignOffAnswerXml =
      "<FormSet><Form vlFormType=\"C4'02\" vlSheetNo='1'>O&apos;Neil &amp; &lt;Co&gt;||ok</Form>"
      "<Form vlFormType='B' vlSheetNo='2'>other||no</Form></FormSet>";
  struct Case {
    const char* type;
    const char* number;
    const char* line2;
  };
  const Case cases[] = {
      {"C4'02", "1", "O'Neil & <Co>\r\n签核最终结果:ok"},
      {"B", "2", "other\r\n签核最终结果:no"},
      {"x' or '1'='1", "y' or '1'='1", "签核最终结果:"},
      {"B\" or \"1\"=\"1", "2", "签核最终结果:"},
      {"'\"", "2", "签核最终结果:"},  // both kinds of quote
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Variant r = f->ParseSignOffData(Keys(c.type, c.number));
    EXPECT_EQ(r[0].AsInteger(), 1);
    EXPECT_EQ(VarToStr(r[2]), GB(c.line2));
  }
  EXPECT_EQ(LogFile("XNWebservice"), "");
}

TEST_F(XmlAnswer, AnAnswerThatDoesNotReadIsLoggedAndGivesNoLines) {
  TfrmStdTestFmt* f = RunOneVoucher();
  ASSERT_NE(f, nullptr);
  const char* answers[] = {
      "<FormSet><Form vlFormType='C402' vlSheetNo='20240410001'>a||b</Form>",
      "not XML",
      "<FormSet/><FormSet/>",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    f->SignOffAnswerXml = answer;
    EXPECT_EQ(f->ParseSignOffData(Keys("C402", "20240410001")),
              Variant::ArrayOf({Variant(0), AnsiString(), AnsiString(), AnsiString()}));
  }
  std::vector<AnsiString> log = Log("XNWebservice");
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0], "c_XNWebserviceData:" + AnsiString(answers[0]));
  EXPECT_EQ(log[1].rfind("GetXNSignin Error:", 0), 0u) << log[1];
  EXPECT_GT(log[1].size(), std::string("GetXNSignin Error:").size());
  EXPECT_EQ(log[2], "c_XNWebserviceData:not XML");
  // A voucher page whose answer does not read prints no sign-off lines.
  f->ApplySignOff(f->QRGroup->Expression());
  EXPECT_EQ(f->SignOffLines->Count(), 0);
}

// The answer may declare entities: none is read from outside.
TEST_F(XmlAnswer, AnAnswerCannotMakeTheFormReadFiles) {
  TfrmStdTestFmt* f = RunOneVoucher();
  ASSERT_NE(f, nullptr);
  f->SignOffAnswerXml =
      "<!DOCTYPE FormSet [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
      "<FormSet><Form vlFormType='C402' vlSheetNo='20240410001'>&x;||done</Form></FormSet>";
  Variant r = f->ParseSignOffData(Keys("C402", "20240410001"));
  EXPECT_EQ(VarToStr(r[2]), "\r\n" + GB("签核最终结果:done"));  // the external entity stays unread
}

}  // namespace
