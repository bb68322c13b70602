/*
 * Pins down date and time values stored as one floating-point number: whole days counted from 30
 * December 1899, with the time of day as the fraction. The cases go from encoding and decoding
 * through month arithmetic to format patterns and the replaceable clock. Where several decoded
 * fields matter, they are folded into one decimal number, so that a single comparison checks them
 * together.
 */
#include <gtest/gtest.h>

#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"

using namespace rtl;

TEST(DateTime, EncodesDaysSince18991230) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  // 31 December 1899 is day 1, so the new year starts at 2.
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2024, 3, 5), 45356);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  TDateTime d;
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, d));
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, d));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, d));
  EXPECT_FALSE(TryEncodeDate(2024, 13, 1, d));
  // The Try form answers false for an impossible date, while the plain form raises.
  EXPECT_THROW(EncodeDate(2024, 4, 31), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(DateTime, DecodesDatesAndTimesIncludingBefore1899) {
  int y, m, d, h, n, s, z;
  DecodeDate(45356.75, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240305);
  DecodeTime(45356.75, h, n, s, z);
  // 0.75 of a day is 18 hours.
  EXPECT_EQ(h, 18);
  // Before day 0 the day is the value truncated and the time its fraction unsigned.
  DecodeDate(-1.25, y, m, d);
  // The whole part -1 is the day before day 0, and the fraction 0.25 is 6 hours after its
  // midnight, not before it.
  EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
  DecodeTime(-1.25, h, n, s, z);
  EXPECT_EQ(h, 6);
  TDateTime t = EncodeTime(23, 59, 59, 999);
  DecodeTime(t, h, n, s, z);
  // The last millisecond of a day must survive the fraction without rounding up to 24:00.
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + z, 235959999);
  EXPECT_FALSE(TryDecodeDate(1e12, y, m, d));
  EXPECT_THROW(DecodeDate(-1e9, y, m, d), EConvertError);
}

TEST(DateTime, CalendarFacts) {
  EXPECT_TRUE(IsLeapYear(2000));
  // A century year is a leap year only if 400 divides it, so 1900 is not and 2000 is.
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  // A month outside 1 to 12 answers 0 instead of raising.
  EXPECT_EQ(DaysInMonth(2024, 13), 0);
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 10)), 1);  // Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 16)), 7);  // Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
  // This day number is negative, so a plain C++ remainder by 7 could be negative too.
  EXPECT_EQ(DayOfWeek(EncodeDate(1753, 1, 1)), 2);   // Monday
}

TEST(DateTime, IncMonthLowersTheDayAndKeepsTheTime) {
  int y, m, d;
  DecodeDate(IncMonth(EncodeDate(2024, 1, 31), 1), y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240229);
  DecodeDate(IncMonth(EncodeDate(2024, 3, 15), -3), y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20231215);
  DecodeDate(IncMonth(EncodeDate(2024, 12, 31), 14), y, m, d);
  // Fourteen months after December 2024 is February 2026, which has no 31st, so the day drops to
  // 28.
  EXPECT_EQ(y * 10000 + m * 100 + d, 20260228);
  EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2024, 1, 10) + 0.5, 1), EncodeDate(2024, 2, 10) + 0.5);
  // The result would fall in the year 10000, past the last date that can be encoded.
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

TEST(DateTime, FormatsTheRuntimesPatterns) {
  TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 45);
  TFormatSettings fs;
  struct Case {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"yyyy/mm/dd hh:nn:ss:zzz", "2024/03/05 07:08:09:045"},
      {"YYYY/MM/DD hh:nn:ss:zzz", "2024/03/05 07:08:09:045"},
      {"yyyymmdd", "20240305"},
      {"yyyymm", "202403"},
      {"yyyy", "2024"},
      {"yy-m-d h:n:s.z", "24-3-5 7:8:9.45"},
      {"hh:mm", "07:08"},  // "mm" right after an hour is minutes
      {"mm/dd", "03/05"},
      {"ddd dddd mmm mmmm", "Tue Tuesday Mar March"},
      {"'yyyy' \"mm\" yyyy", "yyyy mm 2024"},
      {"ddddd tt", "2024/03/05 07:08:09"},
      {"c", "2024/03/05 07:08:09"},
      {"[x]", "[x]"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, t, fs), c.text) << c.pattern;
  // At midnight the "c" pattern leaves the time out altogether.
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5), fs), "2024/03/05");
}

// In a pattern, / and : stand for the separators of the settings, so they change even where the
// pattern spells them out.
TEST(DateTime, SeparatorsComeFromTheSettings) {
  TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 45);
  TFormatSettings fs;
  fs.DateSeparator = '-';
  fs.TimeSeparator = '.';
  fs.ShortDateFormat = "d/m/yyyy";
  EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss:zzz", t, fs), "2024-03-05 07.08.09.045");
  EXPECT_EQ(FormatDateTime("ddddd", t, fs), "5-3-2024");
  EXPECT_EQ(FormatDateTime("'/:'", t, fs), "/:");  // quoted separators stay as written
}

TEST(DateTime, TheClockCanBeFixed) {
  TDateTime fixed = EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 59, 999);
  SetClock([fixed] { return fixed; });
  EXPECT_EQ(Now(), fixed);
  EXPECT_EQ(Date(), EncodeDate(2024, 12, 31));
  // Brings the real clock back; without this, later callers of Now would still get the fixed time.
  SetClock(nullptr);
  TDateTime now = Now();
  EXPECT_GT(now, EncodeDate(2020, 1, 1));
  EXPECT_LT(now, EncodeDate(2200, 1, 1));
}
