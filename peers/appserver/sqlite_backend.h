// The embedded default database: one SQLite file per connection.
//
// Each connection provides kv_plus(a, b), the "+" of SQL dialect 0: Null when
// either side is Null, the texts joined when both are texts, else the sum of
// the numbers (a text beside a number must read as a number, as the dialect
// converts it; otherwise the call fails with the dialect's conversion error).
// Client statements run under an authoriser that refuses what reaches beyond
// the company's tables (ATTACH, DETACH, PRAGMA, schema changes).
#pragma once

#include <string>

#include "peers/appserver/sql_backend.h"

struct sqlite3;

namespace tallyqs {

class TSqliteBackend : public ISqlBackend {
 public:
  enum class Mode { ReadWrite, ReadWriteCreate, ReadOnly };
  // Opens the file (":memory:" for a private database); raises EDatabaseError.
  explicit TSqliteBackend(const std::string& path, Mode mode = Mode::ReadWrite);
  ~TSqliteBackend() override;

  TSqlResult Run(std::string_view sql, const std::vector<Variant>& params = {},
                 TStatementSource source = TStatementSource::Server) override;
  void RunScript(std::string_view script) override;
  void Begin() override;
  void Commit() override;
  void Rollback() override;

 private:
  sqlite3* db_ = nullptr;
  bool clientStatement_ = false;  // read by the authoriser
  static int Authorize(void* self, int action, const char*, const char*, const char*, const char*);
};

}  // namespace tallyqs
