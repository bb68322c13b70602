// Facts about the running process and its user.
#pragma once

#include "platform/rtl/strings.h"

namespace os {

// The login name of the effective user (the password database, else $USER or
// $LOGNAME), in the system code page; empty when none is known. Not shortened.
AnsiString UserName();

// The full file name of the program that runs (the host), from
// /proc/self/exe; SetExecutableFileName replaces it (an empty text restores it).
AnsiString ExecutableFileName();
void SetExecutableFileName(std::string_view path);

}  // namespace os
