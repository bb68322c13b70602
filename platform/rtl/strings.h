// Text types of the runtime and the small string operations every layer needs.
//
// AnsiString is a byte string in a Windows code page (program texts and form
// resources in GB2312, database texts in the database code page); WideString is
// UTF-16. Rules that count bytes (name lengths, column widths) count AnsiString
// bytes. Conversions between the two live in codepage.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using AnsiString = std::string;
using WideString = std::u16string;

namespace rtl {

// ASCII-only case mapping; bytes >= 0x80 (the halves of double-byte
// characters) are left alone, as the runtime's UpperCase does.
AnsiString UpperCase(std::string_view s);
AnsiString LowerCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);  // <0, 0, >0 ignoring ASCII case

// Trimming removes bytes <= ' ' (control characters and space).
AnsiString Trim(std::string_view s);
AnsiString TrimLeft(std::string_view s);
AnsiString TrimRight(std::string_view s);

AnsiString IntToStr(int64_t v);
// Decimal or "$"-hex integer text, surrounding blanks allowed; raises EConvertError.
int64_t StrToInt64(std::string_view s);
int StrToInt(std::string_view s);
int StrToIntDef(std::string_view s, int def);
bool TryStrToInt64(std::string_view s, int64_t& out);

// 1-based Pos and Copy with the runtime's forgiving bounds.
int Pos(std::string_view sub, std::string_view s);
AnsiString Copy(std::string_view s, int index, int count);

AnsiString StringReplace(std::string_view s, std::string_view from, std::string_view to,
                         bool all = true, bool ignoreCase = false);
AnsiString QuotedStr(std::string_view s);  // 'text' with single quotes doubled

bool StartsText(std::string_view prefix, std::string_view s);
bool EndsText(std::string_view suffix, std::string_view s);

}  // namespace rtl
