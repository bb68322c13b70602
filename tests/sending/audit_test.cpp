// The pieces of a send: audit rows with their values quoted, the private
// folder and names of the attachments, the fallback folder and its failure,
// the fax server of a menu caption and the recipient lines taken apart.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/os/path_map.h"
#include "platform/os/temp_folders.h"
#include "sending/send_fixture.h"
#include "voucher/vr_send.h"

namespace {

using SendPieces = SendTest;

// An environment variable changed for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied into old_ before setenv runs, because a later setenv may invalidate
  // the pointer that getenv returned. A null value removes the variable instead of setting it.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // A variable that did not exist before is removed again, not left behind as an empty text.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // The pointer is kept, not the text, so the name must outlive the object; a string literal does.
  const char* name_;
  // Without a value the variable was not set at all, which differs from one set to an empty text.
  std::optional<std::string> old_;
};

TEST_F(SendPieces, AuditValuesAreQuotedSafely) {
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  opt->UserGroup = "GR'P";
  // The text before the bar becomes the row's key and the text after it the status. The quotes and
  // the DELETE in the key must come back as plain characters; the flag true is read back as Y.
  form->WriteSendAudit("O'Neil'); DELETE FROM $$FXMTC; --|Send e-Mail Complete !", true);
  // With nothing before the bar the row is still written, with an empty key.
  form->WriteSendAudit("|Send e-Mail error!", false);
  std::vector<AuditRow> rows = AuditRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, "O'Neil'); DELETE FROM $$FXMTC; --");
  EXPECT_EQ(rows[0].group, "GR'P");
  EXPECT_EQ(rows[0].status, "Send e-Mail Complete !");
  EXPECT_EQ(rows[0].sent, "Y");
  EXPECT_EQ(rows[1].key, "");
  EXPECT_EQ(rows[1].sent, "N");
  EXPECT_EQ(SendCount("C401", "20240301001"), 0);  // the vouchers are all still there
}

TEST_F(SendPieces, AttachmentsAreNamedInAPrivateFolderOfTheirOwn) {
  TfrmFxmSendFmt* form = SendForm(smEmail);
  ASSERT_NE(form, nullptr);
  AnsiString prefix;
  form->MakeTempFilePrefix(prefix);
  ASSERT_NE(form->SendTempFolder, nullptr);
  // A copy is taken because the second call below replaces the folder object this path comes from.
  const std::string folder = form->SendTempFolder->Path();
  EXPECT_EQ(prefix, folder + "/FXMR19_20240315_090507_");
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  // The mask drops the file type bits of st_mode, so that just the permissions are compared.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A second send gets a folder of its own; the first is removed with its files.
  std::ofstream(prefix + "1.gif") << "x";
  AnsiString next;
  form->MakeTempFilePrefix(next);
  EXPECT_NE(next, prefix);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(SendPieces, WithoutATemporaryFolderTheClientsOneServesOrTheSendStops) {
  TfrmFxmSendFmt* form = SendForm(smFax);
  ASSERT_NE(form, nullptr);
  // The pages are made before the environment changes, so the failing send below already has pages
  // to work on.
  ASSERT_TRUE(form->GeneratePages());
  ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
  ScopedEnv tmp("TMPDIR", "/proc");  // no folder can be made there
  {
    AnsiString prefix;
    form->MakeTempFilePrefix(prefix);
    // ClientRoot is a path in Windows form; MapPath gives the host path with which the parent of
    // the send's folder can be compared.
    std::string clientTemp = os::MapPath(form->ClientRoot + "C_DATA\\C_TEMP");
    EXPECT_EQ(std::filesystem::path(form->SendTempFolder->Path()).parent_path(), clientTemp);
    struct stat st {};
    ASSERT_EQ(::stat(form->SendTempFolder->Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  // This root cannot be created either, so the last fallback fails too. The message names the path
  // in its Windows form, before mapping.
  form->ClientRoot = "/proc/nowhere\\";
  try {
    form->SendPages(2, pkJPG, "");
    // Reached just when SendPages returns without throwing, with either result.
    ADD_FAILURE() << "the send went on";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Can not create directory :/proc/nowhere\\C_DATA\\C_TEMP\\");
  }
  // The send stops before the first recipient, so there is neither an audit row nor a job.
  EXPECT_TRUE(AuditRows().empty());
  EXPECT_TRUE(Jobs(hqOutbox).empty());
  EXPECT_EQ(form->PictureDPI, 96);  // the fax resolution does not stay behind
  EXPECT_TRUE(form->Enabled());
}

TEST(SendCaption, TheFaxServerIsTheTextInTheFirstBrackets) {
  struct Case {
    const char* caption;
    const char* server;
  };
  // A(b)(c) gives b, as the first closing bracket ends the name. The local address gives an empty
  // name, with or without blanks around it, and so does a bracket left open.
  for (const Case& c : {Case{"HQ(10.1.2.3)", "10.1.2.3"}, Case{"Local(127.0.0.1)", ""}, Case{"Local( 127.0.0.1 )", ""},
                        Case{"A(b)(c)", "b"}, Case{"none", ""}, Case{"open(only", ""}, Case{"", ""}}) {
    EXPECT_EQ(FaxServerOfCaption(c.caption), c.server) << c.caption;
  }
}

TEST(SendLines, ARecipientLineComesApartIntoAddressesAndPageGroups) {
  TStringList list;
  // A line is the key, an equals sign, then mail address, fax number and page groups between bars.
  // A group is the page, a comma, then table, column and condition, each closed by a semicolon; in
  // the second group the condition is empty. Blanks around the address are dropped, and a fax part
  // of blanks counts as empty.
  list.Add("K001= a@b.test |  |3,$$FXMTC;TC033;TC002='1';4,$$FXMTC;TC033;;");
  list.Add("K002=|0211|5,T;C;W;");
  TVRRecipientLine mail = RecipientLineOf(list, 0);
  EXPECT_EQ(mail.Key, "K001");
  EXPECT_EQ(mail.EMail, "a@b.test");
  EXPECT_EQ(mail.Fax, "");
  std::vector<TVRPageGroup> groups = ParsePageGroups(mail.Groups);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].Page, "3");
  EXPECT_EQ(groups[0].Table, "$$FXMTC");
  EXPECT_EQ(groups[0].Column, "TC033");
  EXPECT_EQ(groups[0].Where, "TC002='1'");
  EXPECT_EQ(groups[1].Page, "4");
  EXPECT_EQ(groups[1].Where, "");
  TVRRecipientLine fax = RecipientLineOf(list, 1);
  EXPECT_EQ(fax.EMail, "");
  EXPECT_EQ(fax.Fax, "0211");
  EXPECT_EQ(ParsePageGroups(fax.Groups).size(), 1u);
  EXPECT_TRUE(ParsePageGroups("").empty());
}

}  // namespace
