// Date and time values of the runtime: a double counting days from 30 December
// 1899 (the fraction is the time of day, 0 is that midnight), proleptic
// Gregorian calendar, years 1 to 9999. Independent of any locale: separators
// and formats come from a TFormatSettings the caller passes (the process-wide
// one is os::RegionalSettings()).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/rtl/strings.h"

using TDateTime = double;  // also declared in variant.h; the same type

// The regional settings that date and time texts depend on.
struct TFormatSettings {
  char DateSeparator = '/';                // what "/" in a pattern writes
  char TimeSeparator = ':';                // what ":" in a pattern writes
  AnsiString ShortDateFormat = "yyyy/mm/dd";  // "ddddd" and the date part of "c"
  AnsiString LongTimeFormat = "hh:nn:ss";     // "tt" and the time part of "c"
  AnsiString ShortTimeFormat = "hh:nn";       // "t"
};

namespace rtl {

constexpr int64_t kMSecsPerDay = 86400000;

bool IsLeapYear(int year);
// 28 to 31; 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);

bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);  // raises EConvertError
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
TDateTime EncodeTime(int hour, int min, int sec, int msec);  // raises EConvertError

// The day part is the value truncated toward zero, the time part its fraction
// without sign (the runtime's rule for values before 1899-12-30). False when
// the value lies outside the years 1 to 9999 (the outputs are then 0).
bool TryDecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);  // raises EConvertError
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
// 1 Sunday to 7 Saturday.
int DayOfWeek(TDateTime dt);

// Months added with the day lowered to the last day of a shorter month; the
// time of day is kept. Raises EConvertError outside the years 1 to 9999.
TDateTime IncMonth(TDateTime dt, int months = 1);

// The clock: local date and time with milliseconds. SetClock replaces it (an
// empty function restores the system clock), so that time stamps can be fixed.
TDateTime Now();
TDateTime Date();  // Now() without its time of day
void SetClock(std::function<TDateTime()> clock);

// The runtime's date-time patterns (letters in either case):
//   d dd (day), ddd dddd (English day names), ddddd (ShortDateFormat),
//   m mm (month, or minutes right after an hour), mmm mmmm (English month names),
//   yy yyyy (year: up to two letters give two digits, more give four),
//   h hh, n nn, s ss, z zzz (hours, minutes, seconds, milliseconds),
//   t (ShortTimeFormat), tt (LongTimeFormat), c (short date and long time,
//   the time left out at midnight), "/" and ":" (the settings' separators),
//   '...' and "..." (literal text). Anything else is copied as it stands.
AnsiString FormatDateTime(std::string_view pattern, TDateTime dt,
                          const TFormatSettings& settings = TFormatSettings{});

}  // namespace rtl
