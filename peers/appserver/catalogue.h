// The server's own catalogue (a database of its own, apart from the
// companies' data): companies and their database files, users, which users
// may work in which company, and their rights per program. Clients never
// reach it with SQL: their statements run on the company database only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "peers/appserver/sql_backend.h"

namespace tallyqs {

struct TLogin {
  AnsiString userId, userName, userGroup;
  AnsiString companyId, companyName, dbName;
  std::string companyFile;  // full path of the company database
  int codePage = 936;       // the company database's code page
};

// A company database as the catalogue names it.
struct TCompanyDatabase {
  AnsiString companyId, dbName;
  std::string file;     // full path of the company database
  int codePage = 936;   // the company database's code page
};

struct TProgramRights {
  bool found = false;        // a rights row exists for the user and program
  AnsiString rightsText;     // one "Y"/"N" per right
  AnsiString rowCondition;   // row-level condition on the voucher's main table
};

class TCatalogue {
 public:
  // Opens the catalogue read-only; raises EDatabaseError.
  explicit TCatalogue(const std::string& path);

  // The login of a known user in a company the user may work in; nothing otherwise.
  std::optional<TLogin> FindLogin(const AnsiString& userId, const AnsiString& companyId);
  // The company whose database has this name (ignoring case); nothing when none has.
  std::optional<TCompanyDatabase> FindDatabase(const AnsiString& dbName);
  TProgramRights Rights(const AnsiString& companyId, const AnsiString& userId, const AnsiString& programId);
  // The per-table rights: "TABLE condition" texts in their order.
  std::vector<AnsiString> TableRights(const AnsiString& companyId, const AnsiString& userId);

 private:
  std::string CompanyFile(const AnsiString& companyId, const AnsiString& file) const;

  std::string folder_;
  std::unique_ptr<ISqlBackend> db_;
};

}  // namespace tallyqs
