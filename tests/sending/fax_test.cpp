// Sending by fax: every recipient's pages become one job in the outbox of the
// fax server the menu caption names, at 200 dots per inch, under the send
// progress dialog; what was sent is counted and audited; a refused connection,
// a missing number and Cancel in the queue fail, and the send says so.
#include <filesystem>

#include "graphics/picture_decoders.h"
#include "platform/automation/ole_objects.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/stdctrls.h"
#include "platform/os/ini_file.h"
#include "sending/send_fixture.h"
#include "voucher/vr_send_out.h"

using namespace gtest_graphics;

namespace {

using FaxSend = SendTest;

// The text is built at the first call and then shared, so the returned reference stays valid for
// the rest of the tests.
const AnsiString& HqCaption() {
  static const AnsiString caption = GB("总部传真") + "(127.0.0.1)";
  return caption;
}

// The job.ini of a job folder: "key=value" of its [Fax] section.
std::string JobValue(const std::string& job, const char* key) {
  TIniFile ini(job + "/job.ini");
  // The question mark as default tells a missing key from one with an empty value.
  return ini.ReadString("Fax", key, "?");
}

// Cancel is pressed in the send dialog once the queue of the second recipient has begun.
class TCancelInSecondQueue : public TScriptedDriver {
 public:
  // The form is not owned and must outlive the driver.
  explicit TCancelInSecondQueue(TfrmVRBaseFmt* form) : form_(form) {}
  // Looks at the dialog's counters at every idle call and presses Cancel once, when they stand at
  // recipient 2 of 2 and page 1 of 2. The picture dialog must be closed by then, so that the
  // cancel falls into the queue and not into the conversion. In other states the scripted driver
  // does its usual work.
  bool Idle() override {
    auto* d = dynamic_cast<TfrmVRSendOut*>(form_->SendOutDialog);
    if (d && !pressed_ && !form_->ConvPicDialog && d->txtReceiveCnt->Caption() == "2/2" &&
        d->txtPageCnt->Caption() == "1/2") {
      // Set before the click, so that an idle call during or after it cannot press the button a
      // second time.
      pressed_ = true;
      d->btnCancel->Click();
      return true;
    }
    return TScriptedDriver::Idle();
  }

 private:
  TfrmVRBaseFmt* form_;
  bool pressed_ = false;
};

TEST_F(FaxSend, EachRecipientsPagesBecomeAJobInTheServersOutbox) {
  TfrmFxmSendFmt* form = SendForm(smFax);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->GeneratePages());
  // In a fax run the mail part is empty and the number stands between the bars. The page numbers
  // go on from K001's four pages.
  EXPECT_EQ((*form->RecipientPageList)[1],
            "K002=|021-5555-0202|5,$$FXMTC;TC033;TC001='C401' and TC002='20240305001';"
            "6,$$FXMTC;TC033;TC001='C401' and TC002='20240320001';");
  std::vector<std::string> seen;
  AnsiString caption, receiverLabel, pageLabel, cancel;
  bool disabled = false;
  // The dialog is looked at whenever it shows, not just the first time; the variables are caught
  // by reference and hold the last state, while seen collects one entry per look.
  driver.When("frmVRSendOut").EveryTime().Do("look", [&](TCustomForm* f) {
    auto* d = dynamic_cast<TfrmVRSendOut*>(f);
    caption = d->Caption();
    receiverLabel = d->Label2->Caption();
    pageLabel = d->Label1->Caption();
    cancel = d->btnCancel->Caption();
    disabled = !form->Enabled() && form->SendOutDialog == d && d->FormStyle() == fsStayOnTop;
    seen.push_back(std::to_string(d->ProgressBar1->Min()) + ".." + std::to_string(d->ProgressBar1->Max()));
  });
  ASSERT_TRUE(form->SendPages(2, pkJPG, HqCaption()));

  EXPECT_EQ(caption, GB("传送"));
  EXPECT_EQ(receiverLabel, GB("接收者:"));
  EXPECT_EQ(pageLabel, GB("转换页数:"));
  EXPECT_EQ(cancel, GB("取消"));
  EXPECT_TRUE(disabled);
  ASSERT_FALSE(seen.empty());
  // The bar covers the pages of all recipients together: four for K001 and two for K002 make 6.
  EXPECT_EQ(seen[0], "1..6");

  std::vector<std::string> jobs = Jobs(hqOutbox);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_TRUE(Jobs(branchOutbox).empty());
  const std::string first = hqOutbox + "/" + jobs[0], second = hqOutbox + "/" + jobs[1];
  EXPECT_EQ(JobValue(first, "Number"), "+86 21 5555 0101");
  EXPECT_EQ(JobValue(first, "Receiver"), "K001");
  EXPECT_EQ(JobValue(first, "Sender"), "796");
  // The caption gave an address, yet the job carries the server's name from the data file.
  EXPECT_EQ(JobValue(first, "Server"), "总部传真");
  EXPECT_EQ(JobValue(first, "Pages"), "4");
  EXPECT_EQ(JobValue(second, "Receiver"), "K002");
  EXPECT_EQ(JobValue(second, "Pages"), "2");
  // Half pages at 200 dots per inch.
  for (const char* page : {"page001.jpg", "page004.jpg"}) {
    Decoded jpeg = DecodeJpeg(first + "/" + page);
    // The e-mail picture of the same half page is 816 by 528 at 96 dots, which is 8.5 by 5.5
    // inches; times 200 that makes 1700 by 1100.
    EXPECT_EQ(std::make_pair(jpeg.width, jpeg.height), std::make_pair(1700, 1100)) << page;
  }
  // Two pages and job.ini.
  EXPECT_EQ(FilesIn(second), 3);

  EXPECT_EQ(Outcomes(AuditRows()),
            (std::vector<std::string>{"K001|Send Fax Complete !|Y", "K002|Send Fax Complete !|Y"}));
  for (const char* n : {"20240301001", "20240301002", "20240305001", "20240320001"}) {
    EXPECT_EQ(SendCount("C401", n), 1) << n;
  }
  // The higher resolution holds for the fax alone; left in place, it would enlarge pictures made
  // later with this form.
  EXPECT_EQ(form->PictureDPI, 96);
  EXPECT_EQ(form->SendOutDialog, nullptr);
  EXPECT_EQ(form->SendTempFolder, nullptr);
  EXPECT_TRUE(form->Enabled());
}

TEST_F(FaxSend, TheCaptionNamesTheServer) {
  struct Case {
    AnsiString caption;
    bool toBranch;
  };
  // A local address, with or without blanks, and an empty caption both give an empty server name,
  // which connects to the first server, here the one with the HQ outbox.
  for (const Case& c : {Case{GB("分部传真") + "(127.0.0.2)", true}, Case{GB("总部传真") + "( 127.0.0.1 )", false},
                        Case{"", false}}) {
    SCOPED_TRACE(c.caption);
    TfrmFxmSendFmt* form = SendForm(smFax);
    ASSERT_NE(form, nullptr);
    // The outboxes fill up over the rounds, so the test compares with the number of jobs before
    // the send.
    const size_t hq = Jobs(hqOutbox).size(), branch = Jobs(branchOutbox).size();
    EXPECT_TRUE(form->SendPages(2, pkJPG, c.caption));
    // Two recipients make two jobs, and both go to the same server.
    EXPECT_EQ(Jobs(branchOutbox).size(), branch + (c.toBranch ? 2 : 0));
    EXPECT_EQ(Jobs(hqOutbox).size(), hq + (c.toBranch ? 0 : 2));
  }
}

TEST_F(FaxSend, ARefusedConnectionSendsNothingAndIsNoSuccess) {
  TfrmFxmSendFmt* form = SendForm(smFax);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->SendPages(2, pkJPG, "Elsewhere(127.0.0.9)"));
  // A refused connection is a plain false, not an exception, so the loop goes on and both
  // recipients get a row.
  EXPECT_EQ(Outcomes(AuditRows()), (std::vector<std::string>{"K001|Send Fax error!|N", "K002|Send Fax error!|N"}));
  EXPECT_TRUE(Jobs(hqOutbox).empty());
  EXPECT_EQ(SendCount("C401", "20240301001"), 0);
  EXPECT_EQ(form->PictureDPI, 96);
}

TEST_F(FaxSend, ARecipientWithoutNumberFailsAloneAndABadNumberEndsTheSend) {
  // Both vouchers of K001 lose their number, so none is left to take for this recipient.
  SetVoucher("20240301001", "UDF03", "");
  SetVoucher("20240301002", "UDF03", "");
  TfrmFxmSendFmt* form = SendForm(smFax);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->SendPages(2, pkJPG, HqCaption()));
  EXPECT_EQ(Outcomes(AuditRows()),
            (std::vector<std::string>{"K001|Not assign fax number!|N", "K002|Send Fax Complete !|Y"}));
  EXPECT_EQ(Jobs(hqOutbox).size(), 1u);
  EXPECT_EQ(SendCount("C401", "20240301001"), 0);
  EXPECT_EQ(SendCount("C401", "20240305001"), 1);

  // A number the fax server does not take is an exception while sending.
  seed.Call("RunFreeSQL", {Variant("DELETE FROM $$GRVTA")});
  // The first voucher alone gets a text again, and that text becomes K001's number.
  SetVoucher("20240301001", "UDF03", "call me");
  TfrmFxmSendFmt* again = SendForm(smFax);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->SendPages(2, pkJPG, HqCaption()));
  // K002 has a good number but gets no row, because the exception ended the loop at K001.
  EXPECT_EQ(Outcomes(AuditRows()), std::vector<std::string>{"K001|Send Fax error!|N"});
  // The one job is K002's from the first send; the second send added none.
  EXPECT_EQ(Jobs(hqOutbox).size(), 1u);
  EXPECT_EQ(again->PictureDPI, 96);
}

TEST_F(FaxSend, CancelInTheSecondRecipientsQueueSendsTheFirstOnly) {
  // The second recipient's two pages are queued one by one; Cancel comes after the first.
  TfrmFxmSendFmt* form = SendForm(smFax);
  ASSERT_NE(form, nullptr);
  TCancelInSecondQueue canceller(form);
  // The canceller takes the place of the fixture's driver for this one send, since it has to watch
  // the counters while the queue runs.
  Application->SetDriver(&canceller);
  bool sent = form->SendPages(2, pkJPG, HqCaption());
  // The canceller is a local object, so the driver is put back before any check can leave the
  // test; that is why the result was kept in sent.
  Application->SetDriver(&driver);
  EXPECT_FALSE(sent);
  EXPECT_TRUE(form->CancelRequested);
  // A cancel in the queue writes no row for the recipient it stops, unlike a cancel during the
  // pictures of an e-mail, which leaves a failure row.
  EXPECT_EQ(Outcomes(AuditRows()), std::vector<std::string>{"K001|Send Fax Complete !|Y"});
  std::vector<std::string> jobs = Jobs(hqOutbox);
  // The page already queued for K002 leaves no job behind, as a job is written when it is sent as
  // a whole.
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(JobValue(hqOutbox + "/" + jobs[0], "Receiver"), "K001");
  EXPECT_EQ(SendCount("C401", "20240301001"), 1);
  EXPECT_EQ(SendCount("C401", "20240305001"), 0);
  EXPECT_EQ(form->SendTempFolder, nullptr);
  EXPECT_EQ(form->PictureDPI, 96);
}

TEST_F(FaxSend, WithoutTheFaxObjectTheFirstRecipientGetsTheErrorRow) {
  // The null object makes the creation of the fax object fail, as on a machine without it.
  RegisterOleFactory("KVRFAX.APP", [] { return DispatchPtr(); });
  TfrmFxmSendFmt* form = SendForm(smFax);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->SendPages(2, pkJPG, HqCaption()));
  // Removed before the checks, so the tests that follow get the real fax object.
  UnregisterOleFactory("KVRFAX.APP");
  // The row carries the key of the first recipient, where the missing mail client is audited under
  // Email; K002 gets none because the send has ended.
  EXPECT_EQ(Outcomes(AuditRows()), std::vector<std::string>{"K001|Send Fax error!|N"});
  EXPECT_EQ(form->PictureDPI, 96);
  EXPECT_TRUE(form->Enabled());
}

}  // namespace
