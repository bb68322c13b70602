/*
 * Open turns a database name into a read-only connection by way of the catalogue, and the
 * connection's Value and Text then bring caller variants into the form its queries need.
 */
#include "peers/manager/company_database.h"

#include "peers/appserver/sqlite_backend.h"
#include "platform/rtl/codepage.h"

namespace manager {

Variant TCompanyConnection::Value(const Variant& value) const {
  const Variant& v = value.Deref();
  if (v.BaseType() == varOleStr && !v.IsArray()) return Variant(rtl::WideToAnsi(v.AsWideString(), company.codePage));
  return v;
}

AnsiString TCompanyConnection::Text(const Variant& v) const { return VarToStr(Value(v)); }

TCompanyConnection TCompanyDatabases::Open(const Variant& dbName) {
  AnsiString name = rtl::Trim(VarToStr(dbName.Deref()));
  // Built at the first Open and kept for later ones; if construction throws, the pointer stays
  // empty and the next call tries again.
  if (!catalogue_) catalogue_ = std::make_unique<tallyqs::TCatalogue>(catalogPath_);
  std::optional<tallyqs::TCompanyDatabase> company = catalogue_->FindDatabase(name);
  if (!company) throw EOleException("Database '" + name + "' is not a company database of the catalogue");
  auto db = std::make_unique<tallyqs::TSqliteBackend>(company->file, tallyqs::TSqliteBackend::Mode::ReadOnly);
  return {std::move(*company), std::move(db)};
}

std::vector<Variant> ArgumentValues(const Variant& value) {
  const Variant& v = value.Deref();
  if (v.IsEmpty()) return {};
  // An array of several dimensions is not unpacked but returned as one value.
  if (v.IsArray() && v.DimCount() == 1) return v.Elements();
  return {v};
}

}  // namespace manager
