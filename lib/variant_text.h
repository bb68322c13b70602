// Variants read as text where a value that cannot be read counts as no value,
// as the readers of condition values and server answers need it.
#pragma once

#include "platform/rtl/variant.h"

// V's text; Empty, Null, arrays, objects and values without a text form give
// the empty text. Never raises.
AnsiString VarTextOrEmpty(const Variant& V);

// Element I of the one-dimensional array A as VarTextOrEmpty reads it; empty
// when A is no such array or I lies outside its bounds.
AnsiString VarElementText(const Variant& A, int I);

// Element I of the one-dimensional array A, or nullptr when it cannot be read.
const Variant* VarElement(const Variant& A, int I);
