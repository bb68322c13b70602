/*
 * Turns a sign-off time text into the voucher's date style. SignOffTimeText first tries a strict
 * read by the regional settings, in which small readers move a shared position through the text
 * and the whole text must be used up. If that fails it cuts year, month and day from fixed
 * positions, and if that fails too it hands the text back unchanged.
 */
#include "voucher/vr_signoff_dates.h"

#include <algorithm>
#include <array>
#include <climits>

#include "lib/date_helpers.h"
#include "platform/os/regional_settings.h"

namespace {

// A run of one to four digits at `pos`.
bool ReadNumber(std::string_view s, size_t& pos, int& value) {
  size_t start = pos;
  value = 0;
  while (pos < s.size() && pos - start < 4 && s[pos] >= '0' && s[pos] <= '9') value = value * 10 + (s[pos++] - '0');
  // A digit right after the run makes the read fail, so "20240" is refused instead of being split
  // into 2024 and 0.
  return pos > start && (pos >= s.size() || s[pos] < '0' || s[pos] > '9');
}

bool ReadChar(std::string_view s, size_t& pos, char c) {
  // The position stays put on a mismatch, which lets callers probe for optional parts such as
  // seconds.
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// The order of year, month and day in a date pattern ("yyyy/mm/dd" gives y, m, d).
std::array<char, 3> DateOrder(const AnsiString& pattern) {
  std::array<char, 3> order{};
  size_t n = 0;
  for (char c : rtl::LowerCase(pattern)) {
    // Only the first occurrence of a letter counts: "dd.mm.yyyy" gives d, m, y. A pattern lacking
    // one of the three falls back to y, m, d.
    bool seen = std::find(order.begin(), order.begin() + n, c) != order.begin() + n;
    if ((c == 'y' || c == 'm' || c == 'd') && !seen && n < 3) order[n++] = c;
  }
  if (n < 3) return {'y', 'm', 'd'};
  return order;
}

bool ReadTime(std::string_view s, size_t& pos, char sep, TDateTime& time) {
  int h = 0, n = 0, sec = 0, ms = 0;
  if (!ReadNumber(s, pos, h) || !ReadChar(s, pos, sep) || !ReadNumber(s, pos, n)) return false;
  if (ReadChar(s, pos, sep)) {
    if (!ReadNumber(s, pos, sec)) return false;
    if (ReadChar(s, pos, '.') && !ReadNumber(s, pos, ms)) return false;
  }
  return rtl::TryEncodeTime(h, n, sec, ms, time);
}

// The number of a fixed-position part, as the runtime reads integer texts.
bool PartNumber(const AnsiString& text, int index, int count, int& value) {
  int64_t v = 0;
  // The range is tested before the cast, as the parsed value is 64 bits wide.
  if (!rtl::TryStrToInt64(rtl::Copy(text, index, count), v) || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

bool TryReadDateTime(const AnsiString& Text, const TFormatSettings& Settings, TDateTime& Value) {
  AnsiString s = rtl::Trim(Text);
  std::array<int, 3> parts{};
  size_t pos = 0;
  size_t yearDigits = 0;
  std::array<char, 3> order = DateOrder(Settings.ShortDateFormat);
  for (size_t i = 0; i < 3; ++i) {
    if (i > 0 && !ReadChar(s, pos, Settings.DateSeparator)) return false;
    size_t start = pos;
    if (!ReadNumber(s, pos, parts[i])) return false;
    if (order[i] == 'y') yearDigits = pos - start;
  }
  int y = 0, m = 0, d = 0;
  for (size_t i = 0; i < 3; ++i) (order[i] == 'y' ? y : order[i] == 'm' ? m : d) = parts[i];
  // Digits are counted, not the value: in a year 20xx "24" becomes 24 + 2000 = 2024, while "0024"
  // stays year 24.
  if (yearDigits <= 2) {
    int year, month, day;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    y += year / 100 * 100;
  }
  TDateTime date = 0, time = 0;
  if (!rtl::TryEncodeDate(y, m, d, date)) return false;
  while (pos < s.size() && s[pos] == ' ') ++pos;
  // Anything left after the date must be a complete time; trailing text fails the whole read, and
  // Value is then not written.
  if (pos < s.size() && (!ReadTime(s, pos, Settings.TimeSeparator, time) || pos != s.size())) return false;
  Value = date + time;
  return true;
}

AnsiString SignOffTimeText(int Style, const AnsiString& Sep, const AnsiString& Time, bool& ByPositions) {
  TDateTime value = 0;
  ByPositions = !TryReadDateTime(Time, os::RegionalSettings(), value);
  if (!ByPositions) return DateToStyledText(Style, Sep, value);
  int y = 0, m = 0, d = 0;
  // Characters 5 and 8 are not looked at: "2024-05-06T10:30" fails the strict read at "T" but
  // gives 2024, 5, 6 here. Positions count from the first character, so Time must arrive without
  // leading blanks.
  if (Style < 1 || Style > 5 || !PartNumber(Time, 1, 4, y) || !PartNumber(Time, 6, 2, m) || !PartNumber(Time, 9, 2, d))
    return Time;
  return DatePartsToStyledText(Style, Sep, y, m, d);
}
