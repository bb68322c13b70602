// The update steps of the library: the switch, the manager's answer, the
// download and unpacking through the host's update library, failures, retries
// and the update log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "clientupdate/update_fixture.h"
#include "lib/client_update.h"
#include "lib/kv_download.h"
#include "platform/forms/dialogs.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an outdated PROG.so to replace, and wraps the update call so that a test needs
// to supply only the manager's answer.
class ClientUpdate : public ClientUpdateTest {
 protected:
  void SetUp() override {
    ClientUpdateTest::SetUp();
    WriteFileAt(Local(), "old program", kOldMark);
  }
  // Local and LocalText name the same file: this one, with forward slashes, is for the test's own
  // file access, the other is what the update is given.
  std::string Local() const { return Host() + "/S_PKG/PROG.so"; }
  // The local file as the system writes it.
  std::string LocalText() const { return Host() + "\\S_PKG\\PROG.so"; }

  bool Update(const std::string& answer, bool interactive = false) {
    AnsiString error;
    bool ok = UpdateFromFileList(answer, LocalText(), error, interactive);
    // Kept on success too, so that an assertion can print it whatever the outcome.
    lastError = error;
    return ok;
  }
  // By default the answer carries the newer mark and the server folder S_PKG.
  std::string Answer(const std::string& mark = kNewMark, const std::string& path = "\\S_PKG\\PROG.so") const {
    return "<Modify>" + mark + "</Modify><Path>" + path + "</Path>";
  }

  std::string lastError;
};

TEST_F(ClientUpdate, BringsTheFileUpToTheMarkAndLeavesNoArchiveBehind) {
  // A name of this process only, so that no other update's archive is taken for this one's.
  const std::string name = "P" + std::to_string(::getpid()) + ".so";
  const std::string local = Host() + "/S_PKG/" + name;
  WriteFileAt(local, "old program", kOldMark);
  // The archive has the lower-case file name plus .zip, while the entry inside keeps its case;
  // PROG.so is fetched as prog.so.zip.
  PutArchive("S_PKG/" + rtl::LowerCase(name) + ".zip", {{name, "new program", true, kNewMark}});
  AnsiString error;
  // Answer() still names PROG.so, so only the folder can come from its path; the file name fetched
  // is that of the local file.
  EXPECT_TRUE(UpdateFromFileList(Answer(), local, error, false)) << error;
  EXPECT_EQ(ReadWhole(local), "new program");
  // The unpacked file must carry the new mark, since that is how the next call sees that nothing
  // is left to do.
  EXPECT_EQ(MarkOf(local), kNewMark);
  EXPECT_FALSE(ArchiveLeftInTemp(name + ".zip"));
  // Up to date now: nothing is fetched again, even when the source has gone.
  fs::remove_all(Source());
  EXPECT_TRUE(UpdateFromFileList(Answer(), local, error, false)) << error;
  EXPECT_TRUE(UpdateLog().empty());
}

TEST_F(ClientUpdate, OnlyTheSwitchValueOneTurnsTheUpdateOn) {
  PutArchive("S_PKG/prog.so.zip", {{"PROG.so", "new program", true, kNewMark}});
  // A switch that is off is no failure: the update answers true and leaves the file alone. Even
  // the registry spelling of a one does not count as "1".
  for (const char* value : {"", "0", "2", "yes", "dword:00000001"}) {
    SetSwitch(value);
    EXPECT_TRUE(Update(Answer())) << value;
    EXPECT_EQ(ReadWhole(Local()), "old program") << value;
  }
  // A missing key also leaves the file and answers true, but it is logged. The single log line
  // shows that the values tried before added none.
  RemoveUpdaterKey();
  EXPECT_TRUE(Update(Answer()));
  EXPECT_EQ(ReadWhole(Local()), "old program");
  EXPECT_EQ(UpdateLog(), std::vector<std::string>{"Read Upgrader Registry Error: No UPGRADER_REGISTRY_PATH"});
  // Blanks around the value are ignored.
  SetSwitch(" 1 ");
  EXPECT_TRUE(Update(Answer())) << lastError;
  EXPECT_EQ(ReadWhole(Local()), "new program");
}

TEST_F(ClientUpdate, TheAnswerGivesTheMarkAndTheServerFolder) {
  // Each archive says where it was fetched from.
  PutArchive("TAG/prog.so.zip", {{"PROG.so", "from TAG", true, kNewMark}});
  PutArchive("ASSIGN/prog.so.zip", {{"PROG.so", "from ASSIGN", true, kNewMark}});
  PutArchive("prog.so.zip", {{"PROG.so", "from the top", true, kNewMark}});
  PutArchive("CASE/prog.so.zip", {{"PROG.so", "lower-case name", true, kNewMark}});
  // Both spellings exist in this folder, so the unpacked content shows which one is preferred.
  PutArchive("CASE/PROG.so.zip", {{"PROG.so", "name as written", true, kNewMark}});
  // Mark and path may come as tags or as quoted assignments, and tags win when both are present:
  // the third case ignores 20000101 and ASSIGN and takes TAG. A path without a folder, or no path,
  // means the top of the source. Without a readable mark the file stays and the update still
  // answers true.
  struct Case {
    std::string answer;
    const char* content;
  } cases[] = {
      {"<Modify>" + std::string(kNewMark) + "</Modify><Path>\\TAG\\PROG.so</Path>", "from TAG"},
      {"Modify = '" + std::string(kNewMark) + "' Path = '\\ASSIGN\\PROG.so'", "from ASSIGN"},
      {"Modify = '20000101' <Modify>" + std::string(kNewMark) +
           "</Modify> Path = '\\ASSIGN\\PROG.so' <Path>\\TAG\\PROG.so</Path>",
       "from TAG"},
      {"<Modify>" + std::string(kNewMark) + "</Modify><Path>PROG.so</Path>", "from the top"},
      {"<Modify>" + std::string(kNewMark) + "</Modify>", "from the top"},
      {"<Modify>" + std::string(kNewMark) + "</Modify><Path>\\CASE\\PROG.so</Path>", "lower-case name"},
      {"<Modify>" + std::string(kNewMark) + "<Path>\\TAG\\PROG.so</Path>", "old program"},  // no closing tag: no mark
      {"Modify = '" + std::string(kNewMark) + " Path = \\TAG\\PROG.so", "old program"},
      {"", "old program"},
  };
  for (const auto& c : cases) {
    // Puts the old mark back each round; otherwise a file updated by one case would look up to
    // date to the next.
    WriteFileAt(Local(), "old program", kOldMark);
    EXPECT_TRUE(Update(c.answer)) << c.answer << ": " << lastError;
    EXPECT_EQ(ReadWhole(Local()), c.content) << c.answer;
  }
}

TEST_F(ClientUpdate, FailuresAreReportedAndLoggedAndLeaveTheFile) {
  EXPECT_FALSE(Update(Answer()));
  // rfind with position 0 matches only at the start, so this checks how the message begins.
  EXPECT_EQ(lastError.rfind("DownLoad new file[" + LocalText() + "] failed. ", 0), 0u) << lastError;
  EXPECT_NE(lastError.find("not in the update source"), std::string::npos) << lastError;

  // The download now succeeds and the failure moves to unpacking, because the entry name climbs
  // out of the target folder.
  PutArchive("S_PKG/prog.so.zip", {{"../PROG.so", "escaped", true, kNewMark}});
  EXPECT_FALSE(Update(Answer()));
  EXPECT_EQ(lastError.rfind("Unzip new file[" + LocalText() + "] failed. ", 0), 0u) << lastError;
  EXPECT_EQ(ReadWhole(Local()), "old program");
  // This is where "../PROG.so" would land from S_PKG; empty text means nothing was written there.
  EXPECT_EQ(ReadWhole(Host() + "/PROG.so"), "");
  // One line for each of the two failed attempts, the last equal to the error handed back.
  EXPECT_EQ(UpdateLog().size(), 2u);
  EXPECT_EQ(UpdateLog().back(), lastError);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(ClientUpdate, NetworkFilesAreNeverUpdatedButADoubledSeparatorIsNoShare) {
  AnsiString error;
  // The C++ literal stands for \\server\share\PROG.so, whose two leading backslashes mark a
  // network path.
  EXPECT_FALSE(DownloadNewFile(kNewMark, "\\S_PKG\\", "\\\\server\\share\\PROG.so", false, error));
  EXPECT_EQ(error, "Net File can't update![\\\\server\\share\\PROG.so]");
  EXPECT_EQ(UpdateLog(), std::vector<std::string>{error});

  PutArchive("S_PKG/prog.so.zip", {{"PROG.so", "new program", true, kNewMark}});
  error.clear();
  // Here the doubled backslash follows the host folder, and only a leading pair makes a share, so
  // the update goes ahead.
  EXPECT_TRUE(DownloadNewFile(kNewMark, "\\S_PKG\\", Host() + "\\\\S_PKG\\PROG.so", false, error)) << error;
  EXPECT_EQ(ReadWhole(Local()), "new program");
}

TEST_F(ClientUpdate, InteractiveFailuresAskAbortOrRetry) {
  // Two Retry answers lead to three attempts, each failing because no archive has been put in the
  // source.
  driver.AnswerNextDialog(mrRetry);
  driver.AnswerNextDialog(mrRetry);
  EXPECT_FALSE(Update(Answer(), true));  // the third question is answered Abort (its default)
  auto dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  for (const auto& d : dialogs) {
    EXPECT_EQ(d.text, lastError);
    EXPECT_EQ(d.dlgType, "mtError");
    EXPECT_EQ(d.buttons, (std::vector<AnsiString>{"Abort", "Retry"}));
  }
  EXPECT_EQ(dialogs.back().answer, "Abort");

  // The source gets the archive while the user is asked; Retry then succeeds.
  driver.When("TMessageForm")
      .Do("put the archive",
          [&](TCustomForm*) {
            // Runs while the question is open and before Retry is clicked, so the second attempt
            // finds the archive.
            PutArchive("S_PKG/prog.so.zip", {{"PROG.so", "new program"}});
          })
      .Click("Retry");
  EXPECT_TRUE(Update(Answer(), true)) << lastError;
  EXPECT_EQ(ReadWhole(Local()), "new program");
  // The list keeps growing through the test: three questions from the first update and one from
  // this one.
  EXPECT_EQ(Dialogs().size(), 4u);
}

TEST_F(ClientUpdate, AMissingLibraryOrEntryFailsWithItsName) {
  // Takes the update library away from the host, so the update stops at CompareFileToDown, the
  // first function it asks for.
  fs::remove(Host() + "/C_KVBIN/KVDownLoad.so");
  EXPECT_FALSE(Update(Answer()));
  EXPECT_EQ(lastError, "function KvDownLoad.CompareFileToDown not found!");
  EXPECT_EQ(UpdateLog(), std::vector<std::string>{lastError});

  TKVDownLoad* loader = Create<TKVDownLoad>();
  // The loader can be created without its library. Module is then null, and both calls below
  // answer 0 with an error that names the function.
  EXPECT_EQ(loader->Module, nullptr);
  AnsiString error;
  int32_t bytes = 0, code = 0;
  EXPECT_EQ(loader->DownLoadFile(0, "RUPX", "60", "a.zip", "b.zip", bytes, code, 0, error), 0);
  EXPECT_EQ(error, "function KvDownLoad.KVDownLoadFile not found!");
  EXPECT_EQ(loader->UnZipFilesOrDir("a.zip", "b", error), 0);
  EXPECT_EQ(error, "function KvDownLoad.UnZipFilesOrDir not found!");
  loader->Free();
}

TEST(ClientUpdateNames, NormalizeFolder) {
  // Outer blanks go and a closing backslash is added unless there is one; blank input stays empty
  // and does not become a lone backslash. Forward slashes are kept, so /srv/x becomes /srv/x\.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"", ""}, {"  ", ""}, {" \\S_PKG ", "\\S_PKG\\"}, {"S_PKG\\", "S_PKG\\"}, {"/srv/x", "/srv/x\\"}};
  for (const auto& c : cases) EXPECT_EQ(NormalizeFolder(c.in), c.out) << c.in;
}

}  // namespace
