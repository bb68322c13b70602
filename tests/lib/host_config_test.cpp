/*
 * Checks how the client and server settings objects fill themselves from the registry and an INI
 * file. The constructor does the reading: it finds the host folder in the registry, then the INI
 * file, and derives code page modes, server or database tables and work folders. Some failures
 * leave a code in ErrorCode. A test must therefore prepare the registry copy, the INI file and any
 * system code page before it creates the object. Client and server tests use one fixture under two
 * names, which gives them separate suites.
 */
#include <gtest/gtest.h>

#include "lib/host_config.h"
#include "lib/host_fixture.h"
#include "platform/os/process_info.h"
#include "platform/rtl/codepage.h"

namespace {

// Sets the system code page for one scope.
class ScopedCodePage {
 public:
  // The old page is saved before the new one is set. Declared first in a test, the guard outlives
  // the settings object, and it restores the page even when a failed ASSERT leaves the test early.
  explicit ScopedCodePage(int cp) : saved_(rtl::SystemCodePage()) { rtl::SetSystemCodePage(cp); }
  ~ScopedCodePage() { rtl::SetSystemCodePage(saved_); }

 private:
  int saved_;
};

// Copies the list into a vector so that one EXPECT_EQ checks order, count and repeats, and prints
// both sides on failure.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

using ClientConfig = HostFixture;
using ServerConfig = HostFixture;

}  // namespace

TEST_F(ClientConfig, ACompleteClientFile) {
  ScopedCodePage cp(936);
  CopyIni("OrvastoC.ini", "OrvastoC.ini");
  TOrvastoIniC ini;
  const std::string host = Host() + "\\";
  EXPECT_EQ(ini.ErrorCode, "");
  EXPECT_EQ(ini.HostPath, host);
  EXPECT_EQ(ini.ProfileFolder, host);
  EXPECT_EQ(ini.ProfileType, "0");
  EXPECT_EQ(ini.ProfileUser, "Default");
  EXPECT_EQ(ini.IniFileName, host + "OrvastoC.ini");
  EXPECT_EQ(ini.LangType, "CHS");
  EXPECT_EQ(ini.Version, "7.2.0");
  EXPECT_EQ(ini.CreateGifBeforeSendXN, "N");
  EXPECT_EQ(ini.SystemCodePage, "936");
  EXPECT_EQ(ini.UICodePage, "936");
  EXPECT_EQ(ini.DBCodePage, "950");
  EXPECT_EQ(ini.UIMode, 0);
  EXPECT_EQ(ini.UIDBMode, 1);
  EXPECT_TRUE(ini.SupportCallBack);
  EXPECT_EQ(ini.AutoCheckNewMsg, "0");
  EXPECT_EQ(ini.CheckInterval, "5");
  EXPECT_EQ(ini.PopupMsg, "0");
  EXPECT_EQ(ini.LoginCheck, "1");
  ASSERT_TRUE(ini.ServerList.IsArray());
  // Row 0 holds the addresses and row 1 the ports, with one column per server. HighBound gives the
  // last index, so 1 means two entries.
  ASSERT_EQ(ini.ServerList.DimCount(), 2);
  EXPECT_EQ(ini.ServerList.HighBound(1), 1);
  ASSERT_EQ(ini.ServerList.HighBound(2), 1);
  EXPECT_EQ(ini.ServerList.At(0, 0), Variant("192.168.1.10"));
  EXPECT_EQ(ini.ServerList.At(0, 1), Variant("192.168.1.11"));
  EXPECT_EQ(ini.ServerList.At(1, 0), Variant(2110));
  EXPECT_EQ(ini.ServerList.At(1, 1), Variant(2110));
  // Paths under the host folder come out absolute, and equal entries are both kept.
  EXPECT_EQ(Lines(ini.WorkDLLPaths),
            (std::vector<std::string>{host + "pkg\\", host + "pkg\\", "D:\\Orvasto\\Work\\", "/opt/orvasto/work/\\"}));
  EXPECT_TRUE(ini.ReadClientIni());  // reading again gives the same
  // Still 4: a second read replaces the list and does not add to it.
  EXPECT_EQ(ini.WorkDLLPaths.Count(), 4);
}

TEST_F(ClientConfig, AMissingRegistryKeyLeavesE000015AndTheDefaults) {
  ScopedCodePage cp(1252);
  UseRegistry("registry_without_host_key.ini");
  TOrvastoIniC ini;
  EXPECT_EQ(ini.ErrorCode, "E;000015");
  EXPECT_FALSE(ini.ReadClientIni());
  EXPECT_EQ(ini.HostPath, "");
  EXPECT_EQ(ini.ProfileFolder, "");
  EXPECT_EQ(ini.ProfileType, "0");
  EXPECT_EQ(ini.ProfileUser, "Default");
  // System page 1252 is reported as 437, and the UI page follows it.
  EXPECT_EQ(ini.SystemCodePage, "437");
  EXPECT_EQ(ini.UICodePage, "437");
  EXPECT_EQ(ini.DBCodePage, "936");
  EXPECT_EQ(ini.UIMode, 0);
  EXPECT_EQ(ini.UIDBMode, 0);
  EXPECT_EQ(ini.IniFileName, "");
  EXPECT_EQ(ini.WorkDLLPaths.Count(), 0);
  EXPECT_TRUE(ini.ServerList.IsEmpty());
  unsetenv("KV_REGISTRY");  // no registry at all is the same
  EXPECT_FALSE(ini.ReadClientIni());
  EXPECT_EQ(ini.ErrorCode, "E;000015");
}

TEST_F(ClientConfig, AnEmptyClientPathFailsWithoutACode) {
  // The key exists but its path is blank, unlike the missing key that gives E;000015. ErrorCode
  // stays empty, so the empty HostPath is what shows the failure.
  folder.Write("registry.ini", "[HKEY_LOCAL_MACHINE\\Software\\KVR\\Orvasto]\nClientPath=\nProfileType=1\n");
  TOrvastoIniC ini;
  EXPECT_EQ(ini.ErrorCode, "");
  EXPECT_EQ(ini.HostPath, "");
  // ProfileType is taken from the key, yet ProfileUser keeps its default although type 1 otherwise
  // brings in the user's name.
  EXPECT_EQ(ini.ProfileType, "1");
  EXPECT_EQ(ini.ProfileUser, "Default");
  EXPECT_TRUE(ini.ServerList.IsEmpty());
}

TEST_F(ClientConfig, NoServerAddressLeavesE000016) {
  ScopedCodePage cp(936);
  CopyIni("OrvastoC_no_server.ini", "OrvastoC.ini");
  TOrvastoIniC ini;
  // Reading stops at the address check, which comes after the code pages but before the work paths
  // are made absolute.
  EXPECT_EQ(ini.ErrorCode, "E;000016");
  EXPECT_FALSE(ini.ReadClientIni());
  EXPECT_TRUE(ini.ServerList.IsEmpty());
  EXPECT_EQ(ini.UICodePage, "950");  // code pages and modes are already read
  EXPECT_EQ(ini.DBCodePage, "936");
  EXPECT_EQ(ini.UIMode, 2);
  EXPECT_EQ(ini.UIDBMode, 2);
  EXPECT_EQ(Lines(ini.WorkDLLPaths), (std::vector<std::string>{"Relative=pkg"}));  // raw lines
}

TEST_F(ClientConfig, KeysInOtherCaseAndRepeatedKeysFirstWins) {
  ScopedCodePage cp(936);
  CopyIni("OrvastoC_mixed_case.ini", "OrvastoC.ini");
  TOrvastoIniC ini;
  EXPECT_EQ(ini.ErrorCode, "");
  EXPECT_EQ(ini.UICodePage, "950");
  EXPECT_FALSE(ini.SupportCallBack);  // "on" is no true flag
  // Only the whole address text is trimmed, not the items.
  ASSERT_EQ(ini.ServerList.HighBound(2), 1);
  EXPECT_EQ(ini.ServerList.At(0, 0), Variant("a "));
  EXPECT_EQ(ini.ServerList.At(0, 1), Variant(" b"));
  EXPECT_EQ(ini.ServerList.At(1, 1), Variant(211));  // a port that is no number gives 211
  // Two equal paths are expected: a repeated key keeps its place in the list but yields the first
  // key's value.
  EXPECT_EQ(Lines(ini.WorkDLLPaths), (std::vector<std::string>{Host() + "\\first\\", Host() + "\\first\\"}));
}

TEST_F(ClientConfig, AMissingFileGivesEveryDefault) {
  ScopedCodePage cp(950);
  TOrvastoIniC ini;
  EXPECT_EQ(ini.ErrorCode, "");
  EXPECT_EQ(ini.IniFileName, Host() + "\\OrvastoC.ini");
  EXPECT_EQ(ini.LangType, "ENG");
  EXPECT_EQ(ini.CreateGifBeforeSendXN, "Y");
  EXPECT_EQ(ini.UICodePage, "950");
  EXPECT_EQ(ini.UIMode, 2);
  EXPECT_EQ(ini.UIDBMode, 2);
  ASSERT_EQ(ini.ServerList.HighBound(2), 0);
  EXPECT_EQ(ini.ServerList.At(0, 0), Variant("127.0.0.1"));
  EXPECT_EQ(ini.ServerList.At(1, 0), Variant(211));
  EXPECT_EQ(Lines(ini.WorkDLLPaths), (std::vector<std::string>{Host() + "\\C_PKG\\"}));
  EXPECT_EQ(ini.AutoCheckNewMsg, "1");
  EXPECT_EQ(ini.LoginCheck, "0");
}

TEST_F(ClientConfig, AProfileTypeReadsTheUsersFileWhenItExists) {
  UseRegistry("registry.ini", "1");
  CopyIni("OrvastoC.ini", "OrvastoC.ini");
  const AnsiString user = os::UserName();
  ASSERT_FALSE(user.empty());
  {
    TOrvastoIniC ini;
    EXPECT_EQ(ini.ProfileType, "1");
    EXPECT_EQ(ini.ProfileUser, user);
    EXPECT_EQ(ini.ProfileFolder, Host() + "\\");  // no file in the profile folder
    EXPECT_EQ(ini.LangType, "CHS");
  }
  CopyIni("OrvastoC_no_server.ini", "Profile/" + user + "/OrvastoC.ini");
  TOrvastoIniC ini;
  EXPECT_EQ(ini.ProfileFolder, Host() + "\\Profile\\" + user + "\\");
  EXPECT_EQ(ini.IniFileName, Host() + "\\Profile\\" + user + "\\OrvastoC.ini");
  // The host's own file names servers, so this code shows that the profile's file was read in its
  // place.
  EXPECT_EQ(ini.ErrorCode, "E;000016");
}

// UIMode follows the system and UI pages: UI page 936 gives 0 on system 936 and 4 on system 950,
// while UI page 950 gives 2 on both. UIDBMode follows the UI and database pages: 936 with 950
// gives 1, and 950 with 936 gives 2. The rows with UI page 437 give 0 for both.
TEST_F(ClientConfig, ConversionModesByCodePages) {
  struct Case {
    int system;
    const char* ui;  // nullptr: no CodePage section
    const char* db;
    const char* systemText;
    const char* uiText;
    int uiMode, uiDbMode;
  } cases[] = {
      {1252, nullptr, nullptr, "437", "437", 0, 0},
      {950, "936", "950", "950", "936", 4, 1},
      {936, "950", "936", "936", "950", 2, 2},
      {936, "936", "950", "936", "936", 0, 1},
      {950, nullptr, nullptr, "950", "950", 2, 2},
      {936, "437", "936", "936", "437", 0, 0},
  };
  for (const auto& c : cases) {
    ScopedCodePage cp(c.system);
    std::string text = "[Server Information]\nComputerName=h\n";
    if (c.ui) text += std::string("[CodePage]\nUICodePage=") + c.ui + "\nDBCodePage=" + c.db + "\n";
    folder.Write("Host/OrvastoC.ini", text);
    TOrvastoIniC ini;
    EXPECT_EQ(ini.SystemCodePage, c.systemText) << c.system;
    EXPECT_EQ(ini.UICodePage, c.uiText) << c.system;
    EXPECT_EQ(ini.UIMode, c.uiMode) << c.system << " " << (c.ui ? c.ui : "-");
    EXPECT_EQ(ini.UIDBMode, c.uiDbMode) << c.system << " " << (c.ui ? c.ui : "-");
  }
}

// The text splits at semicolons after one closing semicolon is dropped: a;b;; gives a, b and an
// empty address. Blank text or a lone semicolon leaves nothing, which is an error. The single port
// applies to each address.
TEST_F(ClientConfig, ServerAddressLists) {
  struct Case {
    const char* value;
    std::vector<std::string> addresses;  // empty: E;000016
  } cases[] = {
      {"a;b;", {"a", "b"}},
      {"a;;b", {"a", "", "b"}},
      {";a", {"", "a"}},
      {"a;b;;", {"a", "b", ""}},
      {";", {}},
      {"  ", {}},
      {"127.0.0.1", {"127.0.0.1"}},
  };
  for (const auto& c : cases) {
    folder.Write("Host/OrvastoC.ini", std::string("[Server Information]\nComputerName=") + c.value +
                                          "\nServerPort=300\n");
    TOrvastoIniC ini;
    if (c.addresses.empty()) {
      EXPECT_EQ(ini.ErrorCode, "E;000016") << c.value;
      continue;
    }
    ASSERT_TRUE(ini.ServerList.IsArray()) << c.value;
    ASSERT_EQ(ini.ServerList.HighBound(2) + 1, static_cast<int>(c.addresses.size())) << c.value;
    for (size_t i = 0; i < c.addresses.size(); ++i) {
      EXPECT_EQ(ini.ServerList.At(0, static_cast<int>(i)), Variant(c.addresses[i])) << c.value;
      EXPECT_EQ(ini.ServerList.At(1, static_cast<int>(i)), Variant(300)) << c.value;
    }
  }
}

TEST(MakeAbsolutePath, DrivePartsStayAndOthersJoinTheBase) {
  const AnsiString base = "C:\\Host\\";
  EXPECT_EQ(MakeAbsolutePath("pkg\\", base), "C:\\Host\\pkg\\");
  EXPECT_EQ(MakeAbsolutePath("\\pkg\\", base), "C:\\Host\\pkg\\");
  EXPECT_EQ(MakeAbsolutePath("D:\\x\\", base), "D:\\x\\");
  EXPECT_EQ(MakeAbsolutePath("d:x", base), "d:x");
  EXPECT_EQ(MakeAbsolutePath("\\\\server\\share\\", base), "\\\\server\\share\\");
  EXPECT_EQ(MakeAbsolutePath("/opt/x\\", base), "/opt/x\\");
  EXPECT_EQ(MakeAbsolutePath("", base), "C:\\Host\\");
}

TEST_F(ServerConfig, ACompleteServerFile) {
  ScopedCodePage cp(936);
  CopyIni("OrvastoS.ini", "OrvastoS.ini");
  TOrvastoIniS ini;
  const std::string host = Host() + "\\";
  EXPECT_EQ(ini.ErrorCode, "");
  EXPECT_EQ(ini.HostPath, host);
  EXPECT_EQ(ini.IniFileName, host + "OrvastoS.ini");
  EXPECT_EQ(ini.Version, "7.2.0S");
  EXPECT_EQ(ini.UICodePage, "950");
  EXPECT_EQ(ini.UIMode, 2);
  EXPECT_EQ(ini.UIDBMode, 2);
  EXPECT_TRUE(ini.SupportCallBack);
  EXPECT_EQ(ini.DBKind, 1);  // "oracle" in lower case
  EXPECT_EQ(ini.SystemControlAddress, "dbhost");  // blank: the main server name
  EXPECT_EQ(ini.OtherSystemControlAddress, "ctl2");
  const Variant& db = ini.DBSettings;
  // Four rows of eight columns; cells a row does not use stay Empty, which differs from an empty
  // text.
  ASSERT_EQ(db.HighBound(1), 3);
  ASSERT_EQ(db.HighBound(2), 7);
  // Cell 0,2 holds a decoded password, while row 3 keeps its text as stored. In row 1 a password
  // that cannot be decoded leaves the marker text in its cell, and ErrorCode still stays empty.
  struct Cell {
    int row, col;
    Variant value;
  } cells[] = {
      {0, 0, Variant("Main")},     {0, 1, Variant("erp")},       {0, 2, Variant("abc")},
      {0, 3, Variant("oracle")},   {0, 4, Variant("ERPDB")},     {0, 5, Variant("dbhost")},
      {0, 6, Variant(30)},         {0, 7, Variant(3000)},        {1, 0, Variant("PelmarTemp")},
      {1, 1, Variant("sa")},       {1, 2, Variant("KV_Say_Password_Error")},
      {1, 3, Variant("PARADOX")},  {1, 4, Variant("tmpdb")},     {1, 5, Variant("PostgreSQL")},
      {1, 6, Variant(300)},        {1, 7, Variant(3000)},        {2, 0, Variant("pwhost")},
      {2, 1, Variant(211)},        {2, 2, Variant(2048)},        {2, 3, Variant("Chinese_Taiwan_Stroke_BIN")},
      {3, 0, Variant("EDIDATA")},  {3, 1, Variant("sa")},        {3, 2, Variant("b0986c")},  // not decoded
  };
  for (const auto& c : cells) EXPECT_EQ(db.At(c.row, c.col), c.value) << c.row << "," << c.col;
  for (int col = 4; col <= 7; ++col) EXPECT_TRUE(db.At(2, col).IsEmpty()) << col;
  for (int col = 3; col <= 7; ++col) EXPECT_TRUE(db.At(3, col).IsEmpty()) << col;
  TStringList paths;
  paths.Add("stale");
  // The caller's list is replaced, so the stale entry must be gone.
  ini.GetWorkDLLPaths(paths);
  EXPECT_EQ(Lines(paths), (std::vector<std::string>{host + "S_PKG\\"}));
}

TEST_F(ServerConfig, FailuresAndDefaults) {
  {
    // This registry copy stays in force until UseRegistry writes another, hence the second call
    // after the block.
    UseRegistry("registry_without_host_key.ini");
    TOrvastoIniS ini;
    EXPECT_EQ(ini.ErrorCode, "E;000015");
    EXPECT_TRUE(ini.DBSettings.IsEmpty());
    EXPECT_EQ(ini.WorkDLLPaths.Count(), 0);
  }
  UseRegistry("registry.ini");
  folder.Write("Host/OrvastoS.ini", "[DBE Setting]\nMainDBType=Db2\n[WorkDLLPath]\nx=\\srv\n");
  TOrvastoIniS ini;
  EXPECT_EQ(ini.ErrorCode, "");
  EXPECT_EQ(ini.DBKind, 2);
  EXPECT_EQ(ini.DBSettings.At(0, 1), Variant("sa"));
  EXPECT_EQ(ini.DBSettings.At(0, 2), Variant(""));  // an empty stored password decodes to ""
  EXPECT_EQ(ini.DBSettings.At(2, 0), Variant(""));
  EXPECT_EQ(ini.SystemControlAddress, "");
  EXPECT_FALSE(ini.SupportCallBack);
  // The INI text holds \srv with one backslash, which counts as relative, so it lands under the
  // host folder and gets a closing backslash.
  EXPECT_EQ(Lines(ini.WorkDLLPaths), (std::vector<std::string>{Host() + "\\srv\\"}));
}
