/*
 * Turns field kinds into printable names, raises database errors with the component's name in
 * front, and splits semicolon-separated field lists.
 */
#include "platform/db/db_types.h"

#include "platform/classes/component.h"

AnsiString FieldTypeName(TFieldType t) {
  // The entries are indexed by enum value, so their order must follow TFieldType exactly.
  static const char* const kNames[] = {
      "Unknown", "String",  "SmallInt", "Integer",    "Word",      "Boolean", "Float",      "Currency", "BCD",
      "Date",    "Time",    "DateTime", "Bytes",      "VarBytes",  "AutoInc", "Blob",       "Memo",     "Graphic",
      "FmtMemo", "ParadoxOle", "DBaseOle", "TypedBinary", "Cursor", "FixedChar", "WideString", "LargeInt"};
  // The cast makes a negative value huge, so one comparison covers both ends of the range.
  auto i = static_cast<size_t>(t);
  return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "Unknown";
}

void DatabaseError(const AnsiString& message, const TComponent* component) {
  if (component && !component->Name().empty()) throw EDatabaseError(component->Name() + ": " + message);
  throw EDatabaseError(message);
}

std::vector<AnsiString> SplitFieldNames(std::string_view names) {
  std::vector<AnsiString> out;
  size_t start = 0;
  // The <= allows a last empty piece: "A; B;" is read at 0, 2 and 5, giving "A", "B" and an empty
  // name that is dropped.
  while (start <= names.size()) {
    size_t end = names.find(';', start);
    if (end == std::string_view::npos) end = names.size();
    AnsiString name = rtl::Trim(names.substr(start, end - start));
    if (!name.empty()) out.push_back(name);
    start = end + 1;
  }
  return out;
}
