/*
 * Splits a group expression into field names and reads those fields from the dataset's current
 * row. Both lists keep the expression's order, so a value belongs to the name at the same index.
 */
#include "voucher/vr_signoff_keys.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"

std::vector<AnsiString> SignOffKeyFields(const AnsiString& GroupExpression) {
  std::vector<AnsiString> fields;
  if (rtl::Trim(GroupExpression).empty()) return fields;
  size_t start = 0;
  while (true) {
    size_t plus = GroupExpression.find('+', start);
    // For the last part plus is npos, and the oversized length makes substr take the rest.
    std::string_view part = std::string_view(GroupExpression).substr(start, plus - start);
    size_t dot = part.find('.');
    fields.push_back(rtl::Trim(dot == std::string_view::npos ? part : part.substr(dot + 1)));
    if (plus == AnsiString::npos) break;
    start = plus + 1;
  }
  return fields;
}

std::vector<AnsiString> SignOffKeyValues(const TDataSet* Data, const std::vector<AnsiString>& Fields) {
  // Sized in advance so that a missing field leaves an empty text in its place and later keys do
  // not move up.
  std::vector<AnsiString> values(Fields.size());
  if (!Data || !Data->Active() || Data->IsEmpty()) return values;
  for (size_t i = 0; i < Fields.size(); ++i)
    if (const TField* field = Data->FindField(Fields[i])) values[i] = field->AsString();
  return values;
}
