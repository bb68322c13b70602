// Code pages: the decimal texts "936" (GB2312), "950" (BIG5) and "437"
// (English) of the host's configuration, as numbers here. This is the only
// place that talks to the character-set converter (iconv); everything else
// converts through these functions.
#pragma once

#include "platform/rtl/strings.h"

namespace rtl {

constexpr int CP_GB2312 = 936;
constexpr int CP_BIG5 = 950;
constexpr int CP_ENGLISH = 437;
constexpr int CP_UTF8 = 65001;

// The "system code page" (the code page of AnsiString texts that carry no
// other), a process-wide setting: KV_SYSTEM_CODEPAGE, else 936.
int SystemCodePage();
void SetSystemCodePage(int cp);

// Between byte text in a code page and UTF-16. Bytes that do not decode
// become U+FFFD; characters that the code page cannot hold become '?'.
WideString AnsiToWide(std::string_view s, int cp);
AnsiString WideToAnsi(std::u16string_view s, int cp);
inline WideString AnsiToWide(std::string_view s) { return AnsiToWide(s, SystemCodePage()); }
inline AnsiString WideToAnsi(std::u16string_view s) { return WideToAnsi(s, SystemCodePage()); }

// Between byte text in a code page and UTF-8 (the edges: drawing, terminal, mail).
std::string ToUtf8(std::string_view s, int cp);
AnsiString FromUtf8(std::string_view utf8, int cp);
std::string WideToUtf8(std::u16string_view s);
WideString Utf8ToWide(std::string_view utf8);

// Direct GB2312 <-> BIG5 conversion, character by character (also mapping
// simplified to traditional characters and back). A character without
// counterpart becomes `replacement`; ASCII passes unchanged.
AnsiString ConvertGB2312ToBig5(std::string_view s, std::string_view replacement);
AnsiString ConvertBig5ToGB2312(std::string_view s, std::string_view replacement);
// The same with one replacement for a double-byte character without
// counterpart and another for a single byte that starts no character.
AnsiString ConvertGB2312ToBig5(std::string_view s, std::string_view charReplacement,
                               std::string_view byteReplacement);
AnsiString ConvertBig5ToGB2312(std::string_view s, std::string_view charReplacement,
                               std::string_view byteReplacement);

// True for the first byte of a double-byte character in the code page.
bool IsLeadByte(unsigned char c, int cp);

}  // namespace rtl

// The GB2312 bytes of a program text written in UTF-8 in the source, converted
// once at first use and cached for the life of the process. The system's
// Chinese literals are written as GB("打印").
const AnsiString& GB(const char* utf8);
