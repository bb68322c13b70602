// The demo database: the server catalogue and two company databases built
// from the SQL files in demo/ (schema and seed, texts in GB2312), and bulk
// vouchers for benchmarks. Building always starts from empty files.
#pragma once

#include <memory>
#include <string>

#include "peers/appserver/sql_backend.h"

namespace tallyqs {

// Builds system.db (the catalogue), QVTest60.db and QVTest61.db in `folder`
// (created when missing), replacing files of those names. Answers the
// catalogue's path.
std::string BuildDemoDatabase(const std::string& folder);

// A new company database with the schema and no rows.
std::unique_ptr<ISqlBackend> CreateCompanyDatabase(const std::string& path);

struct TBulkVouchers {
  int vouchers = 100;
  int lines = 10;
  AnsiString voucherType = "C401";
};
// Appends the vouchers (numbers B0000000001 on) with their detail lines.
void AddBulkVouchers(ISqlBackend& company, const TBulkVouchers& bulk);

// Adds the company BENCH (user 796, full rights) with the masters of the demo
// and the bulk vouchers to a demo database built by BuildDemoDatabase.
void AddBenchCompany(const std::string& folder, const TBulkVouchers& bulk);

}  // namespace tallyqs
