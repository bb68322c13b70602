// Amounts in capital Chinese words, as vouchers print them: groups of four
// digits from the left with the unit words 亿 and 万, then 元 and the tenths
// and hundredths (角, 分), or 整 when there are none.
#include "platform/rtl/numbers.h"
#include "voucher/vr_base_fmt.h"

namespace {

// Word indexes of CapitalWords.
constexpr size_t kZero = 0;
constexpr size_t kThousandsFirst = 10;  // 仟 佰 拾 follow
constexpr size_t kTenth = 13;
constexpr size_t kHundredth = 14;
constexpr size_t kYuan = 18;
constexpr size_t kWhole = 19;
constexpr int kNegativeLine = 20;  // the memo line of 负
// Unit words exist for three groups of four digits (亿, 万 and the last group).
constexpr size_t kMaxIntegerDigits = 12;

bool AllDigits(const AnsiString& s) {
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

size_t Digit(char ch) { return ch >= '0' && ch <= '9' ? static_cast<size_t>(ch - '0') : 0; }

}  // namespace

void TfrmVRBaseFmt::DigitsToChineseWords(const AnsiString& Group, AnsiString& Words) {
  const auto& W = CapitalWords;
  size_t digits[5] = {0, 0, 0, 0, 0};
  for (size_t i = 0; i < 4 && i < Group.size(); ++i) digits[i] = Digit(Group[i]);
  Words.clear();
  for (size_t p = 0; p < 4; ++p) {
    if (digits[p] != 0) {
      Words += W[digits[p]];
      if (p < 3) Words += W[kThousandsFirst + p];
    } else if (digits[p + 1] != 0 && !Words.empty()) {
      Words += W[kZero];
    }
  }
}

void TfrmVRBaseFmt::AmountToChineseCapitals(const AnsiString& Amount, AnsiString& Words) {
  const auto& W = CapitalWords;
  const AnsiString S = rtl::StringReplace(Amount, ",", "", true);
  AnsiString intPart = S, fracPart;
  if (size_t dot = S.find('.'); dot != AnsiString::npos) {
    intPart = S.substr(0, dot);
    fracPart = S.substr(dot + 1);
    if (fracPart.size() < 2) fracPart += "0";
  }
  if (intPart.find('-') != AnsiString::npos) intPart.erase(0, 1);

  double value = 0;
  if (!rtl::TryStrToFloat(S.empty() ? AnsiString("0") : S, value) || value == 0) {
    Words = W[kZero] + W[kYuan] + W[kWhole];
    return;
  }
  // Only plain decimal digits can be written in words (not "1E5"); leading
  // zeros write nothing (".5" is 伍角, "007" is 柒元整).
  if (!AllDigits(intPart) || !AllDigits(fracPart))
    throw EConvertError("'" + Amount + "' cannot be written in capital words");
  const size_t first = intPart.find_first_not_of('0');
  const size_t significant = first == AnsiString::npos ? 0 : intPart.size() - first;
  if (significant > kMaxIntegerDigits)
    throw EConvertError("'" + Amount + "' is too large for capital words (more than 12 digits before the point)");
  // Padded on the left to whole groups of four ("0" for none).
  const size_t width = significant == 0 ? 4 : (significant + 3) / 4 * 4;
  intPart = AnsiString(width - significant, '0') + intPart.substr(intPart.size() - significant);

  Words.clear();
  size_t groups = intPart.size() / 4;
  for (size_t g = 0; g < intPart.size() / 4; ++g, --groups) {
    AnsiString group = intPart.substr(g * 4, 4);
    AnsiString d;
    DigitsToChineseWords(group, d);
    const AnsiString& unit = W[kHundredth + groups];
    if (g == 0 && !d.empty()) Words += d + unit;
    else if (group[0] != '0') Words += d + unit;
    else if (group != "0000") Words += W[kZero] + d + unit;
  }

  const bool noInteger = intPart == "0000";
  if (fracPart.find_first_not_of('0') == AnsiString::npos) {
    Words += W[kYuan] + W[kWhole];
  } else {
    const size_t d1 = Digit(fracPart[0]), d2 = Digit(fracPart[1]);
    if (d1 == 0 && d2 == 0) Words += W[kYuan];
    else if (d1 == 0) Words += noInteger ? AnsiString() : W[kYuan] + W[kZero];
    else Words += (noInteger ? AnsiString() : W[kYuan]) + W[d1] + W[kTenth];
    if (d2 != 0) Words += W[d2] + W[kHundredth];
  }
  if (S.find('-') != AnsiString::npos) Words = (*memoChCapital->Lines())[kNegativeLine] + Words;
}
