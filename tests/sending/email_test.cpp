// Sending by e-mail: every recipient gets one mail over real SMTP with its own
// voucher pages as picture attachments and the typed subject; what was sent is
// counted and audited, a failing recipient gets its failure row and no count,
// Cancel and failures make the send report failure, and no attachment file
// outlives the send.
#include <sys/stat.h>

#include <filesystem>

#include "graphics/picture_decoders.h"
#include "platform/automation/ole_objects.h"
#include "platform/forms/buttons.h"
#include "platform/forms/stdctrls.h"
#include "platform/os/temp_folders.h"
#include "platform/rtl/codepage.h"
#include "sending/send_fixture.h"
#include "voucher/vr_email_subject.h"

using namespace gtest_graphics;

namespace {

using EmailSend = SendTest;

// These bytes are UTF-8. The tests convert them to GB2312 before typing them into the dialog, and
// compare the decoded mail header with the UTF-8 form again.
const char* kSubjectUtf8 = "三月处置凭证 K001/K002";

// The attachments of a mail: "name WxH" each, decoded as GIF pictures.
std::vector<std::string> GifAttachments(const MimeMail& mail, const std::string& folder) {
  // The entries keep the order of the attachments in the mail, so a comparison with a list also
  // checks the page order.
  std::vector<std::string> out;
  for (const MimePart* a : mail.Attachments()) {
    std::string name = a->Parameter("Content-Disposition", "filename");
    std::string path = folder + "/" + name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before DecodeGif opens it by its path.
    std::ofstream(path, std::ios::binary) << a->body;
    DecodedGif gif = DecodeGif(path);
    // The first nine characters are exactly image/gif; parameters that follow the type in the
    // header are cut off.
    out.push_back(name + " " + a->Header("Content-Type").substr(0, 9) + " " + std::to_string(gif.width) + "x" +
                  std::to_string(gif.height));
  }
  return out;
}

// The subject dialog is confirmed with Text typed in; what the dialog showed
// and where the send's files lie are noted.
struct SubjectAnswer {
  // Copies of the texts, since the dialog no longer exists when the tests compare them.
  AnsiString suggested, caption, label, button;
  bool onTop = false;
  // Stays empty when the form had no send folder while the dialog was shown.
  std::string folder;
  // Stays 0 when the folder is missing or stat fails, so a comparison with 0700 then fails as
  // well.
  unsigned mode = 0;
};

// This just registers the answer; it runs when the dialog appears inside SendPages. The steps go
// in order: look before the suggested subject is overwritten, then type, then confirm. The lambda
// holds seen by reference, so seen must live until the send has ended.
void AnswerSubject(TScriptedDriver& driver, TfrmVRBaseFmt* form, SubjectAnswer& seen, const AnsiString& Text) {
  driver.When("frmEmailSubject")
      .Do("look",
          [&seen, form](TCustomForm* f) {
            auto* d = dynamic_cast<TfrmEmailSubject*>(f);
            seen.suggested = d->edtSubject->Text();
            seen.caption = d->Caption();
            seen.label = d->lblSubject->Caption();
            seen.button = d->BitBtn1->Caption();
            seen.onTop = d->FormStyle() == fsStayOnTop && form->SubjectDialog == d;
            // The path and permissions have to be read here, because the folder is removed before
            // SendPages returns.
            if (form->SendTempFolder) {
              seen.folder = form->SendTempFolder->Path();
              struct stat st {};
              if (::stat(seen.folder.c_str(), &st) == 0) seen.mode = st.st_mode & 0777;
            }
          })
      .SetText("edtSubject", Text)
      .Click("BitBtn1");
}

TEST_F(EmailSend, EachRecipientGetsItsOwnPagesWithTheTypedSubject) {
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  // The preview generated the pages (no counts then); its e-mail button sends them.
  ASSERT_TRUE(form->GeneratePages());
  // The four vouchers belong to two recipients, so the list has two lines.
  ASSERT_EQ(form->RecipientPageList->Count(), 2);
  // K001 has pages 1 to 4. Pages 1 and 4 carry the conditions of its two vouchers, while pages 2
  // and 3 have an empty condition. The part between the bars, the fax number, is empty because the
  // run is for e-mail.
  EXPECT_EQ((*form->RecipientPageList)[0],
            "K001=k001@example.test||1,$$FXMTC;TC033;TC001='C401' and TC002='20240301001';2,$$FXMTC;TC033;;"
            "3,$$FXMTC;TC033;;4,$$FXMTC;TC033;TC001='C401' and TC002='20240301002';");
  SubjectAnswer seen;
  // The form works with GB2312 text, so the typed subject is converted as well; the mail must
  // bring it back as UTF-8.
  AnswerSubject(driver, form, seen, rtl::FromUtf8(kSubjectUtf8, rtl::CP_GB2312));
  ASSERT_TRUE(form->SendPages(1, pkGIF, ""));

  EXPECT_EQ(seen.suggested, "Velmora-ERP " + opt->ProgramTitle);
  EXPECT_EQ(seen.caption, GB("E-Mail 主题"));
  EXPECT_EQ(seen.label, GB("E-Mail主题"));
  EXPECT_EQ(seen.button, GB("确定"));
  EXPECT_TRUE(seen.onTop);
  EXPECT_EQ(seen.mode, 0700u);  // the attachments' folder is the user's alone

  std::vector<MimeMail> mails = Mails();
  ASSERT_EQ(mails.size(), 2u);
  std::vector<mail::TReceivedMail> envelopes = receiver.Mails();
  // Sender and recipients are checked in the SMTP envelope, which decides the delivery, and apart
  // from the To header below.
  EXPECT_EQ(envelopes[0].from, "vouchers@example.test");
  EXPECT_EQ(envelopes[0].recipients, std::vector<std::string>{"k001@example.test"});
  EXPECT_EQ(envelopes[1].recipients, std::vector<std::string>{"k002@example.test"});
  for (const MimeMail& m : mails) {
    EXPECT_EQ(DecodeHeaderWords(m.Header("Subject")), kSubjectUtf8);
    // The decoded text alone would not show how the subject travelled; this checks that it went as
    // a Base64 encoded word in UTF-8.
    EXPECT_NE(m.Header("Subject").find("=?UTF-8?B?"), std::string::npos);
  }
  EXPECT_EQ(mails[0].Header("To"), "k001@example.test");
  // Half pages at 96 dots per inch, the top margin kept.
  EXPECT_EQ(GifAttachments(mails[0], out.Path()),
            (std::vector<std::string>{"FXMR19_20240315_090507_1.gif image/gif 816x528",
                                      "FXMR19_20240315_090507_2.gif image/gif 816x528",
                                      "FXMR19_20240315_090507_3.gif image/gif 816x528",
                                      "FXMR19_20240315_090507_4.gif image/gif 816x528"}));
  // The numbers in the file names run through the whole send: K001 used 1 to 4, so K002 starts at
  // 5.
  EXPECT_EQ(GifAttachments(mails[1], out.Path()),
            (std::vector<std::string>{"FXMR19_20240315_090507_5.gif image/gif 816x528",
                                      "FXMR19_20240315_090507_6.gif image/gif 816x528"}));

  // Each voucher sent counts once; the generation in preview counted no print.
  for (const char* n : {"20240301001", "20240301002", "20240305001", "20240320001"}) {
    // K001 owns the first two vouchers and K002 the last two. A voucher counts once however many
    // pages it fills.
    EXPECT_EQ(SendCount("C401", n), 1) << n;
  }
  EXPECT_EQ(PrintCount("C401", "20240301001"), 0);

  std::vector<AuditRow> rows = AuditRows();
  ASSERT_EQ(rows.size(), 2u);
  // The rows stand in the order in which the recipients were handled.
  EXPECT_EQ(Outcomes(rows), (std::vector<std::string>{"K001|Send e-Mail Complete !|Y", "K002|Send e-Mail Complete !|Y"}));
  const AuditRow& r = rows[0];
  EXPECT_EQ(r.company, "QVTest60");
  EXPECT_EQ(r.creator, "796");
  EXPECT_EQ(r.group, std::string(opt->UserGroup));
  EXPECT_EQ(r.createDate, "20240315");
  EXPECT_EQ(r.flag, "1");
  EXPECT_EQ(r.program, "FXMR19");
  // Date and time of the row agree with the 20240315_090507 in the attachment names.
  EXPECT_EQ(r.time, "09:05:07");
  EXPECT_EQ(r.date, "20240315");

  // Nothing of the attachments is left.
  ASSERT_FALSE(seen.folder.empty());
  // The path was checked for text first, because an empty path does not exist either and would
  // pass here without proof.
  EXPECT_FALSE(std::filesystem::exists(seen.folder));
  EXPECT_EQ(form->SendTempFolder, nullptr);
  EXPECT_EQ(form->SubjectDialog, nullptr);
  // The dialog is gone from the form's components too, not just from the pointer.
  EXPECT_EQ(form->FindComponent("frmEmailSubject"), nullptr);
  EXPECT_EQ(form->OutputMode, omSend);
}

TEST_F(EmailSend, SendingGeneratesThePagesWhenThereAreNoneAndCountsThePrintsToo) {
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  SubjectAnswer seen;
  AnswerSubject(driver, form, seen, "March");
  // GeneratePages was not called before, so SendPages has to make the pages itself.
  ASSERT_TRUE(form->SendPages(1, pkGIF, ""));
  EXPECT_EQ(Mails().size(), 2u);
  // The generation ran in send mode, which counts prints as well as sends.
  EXPECT_EQ(PrintCount("C401", "20240301001"), 1);
  EXPECT_EQ(SendCount("C401", "20240301001"), 1);
}

TEST_F(EmailSend, ClosingTheSubjectDialogSendsWithAnEmptySubject) {
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  // Nobody answers the dialog: it closes with Cancel.
  ASSERT_TRUE(form->SendPages(1, pkGIF, ""));
  std::vector<MimeMail> mails = Mails();
  // A cancelled subject dialog does not cancel the send; both recipients still get their mail.
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].Header("Subject"), "");
}

TEST_F(EmailSend, ARecipientWithoutAddressFailsAloneAndLaterOnesAreStillSentAndAudited) {
  // The two vouchers of K002 are split: 20240305001 stays with K002 but has no address, and
  // 20240320001 moves to a new recipient K003 with an address of its own. K001 keeps its two,
  // which puts the failing recipient in the middle.
  SetVoucher("20240305001", "UDF02", "");
  SetVoucher("20240305001", "TC017", "K002");
  SetVoucher("20240320001", "TC017", "K003");
  SetVoucher("20240320001", "UDF02", "k003@example.test");
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  SubjectAnswer seen;
  AnswerSubject(driver, form, seen, "March");
  EXPECT_FALSE(form->SendPages(1, pkGIF, ""));  // not every recipient was sent
  EXPECT_TRUE(form->SendFailed);
  EXPECT_EQ(Outcomes(AuditRows()), (std::vector<std::string>{"K001|Send e-Mail Complete !|Y",
                                                            "K002|Not assign e-Mail address!|N",
                                                            "K003|Send e-Mail Complete !|Y"}));
  std::vector<mail::TReceivedMail> envelopes = receiver.Mails();
  // K002 never reached the server, so K003 is the second envelope.
  ASSERT_EQ(envelopes.size(), 2u);
  EXPECT_EQ(envelopes[1].recipients, std::vector<std::string>{"k003@example.test"});
  EXPECT_EQ(SendCount("C401", "20240301001"), 1);
  // The count follows the outcome of the voucher's recipient, so the failed one stays at zero
  // between two that are counted.
  EXPECT_EQ(SendCount("C401", "20240305001"), 0);
  EXPECT_EQ(SendCount("C401", "20240320001"), 1);
  EXPECT_FALSE(std::filesystem::exists(seen.folder));
}

TEST_F(EmailSend, ARecipientTheMailServerRefusesGetsTheErrorRowAndNoCount) {
  // The address is well formed; it is the receiving server that turns it down.
  receiver.Refuse("k002@example.test");
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  SubjectAnswer seen;
  AnswerSubject(driver, form, seen, "March");
  EXPECT_FALSE(form->SendPages(1, pkGIF, ""));
  EXPECT_EQ(Outcomes(AuditRows()),
            (std::vector<std::string>{"K001|Send e-Mail Complete !|Y", "K002|Send e-Mail error!|N"}));
  // The mail to K001 had gone out before the refusal and stays delivered.
  EXPECT_EQ(receiver.Mails().size(), 1u);
  EXPECT_EQ(SendCount("C401", "20240301001"), 1);
  EXPECT_EQ(SendCount("C401", "20240301002"), 1);
  EXPECT_EQ(SendCount("C401", "20240305001"), 0);
  EXPECT_EQ(SendCount("C401", "20240320001"), 0);
  // The refused recipient's pictures went with the failure.
  EXPECT_FALSE(std::filesystem::exists(seen.folder));
}

TEST_F(EmailSend, AnAddressThatWouldBreakTheMailHeaderOrTheConversationIsRefused) {
  // The cases are a line break that would add a header, a closed bracket with a line break that
  // would add a command, a second address in brackets on the same line, a display name in front of
  // the address, and a text without an at sign.
  for (const char* bad : {"k002@example.test\r\nBcc: all@example.test", "k002@example.test>\r\nRCPT TO:<all@example.test",
                          "k002@example.test> <all@example.test", "Boss <all@example.test>", "k002"}) {
    SCOPED_TRACE(bad);
    // Both vouchers of K002 get the bad text, so no good address is left for this recipient.
    for (const char* n : {"20240305001", "20240320001"}) SetVoucher(n, "UDF02", bad);
    // The audit rows of the round before are deleted, since the check below expects exactly two.
    seed.Call("RunFreeSQL", {Variant("DELETE FROM $$GRVTA")});
    // The receiver keeps its mails over the rounds, so the test compares with the number before:
    // in the second round it goes from 1 to 2.
    const size_t before = receiver.Mails().size();
    TfrmFxmSendFmt* form = SendForm(smEmail);
    // The round is marked as failed and skipped; an ASSERT would end the test and leave the other
    // addresses untried.
    if (!form) {
      ADD_FAILURE() << "no run";
      continue;
    }
    SubjectAnswer seen;
    // An answer serves one dialog, and seen lives for one round, so it is registered anew each
    // time.
    AnswerSubject(driver, form, seen, "March");
    EXPECT_FALSE(form->SendPages(1, pkGIF, ""));
    EXPECT_EQ(Outcomes(AuditRows()),
              (std::vector<std::string>{"K001|Send e-Mail Complete !|Y", "K002|Send e-Mail error!|N"}));
    std::vector<mail::TReceivedMail> envelopes = receiver.Mails();
    // Exactly one mail more: K001's went out, and the text for K002 led to no delivery at all, not
    // even to the other address inside it.
    ASSERT_EQ(envelopes.size(), before + 1);
    EXPECT_EQ(envelopes.back().recipients, std::vector<std::string>{"k001@example.test"});
  }
}

TEST_F(EmailSend, CancelDuringTheSecondRecipientsPicturesEndsTheSendAsAFailure) {
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  SubjectAnswer seen;
  AnswerSubject(driver, form, seen, "March");
  // The first recipient's pictures go through; Cancel is pressed while the
  // second recipient's first page is written.
  driver.When("frmVRConvPic").Do("first recipient", [](TCustomForm*) {});
  // Answers for the same dialog are used up in the order of registration, so this one meets the
  // second recipient's dialog.
  driver.When("frmVRConvPic").Click("btnCancel");
  EXPECT_FALSE(form->SendPages(1, pkGIF, ""));
  EXPECT_TRUE(form->CancelRequested);
  // A cancel while pictures are written is audited as a failed attachment file, and K001's row
  // from before stays.
  EXPECT_EQ(Outcomes(AuditRows()),
            (std::vector<std::string>{"K001|Send e-Mail Complete !|Y", "K002|Generate attach file error!|N"}));
  EXPECT_EQ(receiver.Mails().size(), 1u);
  EXPECT_EQ(SendCount("C401", "20240301001"), 1);
  EXPECT_EQ(SendCount("C401", "20240305001"), 0);
  EXPECT_FALSE(std::filesystem::exists(seen.folder));
  // After a cancel the dialog pointer is null again and the form can be used, as after a full
  // send.
  EXPECT_EQ(form->ConvPicDialog, nullptr);
  EXPECT_TRUE(form->Enabled());
}

TEST_F(EmailSend, WithoutTheMailClientOneRowTellsAndNothingIsSent) {
  // The factory hands out a null object, so creating the mail client fails as if it were not
  // installed.
  RegisterOleFactory("Outlook.Application", [] { return DispatchPtr(); });
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->SendPages(1, pkGIF, ""));
  // Taken back before the checks, so that later tests do not meet the null factory.
  UnregisterOleFactory("Outlook.Application");
  // The failure comes before any recipient is handled, so the key is the word Email and not K001.
  EXPECT_EQ(Outcomes(AuditRows()), std::vector<std::string>{"Email|Create Outlook error!|N"});
  EXPECT_TRUE(receiver.Mails().empty());
  EXPECT_EQ(SendCount("C401", "20240301001"), 0);
}

TEST_F(EmailSend, AMailServerThatCannotBeReachedFailsTheFirstRecipient) {
  // The port was set up for this receiver, so the send still tries to connect to it.
  receiver.Stop();  // nothing listens on the port any more
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  SubjectAnswer seen;
  AnswerSubject(driver, form, seen, "March");
  // Unlike a missing address, which lets later recipients go on, this ends the loop: K002 gets no
  // row at all.
  EXPECT_FALSE(form->SendPages(1, pkGIF, ""));
  // An exception while sending ends the send: the recipient's row says so.
  EXPECT_EQ(Outcomes(AuditRows()), std::vector<std::string>{"K001|Send e-Mail error!|N"});
  EXPECT_EQ(SendCount("C401", "20240301001"), 0);
  EXPECT_FALSE(std::filesystem::exists(seen.folder));
}

TEST_F(EmailSend, NothingToSendIsNoSuccess) {
  opt->SendKeyField = "TC017";
  TfrmFxmSendFmt* printing = SendForm(smPrint);  // no recipient is registered when printing
  ASSERT_NE(printing, nullptr);
  // The type is valid here; the send fails because the list of recipients is empty.
  EXPECT_FALSE(printing->SendPages(1, pkGIF, ""));
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  // Type 1 is e-mail and type 2 is fax; 3 is neither and is refused before anything is sent or
  // audited.
  EXPECT_FALSE(form->SendPages(3, pkGIF, ""));  // no such send type
  EXPECT_TRUE(AuditRows().empty());
  EXPECT_TRUE(receiver.Mails().empty());
}

}  // namespace
