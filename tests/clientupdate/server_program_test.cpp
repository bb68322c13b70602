// The option forms' server-program hook: finding the program library in the
// configured folders, bringing it up to date, loading it by full path and
// running one job on its controller (the stand-in FXMR19S.so).
#include <gtest/gtest.h>

#include <filesystem>

#include "clientupdate/update_fixture.h"
#include "optionforms/base_gene_u.h"
#include "support/test_install.h"

namespace fs = std::filesystem;

namespace {

class ServerProgram : public ClientUpdateTest {
 protected:
  void SetUp() override {
    ClientUpdateTest::SetUp();
    setenv("KV_SERVER_PROGRAM_TRACE", (work / "trace.txt").c_str(), 1);
    UseProgramFolders({"C_PKG", "S_PKG"});
    program = ReadWhole(TestInstall::BinDir() + "/FXMR19S.so");
    ASSERT_FALSE(program.empty());
  }
  void TearDown() override {
    unsetenv("KV_SERVER_PROGRAM_TRACE");
    ClientUpdateTest::TearDown();
  }

  // The server's newer program, and the manager's list naming it.
  void PublishProgram(const std::string& name = "FXMR19S.so") {
    ListFile(rtl::LowerCase(name), kNewMark, "\\S_PKG\\" + name);
    PutArchive("S_PKG/" + rtl::LowerCase(name) + ".zip", {{name, program, true, kNewMark}});
  }

  bool Run(TfrmBaseGene* form, const char* job, const char* name = "FXMR19", const char* mode = "x") {
    return form->RunServerProgram(job, name, "v3", "v4", "v5", "v6", mode, "v8", Variant(AnsiString("v9")), 10, "v11");
  }
  std::vector<std::string> Trace() {
    std::vector<std::string> lines;
    std::istringstream in(ReadWhole(work / "trace.txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    fs::remove(work / "trace.txt");
    return lines;
  }

  std::string program;  // the built stand-in
};

TEST_F(ServerProgram, AnOutdatedProgramIsBroughtUpToDateAndThenRun) {
  WriteFileAt(Host() + "/S_PKG/FXMR19S.so", "an old program that no longer loads", kOldMark);
  PublishProgram();
  TfrmBaseGene* form = NewForm();
  form->CollectMessage("E;-1");  // an earlier message, cleared by the job's empty error text
  EXPECT_TRUE(Run(form, "echo"));
  EXPECT_TRUE(ReadWhole(Host() + "/S_PKG/FXMR19S.so") == program);
  EXPECT_EQ(Trace(),
            (std::vector<std::string>{"job 12: echo|v3|v4|v5|v8|v9|10|X|v11||0|936", "error text: ", "freed"}));
  EXPECT_EQ(form->MsgCodes, "");
  auto asked = log->Of("GetFileList");
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_TRUE(asked[0].args[0].IsArray());
  EXPECT_EQ(VarToStr(asked[0].args[0][0]), "fxmr19s.so");

  // Up to date now: it runs without the update source; mode "B" takes the short job.
  fs::remove_all(Source());
  EXPECT_TRUE(Run(form, "echo", "FXMR19", "b"));
  EXPECT_EQ(Trace(), (std::vector<std::string>{"job 7: echo|v4|v5|v9|v8|v11|", "error text: ", "freed"}));
  EXPECT_TRUE(UpdateLog().empty());
  form->Free();
}

TEST_F(ServerProgram, AJobThatRaisesHasItsErrorTextCollectedAndTheControllerFreed) {
  PublishProgram();
  TfrmBaseGene* form = NewForm();
  EXPECT_FALSE(Run(form, "raise"));
  EXPECT_EQ(Trace(), (std::vector<std::string>{"job 12: raise|v3|v4|v5|v8|v9|10|X|v11||0|936",
                                               "error text: the job was told to fail", "freed"}));
  EXPECT_EQ(form->MsgCodes, "E;-1; E;-1; ");
  EXPECT_EQ(form->MsgTexts, "Server job failed; the job was told to fail; ");

  // A failure without an error text keeps the failure collected.
  form->CollectMessage("");
  EXPECT_FALSE(Run(form, "raise quietly"));
  EXPECT_EQ(Trace().back(), "freed");
  EXPECT_EQ(form->MsgCodes, "E;-1; ");
  EXPECT_EQ(form->MsgTexts, "Server job failed; ");
  form->Free();
}

TEST_F(ServerProgram, AProgramThatCannotBeFoundFetchedOrLoadedAnswersFalse) {
  TfrmBaseGene* form = NewForm();
  // Nowhere and not on the server's list.
  EXPECT_FALSE(Run(form, "echo"));
  // Present but not a library (and not on the list, so kept as it is).
  WriteFileAt(Host() + "/C_PKG/FXMR19S.so", "not a library", kOldMark);
  EXPECT_FALSE(Run(form, "echo"));
  // A library without GetSvrController.
  fs::create_directories(Host() + "/S_PKG");
  fs::copy_file(TestInstall::BinDir() + "/KVBmpToFile.so", Host() + "/S_PKG/NOCTRLS.so");
  EXPECT_FALSE(Run(form, "echo", "NOCTRL"));
  // Names that are no plain file name never reach a folder.
  fs::copy_file(TestInstall::BinDir() + "/FXMR19S.so", Host() + "/FXMR19S.so");
  for (const char* name : {"..\\FXMR19", "../FXMR19", "", "C:FXMR19"}) EXPECT_FALSE(Run(form, "echo", name)) << name;
  // The update switched off: nothing is fetched, so there is nothing to run.
  fs::remove(Host() + "/C_PKG/FXMR19S.so");
  PublishProgram();
  SetSwitch("0");
  EXPECT_FALSE(Run(form, "echo"));
  EXPECT_FALSE(fs::exists(Host() + "/S_PKG/FXMR19S.so"));
  EXPECT_TRUE(Trace().empty());
  form->Free();
}

TEST_F(ServerProgram, TheProgramIsLookedForInEachFolderAndFetchedIntoTheFirstPackageFolder) {
  TStringList folders;
  for (const char* f : {"/A/", "/B/", "/C/"}) folders.Add(Host() + f);
  PublishProgram();
  TfrmBaseGene* form = NewForm();
  AnsiString path;

  // Present in the last folder, as new as the server's.
  WriteFileAt(Host() + "/C/FXMR19S.so", program, kNewMark);
  EXPECT_TRUE(FindServerProgram(form->Manager, "FXMR19", folders, path));
  EXPECT_EQ(path, Host() + "/C/FXMR19S.so");
  fs::remove(Host() + "/C/FXMR19S.so");

  // Nowhere: fetched into the first folder whose name holds S_PKG, else the first.
  folders.Put(1, Host() + "/b_s_pkg_2/");
  EXPECT_TRUE(FindServerProgram(form->Manager, "FXMR19", folders, path));
  EXPECT_EQ(path, Host() + "/b_s_pkg_2/FXMR19S.so");
  EXPECT_TRUE(ReadWhole(path) == program);
  folders.Put(1, Host() + "/B/");
  EXPECT_TRUE(FindServerProgram(form->Manager, "FXMR19", folders, path));
  EXPECT_EQ(path, Host() + "/A/FXMR19S.so");

  TStringList none;
  EXPECT_FALSE(FindServerProgram(form->Manager, "FXMR19", none, path));
  form->Free();
}

}  // namespace
