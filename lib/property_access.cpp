/*
 * Reads and writes published properties through the accessors in their type record. Each getter
 * and setter looks the record up by name, then checks the kind and the accessor before calling it;
 * a failed check ends in the default value or in no change.
 */
#include "lib/property_access.h"

#include "platform/classes/typeinfo.h"

namespace {

const TPropInfo* Find(TObject* obj, const AnsiString& name) { return rtti::FindProp(obj, name); }

}  // namespace

AnsiString GetStrPropByName(TObject* Obj, const AnsiString& Name) {
  const TPropInfo* p = Find(Obj, Name);
  // The tests must keep this order: the record is null for an unknown name, and the getter may be
  // null even when the kind fits.
  return p && p->IsText() && p->getStr ? p->getStr(Obj) : AnsiString();
}

void SetStrPropByName(TObject* Obj, const AnsiString& Name, const AnsiString& Value) {
  const TPropInfo* p = Find(Obj, Name);
  if (p && p->IsText() && p->setStr) p->setStr(Obj, Value);
}

int32_t GetOrdPropByName(TObject* Obj, const AnsiString& Name) {
  const TPropInfo* p = Find(Obj, Name);
  return p && p->IsOrdinal() && p->getOrd ? static_cast<int32_t>(p->getOrd(Obj)) : 0;
}

void SetOrdPropByName(TObject* Obj, const AnsiString& Name, int32_t Value) {
  const TPropInfo* p = Find(Obj, Name);
  if (p && p->IsOrdinal() && p->setOrd) p->setOrd(Obj, Value);
}

TMethod GetMethodPropByName(TObject* Obj, const AnsiString& Name) {
  const TPropInfo* p = Find(Obj, Name);
  return p && p->kind == TTypeKind::tkMethod && p->getMethod ? p->getMethod(Obj) : TMethod{};
}

void SetMethodPropByName(TObject* Obj, const AnsiString& Name, const TMethod& Method) {
  const TPropInfo* p = Find(Obj, Name);
  if (p && p->kind == TTypeKind::tkMethod && p->setMethod) p->setMethod(Obj, Method);
}

// Tests presence only, so it can be true where a getter still answers with its default.
bool HasPropByName(TObject* Obj, const AnsiString& Name) { return Find(Obj, Name) != nullptr; }
