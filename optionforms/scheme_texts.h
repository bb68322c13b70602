// The texts that condition schemes store and the save dialog keeps: control
// characters structure them, code 3 between fields, code 4 after each list
// row, code 1 between a row's caption and its sub-items; the lines of a value
// text end with CR LF.
#pragma once

#include <vector>

#include "platform/rtl/strings.h"

inline constexpr char kSchemeFieldSep = '\x03';
inline constexpr char kSchemeRowEnd = '\x04';
inline constexpr char kSchemeSubItemSep = '\x01';
inline constexpr const char* kSchemeLineEnd = "\r\n";

// Field N (from 1) of a text whose fields are separated by code 3; empty when
// there are fewer fields.
AnsiString SchemeField(const AnsiString& Text, int N);
// The pieces of Text between the separators (an empty Text is one empty piece).
std::vector<AnsiString> SplitSchemeText(const AnsiString& Text, char Sep);
// The pieces joined with the separator between them.
AnsiString JoinSchemeFields(const std::vector<AnsiString>& Fields);
