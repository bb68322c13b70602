/*
 * Checks the reversible text encoding of passwords against known values and by round trips.
 */
#include <gtest/gtest.h>

#include "lib/password_codec.h"

TEST(PasswordCodec, EncodesAndDecodes) {
  // Each byte is rotated right by its position and written as two hex digits: a is 0x61, by 1
  // gives b0; b is 0x62, by 2 gives 98.
  EXPECT_EQ(EncodeSQLSa("abc"), "b0986c");
  EXPECT_EQ(DecodeSQLSa("b0986c"), "abc");
  EXPECT_EQ(DecodeSQLSa("B0986C"), "abc");
  EXPECT_EQ(DecodeSQLSa("b0986c7"), "abc");  // an odd character at the end is ignored
  EXPECT_EQ(DecodeSQLSa(""), "");
  AnsiString empty = EncodeSQLSa("");
  EXPECT_EQ(empty.size(), 72u);
  EXPECT_EQ(DecodeSQLSa(empty), "");
  // The ninth character is rotated by one place again.
  EXPECT_EQ(EncodeSQLSa("aaaaaaaaa").substr(16), EncodeSQLSa("a"));
  EXPECT_EQ(RotateRight8(0x61, 8), 0x61);
  EXPECT_EQ(RotateLeft8(0xB0, 1), 0x61);
}

TEST(PasswordCodec, EveryByteAtEveryPositionRoundTrips) {
  // Nine positions cover the eight rotations and the first repeat.
  for (int pos = 0; pos < 9; ++pos)
    for (int b = 0; b < 256; ++b) {
      AnsiString plain(static_cast<size_t>(pos), 'x');
      plain += static_cast<char>(b);
      ASSERT_EQ(DecodeSQLSa(EncodeSQLSa(plain)), plain) << pos << " " << b;
    }
}
