// Number helpers of the common library.
#pragma once

#include "platform/rtl/strings.h"

// S read as a decimal number with "." as the decimal point: optional sign,
// fraction and exponent, leading blanks allowed, nothing may follow (not even
// blanks). Default when S is no such number.
double TextToFloatOr(const AnsiString& S, double Default);

// A and B rounded to 15 significant digits (through their text form); 0 when
// they then differ by less than 1e-10, else -1 when A is the smaller, 1 otherwise.
int CompareFloatValues(double A, double B);
