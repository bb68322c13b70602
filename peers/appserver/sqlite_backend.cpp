/*
 * Runs SQL on one SQLite connection and hands the results back as Variants. Run takes a statement
 * through the keyword check, prepare, the single-statement check, binding and stepping. While it
 * runs, a member flag tells the authoriser callback whether a client sent the statement. The
 * constructor installs the addition function and the authoriser before a statement can run.
 * Scripts and the transaction commands go through RunScript, which does not set the flag and so
 * has the server's rights.
 */
#include "peers/appserver/sqlite_backend.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>

#include "peers/appserver/sql_rewriter.h"
#include "peers/appserver/sql_tokens.h"

namespace tallyqs {
namespace {

// Reads the connection's latest error, so call it before another sqlite3 call on the same
// connection replaces that error.
[[noreturn]] void Fail(sqlite3* db) { throw EDatabaseError(sqlite3_errmsg(db)); }

// The integer flag tells which of i and d holds the value; the other may hold a leftover and must
// not be read.
struct Number {
  bool integer = true;
  int64_t i = 0;
  double d = 0;
};

// A text operand of "+" read as a number: blanks around allowed, nothing else.
bool ParseNumber(std::string_view s, Number& n) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.empty()) {  // an empty text converts to 0, as the dialect does
    n = {};
    return true;
  }
  const char* b = s.data();
  const char* e = b + s.size();
  // from_chars takes no leading plus sign, so it is stepped over here: "+5" reads as 5.
  if (*b == '+') ++b;
  // Whole numbers are tried first so that they keep all 64 bits. "1.5" stops at the point and
  // "9223372036854775808" is out of range; both go on to the double below.
  auto ri = std::from_chars(b, e, n.i);
  if (ri.ec == std::errc() && ri.ptr == e) {
    n.integer = true;
    return true;
  }
  auto rd = std::from_chars(b, e, n.d);
  if (rd.ec == std::errc() && rd.ptr == e) {
    n.integer = false;
    return true;
  }
  return false;
}

bool ValueNumber(sqlite3_value* v, Number& n) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: n = {true, sqlite3_value_int64(v), 0}; return true;
    case SQLITE_FLOAT: n = {false, 0, sqlite3_value_double(v)}; return true;
    // Texts and blobs arrive here; Plus has already dealt with Null.
    default: {
      const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
      return ParseNumber(std::string_view(t ? t : "", sqlite3_value_bytes(v)), n);
    }
  }
}

bool IsText(sqlite3_value* v) {
  int t = sqlite3_value_type(v);
  return t == SQLITE_TEXT || t == SQLITE_BLOB;
}

// kv_plus(a, b): the "+" of dialect 0.
void Plus(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_value* a = argv[0];
  sqlite3_value* b = argv[1];
  // Null must be tested first, since ValueNumber would read it as an empty text and make it 0.
  if (sqlite3_value_type(a) == SQLITE_NULL || sqlite3_value_type(b) == SQLITE_NULL) return sqlite3_result_null(ctx);
  // Two texts are joined even when both look like numbers: '1' and '2' give '12', while '1' and 2
  // give 3.
  if (IsText(a) && IsText(b)) {
    std::string joined(reinterpret_cast<const char*>(sqlite3_value_text(a)), sqlite3_value_bytes(a));
    joined.append(reinterpret_cast<const char*>(sqlite3_value_text(b)), sqlite3_value_bytes(b));
    // SQLITE_TRANSIENT makes SQLite take its own copy, because joined is gone once this returns.
    return sqlite3_result_text(ctx, joined.data(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
  }
  Number x, y;
  for (auto [v, n] : {std::pair{a, &x}, std::pair{b, &y}}) {
    if (!ValueNumber(v, *n)) {
      std::string msg = "Conversion failed when converting the varchar value '";
      msg.append(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
      msg += "' to a number.";
      return sqlite3_result_error(ctx, msg.c_str(), -1);
    }
  }
  // Two whole numbers give a whole number (2 and '3' give 5); one fraction makes the sum a double
  // (2 and '1.5' give 3.5).
  if (x.integer && y.integer) {
    int64_t sum;
    // An overflow is an error here, whereas SQLite's own "+" would go over to a floating-point
    // result.
    if (__builtin_add_overflow(x.i, y.i, &sum))
      return sqlite3_result_error(ctx, "Arithmetic overflow error in \"+\".", -1);
    return sqlite3_result_int64(ctx, sum);
  }
  double dx = x.integer ? static_cast<double>(x.i) : x.d;
  double dy = y.integer ? static_cast<double>(y.i) : y.d;
  sqlite3_result_double(ctx, dx + dy);
}

// The index counts from 1, as SQLite numbers parameters. Booleans are tested before the other
// ordinals so that true is bound as 1, and a date is bound as its floating-point number, not as
// text.
void Bind(sqlite3* db, sqlite3_stmt* st, int index, const Variant& value) {
  const Variant& v = value.Deref();
  int rc;
  if (v.IsEmptyOrNull()) {
    rc = sqlite3_bind_null(st, index);
  } else if (v.IsString()) {
    AnsiString s = v.AsString();
    rc = sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  } else if (v.BaseType() == varBoolean) {
    rc = sqlite3_bind_int(st, index, v.AsBoolean() ? 1 : 0);
  } else if (v.IsOrdinal()) {
    rc = sqlite3_bind_int64(st, index, v.AsInt64());
  } else if (v.IsNumeric() || v.BaseType() == varDate) {
    rc = sqlite3_bind_double(st, index, v.AsDouble());
  } else {
    throw EDatabaseError("A " + Variant::TypeName(v.VarType()) + " value cannot be a statement parameter");
  }
  if (rc != SQLITE_OK) Fail(db);
}

Variant ColumnValue(sqlite3_stmt* st, int c) {
  switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL: return Variant::Null();
    case SQLITE_INTEGER: {
      int64_t i = sqlite3_column_int64(st, c);
      // Values that fit 32 bits become an int and others a long long: 2147483647 is still an int,
      // 2147483648 is not.
      if (i >= INT32_MIN && i <= INT32_MAX) return Variant(static_cast<int>(i));
      return Variant(static_cast<long long>(i));
    }
    case SQLITE_FLOAT: return Variant(sqlite3_column_double(st, c));
    default: {
      // Text and blob columns are both read as raw bytes. SQLite answers a null pointer for a blob
      // of length zero, which becomes the empty text.
      const char* t = reinterpret_cast<const char*>(sqlite3_column_blob(st, c));
      return Variant(AnsiString(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, c))));
    }
  }
}

// A client statement must begin with one of the data keywords.
void CheckClientKeyword(std::string_view sql) {
  for (const auto& t : TokenizeSql(sql)) {
    if (IsTrivia(t)) continue;
    // WITH may introduce a query or a change, so it says nothing about which one follows; Run
    // tests that after prepare.
    if (IsWord(t, "SELECT") || IsWord(t, "INSERT") || IsWord(t, "UPDATE") || IsWord(t, "DELETE") ||
        IsWord(t, "WITH"))
      return;
    throw EDatabaseError("Only SELECT, INSERT, UPDATE and DELETE statements are run for clients");
  }
  throw EDatabaseError("Empty statement");
}

// What follows the statement may only be blanks, comments and ";".
void CheckSingleStatement(std::string_view tail) {
  // "; -- done" passes as a tail, while "; SELECT 2" fails at the word SELECT.
  for (const auto& t : TokenizeSql(tail))
    if (!IsTrivia(t) && t.text != ";") throw EDatabaseError("Only one statement can be run at a time");
}

// Finalizes the statement on every way out of Run, exceptions included; finalizing a null pointer
// does nothing. It must not be copied, or the statement would be finalized twice.
struct Statement {
  sqlite3_stmt* st = nullptr;
  ~Statement() { sqlite3_finalize(st); }
};

}  // namespace

TSqliteBackend::TSqliteBackend(const std::string& path, Mode mode) {
  int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
              : mode == Mode::ReadWriteCreate ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                              : SQLITE_OPEN_READWRITE;
  // With SQLITE_OPEN_NOFOLLOW a path that is a symbolic link is refused.
  if (sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed; it
    // is null only when memory ran out. The message is copied before the close.
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw EDatabaseError("Cannot open database " + path + ": " + msg);
  }
  sqlite3_extended_result_codes(db_, 1);
  // A locked database is retried for up to five seconds before the call fails as busy.
  sqlite3_busy_timeout(db_, 5000);
  sqlite3_create_function_v2(db_, kPlusFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Plus, nullptr,
                             nullptr, nullptr);
  // The callback receives this object's address, so the object must stay where it is while the
  // connection is open.
  sqlite3_set_authorizer(db_, &TSqliteBackend::Authorize, this);
}

TSqliteBackend::~TSqliteBackend() { sqlite3_close_v2(db_); }

// SQLite calls this while it prepares a statement, and again if a step has to prepare it anew
// after a schema change. A denied action makes the whole prepare fail.
int TSqliteBackend::Authorize(void* self, int action, const char*, const char*, const char*, const char*) {
  if (!static_cast<TSqliteBackend*>(self)->clientStatement_) return SQLITE_OK;
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    default:
      return SQLITE_DENY;  // ATTACH, DETACH, PRAGMA, schema changes, transactions
  }
}

TSqlResult TSqliteBackend::Run(std::string_view sql, const std::vector<Variant>& params, TStatementSource source) {
  bool client = source != TStatementSource::Server;
  if (client) CheckClientKeyword(sql);
  // Clears the flag on every exit. If it stayed set after an exception, the next BEGIN or schema
  // script of the server would be refused.
  struct Flag {
    bool& f;
    Flag(bool& flag, bool on) : f(flag) { f = on; }
    ~Flag() { f = false; }
  } flag(clientStatement_, client);
  Statement s;
  const char* tail = nullptr;
  // Prepare compiles only the first statement and points tail at what follows it.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &s.st, &tail) != SQLITE_OK) Fail(db_);
  // Text with nothing but blanks or comments prepares without an error but yields no statement.
  if (!s.st) throw EDatabaseError("Empty statement");
  CheckSingleStatement(std::string_view(tail, sql.data() + sql.size() - tail));
  TSqlResult r;
  int columns = sqlite3_column_count(s.st);
  r.returnsRows = columns > 0;
  // Both tests are needed: an INSERT with RETURNING has columns and yet writes.
  if (source == TStatementSource::ClientQuery && (!r.returnsRows || !sqlite3_stmt_readonly(s.st)))
    throw EDatabaseError("A provider statement must be a query");
  // SQLite would quietly treat an unbound parameter as Null, so the counts must match. Its count
  // is the highest parameter number: ?1 used twice needs one value.
  if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(s.st))
    throw EDatabaseError("The statement takes " + rtl::IntToStr(sqlite3_bind_parameter_count(s.st)) +
                         " parameters, " + rtl::IntToStr(int64_t(params.size())) + " given");
  for (size_t i = 0; i < params.size(); ++i) Bind(db_, s.st, static_cast<int>(i) + 1, params[i]);
  for (int c = 0; c < columns; ++c) {
    // Only a plain table column has a declared type; for an expression SQLite answers null, stored
    // as an empty text.
    const char* type = sqlite3_column_decltype(s.st, c);
    r.columns.push_back({sqlite3_column_name(s.st, c), type ? type : ""});
  }
  for (;;) {
    int rc = sqlite3_step(s.st);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) Fail(db_);
    std::vector<Variant> row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c) row.push_back(ColumnValue(s.st, c));
    r.rows.push_back(std::move(row));
  }
  // SQLite keeps the count of the last change on the connection, so a query must not report it as
  // its own.
  r.changes = r.returnsRows ? 0 : sqlite3_changes64(db_);
  return r;
}

void TSqliteBackend::RunScript(std::string_view script) {
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  std::string text(script);
  char* err = nullptr;
  // Execution stops at the first failing statement; what ran before it stays in effect unless a
  // transaction is rolled back.
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    throw EDatabaseError(msg);
  }
}

// IMMEDIATE takes the write lock at once, so a rival writer shows up here and not halfway through
// the changes.
void TSqliteBackend::Begin() { RunScript("BEGIN IMMEDIATE"); }
void TSqliteBackend::Commit() { RunScript("COMMIT"); }
void TSqliteBackend::Rollback() { RunScript("ROLLBACK"); }

}  // namespace tallyqs
