/*
 * Checks that text which is no complete number yields the caller's fallback, and that floats
 * compare with a tolerance.
 */
#include <gtest/gtest.h>

#include "lib/number_helpers.h"

// Leading spaces pass, but a trailing space, a tab or an overflow gives the fallback.
TEST(NumberHelpers, TextToFloatOr) {
  struct Case {
    const char* s;
    double value;
  } cases[] = {
      {"1.5", 1.5}, {"  -2.5e3", -2500}, {"+.5", 0.5}, {"7", 7}, {"1.5 ", -1}, {"1,5", -1},
      {"", -1},     {"   ", -1},         {"abc", -1},  {"1e", -1}, {"1e999", -1}, {"\t1", -1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToFloatOr(c.s, -1), c.value) << "'" << c.s << "'";
}

TEST(NumberHelpers, CompareFloatValues) {
  EXPECT_EQ(CompareFloatValues(0.1 + 0.2, 0.3), 0);
  EXPECT_EQ(CompareFloatValues(1, 1.0000001), -1);
  EXPECT_EQ(CompareFloatValues(1.0000001, 1), 1);
  EXPECT_EQ(CompareFloatValues(1e-11, 0), 0);
  EXPECT_EQ(CompareFloatValues(1e-10, 0), 1);  // "less than" 1e-10 only
  EXPECT_EQ(CompareFloatValues(-5, 5), -1);
  EXPECT_EQ(CompareFloatValues(123456789012345.6, 123456789012345.0), 1);
  // Rounded to 15 digits, both are 1234567890123460 and so compare equal.
  EXPECT_EQ(CompareFloatValues(1234567890123456.7, 1234567890123457.0), 0);  // 15 digits
}
