// Text helpers of the common library: tokens, padding, repeated replacement,
// the loopback test and the captions of message-dialog buttons. Stateless; bad
// input gets a defined answer, nothing raises.
#pragma once

#include <cstdint>

#include "platform/rtl/strings.h"

// The N-th field (from 1) of S split at each occurrence of Sep; empty when S
// has fewer fields or N is below 1. A text without Sep (or an empty Sep) is one field.
AnsiString GetToken(const AnsiString& S, const AnsiString& Sep, int N);

// 0 for an empty S, else the occurrences of Sep plus 1, where for a separator
// of two or more characters an occurrence may begin inside the previous one
// ("a|||b" holds two "||"). The count is the one of the marking search: each
// hit gets its first character replaced by "#" and the search starts again.
// A separator that begins with "#" is marked with "*" instead, so the search
// always ends (with "#" marks such a separator would be found again forever).
int TokenCount(const AnsiString& S, const AnsiString& Sep);

// Head := the text before the first Sep, S := the text after it; without Sep
// in S, Head := S and S := "".
void CutToken(AnsiString& S, const AnsiString& Sep, AnsiString& Head);

// S preceded by PadChar (a character code) up to Width characters.
AnsiString PadLeft(const AnsiString& S, int Width, int PadChar = ' ');

// Value in decimal with at least Width digits ("%.*d"): 5 with width 3 is
// "005", -5 is "-005".
AnsiString ZeroPadInt(int Width, int64_t Value);

// Every occurrence of Old (case-sensitive) replaced by New, searching again
// from the beginning after each replacement, so that replaced text can be
// replaced again ("aaa" with "aa" -> "a" gives "a"). Nothing is replaced when
// Old is empty or Old and New are equal ignoring case. Trim removes leading
// and trailing blanks and control characters afterwards.
// Where the repetition would never end - New contains Old, or the text keeps
// growing (more than 64 times its size plus New's, beyond 64 KiB) - the answer
// is a single left-to-right pass: each occurrence in S replaced once.
AnsiString ReplaceAllText(const AnsiString& S, const AnsiString& Old, const AnsiString& New, bool Trim);

// Address is exactly "127.0.0.1".
bool IsLocalHost(const AnsiString& Address);

// The Chinese caption of a message-dialog button by its name ("Yes", "No",
// "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll",
// "Help", compared exactly); any other name is returned unchanged.
AnsiString DlgButtonCaption(const AnsiString& Name);
