// The disposal voucher with the workflow: the voucher type C402 of QVTest61
// has the sign-off id SANCTR, so the voucher-type layer has the disposal
// format form fetch the sign-off records after the data are found, and the
// voucher prints them as its sign-off lines.
#include "disposal/fxmr19_fmt.h"
#include "disposal/fxmr19_opt.h"
#include "platform/forms/stdctrls.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "workflow/workflow_fixture.h"

namespace {

class DisposalWorkflow : public WorkflowTest {
 protected:
  TClass OptionFormClass() const override { return TfrmFxmr19::StaticClass(); }

  TfrmFxmr19Fmt* RunVoucher(const char* type, const char* number) {
    auto* disposal = dynamic_cast<TfrmFxmr19*>(opt);
    EXPECT_NE(disposal, nullptr);
    if (!disposal) return nullptr;
    Variant row;
    disposal->LoadTypeSettings(type, true, row);
    return Run<TfrmFxmr19Fmt>(VoucherStatement(type, number));
  }
};

TEST_F(DisposalWorkflow, TheWorkflowSignOffIdPrintsTheRecordsAsTheSignOffLines) {
  TfrmFxmr19Fmt* f = RunVoucher("C402", "20240410001");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dynamic_cast<TfrmFxmr19*>(opt)->edtSignInID->Text(), "SANCTR");
  EXPECT_TRUE(f->WorkflowSignOff);
  EXPECT_TRUE(f->WorkflowRegistered);
  // Before the pages: the sign-off id's own block.
  EXPECT_EQ(f->lblSignIn1->Caption(), GB("核准："));
  f->QuickRep1->Prepare();
  AnsiString titles = GB("职      称:") + Field(GB("财务经理")) + Field(GB("采购经理"));
  EXPECT_EQ(f->lblSignIn1->Caption(), titles);
  EXPECT_EQ(f->lblSignIn3->Caption(), GB("签核  时间:") + Field("12-04-2024") + Field("11-04-2024"));
  EXPECT_EQ(Find(VoucherPage(f, 1), titles).size(), 1u);
}

TEST_F(DisposalWorkflow, AnotherSignOffIdKeepsItsBlock) {
  TfrmFxmr19Fmt* f = RunVoucher("C401", "20240401001");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->WorkflowSignOff);
  f->QuickRep1->Prepare();
  EXPECT_EQ(f->lblSignIn1->Caption(), GB("核准："));
  EXPECT_EQ(LogFile("XNWebservice"), "");
}

}  // namespace
