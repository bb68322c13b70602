// Date helpers of the common library. Dates are date values (days since
// 1899-12-30, 0 meaning no date) or texts "YYYYMMDD" (year-months "YYYYMM").
//
// Display styles (Sep: only its first character is written, nothing when empty):
//   1 year/month/day   "%.4d" Sep "%.2d" Sep "%.2d"      year/month "%.4d" Sep "%.2d"
//   2 month/day/year   "%.2d" Sep "%.2d" Sep "%.4d"      month/year "%.2d" Sep "%.4d"
//   3 day/month/year   "%.2d" Sep "%.2d" Sep "%.4d"      month/year "%.2d" Sep "%.4d"
//   4 Republic-of-China year (year - 1911) with at least two digits, then month, day
//   5 the same with at least three digits
// A year before 1912 gives a ROC year of 0 or below, written as "%.2d" writes it ("-05").
#pragma once

#include "platform/rtl/datetime.h"
#include "platform/rtl/variant.h"

// Empty for date 0, a style outside 1 to 5 or a date outside the years 1 to 9999.
AnsiString DateToStyledText(int Style, const AnsiString& Sep, TDateTime Date);
AnsiString YearMonthToStyledText(int Style, const AnsiString& Sep, TDateTime Date);
// Year, month and day written by the style, whether or not they form a date;
// empty for a style outside 1 to 5.
AnsiString DatePartsToStyledText(int Style, const AnsiString& Sep, int Year, int Month, int Day);

// The date of an eight-digit "YYYYMMDD" text; 0 unless S is exactly eight
// digits whose year, month and day are not 0 and form a valid date.
TDateTime Date8ToDate(const AnsiString& S);

// True for an empty S; otherwise True only when S is exactly eight digits that
// form a valid date from "17530101" to "99991231".
bool IsValidDate8(const AnsiString& S);

// 28 to 31 (Gregorian); 0 for a month outside 1 to 12.
int DaysOfMonth(int Year, int Month);

// The date moved by N units as "YYYYMMDD". Date is a date text (ANSI or wide)
// or a date value (varDate); Unit "Y", "M" or "D" in either case. Empty for
// any other Date or Unit, an invalid date, or a result outside 1 to 9999.
// "Y" keeps the start date when the moved day does not exist (29 February);
// "M" lowers the day to the end of a shorter month.
AnsiString Date8Add(const Variant& Date, const AnsiString& Unit, int N);

// The Sunday (Bound "1") or else the Saturday of the week that lies Weeks
// weeks from Base, as "YYYYMMDD"; empty for an invalid Base. Weeks is an
// integer text: anything else raises EConvertError.
AnsiString WeekBoundDate(const AnsiString& Base, const AnsiString& Weeks, const AnsiString& Bound);

// The date of a relative period of a condition scheme:
//   Base shorter than seven characters (a year-month): the year-month Count months on;
//   Unit other than "0" (months): Base moved Count months, then by Bound 0: Days
//     days on, 1: the first of that month, 2: its last day, other: that date;
//   Unit "0" (weeks): Bound other than "0": WeekBoundDate(Base, Count, Bound),
//     Bound "0": Base moved 7 * Count + Days days.
// Count, Days and the months' Bound are integer texts: where one is used and
// is no integer, EConvertError reaches the caller. An invalid Base gives "".
AnsiString PeriodDate(const AnsiString& Base, const AnsiString& Count, const AnsiString& Unit,
                      const AnsiString& Bound, const AnsiString& Days);
