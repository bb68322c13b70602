/*
 * Creates index definitions in a collection, finds them by name, and registers the name, fields
 * and options as properties.
 */
#include "platform/db/index_defs.h"

namespace {
const TEnumInfo kIndexOptionInfo{
    "TIndexOption", {"ixPrimary", "ixUnique", "ixDescending", "ixCaseInsensitive", "ixExpression", "ixNonMaintained"}};
}

TIndexDef* TIndexDefs::AddIndexDef(const AnsiString& name, const AnsiString& fields, TIndexOptions options) {
  auto* d = AddItem<TIndexDef>();
  d->SetName(name);
  d->SetFields(fields);
  d->SetOptions(options);
  return d;
}

// Scans in collection order, so among equal names the first one wins. AddIndexDef does not test
// for a name already in use.
TIndexDef* TIndexDefs::Find(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (rtl::SameText(Items(i)->Name(), name)) return Items(i);
  return nullptr;
}

KV_REGISTER_CLASS(TIndexDef) {
  c.Str("Name", &TIndexDef::Name, &TIndexDef::SetName);
  c.Str("Fields", &TIndexDef::Fields, &TIndexDef::SetFields);
  c.Set("Options", &TIndexDef::Options, &TIndexDef::SetOptions, kIndexOptionInfo, "TIndexOptions", 0);
}
KV_REGISTER_CLASS(TIndexDefs) {}
