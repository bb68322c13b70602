// The path layer: the system's Windows-style path texts stay as written in the
// logic, and this is where they become file-system paths.
//
// MapPath(text):
//   - "\" becomes "/" (not the second byte of a double-byte character), runs of
//     "/" become one ("C:\Host\\Log" is "C:/Host/Log");
//   - a drive "X:" is replaced by the folder set for it (SetDriveRoot, else the
//     environment variable KV_DRIVE_X, e.g. KV_DRIVE_C=/srv/c); a drive without a
//     folder, and a network name ("\\server\share"), map to nothing: the result is
//     empty and every file operation on it fails;
//   - the text is converted from the system code page to UTF-8 (file names on
//     Linux are UTF-8); ASCII is unchanged;
//   - each step of the path that exists under another case is taken with the
//     case it has on disk (ASCII letters compared ignoring case; several
//     candidates: the smallest name in byte order); from the first step that does
//     not exist at all, the rest stays as written (so new files get the written
//     names). "." and ".." are kept as they are.
// A relative text stays relative (to the process's current folder).
#pragma once

#include <string>

#include "platform/rtl/strings.h"

namespace os {

std::string MapPath(std::string_view path);

// A file-system path (UTF-8) as a text of the system (system code page). "/" stays.
AnsiString FromFileSystemPath(std::string_view fsPath);

// The folder that drive `letter` stands for; an empty folder removes the setting.
void SetDriveRoot(char letter, std::string_view folder);
std::string DriveRoot(char letter);

}  // namespace os
