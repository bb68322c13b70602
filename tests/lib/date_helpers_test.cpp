/*
 * Pins down the date helpers with tables of inputs and expected results, from styled output to
 * date arithmetic and period bounds. Unusable dates come back as an empty text or a zero date,
 * while number arguments that do not parse raise EConvertError from PeriodDate and WeekBoundDate.
 * Table checks print their inputs on failure, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include "lib/date_helpers.h"
#include "platform/rtl/codepage.h"

namespace {
TDateTime D(int y, int m, int d) { return rtl::EncodeDate(y, m, d); }
}  // namespace

// Styles 1 to 3 order the parts as year-month-day, month-day-year and day-month-year. Styles 4 and
// 5 count years from 1911, so 2024 gives 113; 2010 is 99 in style 4 but 099 in style 5. The time
// of day is ignored, and a zero or out-of-range date or an unknown style gives an empty text.
TEST(DateHelpers, StyledDates) {
  struct Case {
    int style;
    const char* sep;
    TDateTime date;
    const char* date_text;
    const char* year_month;
  } cases[] = {
      {1, "-", D(2024, 3, 5), "2024-03-05", "2024-03"},
      {2, "/", D(2024, 3, 5), "03/05/2024", "03/2024"},
      {3, "/", D(2024, 3, 5), "05/03/2024", "03/2024"},
      {4, "/", D(2024, 3, 5), "113/03/05", "113/03"},
      {5, "/", D(2024, 3, 5), "113/03/05", "113/03"},
      {1, "", D(2024, 3, 5), "20240305", "202403"},
      {1, "-/", D(2024, 3, 5), "2024-03-05", "2024-03"},  // the first character only
      {4, "/", D(2010, 5, 3), "99/05/03", "99/05"},
      {5, "/", D(2010, 5, 3), "099/05/03", "099/05"},
      {4, ".", D(1912, 1, 1), "01.01.01", "01.01"},
      {4, "/", D(1906, 1, 1), "-05/01/01", "-05/01"},     // no ROC year yet: as "%.2d" writes it
      {1, "/", D(2024, 3, 5) + 0.75, "2024/03/05", "2024/03"},
      {1, "/", 0, "", ""},
      {0, "/", D(2024, 3, 5), "", ""},
      {6, "/", D(2024, 3, 5), "", ""},
      {1, "/", 1e10, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateToStyledText(c.style, c.sep, c.date), c.date_text) << c.style << " " << c.date;
    EXPECT_EQ(YearMonthToStyledText(c.style, c.sep, c.date), c.year_month) << c.style << " " << c.date;
  }
  // A double-byte separator is one character.
  EXPECT_EQ(DateToStyledText(1, GB("年"), D(2024, 3, 5)), "2024" + GB("年") + "03" + GB("年") + "05");
}

// Valid and convertible are not the same: the empty text is valid though it converts to 0, and
// 17521231 converts but is invalid, since valid dates start at 1 January 1753.
TEST(DateHelpers, EightDigitDates) {
  struct Case {
    const char* text;
    TDateTime date;
    bool valid;
  } cases[] = {
      {"20240305", D(2024, 3, 5), true},
      {"20240229", D(2024, 2, 29), true},
      {"20240230", 0, false},
      {"2024023", 0, false},    // seven characters
      {"202403051", 0, false},  // nine characters
      {"17530101", D(1753, 1, 1), true},
      {"17521231", D(1752, 12, 31), false},
      {"99991231", D(9999, 12, 31), true},
      {"00000101", 0, false},
      {"20240005", 0, false},
      {"2024 305", 0, false},
      {"+2024035", 0, false},
      {"2024$A01", 0, false},
      {"abcdefgh", 0, false},
      {"", 0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Date8ToDate(c.text), c.date) << c.text;
    EXPECT_EQ(IsValidDate8(c.text), c.valid) << c.text;
  }
}

TEST(DateHelpers, DaysOfMonth) {
  // 1900 is divisible by 100 but not by 400, so it is no leap year, unlike 2000.
  EXPECT_EQ(DaysOfMonth(1900, 2), 28);
  EXPECT_EQ(DaysOfMonth(2000, 2), 29);
  EXPECT_EQ(DaysOfMonth(2024, 2), 29);
  EXPECT_EQ(DaysOfMonth(2023, 4), 30);
  EXPECT_EQ(DaysOfMonth(2023, 12), 31);
  EXPECT_EQ(DaysOfMonth(2023, 13), 0);
  EXPECT_EQ(DaysOfMonth(2023, 0), 0);
}

// Months clamp to the last day and years do not: 31 January 2024 plus one month is 29 February,
// but 29 February 2024 plus one year gives back the start date. A result outside the years 1 to
// 9999 is empty.
TEST(DateHelpers, Date8Add) {
  struct Case {
    Variant date;
    const char* unit;
    int n;
    const char* result;
  } cases[] = {
      {Variant("20240131"), "M", 1, "20240229"},
      {Variant("20240315"), "m", -3, "20231215"},
      {Variant("20241231"), "D", 1, "20250101"},
      {Variant("20240315"), "M", -2, "20240115"},
      {Variant("20240315"), "M", 9, "20241215"},
      {Variant("20240315"), "M", 10, "20250115"},
      {Variant("20240301"), "d", -1, "20240229"},
      {Variant("20240229"), "Y", 1, "20240229"},  // no 29 February: the start date
      {Variant("20240315"), "Y", -24, "20000315"},
      {Variant(u"20240315"), "D", 0, "20240315"},  // a wide text
      {Variant::FromDate(D(2024, 3, 15) + 0.5), "D", 1, "20240316"},
      {Variant(D(2024, 3, 15)), "D", 1, ""},  // a plain double is no date value
      {Variant(""), "D", 1, ""},
      {Variant("2024023"), "D", 1, ""},
      {Variant("20240230"), "D", 1, ""},
      {Variant("20240315"), "X", 1, ""},
      {Variant(20240315), "D", 1, ""},
      {Variant::Null(), "D", 1, ""},
      {Variant("99991231"), "D", 1, ""},
      {Variant("00010115"), "M", -1, ""},
      {Variant("99991215"), "M", 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Date8Add(c.date, c.unit, c.n), c.result) << VarToStr(c.date) << " " << c.unit << " " << c.n;
}

// A six-character base is a year-month. For full dates, unit 1 steps by months and 0 by weeks;
// then bound 1 takes the first day, 2 the last, and 0 adds the days. Two weeks from 15 March 2024
// is 29 March, and 3 days more is 1 April.
TEST(DateHelpers, PeriodDateAndWeekBounds) {
  struct Case {
    const char *base, *count, *unit, *bound, *days, *result;
  } cases[] = {
      {"202403", "-1", "1", "0", "0", "202402"},
      {"202401", "-1", "x", "x", "x", "202312"},  // year-months use only Count
      {"20240315", "1", "1", "2", "0", "20240430"},
      {"20240115", "1", "1", "2", "0", "20240229"},
      {"20240315", "1", "1", "1", "0", "20240401"},
      {"20240315", "1", "1", "0", "3", "20240418"},
      {"20240315", "1", "1", "7", "0", "20240415"},
      {"20240315", "0", "0", "1", "0", "20240310"},  // Sunday
      {"20240315", "0", "0", "2", "0", "20240316"},  // Saturday
      {"20240310", "0", "0", "1", "0", "20240310"},
      {"20240316", "0", "0", "2", "0", "20240316"},
      {"20240315", "-1", "0", "1", "0", "20240303"},
      {"20240315", "2", "0", "0", "3", "20240401"},
      {"bad date", "1", "1", "1", "0", ""},
      {"bad date", "1", "1", "2", "0", ""},
      {"bad date", "1", "0", "1", "0", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PeriodDate(c.base, c.count, c.unit, c.bound, c.days), c.result)
        << c.base << " " << c.count << " " << c.unit << " " << c.bound << " " << c.days;
  // One week on from Friday 15 March is 22 March, whose week runs from Sunday 17 to Saturday 23;
  // bound 1 takes the Sunday and x the Saturday.
  EXPECT_EQ(WeekBoundDate("20240315", "1", "1"), "20240317");
  EXPECT_EQ(WeekBoundDate("20240315", "1", "x"), "20240323");
  EXPECT_EQ(WeekBoundDate("", "1", "1"), "");
}

// Numbers that play no part are not parsed: a year-month base accepts x as unit, bound and days in
// the table above, while a full date with bound 0 needs its days.
TEST(DateHelpers, PeriodDateLetsBadNumbersReachTheCaller) {
  EXPECT_THROW(PeriodDate("20240315", "x", "1", "0", "0"), EConvertError);
  EXPECT_THROW(PeriodDate("202403", "", "1", "0", "0"), EConvertError);
  EXPECT_THROW(PeriodDate("20240315", "1", "1", "x", "0"), EConvertError);
  EXPECT_THROW(PeriodDate("20240315", "1", "1", "0", "x"), EConvertError);
  EXPECT_THROW(PeriodDate("20240315", "1", "0", "0", "x"), EConvertError);
  EXPECT_THROW(WeekBoundDate("20240315", "one", "1"), EConvertError);
}
