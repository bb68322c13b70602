// Readers of the host's client and server configuration: the registry key
// "Software\KVR\Orvasto" (the host's folders, the profile type) and the INI
// files "OrvastoC.ini" and "OrvastoS.ini". Each reader reads everything in its
// constructor and then only offers fields; create one, read the fields you
// need, free it. A failed reading leaves ErrorCode "E;000015" (registry key
// missing) or, client only, "E;000016" (no application-server address); the
// readers raise nothing of their own.
#pragma once

#include <cstdint>

#include "platform/rtl/stringlist.h"
#include "platform/rtl/variant.h"

// "pkg" against Base "C:\Host\" gives "C:\Host\pkg"; "\pkg" the same; a path
// with a drive part ("D:\x", "\\server\share") is returned unchanged, and so is
// a Linux full path ("/opt/x"), the drive part of this system. Base ends in "\".
AnsiString MakeAbsolutePath(const AnsiString& Path, const AnsiString& Base);

// The fields both readers share, and the steps of reading that they share.
class TOrvastoIniFields {
 public:
  AnsiString HostPath;        // "ClientPath" / "ServerPath" with a trailing "\"
  AnsiString ProfileFolder;   // folder of the INI file that was read
  AnsiString ProfileType;     // registry value "ProfileType" ("0" before reading)
  AnsiString ProfileUser;     // "Default", or the user name when a profile type is set
  AnsiString UICodePage;      // "936", "950", "437"
  AnsiString DBCodePage;
  AnsiString SystemCodePage;  // the system code page; "437" unless "936" or "950"
  uint8_t UIMode = 0;         // 2: UI in BIG5; 4: GB2312 UI on a BIG5 system; else 0
  uint8_t UIDBMode = 0;       // 2: GB2312 database, BIG5 UI; 1: BIG5 database, GB2312 UI; else 0
  bool SupportCallBack = false;
  AnsiString IniFileName;     // full name of the INI file that was read

 protected:
  enum class TLocateResult { Found, KeyMissing, NoHostPath };
  // Step 1: the values before reading.
  void ResetFields();
  // Steps 2 to 7: the host folder from the registry value `pathValue`, the
  // profile folder and the INI file `iniName` in it.
  TLocateResult LocateIniFile(const char* pathValue, const char* iniName);
  void ComputeModes();
  // "1", "Y", "YES", "TRUE" in any case.
  static bool IsTrueFlag(const AnsiString& text);
  // Every key of section "WorkDLLPath" made an absolute folder, or `defaultFolder`.
  void ResolveWorkDLLPaths(TStringList& paths, const char* defaultFolder) const;
};

class TOrvastoIniC : public TOrvastoIniFields {
 public:
  TOrvastoIniC();

  Variant ServerList;  // [0..1, 0..n-1]: [0, i] address text, [1, i] port; unassigned until read
  AnsiString ErrorCode;
  AnsiString LangType;
  TStringList WorkDLLPaths;  // absolute folders, each ending in "\"
  AnsiString Version;
  AnsiString CreateGifBeforeSendXN;
  AnsiString AutoCheckNewMsg;
  AnsiString CheckInterval;
  AnsiString PopupMsg;
  AnsiString LoginCheck;

  // True when the configuration was read completely.
  bool ReadClientIni();
};

class TOrvastoIniS : public TOrvastoIniFields {
 public:
  TOrvastoIniS();

  Variant DBSettings;  // [0..3, 0..7]: main, temporary, password-control server, Zlt database
  AnsiString ErrorCode;
  TStringList WorkDLLPaths;
  AnsiString Version;
  uint8_t DBKind = 0;  // 1 ORACLE, 2 DB2 (main database type, any case), else 0
  AnsiString SystemControlAddress;
  AnsiString OtherSystemControlAddress;

  bool ReadServerIni();
  // Replaces the contents of Paths with a copy of WorkDLLPaths.
  void GetWorkDLLPaths(TStringList& Paths) const;
};
