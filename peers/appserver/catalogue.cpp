/*
 * Answers login, database and rights lookups from one SQLite connection that is opened read-only
 * and kept for the object's life. Each lookup is a single parameterised query whose rows are
 * copied into plain values, and a missing row gives an empty result rather than an exception.
 * Database file names found in the rows go through one private helper, which turns them into full
 * paths in the catalogue's own folder.
 */
#include "peers/appserver/catalogue.h"

#include <filesystem>

#include "peers/appserver/sqlite_backend.h"

namespace tallyqs {

// A bare name such as "system.db" has no parent path, so folder_ stays empty and company files
// then resolve against the working directory.
TCatalogue::TCatalogue(const std::string& path)
    : folder_(std::filesystem::path(path).parent_path().string()),
      db_(std::make_unique<TSqliteBackend>(path, TSqliteBackend::Mode::ReadOnly)) {}

// The join through KV_USERCOMP makes the user's link to the company a condition: a user and a
// company that both exist but are not linked give no row, the same answer as an unknown user.
std::optional<TLogin> TCatalogue::FindLogin(const AnsiString& userId, const AnsiString& companyId) {
  TSqlResult r = Query(*db_,
                       "SELECT U.USERID, U.NAME, U.USR_GROUP, C.COMPANY, C.NAME, C.DBNAME, C.DBFILE, C.CODEPAGE "
                       "FROM KV_USER U JOIN KV_USERCOMP G ON G.USERID = U.USERID "
                       "JOIN KV_COMPANY C ON C.COMPANY = G.COMPANY WHERE U.USERID = ? AND C.COMPANY = ?",
                       {Variant(userId), Variant(companyId)});
  if (r.rows.empty()) return std::nullopt;
  const auto& row = r.rows[0];
  TLogin login{VarToStr(row[0]), VarToStr(row[1]), VarToStr(row[2]), VarToStr(row[3]),
               VarToStr(row[4]), VarToStr(row[5]), {}, row[7].IsNull() ? 936 : row[7].AsInteger()};
  // A bad file name raises here, so a known login can end in EDatabaseError instead of an empty
  // optional.
  login.companyFile = CompanyFile(login.companyId, VarToStr(row[6]));
  return login;
}

std::optional<TCompanyDatabase> TCatalogue::FindDatabase(const AnsiString& dbName) {
  TSqlResult r = Query(*db_, "SELECT COMPANY, DBNAME, DBFILE, CODEPAGE FROM KV_COMPANY WHERE DBNAME = ? COLLATE NOCASE",
                       {Variant(dbName)});
  if (r.rows.empty()) return std::nullopt;
  const auto& row = r.rows[0];
  TCompanyDatabase db{VarToStr(row[0]), VarToStr(row[1]), {}, row[3].IsNull() ? 936 : row[3].AsInteger()};
  db.file = CompanyFile(db.companyId, VarToStr(row[2]));
  return db;
}

// The file is named in the catalogue; it must lie beside it, nowhere else.
std::string TCatalogue::CompanyFile(const AnsiString& companyId, const AnsiString& name) const {
  // Joining an absolute path would discard folder_, so the check has to come before the join. With
  // folder_ "/data", "A.db" gives "/data/A.db", while "sub/A.db", "/A.db", ".." and an empty name
  // raise.
  std::filesystem::path file(name);
  if (file.empty() || file.has_parent_path() || file.filename() == ".." || file.filename() == ".")
    throw EDatabaseError("Company " + companyId + " names no valid database file");
  return (std::filesystem::path(folder_) / file).string();
}

TProgramRights TCatalogue::Rights(const AnsiString& companyId, const AnsiString& userId, const AnsiString& programId) {
  TSqlResult r = Query(*db_,
                       "SELECT RIGHTS, ROWCOND FROM KV_RIGHTS WHERE COMPANY = ? AND USERID = ? AND PROGRAMME = ?",
                       {Variant(companyId), Variant(userId), Variant(programId)});
  // The default struct has found = false, which keeps "no row" distinct from a row whose rights
  // text is empty.
  if (r.rows.empty()) return {};
  return {true, VarToStr(r.rows[0][0]), VarToStr(r.rows[0][1])};
}

std::vector<AnsiString> TCatalogue::TableRights(const AnsiString& companyId, const AnsiString& userId) {
  TSqlResult r = Query(*db_,
                       "SELECT TABLENAME, CONDITION FROM KV_TABLERIGHTS WHERE COMPANY = ? AND USERID = ? ORDER BY SEQ",
                       {Variant(companyId), Variant(userId)});
  std::vector<AnsiString> items;
  for (const auto& row : r.rows) items.push_back(VarToStr(row[0]) + " " + VarToStr(row[1]));
  return items;
}

}  // namespace tallyqs
