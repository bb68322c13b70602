// WHERE text built field by field from condition values. The texts go to the
// application server as they are built, so their blanks and keywords are fixed.
//
// A condition value is read as:
//   - a range: an array whose element 0 is the one-character text #4, element 1
//     the lower and element 2 the upper value;
//   - a list: an array whose element 0 is the text #5 and whose elements 1 to
//     the upper bound are the values (a value that is itself an array, a list
//     row [caption, sub-items...], stands for its element 0);
//   - any other array: a pair [lower, upper]; any other value: the lower value
//     alone; Empty and Null: no value.
// An element that cannot be read (outside the bounds, an array where a value
// is expected, an object) reads as the empty text, so a malformed value gives a
// narrower condition or none.
//
// Value kinds: 1 text values, quoted with their single quotes doubled; 2 and 3
// numeric values, trimmed and written without quotes; any other kind builds
// nothing. A numeric value must be a decimal number (optional sign, digits,
// optional fraction and exponent: "12", "-0.5", "1e3"); anything else raises
// ESqlValueError before Where is touched, so outside text can never become SQL.
#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/variant.h"

// Element 0 of a range and of a list: the one-character texts #4 and #5.
extern const AnsiString kRangeMarker;
extern const AnsiString kListMarker;

// A value of a numeric kind that is no number. An EConvertError, so handlers of
// conversion errors see it too.
KV_DECLARE_EXCEPTION(ESqlValueError, EConvertError);

// 1 for a list (element 0 is #5), 0 for a range (element 0 is #4), -1 for
// anything else, non-arrays included.
int ConditionKind(const Variant& Cond);

// The condition for Field from Cond, by ConditionKind: a pair or single value
// and a range go to BuildRangeWhere (without and with the marker), a list to
// BuildListWhere. Part := that condition (empty when none); a non-empty one is
// appended to Where: "Where " + Part when Where is empty, else " and " + Part.
// A value kind other than 1, 2 and 3 builds nothing, whatever the condition.
void BuildConditionWhere(AnsiString& Where, const AnsiString& Field, const Variant& Cond,
                         AnsiString& Part, int ValueKind);

// Lower value L and upper value U (elements 1 and 2 with the marker, 0 and 1
// without) become, F being the field and q(x) the quoted text:
//   L and U different  " (F Between q(L) and q(U)) "   " (F Between L and U) "
//   U equal to L       " (F=q(L)) "                    " (F=L) "
//   only L             " (F>= q(L))"                   " (F>=L)"
//   only U             " (F<= q(U) OR F IS NULL )"     " (F<=U OR F IS NULL )"
// (kind 1 on the left, kinds 2 and 3 on the right; equality is exact text
// equality). Values are taken as given: a range typed backwards stays so.
// Part := the condition, appended to Where as BuildConditionWhere does.
void BuildRangeWhere(AnsiString& Where, const AnsiString& Field, const Variant& Cond,
                     AnsiString& Part, bool HasMarker, int ValueKind);

// "(F IN (q(v1), q(v2)...))" of the non-empty values: the elements 1 to the
// upper bound of an array, or a single non-blank value. Values are always
// quoted. Part := the condition (empty when no value), appended to Where.
void BuildListWhere(AnsiString& Where, const AnsiString& Field, const Variant& Cond,
                    AnsiString& Part);
