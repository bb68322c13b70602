// Sign-off times as the sign-off lines show them: texts that read as a date
// and time in the regional settings, and the fixed positions of any other.
#include <gtest/gtest.h>

#include "platform/os/regional_settings.h"
#include "voucher/vr_signoff_dates.h"

namespace {

TEST(SignOffTimes, ADateAndTimeInTheRegionalSettingsShowsItsDateInTheStyle) {
  struct Case {
    const char* time;
    int style;
    const char* sep;
    const char* shown;
  };
  const Case cases[] = {
      {"2024/04/12 15:05:00", 1, "/", "2024/04/12"},
      {"2024/04/12 15:05", 2, "-", "04-12-2024"},
      {"2024/4/2", 3, ".", "02.04.2024"},
      {" 2024/04/12 15:05:00.250 ", 4, "/", "113/04/12"},
      {"2024/04/12", 5, "", "1130412"},
      {"2024/04/12 15:05:00", 0, "/", ""},  // no style, no date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    bool byPositions = true;
    EXPECT_EQ(SignOffTimeText(c.style, c.sep, c.time, byPositions), c.shown);
    EXPECT_FALSE(byPositions);
  }
}

TEST(SignOffTimes, AnyOtherTextIsReadByFixedPositions) {
  struct Case {
    const char* time;
    int style;
    const char* shown;
  };
  const Case cases[] = {
      // 2026 in characters 1 to 4, 12 in 6 and 7, 17 in 9 and 10.
      {"2026-12-17T08:00", 1, "2026/12/17"},
      {"2026-12-17T08:00", 2, "12/17/2026"},
      {"2026-12-17T08:00", 3, "17/12/2026"},
      {"2026-12-17T08:00", 4, "115/12/17"},  // the two-digit pattern does not cut longer numbers
      {"2026-12-17T08:00", 5, "115/12/17"},
      {"2026-12-17T08:00", 0, "2026-12-17T08:00"},  // no style: the text as it is
      {"2026/13/45", 1, "2026/13/45"},              // no date, but numbers where they are read
      // A part that is no number: the text stays, no date is made up.
      {"pending", 1, "pending"},
      {"2026", 1, "2026"},
      {"2026-1x-17", 1, "2026-1x-17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.time) + " style " + std::to_string(c.style));
    bool byPositions = false;
    EXPECT_EQ(SignOffTimeText(c.style, "/", c.time, byPositions), c.shown);
    EXPECT_TRUE(byPositions);
  }
}

TEST(SignOffTimes, TheRegionalOrderAndSeparatorsDecideWhatReadsAsADate) {
  TFormatSettings dmy;
  dmy.ShortDateFormat = "dd.mm.yyyy";
  dmy.DateSeparator = '.';
  dmy.TimeSeparator = '.';
  TDateTime value = 0;
  ASSERT_TRUE(TryReadDateTime("17.12.2026 08.30", dmy, value));
  EXPECT_EQ(value, rtl::EncodeDate(2026, 12, 17) + rtl::EncodeTime(8, 30, 0, 0));
  EXPECT_FALSE(TryReadDateTime("2026/12/17", dmy, value));
  TFormatSettings ymd;
  for (const char* text : {"", "2026/12", "2026/12/17/1", "2026/12/32", "2026/12/17 25:00", "2026/12/17 8",
                           "2026/12/17 08:00 x", "12026/12/17", "2026//17"})
    EXPECT_FALSE(TryReadDateTime(text, ymd, value)) << text;
  ASSERT_TRUE(TryReadDateTime("26/1/2", ymd, value));  // a two-digit year lies in this century
  int y, m, d;
  rtl::DecodeDate(value, y, m, d);
  int year, month, day;
  rtl::DecodeDate(rtl::Date(), year, month, day);
  EXPECT_EQ(y, year / 100 * 100 + 26);
  EXPECT_EQ(m * 100 + d, 102);
}

}  // namespace
