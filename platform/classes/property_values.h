// Setting published properties from values: the form-text reader's values
// (TFormValue) and plain texts as language files and configuration give them
// ("clRed", "255", "[fsBold]", "Tahoma", "1.5"). Both raise EPropertyError
// with a message that says what was wrong; the property keeps its value then.
#pragma once

#include "platform/classes/form_tree.h"
#include "platform/classes/typeinfo.h"

namespace rtti {

// Scalar properties (ordinals, sets, numbers, texts, variants) from a form-text
// value: integers, identifiers of the property's type (enumeration names,
// True/False, clBtnFace through the identifier maps), sets, numbers, texts.
void SetPropFromValue(TObject* obj, const TPropInfo& p, const TFormValue& value);

// The same from a plain text: for ordinal properties an identifier of the type
// or a number ($hex too), for sets the set text ("[a,b]"), for numbers a
// decimal text, for texts and variants the text itself. Surrounding blanks of
// identifiers, numbers and sets are ignored.
void SetPropFromText(TObject* obj, const TPropInfo& p, std::string_view text);

// The value as the form text shows it in a message ('abc', 12, alTop).
AnsiString DescribeValue(const TFormValue& value);

}  // namespace rtti
