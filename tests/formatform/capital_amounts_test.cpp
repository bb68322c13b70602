// Amounts in capital Chinese words: every case of the voucher's table, the
// words of one group of four digits, and the amounts that cannot be written.
#include "formatform/fmt_fixture.h"
#include "platform/rtl/codepage.h"

namespace {

struct AmountCase {
  const char* amount;
  const char* words;  // UTF-8
};

class CapitalAmounts : public FormatFormTest {
 protected:
  AnsiString Words(const AnsiString& amount) {
    AnsiString w;
    fmt->AmountToChineseCapitals(amount, w);
    return w;
  }
};

TEST_F(CapitalAmounts, TheVoucherTable) {
  const AmountCase cases[] = {
      {"1234.56", "壹仟贰佰叁拾肆元伍角陆分"},
      {"100", "壹佰元整"},
      {"1,000,000.00", "壹佰万元整"},
      {"10005", "壹万零伍元整"},
      {"100001000", "壹亿壹仟元整"},
      {"1.05", "壹元零伍分"},
      {"0.05", "伍分"},
      {"0.5", "伍角"},
      {"1.5", "壹元伍角"},
      {"-35.2", "负叁拾伍元贰角"},
      {"1010.10", "壹仟零壹拾元壹角"},
      {"0", "零元整"},
      {"-0", "零元整"},
      {"0.00", "零元整"},
      {"", "零元整"},
      {"abc", "零元整"},
      {"1.001", "壹元"},
      {"1.00", "壹元整"},
  };
  for (const auto& c : cases) EXPECT_EQ(Words(c.amount), GB(c.words)) << c.amount;
}

TEST_F(CapitalAmounts, LeadingZerosAndTheLargestAmounts) {
  const AmountCase cases[] = {
      {".5", "伍角"},  // no 元 without a digit before the point
      {"00000001", "壹元整"},
      {"0001234", "壹仟贰佰叁拾肆元整"},
      {"999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
      {"000000000000001", "壹元整"},  // fifteen characters, one significant digit
      {"100000000", "壹亿元整"},
      {"20030", "贰万零叁拾元整"},
  };
  for (const auto& c : cases) EXPECT_EQ(Words(c.amount), GB(c.words)) << c.amount;
}

TEST_F(CapitalAmounts, AmountsThatCannotBeWrittenAreRefused) {
  // More than three groups of four digits have no unit words; a number in
  // exponent form has no digits to write.
  for (const char* amount : {"1000000000000", "-1234567890123.45", "1E5", "1.5E3"}) {
    AnsiString w = "unchanged";
    EXPECT_THROW(fmt->AmountToChineseCapitals(amount, w), EConvertError) << amount;
  }
}

TEST_F(CapitalAmounts, OneGroupOfFourDigits) {
  const AmountCase cases[] = {
      {"1001", "壹仟零壹"}, {"0101", "壹佰零壹"}, {"1010", "壹仟零壹拾"}, {"0010", "壹拾"},
      {"0000", ""},        {"12a4", "壹仟贰佰零肆"}, {"9999", "玖仟玖佰玖拾玖"}, {"0001", "壹"},
  };
  for (const auto& c : cases) {
    AnsiString w = "not cleared";
    fmt->DigitsToChineseWords(c.amount, w);
    EXPECT_EQ(w, GB(c.words)) << c.amount;
  }
}

}  // namespace
