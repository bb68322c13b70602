#include "platform/db/db_types.h"

#include "platform/classes/component.h"

AnsiString FieldTypeName(TFieldType t) {
  static const char* const kNames[] = {
      "Unknown", "String",  "SmallInt", "Integer",    "Word",      "Boolean", "Float",      "Currency", "BCD",
      "Date",    "Time",    "DateTime", "Bytes",      "VarBytes",  "AutoInc", "Blob",       "Memo",     "Graphic",
      "FmtMemo", "ParadoxOle", "DBaseOle", "TypedBinary", "Cursor", "FixedChar", "WideString", "LargeInt"};
  auto i = static_cast<size_t>(t);
  return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "Unknown";
}

void DatabaseError(const AnsiString& message, const TComponent* component) {
  if (component && !component->Name().empty()) throw EDatabaseError(component->Name() + ": " + message);
  throw EDatabaseError(message);
}
