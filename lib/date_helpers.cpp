/*
 * Converts between date values, eight-digit texts and display styles, and moves dates by days,
 * weeks, months or years. Texts enter through SplitDate8 and Date8ToDate and leave through the
 * Date8 overloads, so moves can be chained on texts: PeriodDate builds on Date8Add and
 * WeekBoundDate, and day steps end in MoveDays. An unusable date travels on as value 0 or an empty
 * text, while a count text that is no integer raises.
 */
#include "lib/date_helpers.h"

#include <climits>

#include "platform/rtl/codepage.h"

namespace {

// printf's "%.*d": at least `width` digits, the sign in front.
AnsiString Digits(int value, int width) {
  // Negated in 64 bits, because the smallest int has no positive counterpart in int. The sign goes
  // on after the padding, so -5 at width 2 gives "-05".
  AnsiString s = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return value < 0 ? "-" + s : s;
}

// The first character of the separator: two bytes when it is a double-byte one.
AnsiString FirstCharacter(const AnsiString& sep) {
  if (sep.empty()) return {};
  bool twoBytes = sep.size() >= 2 && rtl::IsLeadByte(static_cast<unsigned char>(sep[0]), rtl::SystemCodePage());
  return sep.substr(0, twoBytes ? 2 : 1);
}

bool AllDigits(const AnsiString& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Year, month and day of an eight-digit text (no check of the date itself).
bool SplitDate8(const AnsiString& s, int& y, int& m, int& d) {
  // Length and digits are checked first, so stoi never meets text it would throw on.
  if (s.size() != 8 || !AllDigits(s)) return false;
  y = std::stoi(s.substr(0, 4));
  m = std::stoi(s.substr(4, 2));
  d = std::stoi(s.substr(6, 2));
  return true;
}

AnsiString Date8(int y, int m, int d) { return Digits(y, 4) + Digits(m, 2) + Digits(d, 2); }

AnsiString Date8(TDateTime dt) {
  int y, m, d;
  if (!rtl::TryDecodeDate(dt, y, m, d)) return {};
  return Date8(y, m, d);
}

AnsiString MoveDays(const AnsiString& date8, int64_t days) {
  TDateTime d = Date8ToDate(date8);
  // The value 0 also belongs to "18991230", so that day counts as no date here.
  if (d == 0 || days < INT_MIN || days > INT_MAX) return {};
  return Date8(d + static_cast<double>(days));
}

}  // namespace

AnsiString DatePartsToStyledText(int Style, const AnsiString& Sep, int Year, int Month, int Day) {
  AnsiString s = FirstCharacter(Sep);
  switch (Style) {
    case 1: return Digits(Year, 4) + s + Digits(Month, 2) + s + Digits(Day, 2);
    case 2: return Digits(Month, 2) + s + Digits(Day, 2) + s + Digits(Year, 4);
    case 3: return Digits(Day, 2) + s + Digits(Month, 2) + s + Digits(Year, 4);
    case 4:
    // The year 2024 gives "113" in both styles; 1912 gives "01" in style 4 and "001" in style 5.
    case 5: return Digits(Year - 1911, Style == 4 ? 2 : 3) + s + Digits(Month, 2) + s + Digits(Day, 2);
    default: return {};
  }
}

AnsiString DateToStyledText(int Style, const AnsiString& Sep, TDateTime Date) {
  int y, m, d;
  if (Date == 0 || Style < 1 || Style > 5 || !rtl::TryDecodeDate(Date, y, m, d)) return {};
  return DatePartsToStyledText(Style, Sep, y, m, d);
}

AnsiString YearMonthToStyledText(int Style, const AnsiString& Sep, TDateTime Date) {
  int y, m, d;
  if (Date == 0 || Style < 1 || Style > 5 || !rtl::TryDecodeDate(Date, y, m, d)) return {};
  AnsiString s = FirstCharacter(Sep);
  switch (Style) {
    case 1: return Digits(y, 4) + s + Digits(m, 2);
    case 2:
    case 3: return Digits(m, 2) + s + Digits(y, 4);
    default: return Digits(y - 1911, Style == 4 ? 2 : 3) + s + Digits(m, 2);
  }
}

TDateTime Date8ToDate(const AnsiString& S) {
  int y, m, d;
  TDateTime dt;
  if (!SplitDate8(S, y, m, d) || y == 0 || m == 0 || d == 0 || !rtl::TryEncodeDate(y, m, d, dt)) return 0;
  return dt;
}

bool IsValidDate8(const AnsiString& S) {
  if (S.empty()) return true;
  int y, m, d;
  TDateTime dt;
  // S has exactly eight digits by now, so comparing it as text orders it as a date.
  return SplitDate8(S, y, m, d) && rtl::TryEncodeDate(y, m, d, dt) && S >= "17530101" && S <= "99991231";
}

int DaysOfMonth(int Year, int Month) { return rtl::DaysInMonth(Year, Month); }

AnsiString Date8Add(const Variant& Date, const AnsiString& Unit, int N) {
  const Variant& v = Date.Deref();
  TDateTime start;
  if (v.IsArray()) return {};
  if (v.IsString()) start = Date8ToDate(v.AsString());
  else if (v.BaseType() == varDate) start = v.AsDouble();
  else return {};
  int y, m, d;
  if (start == 0 || !rtl::TryDecodeDate(start, y, m, d)) return {};
  AnsiString unit = rtl::UpperCase(Unit);
  if (unit == "Y") {
    TDateTime moved;
    int64_t ny = static_cast<int64_t>(y) + N;
    // A move that forms no date returns the start: "20240229" plus 1 year stays "20240229".
    if (ny >= 1 && ny <= 9999 && rtl::TryEncodeDate(static_cast<int>(ny), m, d, moved)) return Date8(moved);
    return Date8(start);
  }
  if (unit == "M") {
    // Counts months across years, then splits the total again. "20240131" plus 1 gives 1 + 24288 +
    // 1 = 24290, which is year 2024, month 2, and the day drops to 29. December leaves remainder 0
    // with the year one too high: November 2024 plus 1 is 24300, read as 2025 and 0, then
    // corrected to 2024 and 12.
    int64_t number = static_cast<int64_t>(N) + 12LL * y + m;
    int64_t nm = number % 12;
    int64_t ny = number / 12;
    if (nm == 0) {
      nm = 12;
      --ny;
    }
    if (ny < 1 || ny > 9999 || nm < 1) return {};
    int last = rtl::DaysInMonth(static_cast<int>(ny), static_cast<int>(nm));
    return Date8(static_cast<int>(ny), static_cast<int>(nm), d > last ? last : d);
  }
  if (unit == "D") return MoveDays(Date8(start), N);
  return {};
}

AnsiString WeekBoundDate(const AnsiString& Base, const AnsiString& Weeks, const AnsiString& Bound) {
  AnsiString moved = MoveDays(Base, 7LL * rtl::StrToInt(Weeks));
  if (moved.empty()) return {};
  // Sunday counts as 1 and Saturday as 7. For Wednesday "20240515" the weekday is 4, so the bounds
  // lie -3 and +3 days away: "20240512" and "20240518".
  int weekday = rtl::DayOfWeek(Date8ToDate(moved));
  return MoveDays(moved, Bound == "1" ? 1 - weekday : 7 - weekday);
}

AnsiString PeriodDate(const AnsiString& Base, const AnsiString& Count, const AnsiString& Unit,
                      const AnsiString& Bound, const AnsiString& Days) {
  // Converted before any branch, so a Count that is no integer raises whatever the other arguments
  // are.
  int count = rtl::StrToInt(Count);
  // The first of the month is added to make a full date, then cut off again: "202311" with Count 3
  // goes through "20240201" to "202402".
  if (Base.size() < 7) return Date8Add(Variant(Base + "01"), "M", count).substr(0, 6);
  if (Unit != "0") {
    AnsiString d = Date8Add(Variant(Base), "M", count);
    switch (rtl::StrToInt(Bound)) {
      case 0: return Date8Add(Variant(d), "D", rtl::StrToInt(Days));
      case 1: return d.empty() ? d : d.substr(0, 6) + "01";
      case 2: {
        // An invalid Base arrives here as an empty text, on which stoi would throw.
        if (d.empty()) return d;
        int y = std::stoi(d.substr(0, 4));
        int m = std::stoi(d.substr(4, 2));
        return d.substr(0, 6) + std::to_string(DaysOfMonth(y, m));
      }
      default: return d;
    }
  }
  if (Bound != "0") return WeekBoundDate(Base, Count, Bound);
  return MoveDays(Base, 7LL * count + rtl::StrToInt(Days));
}
