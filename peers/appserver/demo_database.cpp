/*
 * Builds SQLite files from SQL scripts held as character arrays: the catalogue, the company
 * databases and, for benchmarks, a company with generated vouchers. Each build deletes the old
 * file, creates a new one and then fills it, with a company's masters and seed rows in one
 * transaction. The benchmark company must be added after the demo build, because it registers
 * itself in the catalogue which that build wrote.
 */
#include "peers/appserver/demo_database.h"

#include <filesystem>

#include "peers/appserver/sqlite_backend.h"
#include "platform/rtl/codepage.h"

namespace tallyqs {

extern const char kDemoSystemSql[];
extern const char kDemoCompanySchemaSql[];
extern const char kDemoMastersSql[];
extern const char kDemoQVTest60Sql[];
extern const char kDemoQVTest61Sql[];

namespace {

namespace fs = std::filesystem;

// The SQL files are UTF-8; the database holds GB2312.
void RunUtf8Script(ISqlBackend& db, const char* script) { db.RunScript(rtl::FromUtf8(script, rtl::CP_GB2312)); }

// The side files have to go with the database, since SQLite could otherwise take a leftover log or
// journal as belonging to the new file of the same name. A missing file is no error for
// fs::remove, so a first build passes too.
void RemoveDatabase(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix);
}

std::unique_ptr<ISqlBackend> CreateFile(const fs::path& file) {
  RemoveDatabase(file);
  return std::make_unique<TSqliteBackend>(file.string(), TSqliteBackend::Mode::ReadWriteCreate);
}

// A company database with the shared masters and the company's own rows.
void BuildCompany(const fs::path& file, const char* seed) {
  auto db = CreateCompanyDatabase(file.string());
  TTransaction t(*db);
  RunUtf8Script(*db, kDemoMastersSql);
  // A null seed leaves the company with the shared masters only, as the benchmark company needs.
  if (seed) RunUtf8Script(*db, seed);
  t.Commit();
}

// The buffer fits the formats used below: the longest, "line %d", needs at most 16 characters for
// any int.
AnsiString Number(const char* format, int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

}  // namespace

std::unique_ptr<ISqlBackend> CreateCompanyDatabase(const std::string& path) {
  auto db = CreateFile(path);
  // This must run outside a transaction, where SQLite can switch to WAL. The mode is stored in the
  // file, so later connections get it as well.
  db->RunScript("PRAGMA journal_mode=WAL");  // readers of one company do not wait for its writers
  RunUtf8Script(*db, kDemoCompanySchemaSql);
  return db;
}

std::string BuildDemoDatabase(const std::string& folder) {
  fs::create_directories(folder);
  fs::path catalogue = fs::path(folder) / "system.db";
  {
    auto db = CreateFile(catalogue);
    RunUtf8Script(*db, kDemoSystemSql);
  }
  BuildCompany(fs::path(folder) / "QVTest60.db", kDemoQVTest60Sql);
  BuildCompany(fs::path(folder) / "QVTest61.db", kDemoQVTest61Sql);
  return catalogue.string();
}

void AddBulkVouchers(ISqlBackend& db, const TBulkVouchers& bulk) {
  static const char* kAssets[] = {"A0001", "A0002", "A0003", "A0004", "A0005", "A0006"};
  static const char* kCustomers[] = {"K001", "K002", "K003"};
  // One transaction covers all vouchers and lines, because a commit for each row would make SQLite
  // sync to disk each time.
  TTransaction t(db);
  for (int v = 1; v <= bulk.vouchers; ++v) {
    AnsiString number = Number("B%010d", v);
    // v % 12 runs from 0 to 11, so the month stays within 01 to 12: v = 11 gives 20241201 and v =
    // 12 gives 20240101.
    AnsiString date = Number("2024%02d01", 1 + v % 12);
    // The amounts bound below all derive from this value. For v = 1 it is 1001, half of it is
    // 500.5, 0.13 of that half is 65.065 and their sum is 565.565, hence the factors 0.065 and
    // 0.565.
    double cost = 1000.0 + v % 997;
    Execute(db,
            "INSERT INTO FXMTC (COMPANY, CREATOR, TC001, TC002, TC003, TC004, TC005, TC006, TC007, TC008, TC010, "
            "TC011, TC012, TC013, TC015, TC016, TC017, TC018, TC019, TC020, TC021, TC022, TC023, TC024, TC027, TC028, "
            "TC033, TC047, TC048, TC051, TC052, TC053, TC054) VALUES ('BENCH', '796', ?, ?, ?, ?, 1, ?, 0, ?, ?, "
            "'3101', ?, ?, 'Y', 0, ?, '', 'RMB', 1, ?, 0, '9101', ?, ?, 'U001', 0, '2', 0.13, ?, ?, ?, ?)",
            {Variant(bulk.voucherType), Variant(number), Variant(date), Variant(kAssets[v % 6]), Variant(cost),
             Variant(cost / 2), Variant(cost / 20), Variant(number), Variant(GB("批量凭证")),
             Variant(kCustomers[v % 3]), Variant(cost / 2), Variant(number), Variant(date), Variant(cost / 2),
             Variant(cost * 0.065), Variant(cost * 0.565), Variant(cost * 0.565)});
    for (int l = 1; l <= bulk.lines; ++l)
      Execute(db,
              "INSERT INTO FXMTD (COMPANY, CREATOR, TD001, TD002, TD003, TD004, TD005, TD008) "
              "VALUES ('BENCH', '796', ?, ?, ?, ?, 1, ?)",
              {Variant(bulk.voucherType), Variant(number), Variant(Number("D%02d", 1 + (l - 1) % 7)),
               Variant(Number("E%03d", l)), Variant(Number("line %d", l))});
  }
  t.Commit();
}

void AddBenchCompany(const std::string& folder, const TBulkVouchers& bulk) {
  fs::path file = fs::path(folder) / "BENCH.db";
  BuildCompany(file, nullptr);
  {
    // The scope closes this connection before the catalogue is touched, so the company is
    // registered only once its vouchers are committed.
    TSqliteBackend db(file.string());
    AddBulkVouchers(db, bulk);
  }
  TSqliteBackend catalogue((fs::path(folder) / "system.db").string());
  // The old company row is deleted first, so adding the company again does not leave two rows for
  // it.
  catalogue.RunScript(
      "DELETE FROM KV_COMPANY WHERE COMPANY = 'BENCH';"
      "INSERT INTO KV_COMPANY VALUES ('BENCH', 'Benchmark', 'BENCH', 'BENCH.db', 936);"
      "INSERT OR IGNORE INTO KV_USERCOMP VALUES ('796', 'BENCH');"
      "INSERT OR REPLACE INTO KV_RIGHTS VALUES ('BENCH', '796', 'FXMR19', 'YYYYYYYY', '');");
}

}  // namespace tallyqs
