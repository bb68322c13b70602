// Setting published properties by a dotted path ("Caption", "Font.Name") from
// a value, as language files and the form base do, and the small helpers of
// the language-file path grammar ("Lines_3", "Columns_1.Caption").
#pragma once

#include "platform/classes/object.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/variant.h"

// A list index in a language file above this is malformed and ignored.
constexpr int kMaxLanguageListIndex = 100000;

// Sets the published property the path names. The part before the first "."
// names a class-typed property whose object takes the rest of the path (a
// missing property or object raises EPropertyError); a last name that is no
// published property of its object does nothing. The value is set as the
// property's kind takes text: identifiers of the type (clRed, GB2312_CHARSET,
// enumeration names) or numbers, set texts ("[fsBold]"), floating-point and
// plain texts; a class-typed property cannot be set and raises.
void SetPropertyByPath(TObject* obj, const AnsiString& path, const Variant& value);
// SetPropertyByPath inside a failure guard: false when anything failed (the
// property then keeps its value).
bool TrySetPropertyByPath(TObject* obj, const AnsiString& path, const Variant& value);

// What a class-typed published property holds: an object or a string list.
struct TPropObject {
  TObject* object = nullptr;
  TStringList* strings = nullptr;
  bool IsNull() const { return !object && !strings; }
};
// The object (or string list) of the object's class-typed published property
// of that name; none when there is no such property or it holds nothing.
TPropObject GetClassPropObject(TObject* obj, std::string_view name);

// "Lines_3" -> "Lines"; a segment without "_" is returned whole.
AnsiString IndexedName(std::string_view segment);
// "Lines_3" -> 3; -1 when there is no "_", the rest is not a decimal number,
// or the number is negative or above kMaxLanguageListIndex.
int IndexSuffix(std::string_view segment);
// Line n of the list := text, empty lines added until it has n + 1 lines;
// nothing for n < 0 or n above kMaxLanguageListIndex.
void SetStringsLine(TStringList& list, int n, const AnsiString& text);
