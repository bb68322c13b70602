// The mail stand-in on its own: the MIME pieces it writes, the object model
// a sender uses, the SMTP conversation with the test mail server, and every
// input that could change what leaves refused.
#include <gtest/gtest.h>

#include <cstdlib>

#include "os/test_folder.h"
#include "peers/mail/mail_address.h"
#include "peers/mail/mime_message.h"
#include "peers/mail/smtp_client.h"
#include "peers/mail/smtp_receiver.h"
#include "platform/automation/ole_objects.h"
#include "platform/rtl/codepage.h"
#include "sending/mime_reader.h"
#include "support/test_install.h"

namespace {

// Cases "f", "fo" and "foo" cover two, one and no padding characters, and "foobar" a text of more
// than one group.
TEST(MailPieces, Base64AndItsLines) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(mail::Base64(c.in), c.out);
  }
  std::string bytes(100, '\xff');
  std::string text = mail::Base64(bytes);
  // 100 bytes give 136 characters, more than one line holds, so the first CRLF comes right after
  // 76 characters. Decoding must skip that break and give the bytes back.
  EXPECT_EQ(text.find("\r\n"), 76u);
  EXPECT_EQ(DecodeBase64(text), bytes);
}

TEST(MailPieces, HeaderTextsBecomeEncodedWordsOfWholeCharacters) {
  EXPECT_EQ(mail::EncodeHeaderText("March vouchers"), "March vouchers");
  // Plain ASCII that looks like an encoded word has to be encoded as well, or a reader would try
  // to decode it.
  EXPECT_EQ(mail::EncodeHeaderText("=?x?="), "=?UTF-8?B?PT94Pz0=?=");
  std::string chinese;
  for (int i = 0; i < 40; ++i) chinese += "凭证";
  // 80 characters of 3 bytes each make 240 bytes. A word of 75 characters has 12 for its frame,
  // which leaves 60 of base64 or 45 bytes, so at least six words are needed.
  std::string encoded = mail::EncodeHeaderText(chinese);
  EXPECT_EQ(DecodeHeaderWords(encoded), chinese);
  // Every word stays within 75 characters and holds whole characters.
  size_t pos = 0;
  int words = 0;
  while ((pos = encoded.find("=?UTF-8?B?", pos)) != std::string::npos) {
    // The search starts behind the ten characters of the opening "=?UTF-8?B?". Base64 has no
    // question mark, so the next "?=" closes this word, and adding 2 puts end just past it.
    size_t end = encoded.find("?=", pos + 10) + 2;
    EXPECT_LE(end - pos, 75u);
    std::string text = DecodeHeaderWords(encoded.substr(pos, end - pos));
    // Each word is decoded by itself: a character cut between two words would not survive the way
    // to wide text and back.
    EXPECT_EQ(rtl::WideToUtf8(rtl::Utf8ToWide(text)), text);
    // These characters take 3 bytes each in UTF-8, so 15 of them make 45 bytes and a remainder
    // would mean a cut one.
    EXPECT_EQ(text.size() % 3, 0u);
    pos = end;
    ++words;
  }
  EXPECT_GT(words, 1);
}

// Both slash and backslash end a folder. In what follows, each blank, quote, colon, CR or LF
// becomes one underscore, so a name can't start a header line of its own; a name of dots or
// nothing becomes "attachment".
TEST(MailPieces, AttachmentNamesAreBuiltFromThePlainPartOfTheName) {
  struct Case {
    const char* path;
    const char* name;
  };
  for (const Case& c : {Case{"/tmp/kv-1/FXMR19_20240315_090507_1.gif", "FXMR19_20240315_090507_1.gif"},
                        Case{"C:\\temp\\a b\".gif", "a_b_.gif"}, Case{"x\r\nContent-Type: text", "x__Content-Type__text"},
                        Case{"../..", "attachment"}, Case{"", "attachment"}}) {
    EXPECT_EQ(mail::AttachmentName(c.path), c.name) << c.path;
  }
  EXPECT_EQ(mail::AttachmentName("dir/\r\nX: y"), "__X__y");
  EXPECT_EQ(mail::ContentTypeOf("a.JPG"), "image/jpeg");
  EXPECT_EQ(mail::ContentTypeOf("a.pdf"), "application/pdf");
  EXPECT_EQ(mail::ContentTypeOf("a"), "application/octet-stream");
}

// A passing address has one @ with text on both sides and no empty piece between dots in the
// domain. Blanks, line breaks, brackets, quotes, separators and characters outside ASCII make it
// fail, as they could end the address or add another in an SMTP command.
TEST(MailPieces, OnlyPlainAddressesPass) {
  for (const char* ok : {"a@b.test", "k.001+x@mail.example.test"}) EXPECT_TRUE(mail::IsPlainAddress(ok)) << ok;
  for (const char* bad : {"", "a", "@b", "a@", "a@b@c", "a b@c", "a@b\r\nBcc: x@y", "<a@b>", "a@b>,<c@d", "a@.b",
                          "a@b..c", "\"a\"@b", "a@b;c@d", "a(x)@b", "名@b.test"})
    EXPECT_FALSE(mail::IsPlainAddress(bad)) << bad;
}

// Each test gets its own receiver and folder; the environment and the system code page belong to
// the process and are put back in TearDown.
class MailClient : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = receiver.Start();
    // The receiver has to be started first, because the port written here is the one Start
    // returned.
    setenv("KV_SMTP_SERVER", ("127.0.0.1:" + std::to_string(port_)).c_str(), 1);
    setenv("KV_MAIL_FROM", "sender@example.test", 1);
    folder.Write("p1.gif", "GIF89a-one");
    // The length is passed along because the text begins with a zero byte, which would otherwise
    // end it at once. The name begins with a dot to show that such a name is kept.
    folder.Write(".p2.jpg", std::string("\0\x01.\r\n.\r\n", 7));
  }
  void TearDown() override {
    receiver.Stop();
    unsetenv("KV_SMTP_SERVER");
    unsetenv("KV_MAIL_FROM");
    // One test switches the system to BIG5, which later tests would inherit.
    rtl::SetSystemCodePage(rtl::CP_GB2312);
  }
  // Walks from the application to a new mail the way an automation client does, each step a
  // late-bound call on the object the last one returned.
  Variant NewMail() {
    Variant ns = CreateOleObject("Outlook.Application").Call("GetNamespace", {Variant("MAPI")});
    return ns.Call("GetDefaultFolder", {Variant(6)}).Get("Items").Call("Add");
  }

  TestInstall install;
  TestFolder folder;
  mail::TSmtpReceiver receiver;
  uint16_t port_ = 0;
};

TEST_F(MailClient, AMailGoesOutOverSmtpWithItsAttachments) {
  Variant mail = NewMail();
  mail.Set("To", Variant("k001@example.test"));
  // A BIG5 subject of a BIG5 system reaches the header as UTF-8.
  rtl::SetSystemCodePage(rtl::CP_BIG5);
  mail.Set("Subject", Variant(rtl::FromUtf8("傳真憑證", rtl::CP_BIG5)));
  mail.Get("Attachments").Call("Add", {Variant(folder / "p1.gif")});
  mail.Get("Attachments").Call("Add", {Variant(folder / ".p2.jpg")});
  EXPECT_EQ(mail.Get("Attachments").Get("Count").AsInteger(), 2);
  mail.Call("Send");
  std::vector<mail::TReceivedMail> got = receiver.Mails();
  // Stops the test here if there is no mail, since got[0] is read next.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].from, "sender@example.test");
  MimeMail m = ParseMail(got[0].data);
  EXPECT_EQ(DecodeHeaderWords(m.Header("Subject")), "傳真憑證");
  EXPECT_EQ(m.Header("From"), "sender@example.test");
  EXPECT_EQ(m.Header("MIME-Version"), "1.0");
  EXPECT_FALSE(m.Header("Date").empty());
  // The pointers lead into m.parts, so m has to outlive them.
  std::vector<const MimePart*> files = m.Attachments();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0]->Parameter("Content-Disposition", "filename"), "p1.gif");
  EXPECT_EQ(files[0]->body, "GIF89a-one");
  EXPECT_EQ(files[1]->Parameter("Content-Disposition", "filename"), ".p2.jpg");
  EXPECT_EQ(files[1]->body, std::string("\0\x01.\r\n.\r\n", 7));
  // A mail is sent once.
  EXPECT_THROW(mail.Call("Send"), EOleException);
}

TEST_F(MailClient, LinesThatBeginWithADotSurviveTheConversation) {
  mail::TSmtpSettings s = mail::SmtpSettingsFromEnvironment();
  EXPECT_EQ(s.port, port_);
  // The lone dot would end the message data if it were sent as it is. The sender puts a dot before
  // each line that begins with one and the receiver takes it off, so the text must arrive
  // unchanged.
  const std::string message = "Subject: x\r\n\r\n.\r\n..two\r\n.three\r\nend\r\n";
  mail::SendSmtp(s, s.from, "k@example.test", message);
  ASSERT_EQ(receiver.Mails().size(), 1u);
  EXPECT_EQ(receiver.Mails()[0].data, message);
  // The second line gains a dot, the missing last line break is added, and the closing line with a
  // single dot follows.
  EXPECT_EQ(mail::DotStuff("a\r\n.b"), "a\r\n..b\r\n.\r\n");
}

TEST_F(MailClient, InputThatCouldChangeWhatLeavesIsRefused) {
  struct Case {
    const char* to;
    // A std::string, as one of the subjects has a zero byte in the middle that a C string would
    // lose.
    std::string subject;
  };
  for (const Case& c : {Case{"k001@example.test\r\nRCPT TO:<all@example.test>", "x"},
                        Case{"k001@example.test>\r\nRCPT TO:<all@example.test", "x"},
                        Case{"k001@example.test", "x\r\nBcc: all@example.test"}, Case{"", "x"},
                        Case{"k001@example.test", std::string("a\0b", 3)}}) {
    Variant mail = NewMail();
    mail.Set("To", Variant(c.to));
    mail.Set("Subject", Variant(c.subject));
    // Setting the values succeeds; the refusal comes from Send, before the server has taken any
    // mail.
    EXPECT_THROW(mail.Call("Send"), EOleException) << c.to << " / " << c.subject;
  }
  EXPECT_TRUE(receiver.Mails().empty());
  setenv("KV_MAIL_FROM", "me@example.test\r\nX: y", 1);
  Variant mail = NewMail();
  // The recipient is a good one here, so the line break in the sender address is what Send
  // refuses.
  mail.Set("To", Variant("k001@example.test"));
  EXPECT_THROW(mail.Call("Send"), EOleException);
  // A missing file and a folder are refused when they are added, not later when the mail is sent.
  EXPECT_THROW(mail.Get("Attachments").Call("Add", {Variant(folder / "missing.gif")}), EOleException);
  EXPECT_THROW(mail.Get("Attachments").Call("Add", {Variant(folder.Path())}), EOleException);
  EXPECT_TRUE(receiver.Mails().empty());
}

TEST_F(MailClient, TheObjectModelAnswersWhatASenderAsks) {
  Variant app = CreateOleObject("Outlook.Application");
  EXPECT_THROW(app.Call("GetNamespace", {Variant("POP")}), EOleException);
  // The namespace name is accepted in lower case too, while another name raises.
  Variant ns = app.Call("GetNamespace", {Variant("mapi")});
  EXPECT_THROW(ns.Call("GetDefaultFolder", {Variant(99)}), EOleException);
  Variant mail = ns.Call("GetDefaultFolder", {Variant(6)}).Get("Items").Call("Add");
  mail.Set("Subject", Variant(u"主题"));
  EXPECT_EQ(mail.Get("Subject").AsWideString(), u"主题");
  // A server that does not answer: the send fails, nothing is kept as sent.
  receiver.Stop();
  // The receiver is stopped only now, so the steps above ran with a server present. TearDown stops
  // it a second time, which Stop has to bear.
  mail.Set("To", Variant("k001@example.test"));
  EXPECT_THROW(mail.Call("Send"), EOleException);
  // The server is now given without a port, and sending the same mail again still raises.
  setenv("KV_SMTP_SERVER", "127.0.0.1", 1);
  EXPECT_THROW(mail.Call("Send"), EOleException);
}

}  // namespace
