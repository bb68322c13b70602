// The client file update: brings a local file (a server-side program library)
// up to the version that the host's manager names, through the host's update
// library (TKVDownLoad), when the host's update system is switched on.
//
// The archive "<name>.zip" is fetched into a private folder made for the
// update (mode 0700) and removed with it afterwards; it is unpacked into the
// folder of the local file. Faults are written to the alert log
// "KVDownLoadNewFileU" (daily) of the host program's folder. None of these raises.
#pragma once

#include "platform/rtl/strings.h"

inline constexpr const char* kUpdateLogName = "KVDownLoadNewFileU";
// The update switch: HKEY_LOCAL_MACHINE\Software\RUPX\Halvern, value "GoAhead".
inline constexpr const char* kUpgraderRegistryKey = "Software\\RUPX\\Halvern";
inline constexpr const char* kUpgraderSwitchValue = "GoAhead";

// True when "GoAhead", trimmed, is "1". A key that cannot be opened is logged
// and answers False; so does a value that is no text.
bool UpgraderEnabled();

// Brings LocalFile up to Mark from ServerFolder (a folder of the update
// source). True when nothing had to be done (the update is off, or the file is
// up to date) or the new file was unpacked; False with the reason in ErrMsg
// otherwise. Interactive: a failed download or unpacking asks the user (Abort,
// Retry) instead of failing at once.
bool DownloadNewFile(const AnsiString& Mark, const AnsiString& ServerFolder, const AnsiString& LocalFile,
                     bool Interactive, AnsiString& ErrMsg);

// The same from the manager's file-list answer, which names the server's
// modification mark and the file's server path, as tags
// ("<Modify>mark</Modify>", "<Path>path</Path>") or as assignments
// ("Modify = 'mark'", "Path = 'path'"); the tags count first.
bool UpdateFromFileList(const AnsiString& Answer, const AnsiString& LocalFile, AnsiString& ErrMsg, bool Interactive);

// The user's own temporary folder (os::UserTempPath); downloads do not use it
// but a private folder of their own.
AnsiString GetLongTempPath();
// The folder trimmed, with a "\" appended unless it is empty or ends in one.
AnsiString NormalizeFolder(const AnsiString& Folder);
