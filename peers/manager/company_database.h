// The company databases of the application server's catalogue, opened
// read-only for the manager's queries. A database is named by its database
// name (the DBName the option forms pass), which the catalogue maps to the
// company and its file.
#pragma once

#include <memory>
#include <string>

#include "peers/appserver/catalogue.h"
#include "peers/appserver/sql_backend.h"

namespace manager {

struct TCompanyConnection {
  tallyqs::TCompanyDatabase company;
  std::unique_ptr<tallyqs::ISqlBackend> db;

  // A value for the database: wide texts in the database's code page, ANSI
  // texts as they are (they already are in it), other values unchanged.
  Variant Value(const Variant& v) const;
  AnsiString Text(const Variant& v) const;
};

class TCompanyDatabases {
 public:
  explicit TCompanyDatabases(std::string catalogPath) : catalogPath_(std::move(catalogPath)) {}

  // Raises when the catalogue cannot be read or names no such database.
  TCompanyConnection Open(const Variant& dbName);

 private:
  std::string catalogPath_;
  std::unique_ptr<tallyqs::TCatalogue> catalogue_;
};

// The values of a key or condition argument: an array's elements, one value,
// or none for Empty.
std::vector<Variant> ArgumentValues(const Variant& v);

}  // namespace manager
