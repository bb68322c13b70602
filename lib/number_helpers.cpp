/*
 * Reads decimal text with a fallback instead of an exception, and compares doubles after dropping
 * digits beyond the fifteenth.
 */
#include "lib/number_helpers.h"

#include <cmath>

#include "platform/rtl/numbers.h"

double TextToFloatOr(const AnsiString& S, double Default) {
  size_t start = S.find_first_not_of(' ');
  if (start == AnsiString::npos) return Default;
  std::string_view rest(S.data() + start, S.size() - start);
  // Only leading blanks were skipped, so a leading tab or trailing blank is refused: " 1.5" gives
  // 1.5, "1.5 " gives Default.
  if (static_cast<unsigned char>(rest.front()) <= ' ' || static_cast<unsigned char>(rest.back()) <= ' ')
    return Default;
  double v;
  return rtl::TryStrToFloat(rest, v) ? v : Default;
}

namespace {

double Rounded15(double v) {
  double r;
  if (!std::isfinite(v) || !rtl::TryStrToFloat(rtl::FloatToStr(v), r)) return v;
  return r;
}

}  // namespace

int CompareFloatValues(double A, double B) {
  double a = Rounded15(A);
  double b = Rounded15(B);
  if (std::fabs(a - b) < 1e-10) return 0;
  return a < b ? -1 : 1;
}
