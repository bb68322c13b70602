// Number masks of data texts and of FORMATNUMERIC, in the runtime's
// FormatFloat notation: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal point, "," anywhere in the integer part turns
// on thousands grouping, "E+" / "E-" an exponent, '...' or "..." literal text,
// and up to three sections "positive;negative;zero". Any other character is
// copied. "." is the decimal point and "," the grouping mark whatever the
// locale; halves round away from zero.
#pragma once

#include "platform/rtl/strings.h"

namespace report {

AnsiString FormatNumberMask(std::string_view mask, double value);

}  // namespace report
