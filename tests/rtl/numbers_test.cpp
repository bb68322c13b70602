/*
 * Checks that FloatToStr keeps 15 significant digits and uses the exponent form below 1E-4 and
 * from 1E15 upwards.
 */
#include <gtest/gtest.h>

#include "platform/rtl/numbers.h"

// Rounding hides binary noise: 0.1 + 0.2 is stored as about 0.30000000000000004 and prints as 0.3.
TEST(FloatToStr, FifteenSignificantDigitsAndTheRuntimesExponentForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, "0.3"},
      {1.0000001, "1.0000001"},
      {2.5, "2.5"},
      {-1234.5, "-1234.5"},
      {100, "100"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {0.00001, "1E-5"},  // below 1E-4 the exponent form begins
      {0.000015, "1.5E-5"},
      {-0.000015, "-1.5E-5"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {123456789012345678.0, "1.23456789012346E17"},
      {1.0 / 3.0, "0.333333333333333"},
      {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::FloatToStr(c.value), c.text) << c.text;
}
