/*
 * Offers byte-wise text helpers that take views and return new strings, leaving their input
 * untouched. Case folding, comparison, search and replacement build on the same two ASCII
 * mappings, which never change a text's length. Integer parsing has one core that reports failure
 * by returning false; the throwing, narrowing and defaulting forms wrap it and differ only in how
 * they treat a bad or oversized value.
 */
#include "platform/rtl/strings.h"

#include <cctype>
#include <climits>

#include "platform/rtl/exceptions.h"

namespace rtl {
namespace {
char up(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
char low(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
// Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and would
// be trimmed as blanks.
bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

AnsiString UpperCase(std::string_view s) {
  AnsiString r(s);
  for (auto& c : r) c = up(c);
  return r;
}

AnsiString LowerCase(std::string_view s) {
  AnsiString r(s);
  for (auto& c : r) c = low(c);
  return r;
}

// Compares bytes as unsigned values after folding to upper case, so "_" sorts after the letters.
// If one text is the start of the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(up(a[i]));
    unsigned char y = static_cast<unsigned char>(up(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

AnsiString TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  return AnsiString(s.substr(i));
}

AnsiString TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && blank(s[n - 1])) --n;
  return AnsiString(s.substr(0, n));
}

AnsiString Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

AnsiString IntToStr(int64_t v) { return std::to_string(v); }

// Accepts a sign, then "$" or "0x" for hexadecimal, then at least one digit; "-$10" gives -16.
// Only spaces are stripped from the ends, not control characters. out is written only on success.
bool TryStrToInt64(std::string_view in, int64_t& out) {
  std::string_view s = in;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return false;
  bool neg = false;
  if (s.front() == '-' || s.front() == '+') {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (!s.empty() && s.front() == '$') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  unsigned long long v = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) d = std::tolower(c) - 'a' + 10;
    else return false;
    // Tests before multiplying, since unsigned overflow would wrap silently.
    if (v > (ULLONG_MAX - d) / base) return false;
    v = v * base + d;
  }
  // Decimal text must fit the signed range, where the negative side reaches one further.
  // Hexadecimal text may fill all 64 bits, so "$FFFFFFFFFFFFFFFF" gives -1.
  if (base == 10) {
    if (!neg && v > static_cast<unsigned long long>(INT64_MAX)) return false;
    if (neg && v > static_cast<unsigned long long>(INT64_MAX) + 1) return false;
  }
  // Negating while still unsigned lets the lowest int64_t value through without signed overflow.
  out = neg ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
  return true;
}

int64_t StrToInt64(std::string_view s) {
  int64_t v;
  if (!TryStrToInt64(s, v)) throw EConvertError("'" + AnsiString(s) + "' is not a valid integer value");
  return v;
}

int StrToInt(std::string_view s) {
  int64_t v = StrToInt64(s);
  if (v < INT_MIN || v > INT_MAX) throw EConvertError("'" + AnsiString(s) + "' is not a valid integer value");
  return static_cast<int>(v);
}

int StrToIntDef(std::string_view s, int def) {
  int64_t v;
  // Values that parse but do not fit an int also give the default.
  if (!TryStrToInt64(s, v) || v < INT_MIN || v > INT_MAX) return def;
  return static_cast<int>(v);
}

int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  size_t p = s.find(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// An index below 1 counts as 1, and a count past the end takes what is left: "hello" from 4 for 10
// gives "lo". A start beyond the text gives an empty result.
AnsiString Copy(std::string_view s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<size_t>(index) > s.size()) return {};
  return AnsiString(s.substr(index - 1, count));
}

AnsiString StringReplace(std::string_view s, std::string_view from, std::string_view to, bool all,
                         bool ignoreCase) {
  // An empty search text would match at the same place forever.
  if (from.empty()) return AnsiString(s);
  AnsiString hay = ignoreCase ? UpperCase(s) : AnsiString(s);
  AnsiString needle = ignoreCase ? UpperCase(from) : AnsiString(from);
  AnsiString out;
  size_t pos = 0;
  while (true) {
    size_t hit = hay.find(needle, pos);
    if (hit == AnsiString::npos) break;
    // Matches are found in the folded copy but text is taken from s, which works because folding
    // keeps every offset. The search resumes behind each match, so inserted text is not searched
    // again: "aa" to "b" in "aaa" gives "ba".
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
    if (!all) break;
  }
  out.append(s.substr(pos));
  return out;
}

AnsiString QuotedStr(std::string_view s) {
  AnsiString r = "'";
  for (char c : s) {
    r += c;
    if (c == '\'') r += '\'';
  }
  r += '\'';
  return r;
}

bool StartsText(std::string_view prefix, std::string_view s) {
  return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

bool EndsText(std::string_view suffix, std::string_view s) {
  // The size test comes first because the subtraction would wrap for a suffix longer than s.
  return s.size() >= suffix.size() && SameText(s.substr(s.size() - suffix.size()), suffix);
}

}  // namespace rtl
