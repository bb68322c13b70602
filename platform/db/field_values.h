// Values of field kinds: how a value is brought to a kind, how it reads as
// text, and how two values of one kind compare (for indexes and Locate).
#pragma once

#include "platform/db/db_types.h"
#include "platform/rtl/variant.h"

bool IsTextFieldType(TFieldType t);     // ftString, ftFixedChar, ftWideString, ftMemo, ftFmtMemo
bool IsIntegerFieldType(TFieldType t);  // ftSmallint, ftInteger, ftWord, ftAutoInc, ftLargeint
bool IsDateFieldType(TFieldType t);     // ftDate, ftTime, ftDateTime

// The value in the variant type of the kind: texts varString, integers
// varInteger (varInt64 when larger), floats varDouble, currency varCurrency,
// dates varDate, Boolean varBoolean; Null and Empty give Null, as does an
// empty text for a kind that is no text. A text that does not convert raises
// EConvertError ("'x' is not a valid integer value for field 'F'").
Variant CoerceFieldValue(const Variant& v, TFieldType type, const AnsiString& fieldName);

// The value as text: empty for Null, dates in the regional short date format
// with the long time format (the time left out at midnight), floats with 15
// significant digits, Boolean "True"/"False".
AnsiString FieldValueText(const Variant& v, TFieldType type);

// <0, 0, >0; Null sorts before any value. Texts compare byte by byte, or
// ignoring ASCII letter case.
int CompareFieldValues(const Variant& a, const Variant& b, TFieldType type, bool caseInsensitive);
