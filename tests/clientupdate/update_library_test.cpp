// The update library KVDownLoad.so on its own, loaded from the host's client
// folder as the plug-in loads it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "clientupdate/update_fixture.h"
#include "platform/os/modules.h"
#include "platform/vendor/libraries/KVDownLoad/kv_download.h"

namespace fs = std::filesystem;

namespace {

// Loads the library anew for each test and calls it through the function pointers found in SetUp.
// The helpers wrap the raw calls and return every output in one value, so that a test can compare
// them one by one.
class UpdateLibrary : public ClientUpdateTest {
 protected:
  void SetUp() override {
    ClientUpdateTest::SetUp();
    // The base SetUp has to come first, as it prepares the host folder from which the module is
    // loaded.
    module_ = os::LoadModule(Host() + "/C_KVBIN/KVDownLoad.so");
    ASSERT_NE(module_, nullptr) << os::LastModuleError();
    compareEx = Entry<TCompareFileToDownExProc>("CompareFileToDownEx");
    download = Entry<TKVDownLoadFileExProc>("KVDownLoadFileEx");
    unzip = Entry<TUnZipFilesOrDirProc>("UnZipFilesOrDir");
    list = Entry<TUnZipFilesListProc>("UnZipFilesList");
    xml = Entry<TUnZipFilesXMLProc>("UnZipFilesXML");
    fileList = Entry<TGetFileListProc>("GetFileList");
    need = Entry<TNeedDownLoadProc>("NeedDownLoad");
    // This entry is only checked for being exported; the tests here never call it.
    ASSERT_NE(Entry<TCompareFileToDownProc>("CompareFileToDown"), nullptr);
    fs::create_directories(Target());
    fs::create_directories(Outside());
  }
  void TearDown() override {
    // TearDown also runs when an assertion in SetUp failed, and module_ is still null if loading
    // was what failed. The function pointers must not be called after this.
    if (module_) os::FreeModule(module_);
    ClientUpdateTest::TearDown();
  }
  template <class Proc>
  Proc Entry(const char* name) {
    auto p = reinterpret_cast<Proc>(os::GetModuleSymbol(module_, name));
    // A missing name is reported without stopping, so one run of SetUp lists all the missing
    // entries it looks up through the members.
    EXPECT_NE(p, nullptr) << name;
    return p;
  }

  std::string Target() const { return work / "target"; }
  std::string Outside() const { return work / "outside"; }

  struct Unpacked {
    int32_t result;
    int32_t files;
    std::string error;
  };
  // Writes the entries to work/archive.zip, replacing the archive of an earlier call, and unpacks
  // it into Target() unless another folder is given.
  Unpacked Unzip(const std::vector<ZipEntrySpec>& entries, const std::string& target = "") {
    std::string archive = work / "archive.zip";
    EXPECT_TRUE(WriteZip(archive, entries));
    // The outputs start with values the library should not leave behind: an error text of
    // "untouched" or a count of -1 shows that it did not fill them in.
    char error[kErrorTextSize] = "untouched";
    int32_t files = -1;
    int32_t r = unzip(archive.c_str(), (target.empty() ? Target() : target).c_str(), error, &files);
    return {r, files, error};
  }

  struct Downloaded {
    int32_t result;
    int32_t bytes;
    int32_t code;
    std::string error;
  };
  // Asks for one file of the update source and has it stored as work/got.zip. As in Unzip, the
  // preset outputs reveal a call that leaves them unset. Callers remove got.zip beforehand, so
  // that a copy from an earlier call is not taken for a new one.
  Downloaded Download(const std::string& serverFile, const std::string& product = "RUPX") {
    char error[kErrorTextSize] = "untouched";
    int32_t bytes = -1, code = -1;
    int32_t r =
        download(0, "", product.c_str(), "60", serverFile.c_str(), (work / "got.zip").c_str(), &bytes, error, &code, 0);
    return {r, bytes, code, error};
  }

  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) names.push_back(fs::relative(e.path(), folder));
    // The order in which a folder is walked is unspecified; sorting makes the result comparable
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Valid only while module_ is loaded.
  TCompareFileToDownExProc compareEx = nullptr;
  TKVDownLoadFileExProc download = nullptr;
  TUnZipFilesOrDirProc unzip = nullptr;
  TUnZipFilesListProc list = nullptr;
  TUnZipFilesXMLProc xml = nullptr;
  TGetFileListProc fileList = nullptr;
  TNeedDownLoadProc need = nullptr;

 private:
  os::TModuleHandle module_ = nullptr;
};

// The state tells why: 1 for no local file, 2 for an older one, 0 for one that is kept and -1 for
// a mark that cannot be read. Against 12:00:00 a local time of 11:59:58 is replaced and 11:59:59
// is not. A mark without a time counts from midnight, so "20240301" replaces a file of 23:59:58
// the day before. An unreadable mark gives -1 even when there is no local file, and month 13
// counts as unreadable.
TEST_F(UpdateLibrary, AFileIsReplacedOnlyWhenClearlyOlderThanTheMark) {
  struct Case {
    const char* mark;
    const char* local;  // the local file's mark; nullptr: no local file
    bool replace;
    int32_t state;
  } cases[] = {
      {"20240301120000", nullptr, true, 1},
      {"20240301120000", "20240301115958", true, 2},
      {"20240301120000", "20240301115959", false, 0},  // within the two seconds an archive keeps
      {"20240301120000", "20240301120000", false, 0},
      {"20240301120000", "20250101000000", false, 0},
      {"2024/03/01 12:00:00", "20231231000000", true, 2},
      {"20240301", "20240229235958", true, 2},
      {"", "20000101000000", false, -1},
      {"new", nullptr, false, -1},
      {"20241301120000", "20000101000000", false, -1},
  };
  std::string local = work / "local.so";
  for (const auto& c : cases) {
    // Takes away the file of the case before, so that a case with nullptr really finds none;
    // removing a missing file is no error.
    fs::remove(local);
    if (c.local) WriteFileAt(local, "x", c.local);
    // 99 is none of the expected states, so a call that leaves the state unset fails the
    // comparison.
    int32_t state = 99;
    EXPECT_EQ(compareEx(c.mark, local.c_str(), &state), c.replace) << c.mark << " " << (c.local ? c.local : "-");
    EXPECT_EQ(state, c.state) << c.mark;
  }
}

TEST_F(UpdateLibrary, DownloadsCopyFromTheUpdateSourceOnly) {
  PutArchive("S_PKG/prog.so.zip", {{"prog.so", "new program"}});
  std::string size = std::to_string(fs::file_size(Source() + "/S_PKG/prog.so.zip"));
  // Names may use either slash and any case, and a leading slash means the root of the update
  // source, not that of the file system.
  for (const char* name : {"\\S_PKG\\prog.so.zip", "s_pkg\\PROG.SO.ZIP", "/S_PKG/prog.so.zip"}) {
    fs::remove(work / "got.zip");
    Downloaded d = Download(name);
    EXPECT_EQ(d.result, 1) << name << ": " << d.error;
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(std::to_string(d.bytes), size);
    EXPECT_EQ(d.error, "");
    EXPECT_EQ(ReadWhole(work / "got.zip"), ReadWhole(Source() + "/S_PKG/prog.so.zip"));
  }

  // Lies beside the source folder, exactly where the two names with ".." lead. A refusal with code
  // 2 therefore comes from the name and not from a missing file, which would give code 3. In the
  // last case the file exists, so only the product can be the cause of code 1.
  work.Write("secret.zip", "not for the client");
  struct Case {
    const char* name;
    const char* product;
    int32_t code;
  } cases[] = {
      {"\\S_PKG\\other.so.zip", "RUPX", 3},          {"..\\secret.zip", "RUPX", 2},
      {"\\S_PKG\\..\\..\\secret.zip", "RUPX", 2},    {"C:\\secret.zip", "RUPX", 2},
      {"\\\\server\\share\\prog.so.zip", "RUPX", 2}, {"\\S_PKG\\prog.so.zip", "OTHER", 1},
  };
  for (const auto& c : cases) {
    fs::remove(work / "got.zip");
    Downloaded d = Download(c.name, c.product);
    EXPECT_EQ(d.result, 0) << c.name;
    EXPECT_EQ(d.code, c.code) << c.name;
    EXPECT_NE(d.error, "") << c.name;
    // A refused download must not even leave an empty file behind.
    EXPECT_FALSE(fs::exists(work / "got.zip")) << c.name;
  }
}

TEST_F(UpdateLibrary, UnpacksFilesAndFoldersWithTheirTimesAndReplacesNamesOfAnotherCase) {
  // Differs from the archive's "fxmr19s.so" only in case. On a case-sensitive file system a plain
  // write would put a second file beside it; the test wants the old name kept, with the new
  // content and time.
  WriteFileAt(Target() + "/FXMR19S.so", "old program", "20000101000000");
  Unpacked u = Unzip({
      {"fxmr19s.so", "new program", true, "20240301120000"},
      {"docs\\read me.txt", "stored text", false, "20240302080000"},
      {"empty/", "", false, "20240301120000", 040755},
      {"docs/sub/deep.txt", std::string(100000, 'z')},
  });
  ASSERT_EQ(u.result, 1) << u.error;
  // Only files count: "empty/" and the folders made on the way to the files do not, though Names
  // lists them.
  EXPECT_EQ(u.files, 3);
  EXPECT_EQ(u.error, "");
  EXPECT_EQ(Names(Target()), (std::vector<std::string>{"FXMR19S.so", "docs", "docs/read me.txt", "docs/sub",
                                                       "docs/sub/deep.txt", "empty"}));
  EXPECT_EQ(ReadWhole(Target() + "/FXMR19S.so"), "new program");
  EXPECT_EQ(MarkOf(Target() + "/FXMR19S.so"), "20240301120000");
  EXPECT_EQ(ReadWhole(Target() + "/docs/read me.txt"), "stored text");
  EXPECT_EQ(MarkOf(Target() + "/docs/read me.txt"), "20240302080000");
  EXPECT_EQ(ReadWhole(Target() + "/docs/sub/deep.txt"), std::string(100000, 'z'));

  // A target folder that is not there yet is made.
  u = Unzip({{"a.txt", "a"}}, work / "new/folder");
  EXPECT_EQ(u.result, 1) << u.error;
  EXPECT_EQ(ReadWhole(work / "new/folder/a.txt"), "a");
}

// Each archive has a single fault, and the error text must name it. One bad entry makes the whole
// archive fail, so the library has to check all entries before it writes the first.
TEST_F(UpdateLibrary, RefusesArchivesThatWouldWriteOutsideTheTargetAndWritesNothingThen) {
  const std::string outsideFile = Outside() + "/evil.txt";
  struct Case {
    ZipEntrySpec bad;
    const char* reason;
  } cases[] = {
      {{"../outside/evil.txt", "x"}, "\"..\""},
      {{"docs/../../outside/evil.txt", "x"}, "\"..\""},
      {{"..\\outside\\evil.txt", "x"}, "\"..\""},
      {{outsideFile, "x"}, "absolute"},
      {{"\\outside\\evil.txt", "x"}, "absolute"},
      {{"C:\\evil.txt", "x"}, "drive"},
      {{"link", Outside(), true, "20240301120000", 0120777}, "link"},
      {{"device", "", false, "20240301120000", 020644}, "not a regular file"},
      {{"secret.txt", "x", true, "20240301120000", 0100644, 1}, "encrypted"},
      {{"damaged.txt", "x", true, "20240301120000", 0100644, 0, true}, "check sum"},
      {{"good.txt/inner.txt", "x"}, "both a file and a folder"},
  };
  for (const auto& c : cases) {
    // The good entry comes first, so an unpacker that writes while it reads would leave good.txt
    // in the target. The last case also needs it, because there good.txt would have to be a file
    // and a folder at once.
    Unpacked u = Unzip({{"good.txt", "fine"}, c.bad});
    EXPECT_EQ(u.result, 0) << c.bad.name;
    EXPECT_EQ(u.files, 0) << c.bad.name;
    EXPECT_NE(u.error.find(c.reason), std::string::npos) << c.bad.name << ": " << u.error;
    EXPECT_TRUE(Names(Target()).empty()) << c.bad.name;
    EXPECT_TRUE(Names(Outside()).empty()) << c.bad.name;
  }
  // An empty file, one with only the signature of a ZIP entry, and one with no ZIP data at all
  // must fail with a message.
  for (const std::string bytes : {"", "PK\x03\x04 not really", "plain text"}) {
    work.Write("archive.zip", bytes);
    char error[kErrorTextSize] = "";
    int32_t files = -1;
    EXPECT_EQ(unzip((work / "archive.zip").c_str(), Target().c_str(), error, &files), 0);
    EXPECT_STRNE(error, "");
  }
  EXPECT_TRUE(Names(Target()).empty());
}

TEST_F(UpdateLibrary, NeverWritesThroughALinkInTheTarget) {
  // The entry name "sub/evil.txt" is harmless in itself; only the link already in the target would
  // carry the write to the outside folder. Checking names alone is therefore not enough.
  fs::create_directory_symlink(Outside(), Target() + "/sub");
  Unpacked u = Unzip({{"sub/evil.txt", "x"}});
  EXPECT_EQ(u.result, 0);
  EXPECT_NE(u.error.find("no folder"), std::string::npos) << u.error;
  EXPECT_TRUE(Names(Outside()).empty());

  // A link in the place of a file is replaced by the file; what it pointed to stays.
  work.Write("outside/kept.txt", "kept");
  fs::create_symlink(Outside() + "/kept.txt", Target() + "/prog.so");
  u = Unzip({{"prog.so", "new program"}});
  ASSERT_EQ(u.result, 1) << u.error;
  EXPECT_FALSE(fs::is_symlink(Target() + "/prog.so"));
  EXPECT_EQ(ReadWhole(Target() + "/prog.so"), "new program");
  EXPECT_EQ(ReadWhole(Outside() + "/kept.txt"), "kept");
}

// The listing calls return the number of entries, -1 for a refused name and -2 for a buffer that
// is too small.
TEST_F(UpdateLibrary, ListsArchivesAndSourceFolders) {
  std::string archive = work / "list.zip";
  ASSERT_TRUE(WriteZip(archive, {{"a&b.so", "12345"}, {"docs/", "", false, "20240301120000", 040755}}));
  char buf[512];
  EXPECT_EQ(list(archive.c_str(), buf, sizeof buf), 2);
  EXPECT_STREQ(buf, "a&b.so\r\ndocs/\r\n");
  EXPECT_EQ(xml(archive.c_str(), buf, sizeof buf), 2);
  EXPECT_STREQ(buf, "<Files><File Name=\"a&amp;b.so\" Size=\"5\"/><File Name=\"docs/\"/></Files>");
  // The list has 8 + 7 characters and a closing zero, so it needs 16 bytes; 5 are too few.
  EXPECT_EQ(list(archive.c_str(), buf, 5), -2);
  ASSERT_TRUE(WriteZip(archive, {{"../evil", "x"}}));
  EXPECT_EQ(list(archive.c_str(), buf, sizeof buf), -1);
  EXPECT_EQ(xml(archive.c_str(), buf, sizeof buf), -1);

  WriteFileAt(Source() + "/S_PKG/b.so.zip", "b", "20240302000000");
  WriteFileAt(Source() + "/S_PKG/a.so.zip", "a", "20240301120000");
  fs::create_directories(Source() + "/S_PKG/folder");
  // The folder is left out, and the lines are ordered by name although b.so.zip was made first.
  EXPECT_EQ(fileList("RUPX", "\\S_PKG\\", buf, sizeof buf), 2);
  EXPECT_STREQ(buf, "a.so.zip\t20240301120000\r\nb.so.zip\t20240302000000\r\n");
  EXPECT_EQ(fileList("RUPX", "", buf, sizeof buf), 0);
  EXPECT_EQ(fileList("RUPX", "..\\", buf, sizeof buf), -1);
  // The first line alone has 25 characters: 8 for the name, a tab, 14 for the mark and 2 for the
  // line end.
  EXPECT_EQ(fileList("RUPX", "\\S_PKG\\", buf, 10), -2);

  std::string local = work / "a.so";
  // Compares the time of the archive in the source with that of the local file. A missing or older
  // local file needs the download, one of the same time does not, and neither does a name the
  // source lacks, even though nothing was fetched.
  EXPECT_TRUE(need("RUPX", "\\S_PKG\\a.so.zip", local.c_str()));  // no local file
  WriteFileAt(local, "old", "20240101000000");
  EXPECT_TRUE(need("RUPX", "\\S_PKG\\a.so.zip", local.c_str()));
  WriteFileAt(local, "current", "20240301120000");
  EXPECT_FALSE(need("RUPX", "\\S_PKG\\a.so.zip", local.c_str()));
  EXPECT_FALSE(need("RUPX", "\\S_PKG\\missing.zip", local.c_str()));
}

}  // namespace
