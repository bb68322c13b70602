#include "platform/rtl/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/exceptions.h"

namespace rtl {

AnsiString FloatToStr(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  AnsiString s = buf;
  size_t e = s.find('e');
  if (e == AnsiString::npos) {
    // %.15g switches to exponent form at 1E15 already; below 1E-5 likewise.
    return s;
  }
  AnsiString mant = s.substr(0, e);
  int exp = std::atoi(s.c_str() + e + 1);
  if (exp >= -5 && exp < 15) {
    // %g switches to exponent form below 1E-4; the runtime keeps fixed form
    // down to 1E-5, so re-print those with 15 significant digits.
    std::snprintf(buf, sizeof buf, "%.*f", 15 - exp - 1 > 0 ? 15 - exp - 1 : 0, v);
    AnsiString p = buf;
    if (p.find('.') != AnsiString::npos) {
      while (!p.empty() && p.back() == '0') p.pop_back();
      if (!p.empty() && p.back() == '.') p.pop_back();
    }
    return p;
  }
  return mant + "E" + std::to_string(exp);
}

AnsiString FloatToStrFixed(double v, int decimals) {
  char buf[512];
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  AnsiString s = buf;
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
  if (i != s.size()) return false;
  out = std::strtod(s.c_str(), nullptr);
  return std::isfinite(out);
}

double StrToFloat(std::string_view s) {
  double v;
  if (!TryStrToFloat(s, v)) throw EConvertError("'" + AnsiString(s) + "' is not a valid floating point value");
  return v;
}

}  // namespace rtl
