/*
 * Reads the host's folders from the registry and its settings from an INI file into plain fields,
 * once for the client and once for the server. Both readers take the same path: ResetFields sets
 * defaults, LocateIniFile settles the folder and file name, the INI values are read, ComputeModes
 * derives the code page modes and ResolveWorkDLLPaths turns the package folders into absolute
 * ones. The order matters, since the INI defaults use SystemCodePage from the reset and the
 * folders need HostPath from the registry. The constructors drop the result of the read, so their
 * callers have only the fields to go by.
 */
#include "lib/host_config.h"

#include "lib/host_registry.h"
#include "lib/password_codec.h"
#include "platform/os/file_names.h"
#include "platform/os/files.h"
#include "platform/os/ini_file.h"
#include "platform/os/process_info.h"
#include "platform/os/registry.h"
#include "platform/rtl/codepage.h"

namespace {

constexpr const char* kWorkDLLPathSection = "WorkDLLPath";
// The server file's key of the main database password.
constexpr const char* kMainPasswordKey = "MainPassword";

// Only the first characters are tested, so "D:x" counts as having a drive part too. A single
// leading "\" does not, and MakeAbsolutePath places such a path below Base.
bool HasDrivePart(const AnsiString& path) {
  bool letter = path.size() >= 2 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  return (letter && path[1] == ':') || rtl::StartsText("\\\\", path) || rtl::StartsText("/", path);
}

}  // namespace

AnsiString MakeAbsolutePath(const AnsiString& Path, const AnsiString& Base) {
  if (HasDrivePart(Path)) return Path;
  if (!Path.empty() && Path[0] == '\\') return Base + Path.substr(1);
  return Base + Path;
}

// --- shared steps --------------------------------------------------------------

void TOrvastoIniFields::ResetFields() {
  HostPath.clear();
  ProfileFolder.clear();
  ProfileType = "0";
  ProfileUser = "Default";
  UICodePage = "936";
  DBCodePage = "936";
  SystemCodePage = rtl::IntToStr(rtl::SystemCodePage());
  // Any other system code page, 1252 for example, is treated as "437".
  if (SystemCodePage != "936" && SystemCodePage != "950") {
    SystemCodePage = "437";
    UICodePage = "437";
  }
  // Until the INI file says otherwise, the user interface follows the system code page while the
  // database stays at "936".
  UICodePage = SystemCodePage;
  SupportCallBack = false;
  IniFileName.clear();
  ComputeModes();
}

// Must run again whenever a code page field changes, as both modes are derived from them. A "936"
// interface on a "950" system with a "950" database gives UIMode 4 and UIDBMode 1; a "950"
// interface with a "936" database gives 2 and 2.
void TOrvastoIniFields::ComputeModes() {
  if (UICodePage == "950") UIMode = 2;
  else if (UICodePage == "936" && SystemCodePage == "950") UIMode = 4;
  else UIMode = 0;
  if (UICodePage == "950" && DBCodePage == "936") UIDBMode = 2;
  else if (UICodePage == "936" && DBCodePage == "950") UIDBMode = 1;
  else UIDBMode = 0;
}

TOrvastoIniFields::TLocateResult TOrvastoIniFields::LocateIniFile(const char* pathValue, const char* iniName) {
  {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(kHostRegistryKey)) return TLocateResult::KeyMissing;
    HostPath = reg.ReadString(pathValue);
    ProfileType = reg.ReadString(kProfileTypeValue);
  }
  // HostPath is tested as read, before the trailing "\" is added.
  if (HostPath.empty()) return TLocateResult::NoHostPath;
  HostPath = os::IncludeTrailingBackslash(HostPath);
  // An empty type counts like "0": the INI file is then looked for in the host folder itself, and
  // ProfileUser keeps "Default".
  if (!ProfileType.empty() && ProfileType != "0") {
    AnsiString user = os::UserName();
    ProfileFolder = HostPath + "Profile\\" + user + "\\";
    ProfileUser = user;
  } else {
    ProfileFolder = HostPath;
  }
  IniFileName = ProfileFolder + iniName;
  // A user without an INI file of their own gets the one in the host folder, though ProfileUser
  // keeps their name. That second file is not tested for, so Found means only that a name was
  // settled.
  if (!os::FileExists(IniFileName)) {
    ProfileFolder = HostPath;
    IniFileName = HostPath + iniName;
  }
  return TLocateResult::Found;
}

bool TOrvastoIniFields::IsTrueFlag(const AnsiString& text) {
  // The text is not trimmed, so a flag with a blank around it counts as false.
  AnsiString up = rtl::UpperCase(text);
  return up == "1" || up == "Y" || up == "YES" || up == "TRUE";
}

void TOrvastoIniFields::ResolveWorkDLLPaths(TStringList& paths, const char* defaultFolder) const {
  if (paths.Count() == 0) {
    paths.Add(HostPath + defaultFolder);
    return;
  }
  // Put replaces a "key=folder" line with the bare folder, so names and values are looked up in an
  // untouched copy. With HostPath "C:\Host\", the line "a=ext" becomes "C:\Host\ext\". Since the
  // lookup goes by name, lines that repeat a key all get the folder of the first.
  TStringList lines;
  lines.Assign(paths);
  for (int i = 0; i < lines.Count(); ++i) {
    AnsiString folder = os::IncludeTrailingBackslash(lines.Values(lines.Names(i)));
    paths.Put(i, MakeAbsolutePath(folder, HostPath));
  }
}

// --- client --------------------------------------------------------------------

TOrvastoIniC::TOrvastoIniC() { ReadClientIni(); }

bool TOrvastoIniC::ReadClientIni() {
  // Results of an earlier read are cleared first, so after a failure ServerList is unassigned
  // rather than out of date.
  ErrorCode.clear();
  ServerList = Variant();
  WorkDLLPaths.Clear();
  ResetFields();
  switch (LocateIniFile(kClientPathValue, "OrvastoC.ini")) {
    case TLocateResult::KeyMissing: ErrorCode = "E;000015"; return false;
    // ErrorCode stays empty in this case; the False result and the empty IniFileName are what show
    // it.
    case TLocateResult::NoHostPath: return false;
    case TLocateResult::Found: break;
  }
  TIniFile ini(IniFileName);
  LangType = ini.ReadString("Client Components", "LangType", "ENG");
  Version = ini.ReadString("ProductVersion", "Version", "");
  CreateGifBeforeSendXN = ini.ReadString("UserDefine", "CreateGifBeforeSendXN", "Y");
  UICodePage = ini.ReadString("CodePage", "UICodePage", SystemCodePage);
  DBCodePage = ini.ReadString("CodePage", "DBCodePage", "936");
  SupportCallBack = IsTrueFlag(ini.ReadString("Server Information", "SupportCallBack", "0"));
  AnsiString addresses = rtl::Trim(ini.ReadString("Server Information", "ComputerName", "127.0.0.1"));
  int port = ini.ReadInteger("Server Information", "ServerPort", 211);
  ini.ReadSectionValues(kWorkDLLPathSection, WorkDLLPaths);
  AutoCheckNewMsg = ini.ReadString("TaskMessageCenter Setting", "AutoCheckNewMsg", "1");
  CheckInterval = ini.ReadString("TaskMessageCenter Setting", "CheckInterval", "1");
  PopupMsg = ini.ReadString("TaskMessageCenter Setting", "PopupMsg", "1");
  LoginCheck = ini.ReadString("TaskMessageCenter Setting", "LoginCheck", "0");
  // Comes before the address check, so the modes match the code pages even when that check ends
  // the read.
  ComputeModes();

  // Drops one closing ";", so "a;b;" gives two servers and ";" alone counts as no address. An
  // empty entry in the middle, as in "a;;b", is kept.
  if (!addresses.empty() && addresses.back() == ';') addresses.pop_back();
  if (addresses.empty()) {
    // WorkDLLPaths still holds the raw "key=folder" lines when the read ends here.
    ErrorCode = "E;000016";
    return false;
  }
  std::vector<AnsiString> items;
  size_t start = 0;
  while (true) {
    size_t hit = addresses.find(';', start);
    items.push_back(addresses.substr(start, hit == AnsiString::npos ? AnsiString::npos : hit - start));
    if (hit == AnsiString::npos) break;
    start = hit + 1;
  }
  // The loop above adds at least one item, so the upper bound is never below 0.
  ServerList = Variant::CreateArray2(0, 1, 0, static_cast<int>(items.size()) - 1);
  for (size_t i = 0; i < items.size(); ++i) {
    ServerList.At(0, static_cast<int>(i)) = Variant(items[i]);
    // The INI file has a single port, which is repeated for each address.
    ServerList.At(1, static_cast<int>(i)) = Variant(port);
  }

  ResolveWorkDLLPaths(WorkDLLPaths, "C_PKG\\");
  return true;
}

// --- server --------------------------------------------------------------------

TOrvastoIniS::TOrvastoIniS() { ReadServerIni(); }

bool TOrvastoIniS::ReadServerIni() {
  ErrorCode.clear();
  DBSettings = Variant();
  WorkDLLPaths.Clear();
  DBKind = 0;
  ResetFields();
  switch (LocateIniFile(kServerPathValue, "OrvastoS.ini")) {
    case TLocateResult::KeyMissing: ErrorCode = "E;000015"; return false;
    case TLocateResult::NoHostPath: return false;
    case TLocateResult::Found: break;
  }
  // Created only once the INI name is settled, so DBSettings stays unassigned after a failed read.
  // Cells that are not filled below, columns 4 to 7 of row 2 and 3 to 7 of row 3, keep the state
  // the array starts with.
  DBSettings = Variant::CreateArray2(0, 3, 0, 7);
  TIniFile ini(IniFileName);
  const char* dbe = "DBE Setting";
  auto text = [&](int row, int col, const char* section, const char* key, const char* def) {
    DBSettings.At(row, col) = Variant(ini.ReadString(section, key, def));
  };
  auto number = [&](int row, int col, const char* section, const char* key, int def) {
    DBSettings.At(row, col) = Variant(ini.ReadInteger(section, key, def));
  };
  // A blank address falls back to the main server name in cell (0, 5), so that cell must be filled
  // before this is called.
  auto address = [&](const char* key) {
    AnsiString v = ini.ReadString(dbe, key, "");
    return rtl::Trim(v).empty() ? DBSettings.At(0, 5).AsString() : v;
  };

  Version = ini.ReadString("ProductVersion", "Version", "");
  UICodePage = ini.ReadString("CodePage", "UICodePage", SystemCodePage);
  DBCodePage = ini.ReadString("CodePage", "DBCodePage", "936");
  text(0, 1, dbe, "MainUserName", "sa");
  DBSettings.At(0, 2) = Variant(DecodeSQLSa(ini.ReadString(dbe, kMainPasswordKey, "")));
  text(0, 0, dbe, "MainAlias", "Pelmar");
  text(0, 3, dbe, "MainDBType", "MSSQL");
  text(0, 4, dbe, "MainDBName", "");
  text(0, 5, dbe, "MainServerName", "");
  SystemControlAddress = address("SystemControlAddress");
  OtherSystemControlAddress = address("OtherSystemControlAddress");
  number(0, 6, dbe, "MainConnectionTimeOut", 300);
  number(0, 7, dbe, "MainCommandTimeOut", 3000);
  text(1, 0, dbe, "TempAlias", "PelmarTemp");
  text(1, 1, dbe, "TempUserName", "sa");
  DBSettings.At(1, 2) = Variant(DecodeSQLSa(ini.ReadString(dbe, "TempPassword", "")));
  text(1, 3, dbe, "TempDBType", "PARADOX");
  text(1, 4, dbe, "TempDBName", "");
  text(1, 5, dbe, "TempDriverName", "PostgreSQL");
  number(1, 6, dbe, "TempConnectionTimeOut", 300);
  number(1, 7, dbe, "TempCommandTimeOut", 3000);
  DBSettings.At(2, 0) = Variant(rtl::Trim(ini.ReadString("DBPasswordCtrl", "ComputerName", "")));
  number(2, 1, "DBPasswordCtrl", "ServerPort", 211);
  number(2, 2, "DBPasswordCtrl", "ClientSocketPort", 1024);
  SupportCallBack = IsTrueFlag(ini.ReadString("DBPasswordCtrl", "SupportCallBack", "0"));
  // Sits in the row of the password-control server, but is read from the "DBE Setting" section.
  text(2, 3, dbe, "DataBaseCodeOrder", "Chinese_Taiwan_Stroke_BIN");
  text(3, 0, dbe, "ZltAlias", "EDIDATA");
  text(3, 1, dbe, "ZltUserName", "sa");
  text(3, 2, dbe, "ZltPassword", "");
  ini.ReadSectionValues(kWorkDLLPathSection, WorkDLLPaths);

  AnsiString dbType = DBSettings.At(0, 3).AsString();
  // Any type other than these two, including the default "MSSQL", gives 0.
  DBKind = rtl::SameText(dbType, "ORACLE") ? 1 : rtl::SameText(dbType, "DB2") ? 2 : 0;
  ComputeModes();
  ResolveWorkDLLPaths(WorkDLLPaths, "S_PKG\\");
  return true;
}

void TOrvastoIniS::GetWorkDLLPaths(TStringList& Paths) const { Paths.Assign(WorkDLLPaths); }
