// The voucher keys of the workflow sign-off. A voucher is named by the parts
// of the layout's group expression ("ClientDataSet1.TC001+ClientDataSet1.TC002"):
// each "+"-part names a field (the text after its first ".", trimmed), and the
// key is that field's text in the current row of the report's dataset.
#pragma once

#include <vector>

#include "platform/rtl/strings.h"

class TDataSet;

// The workflow product knows a voucher by at most four keys.
inline constexpr size_t kSignOffMaxKeys = 4;

// The field names of the expression's "+"-parts, in order; none for an
// expression that is empty or blank.
std::vector<AnsiString> SignOffKeyFields(const AnsiString& GroupExpression);

// The texts of the fields in the current row; empty for a field the dataset
// does not have, and for all of them without an open dataset or a row.
std::vector<AnsiString> SignOffKeyValues(const TDataSet* Data, const std::vector<AnsiString>& Fields);
