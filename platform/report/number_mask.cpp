/*
 * Formats a number as text by a mask in FormatFloat notation. FormatNumberMask splits the mask
 * into sections, picks one by the value's sign and hands it to Apply. There Analyse counts the
 * placeholders, Digits rounds the number to that many decimals as text, and a second walk over the
 * mask copies it with the digits filled in. The zero section is decided last, because only
 * rounding tells whether a value shows as zero.
 */
#include "platform/report/number_mask.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/rtl/numbers.h"

namespace report {
namespace {

// The sections of a mask, split at ";" outside quotes.
std::vector<std::string_view> Sections(std::string_view mask) {
  // Even an empty mask gives one entry, which FormatNumberMask relies on for sections[0]. The
  // views point into the caller's mask and are valid only while it lives.
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    char c = mask[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(mask.substr(start));
  return out;
}

struct MaskShape {
  int intZeros = 0;       // "0" placeholders before the point (they set the minimum digits)
  int intDigits = 0;      // all placeholders before the point
  int fracZeros = 0;      // "0" placeholders after the point
  int fracDigits = 0;     // all placeholders after the point
  bool grouping = false;
  bool hasPoint = false;
  bool exponent = false;
  bool expPlus = false;
  int expDigits = 0;
};

MaskShape Analyse(std::string_view m) {
  MaskShape s;
  char quote = 0;
  bool afterPoint = false;
  for (size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (s.exponent) {
      if (c == '0') ++s.expDigits;
      continue;
    }
    switch (c) {
      case '\'': case '"': quote = c; break;
      case '0':
        // A "0" makes each "#" between it and the point mandatory too, so fracZeros ends as the
        // position of the last "0": "0.#0" gives 2 and prints 1.5 as 1.50.
        if (afterPoint) { ++s.fracZeros; ++s.fracDigits; s.fracZeros = s.fracDigits; }
        else { ++s.intZeros; ++s.intDigits; }
        break;
      case '#':
        if (afterPoint) ++s.fracDigits;
        else ++s.intDigits;
        break;
      case '.':
        if (!afterPoint) { afterPoint = true; s.hasPoint = true; }
        break;
      case ',':
        if (!afterPoint) s.grouping = true;
        break;
      case 'E': case 'e':
        // Without a sign after it the letter is plain text, so "0 EUR" has no exponent.
        if (i + 1 < m.size() && (m[i + 1] == '+' || m[i + 1] == '-')) {
          s.exponent = true;
          s.expPlus = m[i + 1] == '+';
          ++i;
        }
        break;
      default: break;
    }
  }
  return s;
}

// |v| rounded to `decimals` places, halves away from zero, as decimal digits
// (integer part, fraction part).
void Digits(double v, int decimals, std::string& intPart, std::string& fracPart) {
  char buf[400];
  // The three extra decimals hide binary error: 1.005 is stored slightly below that value, but at
  // two places it is written here as 1.00500 and so rounds up to 1.01.
  std::snprintf(buf, sizeof buf, "%.*f", decimals + 3, std::fabs(v));
  std::string s = buf;
  size_t point = s.find('.');
  std::string whole = s.substr(0, point);
  std::string frac = point == std::string::npos ? "" : s.substr(point + 1);
  // Round at `decimals` on the decimal text (the extra digits decide).
  std::string digits = whole + frac.substr(0, decimals);
  bool up = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
  if (up) {
    // The carry runs left through nines, across the point: 9.996 at two places has the digits 999,
    // which turn into 000 and then 1000, split below into 10 and 00.
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else ++digits[i];
  }
  intPart = digits.substr(0, digits.size() - decimals);
  fracPart = digits.substr(digits.size() - decimals);
  // A zero integer part becomes empty, so "#.##" prints 0.5 as .5; FormatNumberMask also tests for
  // zero this way.
  size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

std::string Group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes where a multiple of three digits is left: 1234567 gets one with 6 and one with
    // 3 to go.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Writes the mask with the number's digits in place of the placeholders.
AnsiString Apply(std::string_view m, double v, bool withSign) {
  MaskShape s = Analyse(m);
  int exponent = 0;
  double value = std::fabs(v);
  // Scales the value to as many integer digits as the mask has: under "0.00E+00", 1234 becomes
  // 1.234 with exponent 3. Zero has no finite logarithm and keeps exponent 0.
  if (s.exponent && value != 0) {
    int places = s.intDigits > 0 ? s.intDigits : 1;
    exponent = static_cast<int>(std::floor(std::log10(value))) - (places - 1);
    value /= std::pow(10.0, exponent);
  }
  std::string intPart, fracPart;
  Digits(value, s.fracDigits, intPart, fracPart);
  // 9996 under "0.00E+00" rounds from 9.996 to 10.00, so it is scaled once more and prints as
  // 1.00E+04.
  if (s.exponent && intPart.size() > static_cast<size_t>(s.intDigits > 0 ? s.intDigits : 1)) {
    ++exponent;  // rounding carried into a new digit
    value /= 10.0;
    Digits(value, s.fracDigits, intPart, fracPart);
  }
  // Optional trailing fraction digits go when they are zero.
  while (static_cast<int>(fracPart.size()) > s.fracZeros && !fracPart.empty() && fracPart.back() == '0')
    fracPart.pop_back();
  while (static_cast<int>(intPart.size()) < s.intZeros) intPart.insert(intPart.begin(), '0');
  // Grouping comes after the zero padding, so "0,000" prints 12 as 0,012.
  std::string intText = s.grouping ? Group(intPart) : intPart;

  // The sign follows the rounded digits: -0.004 under "0.00" prints as 0.00, without a minus.
  bool negative = withSign && v < 0 &&
                  (intPart.find_first_not_of('0') != std::string::npos ||
                   fracPart.find_first_not_of('0') != std::string::npos);
  AnsiString out;
  if (negative) out += '-';
  char quote = 0;
  bool afterPoint = false, intWritten = false, inExponent = false;
  size_t fracPos = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    if (quote) {
      if (c == quote) quote = 0;
      else out += c;
      continue;
    }
    if (inExponent) {
      if (c == '0' || c == '#') continue;  // written with the exponent
      out += c;
      continue;
    }
    switch (c) {
      case '\'': case '"': quote = c; break;
      case '0': case '#':
        if (!afterPoint) {
          // The first placeholder takes the whole integer part and later ones add nothing, so
          // "#,##0" prints 1234567 in full.
          if (!intWritten) { out += intText; intWritten = true; }
        } else if (fracPos < fracPart.size()) {
          out += fracPart[fracPos++];
        }
        break;
      case ',':
        break;
      case '.':
        if (!afterPoint) {
          if (!intWritten) { out += intText; intWritten = true; }
          afterPoint = true;
          // With no fraction digits left the point goes too: "0.##" prints 3 as 3.
          if (!fracPart.empty()) out += '.';
        }
        break;
      case 'E': case 'e':
        if (i + 1 < m.size() && (m[i + 1] == '+' || m[i + 1] == '-')) {
          if (!intWritten) { out += intText; intWritten = true; }
          out += c;
          // "E-" shows a sign only for negative exponents: 1234 under "0.0E-00" prints as 1.2E03.
          if (exponent < 0) out += '-';
          else if (s.expPlus) out += '+';
          std::string e = std::to_string(std::abs(exponent));
          while (static_cast<int>(e.size()) < s.expDigits) e.insert(e.begin(), '0');
          out += e;
          inExponent = true;
          ++i;
          break;
        }
        out += c;
        break;
      default: out += c; break;
    }
  }
  return out;
}

}  // namespace

AnsiString FormatNumberMask(std::string_view mask, double value) {
  if (std::isnan(value) || std::isinf(value)) return rtl::FloatToStr(value);
  std::vector<std::string_view> sections = Sections(mask);
  std::string_view use = sections[0];
  bool withSign = true;
  // The negative section supplies its own marks, such as parentheses, so no minus is added. If it
  // is empty, the first section serves with a minus.
  if (value < 0 && sections.size() > 1 && !sections[1].empty()) {
    use = sections[1];
    withSign = false;
  }
  if (rtl::Trim(use).empty()) return rtl::FloatToStr(value);
  AnsiString text = Apply(use, value, withSign);
  // The zero section applies to a value that shows as zero in the first section.
  if (sections.size() > 2 && !sections[2].empty()) {
    // Rounded by the first section's decimals even when the negative one was used: -0.004 under
    // "0.00;(0.00);-" prints as "-".
    MaskShape s = Analyse(sections[0]);
    std::string ip, fp;
    Digits(value, s.fracDigits, ip, fp);
    if (ip.empty() && fp.find_first_not_of('0') == std::string::npos) return Apply(sections[2], 0.0, false);
  }
  return text;
}

}  // namespace report
