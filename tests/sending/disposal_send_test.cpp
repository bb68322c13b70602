// The disposal voucher's own format form sends what its band hooks register:
// with a typed address every sheet of the run goes to that one recipient.
#include "disposal/fxmr19_fmt.h"
#include "platform/forms/stdctrls.h"
#include "sending/send_fixture.h"
#include "stdlayout/layout_fixture.h"

namespace {

// Runs the disposal form with a typed address in place of address fields, and keeps the form so
// that it is freed even when a test stops at a failed assertion.
class DisposalSend : public SendTest {
 protected:
  // With both field names empty, the typed text is the sole source of the recipient. The result of
  // the creation is checked with EXPECT because ASSERT cannot be used in a function that returns a
  // value, so callers must test the pointer for null.
  TfrmVRBaseFmt* TypedRun(TVRSendMode mode, const char* address) {
    opt->SetFormatClass(TfrmFxmr19Fmt::StaticClass());
    opt->SendKeyField = "";
    opt->SendAddressField = "";
    opt->SendMode = mode;
    opt->edtFaxEmailData->SetText(address);
    TfrmVRBaseFmt* f = nullptr;
    EXPECT_EQ(opt->CreateFormatForm(Variant(DisposalStatement("TC001='C401' and TC002='20240301001'")), f), 1);
    run_ = f;
    return f;
  }
  void TearDown() override {
    // The form goes first, while the fixture it was created with still stands.
    if (run_) run_->Free();
    SendTest::TearDown();
  }

 private:
  // Stays null when no form was made, and TearDown then frees nothing.
  TfrmVRBaseFmt* run_ = nullptr;
};

TEST_F(DisposalSend, ATypedAddressGetsEverySheetOfTheRun) {
  TfrmVRBaseFmt* f = TypedRun(smEmail, "boss@example.test");
  ASSERT_NE(f, nullptr);
  // The dialog is confirmed with the subject it suggests.
  driver.When("frmEmailSubject").Click("BitBtn1");
  ASSERT_TRUE(f->SendPages(1, pkGIF, ""));
  std::vector<MimeMail> mails = Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].Header("To"), "boss@example.test");
  // One attachment for each voucher page the layout made.
  ASSERT_GE(f->PageCount, 1);
  // The check for at least one page comes first, since the lines below index the first attachment.
  ASSERT_EQ(mails[0].Attachments().size(), static_cast<size_t>(f->PageCount));
  EXPECT_EQ(mails[0].Attachments()[0]->Parameter("Content-Disposition", "filename"), "FXMR19_20240315_090507_1.gif");
  EXPECT_EQ(mails[0].Attachments()[0]->body.substr(0, 6), "GIF89a");
  // The typed address itself serves as the key of the audit row.
  EXPECT_EQ(Outcomes(AuditRows()), std::vector<std::string>{"boss@example.test|Send e-Mail Complete !|Y"});
  EXPECT_EQ(SendCount("C401", "20240301001"), 1);
}

TEST_F(DisposalSend, ATypedFaxNumberGetsOneJob) {
  TfrmVRBaseFmt* f = TypedRun(smFax, "021 5555 0303");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->SendPages(2, pkJPG, GB("总部传真") + "(127.0.0.1)"));
  std::vector<std::string> jobs = Jobs(hqOutbox);
  ASSERT_EQ(jobs.size(), 1u);
  // A run of three pages, for example, leaves four files in the job folder.
  EXPECT_EQ(FilesIn(hqOutbox + "/" + jobs[0]), f->PageCount + 1);  // the pages and the job
  // The number is audited as typed, blanks included.
  EXPECT_EQ(Outcomes(AuditRows()), std::vector<std::string>{"021 5555 0303|Send Fax Complete !|Y"});
  EXPECT_EQ(SendCount("C401", "20240301001"), 1);
}

}  // namespace
