/*
 * Turns doubles into text and back through the C library, adjusting its output and guarding its
 * input. Formatting prints into a local buffer and then repairs what differs from the wanted
 * style. Parsing checks the whole text by hand before the library converts it, and the throwing
 * form is a thin layer over the one that returns false.
 */
#include "platform/rtl/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/exceptions.h"

namespace rtl {

AnsiString FloatToStr(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  // Negative zero compares equal to zero, so it loses its sign here.
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  AnsiString s = buf;
  // %.15g switches to exponent form exactly where the runtime does: below
  // 1E-4 and from 1E15 on. Only the exponent is written differently.
  size_t e = s.find('e');
  if (e == AnsiString::npos) return s;
  // Reading the exponent as an integer drops the plus sign and leading zeros: "1.5e-05" becomes
  // "1.5E-5" and "1e+15" becomes "1E15".
  return s.substr(0, e) + "E" + std::to_string(std::atoi(s.c_str() + e + 1));
}

AnsiString FloatToStrFixed(double v, int decimals) {
  char buf[512];
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  AnsiString s = buf;
  // A negative value that rounds to nothing must not keep its minus: -0.001 with two decimals
  // prints as "-0.00" and is returned as "0.00".
  if (s == "-0" || (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == AnsiString::npos))
    s.erase(0, 1);
  return s;
}

bool TryStrToFloat(std::string_view in, double& out) {
  AnsiString s = Trim(in);
  if (s.empty()) return false;
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digits = true; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digits = true; }
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool ed = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ed = true; }
    if (!ed) return false;
  }
  // strtod alone would stop at trailing characters and also take forms such as "inf" or
  // hexadecimal, so the scan must have reached the end first.
  if (i != s.size()) return false;
  out = std::strtod(s.c_str(), nullptr);
  // Well-formed text can still be too large, such as "1e400". It then returns false, but out has
  // already been overwritten with infinity.
  return std::isfinite(out);
}

double StrToFloat(std::string_view s) {
  double v;
  if (!TryStrToFloat(s, v)) throw EConvertError("'" + AnsiString(s) + "' is not a valid floating point value");
  return v;
}

}  // namespace rtl
