/*
 * Checks how Windows-style paths become Linux ones and how the file functions use that mapping.
 * MapPath turns backslashes into slashes, puts a folder in place of a drive letter and matches
 * existing names ignoring case. An empty result means that the path has no place here, and the
 * file functions then return false. The disk tests work in a TestFolder of their own.
 */
#include <gtest/gtest.h>

#include "os/test_folder.h"
#include "platform/os/file_names.h"
#include "platform/os/files.h"
#include "platform/os/path_map.h"
#include "platform/rtl/codepage.h"

TEST(PathMap, BackslashesBecomeSlashesAndRunsCollapse) {
  EXPECT_EQ(os::MapPath("/srv/host\\\\Log"), "/srv/host/Log");
  EXPECT_EQ(os::MapPath("/srv//host\\C_KVBIN\\"), "/srv/host/C_KVBIN/");
  EXPECT_EQ(os::MapPath("rel\\a.ini"), "rel/a.ini");
  EXPECT_EQ(os::MapPath(""), "");
}

TEST(PathMap, ExistingNamesAreFoundIgnoringCase) {
  TestFolder t;
  t.MakeFolder("Host");
  t.MakeFolder("Host/C_Data");
  t.Write("Host/OrvastoC.ini", "x");
  EXPECT_EQ(os::MapPath(t.Path() + "\\host\\orvastoc.INI"), t / "Host/OrvastoC.ini");
  EXPECT_EQ(os::MapPath(t.Path() + "\\HOST\\c_data\\"), t / "Host/C_Data/");
  // From the first step that does not exist the text stays as written.
  EXPECT_EQ(os::MapPath(t.Path() + "\\host\\New\\File.TXT"), t / "Host/New/File.TXT");
  EXPECT_TRUE(os::FileExists(t.Path() + "\\HOST\\ORVASTOC.INI"));
  EXPECT_FALSE(os::FileExists(t.Path() + "\\HOST"));
  EXPECT_TRUE(os::DirectoryExists(t.Path() + "\\host\\c_data"));
}

TEST(PathMap, AnExactNameWinsOverOtherCases) {
  TestFolder t;
  t.Write("a.txt", "lower");
  t.Write("A.txt", "upper");
  EXPECT_EQ(os::MapPath(t.Path() + "\\A.txt"), t / "A.txt");
  // Neither name matches a.TXT exactly. In byte order A is 0x41 and a is 0x61, so A.txt is the
  // smaller one and wins, which keeps the answer independent of the directory order.
  EXPECT_EQ(os::MapPath(t.Path() + "\\a.TXT"), t / "A.txt");  // the smallest of the candidates
}

TEST(PathMap, DrivesMapToTheirFoldersOrToNothing) {
  TestFolder t;
  t.MakeFolder("Temp");
  os::SetDriveRoot('c', t.Path());
  EXPECT_EQ(os::MapPath("C:\\temp\\Log"), t / "Temp/Log");
  EXPECT_EQ(os::MapPath("c:"), t.Path() + "/");
  // An empty root removes the mapping set above. KV_DRIVE_C is then the fallback, so it has to be
  // cleared too before C: counts as unmapped.
  os::SetDriveRoot('C', "");
  unsetenv("KV_DRIVE_C");
  EXPECT_EQ(os::MapPath("C:\\Temp"), "");
  setenv("KV_DRIVE_C", t.Path().c_str(), 1);
  EXPECT_EQ(os::MapPath("C:\\Temp"), t / "Temp");
  unsetenv("KV_DRIVE_C");
  EXPECT_EQ(os::MapPath("\\\\server\\share\\x"), "");
  EXPECT_FALSE(os::ForceDirectories("Q:\\Log"));
  EXPECT_FALSE(os::AppendToFile("Q:\\Log\\a.log", "x"));
}

TEST(PathMap, DoubleByteTextsBecomeUtf8AndKeepTheirSecondBytes) {
  // The system code page is shared by the whole process, so it is saved here and put back before
  // the GB2312 check.
  int saved = rtl::SystemCodePage();
  rtl::SetSystemCodePage(rtl::CP_BIG5);
  // BIG5 "許" is A5 5C: its second byte is no delimiter.
  std::string big5 = "\xA5\x5C";
  // 0x5C is also the code of the backslash, so a byte-by-byte replacement would cut the character
  // in two.
  EXPECT_EQ(os::MapPath("/srv/" + big5 + "\\x"), "/srv/" + rtl::ToUtf8(big5, rtl::CP_BIG5) + "/x");
  EXPECT_EQ(os::ExtractFileName("C:\\" + big5), big5);
  EXPECT_EQ(os::IncludeTrailingBackslash(big5), big5 + "\\");
  rtl::SetSystemCodePage(saved);
  EXPECT_EQ(os::FromFileSystemPath(rtl::ToUtf8(GB("资产"), rtl::CP_GB2312) + "/a"), GB("资产") + "/a");
}

TEST(FileNames, SplitWindowsAndLinuxTexts) {
  // The extension starts at the last dot of the last step: Alert_a.b_2024 gives .b_2024, while the
  // dot in the folder name dir.d does not count and noext has none.
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
    const char* ext;
  } cases[] = {
      {"C:\\Host\\OrvastoC.ini", "OrvastoC.ini", "C:\\Host\\", ".ini"},
      {"/build/bin/FXMR19C.so", "FXMR19C.so", "/build/bin/", ".so"},
      {"/srv/host\\Log\\Alert_a.b_2024", "Alert_a.b_2024", "/srv/host\\Log\\", ".b_2024"},
      {"C:file.txt", "file.txt", "C:", ".txt"},
      {"noext", "noext", "", ""},
      {"dir.d\\noext", "noext", "dir.d\\", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(os::ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(os::ExtractFilePath(c.path), c.folder) << c.path;
    EXPECT_EQ(os::ExtractFileExt(c.path), c.ext) << c.path;
  }
  EXPECT_EQ(os::ChangeFileExt("C:\\a\\FXMR19C.dll", ".Lng"), "C:\\a\\FXMR19C.Lng");
  EXPECT_EQ(os::ChangeFileExt("dir.d\\noext", ".log"), "dir.d\\noext.log");
  EXPECT_EQ(os::IncludeTrailingBackslash("C:\\Host"), "C:\\Host\\");
  EXPECT_EQ(os::IncludeTrailingBackslash("C:\\Host\\"), "C:\\Host\\");
  EXPECT_EQ(os::IncludeTrailingBackslash(""), "\\");
}

TEST(Files, ForceDirectoriesAndAppend) {
  TestFolder t;
  std::string deep = t.Path() + "\\a\\B\\c";
  EXPECT_TRUE(os::ForceDirectories(deep));
  EXPECT_TRUE(os::DirectoryExists(t.Path() + "\\A\\b\\C"));
  // A folder that already exists counts as success, also with a trailing backslash.
  EXPECT_TRUE(os::ForceDirectories(deep + "\\"));
  EXPECT_TRUE(os::AppendToFile(deep + "\\x.log", "one\r\n"));
  EXPECT_TRUE(os::AppendToFile(t.Path() + "\\A\\B\\C\\X.LOG", "two\r\n"));
  EXPECT_EQ(ReadWhole(t / "a/B/c/x.log"), "one\r\ntwo\r\n");
  std::string back;
  EXPECT_TRUE(os::ReadFileBytes(deep + "\\x.log", back));
  EXPECT_EQ(back, "one\r\ntwo\r\n");
  EXPECT_FALSE(os::ReadFileBytes(deep + "\\missing", back));
  // A file in the way of a folder.
  t.Write("file", "x");
  EXPECT_FALSE(os::ForceDirectories(t.Path() + "\\file\\sub"));
}

TEST(Files, AppendingNeverFollowsALinkInTheLastStep) {
  TestFolder t;
  t.Write("target", "keep");
  // If the append followed the link, the text would land in target; refusing it keeps a log name
  // from leading to another file.
  ASSERT_EQ(::symlink((t / "target").c_str(), (t / "link.log").c_str()), 0);
  EXPECT_FALSE(os::AppendToFile(t / "link.log", "planted"));
  EXPECT_EQ(ReadWhole(t / "target"), "keep");
}
