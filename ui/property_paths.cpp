/*
 * Finds published properties by name through the runtime type information and writes texts into
 * them. SetPropertyByPath uses up one path segment per recursive call and raises when the way is
 * blocked, which TrySetPropertyByPath turns into a result. The other functions serve a caller that
 * walks a path itself, one segment at a time.
 */
#include "ui/property_paths.h"

#include "platform/classes/property_values.h"
#include "platform/classes/typeinfo.h"

void SetPropertyByPath(TObject* obj, const AnsiString& path, const Variant& value) {
  if (!obj) throw EPropertyError("No object to set " + path + " on");
  size_t dot = path.find('.');
  if (dot != AnsiString::npos) {
    AnsiString head = path.substr(0, dot);
    const TPropInfo* p = rtti::FindProp(obj, head);
    if (!p) throw EPropertyError("Unknown property " + head);
    if (p->kind != TTypeKind::tkClass || !p->getObj) throw EPropertyError("Property " + head + " holds no object");
    TObject* sub = p->getObj(obj);
    if (!sub) throw EPropertyError("Property " + head + " holds no object");
    return SetPropertyByPath(sub, path.substr(dot + 1), value);
  }
  const TPropInfo* p = rtti::FindProp(obj, path);
  // An unknown last name is no failure, so TrySetPropertyByPath returns true here although nothing
  // was written.
  if (!p) return;
  if (p->kind == TTypeKind::tkClass) throw EPropertyError("Property " + path + " cannot be set from a value");
  rtti::SetPropFromText(obj, *p, VarToStr(value));
}

bool TrySetPropertyByPath(TObject* obj, const AnsiString& path, const Variant& value) {
  try {
    SetPropertyByPath(obj, path, value);
    return true;
  } catch (...) {
    return false;
  }
}

TPropObject GetClassPropObject(TObject* obj, std::string_view name) {
  if (!obj) return {};
  const TPropInfo* p = rtti::FindProp(obj, name);
  if (!p || p->kind != TTypeKind::tkClass) return {};
  // A string list is returned with a null object, so a further step from it by name finds nothing.
  if (p->isStrings) return {nullptr, p->getStrings ? p->getStrings(obj) : nullptr};
  return {p->getObj ? p->getObj(obj) : nullptr, nullptr};
}

AnsiString IndexedName(std::string_view segment) {
  return AnsiString(segment.substr(0, segment.find('_')));
}

int IndexSuffix(std::string_view segment) {
  size_t u = segment.find('_');
  if (u == std::string_view::npos) return -1;
  std::string_view digits = segment.substr(u + 1);
  if (digits.empty()) return -1;
  int n = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return -1;
    n = n * 10 + (ch - '0');
    // Checking after each digit keeps n at 1000009 or less, so a long suffix cannot overflow the
    // int: "Lines_99999999999" stops at its sixth digit.
    if (n > kMaxLanguageListIndex) return -1;
  }
  return n;
}

void SetStringsLine(TStringList& list, int n, const AnsiString& text) {
  if (n < 0 || n > kMaxLanguageListIndex) return;
  while (list.Count() < n + 1) list.Add("");
  // The padding guarantees that line n exists: with two lines and n = 3, two empty lines are added
  // and the second of them is replaced.
  list.Put(n, text);
}
