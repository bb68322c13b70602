// Number texts in the runtime's own style, independent of any locale: "." as
// the decimal separator, 15 significant digits, ties rounded to even.
#pragma once

#include "platform/rtl/strings.h"

namespace rtl {

// FloatToStr: general format, 15 significant digits, no trailing zeros,
// exponent form ("1E15", "1E-5", "1.5E-5") outside 1E-4 <= |v| < 1E15.
AnsiString FloatToStr(double v);
// Fixed number of decimals (FloatToStrF with ffFixed), ties to even on the
// decimal value shown.
AnsiString FloatToStrFixed(double v, int decimals);
// Decimal text with optional sign, fraction and exponent; blanks around allowed.
bool TryStrToFloat(std::string_view s, double& out);
double StrToFloat(std::string_view s);  // raises EConvertError

}  // namespace rtl
