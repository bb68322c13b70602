// File-name texts as the system writes them: Windows-style ("C_KVBIN\",
// "\OrvastoC.ini", "C:\Temp"), possibly mixed with Linux folders that come from
// the configuration ("/srv/orvasto\Log"). Pure text operations, no file access.
//
// Texts are bytes in the system code page: a "\" that is the second byte of a
// double-byte character (GBK and BIG5 allow 0x5C there) is no delimiter.
// Delimiters are "\" and "/", and ":" when it ends a drive ("C:").
#pragma once

#include "platform/rtl/strings.h"

namespace os {

// The text after the last delimiter.
AnsiString ExtractFileName(std::string_view path);
// The text up to and including the last delimiter.
AnsiString ExtractFilePath(std::string_view path);
// The extension with its ".", empty when the name has none.
AnsiString ExtractFileExt(std::string_view path);
// The name with its extension replaced (or `ext` appended when it has none).
AnsiString ChangeFileExt(std::string_view path, std::string_view ext);
// The text with a "\" added unless its last character is a "\" ("" gives "\").
AnsiString IncludeTrailingBackslash(std::string_view path);

// True when `path[index]` (0-based) is the first byte of a double-byte
// character of the system code page whose second byte follows.
bool IsLeadByteAt(std::string_view path, size_t index);

}  // namespace os
