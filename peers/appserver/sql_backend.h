// The seam between the application server and its database: statements in,
// rows with column names and declared types out, errors with the database's
// own message (EDatabaseError). SQLite is the embedded default
// (sqlite_backend.h); another database can stand behind the same interface.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/rtl/variant.h"

namespace tallyqs {

struct TSqlColumn {
  AnsiString name;
  AnsiString declaredType;  // as the schema declares it ("VARCHAR(20)"); empty for expressions
};

struct TSqlResult {
  bool returnsRows = false;  // a query (its rows below) or a statement (changes)
  std::vector<TSqlColumn> columns;
  std::vector<std::vector<Variant>> rows;  // Null, Integer/Int64, Double or String (bytes) values
  int64_t changes = 0;
};

// Who a statement comes from decides what it may do.
enum class TStatementSource {
  Server,       // the server's own statements: anything
  Client,       // a client's statement: one SELECT, INSERT, UPDATE or DELETE
  ClientQuery,  // a client's statement that must only read (provider queries)
};

class ISqlBackend {
 public:
  virtual ~ISqlBackend() = default;
  // Runs one statement with positional parameters (?); raises EDatabaseError.
  virtual TSqlResult Run(std::string_view sql, const std::vector<Variant>& params = {},
                         TStatementSource source = TStatementSource::Server) = 0;
  // Runs a script of statements separated by ";" (schema and seed files).
  virtual void RunScript(std::string_view script) = 0;
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
};

// The rows of a query of the server's own.
TSqlResult Query(ISqlBackend& db, std::string_view sql, const std::vector<Variant>& params = {});
// The rows a statement of the server's own changed.
int64_t Execute(ISqlBackend& db, std::string_view sql, const std::vector<Variant>& params = {});

// Commits on Commit(), rolls back when left without it.
class TTransaction {
 public:
  explicit TTransaction(ISqlBackend& db) : db_(db) { db_.Begin(); }
  ~TTransaction() {
    if (!done_) try {
        db_.Rollback();
      } catch (...) {
      }
  }
  void Commit() {
    db_.Commit();
    done_ = true;
  }

 private:
  ISqlBackend& db_;
  bool done_ = false;
};

}  // namespace tallyqs
