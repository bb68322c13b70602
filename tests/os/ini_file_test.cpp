/*
 * Checks the INI reader against one text full of awkward lines, written to a temporary folder and
 * opened by a name in other case. Look-ups ignore case in sections and keys, the first of repeated
 * sections or keys wins, and a missing value gives the caller's default. The list methods go by
 * the same text, with repeated keys still listed.
 */
#include <gtest/gtest.h>

#include "os/test_folder.h"
#include "platform/os/ini_file.h"

namespace {

// Starts with a UTF-8 byte order mark and mixes CRLF with bare LF line ends, so the reader has to
// cope with both.
const char* kIni =
    "\xEF\xBB\xBF"
    "top=before any section\r\n"
    "[Server Information]\r\n"
    "  ComputerName  =  10.0.0.1;10.0.0.2;  \r\n"
    "ServerPort=0x1F\r\n"
    "; a comment line\r\n"
    "Quoted=\"  padded  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "no equals sign\r\n"
    "Empty=\r\n"
    "computername=second value ignored\r\n"
    "Flag=1\r\n"
    "Bad=12abc\r\n"
    "[WorkDLLPath]\n"
    "A=pkg\n"
    "b=\\pkg2\n"
    "a=dup\n"
    "[server information]\n"
    "Late=in a repeated section\n";

}  // namespace

TEST(IniFile, WindowsProfileRules) {
  TestFolder t;
  t.Write("Orvasto.ini", kIni);
  TIniFile ini(t.Path() + "\\ORVASTO.INI");
  EXPECT_TRUE(ini.Exists());
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"SERVER INFORMATION", "computername", "10.0.0.1;10.0.0.2;"},  // ";" is no comment
      {"Server Information", "Quoted", "  padded  "},
      {"Server Information", "Single", "x"},
      {"Server Information", "Half", "\"open"},
      {"Server Information", "Empty", ""},
      {"Server Information", "Late", "<default>"},  // repeated sections are not read
      {"Server Information", "top", "<default>"},
      {"Server Information", "; a comment line", "<default>"},
      {"Missing", "ComputerName", "<default>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.value) << c.section << "/" << c.key;
  // 0x1F is read as hexadecimal, 16 + 15 = 31. 12abc is not cut down to 12: a value that is not
  // wholly a number gives the default 211.
  EXPECT_EQ(ini.ReadInteger("Server Information", "ServerPort", 211), 31);
  EXPECT_EQ(ini.ReadInteger("Server Information", "Bad", 211), 211);
  EXPECT_EQ(ini.ReadInteger("Server Information", "Missing", 211), 211);
  EXPECT_TRUE(ini.ReadBool("Server Information", "Flag", false));
  EXPECT_TRUE(ini.ReadBool("Server Information", "Missing", true));
  EXPECT_TRUE(ini.SectionExists("workdllpath"));
  EXPECT_TRUE(ini.ValueExists("workdllpath", "B"));
}

TEST(IniFile, SectionListsKeepFileOrderAndTheFirstValue) {
  TestFolder t;
  t.Write("o.ini", kIni);
  TIniFile ini(t / "o.ini");
  TStringList list;
  ini.ReadSections(list);
  // The repeated [server information] is listed once, under its first spelling.
  EXPECT_EQ(list.CommaText(), "\"Server Information\",WorkDLLPath");
  ini.ReadSection("WorkDLLPath", list);
  EXPECT_EQ(list.CommaText(), "A,b,a");
  ini.ReadSectionValues("workdllpath", list);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], "A=pkg");
  EXPECT_EQ(list[1], "b=\\pkg2");
  EXPECT_EQ(list[2], "a=pkg");  // a repeated key reads the first value
}

TEST(IniFile, AMissingFileGivesEveryDefault) {
  TIniFile ini("/nonexistent-folder\\OrvastoC.ini");
  EXPECT_FALSE(ini.Exists());
  EXPECT_EQ(ini.ReadString("CodePage", "DBCodePage", "936"), "936");
  EXPECT_EQ(ini.ReadInteger("Server Information", "ServerPort", 211), 211);
  TStringList list;
  // The stale entry shows that the list is emptied even when there is no file to read.
  list.Add("stale");
  ini.ReadSectionValues("WorkDLLPath", list);
  EXPECT_EQ(list.Count(), 0);
}
