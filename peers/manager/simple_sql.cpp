/*
 * Runs a caller's query on a company database and shapes the result into an array of rows, with
 * the columns picked by name. The statement passes through the dialect rewriter and runs as a
 * client query before the names are looked up in its result. Separately, it sets up the temporary
 * catalogue tables such queries may ask about.
 */
#include "peers/manager/simple_sql.h"

#include "peers/appserver/sql_rewriter.h"
#include "peers/manager/data_queries.h"

namespace manager {

void AddCatalogueTables(tallyqs::ISqlBackend& db) {
  // Both tables are filled once, from the schema as it is now. For "VARCHAR(20)" the text after
  // the parenthesis is "20)", which SQLite casts to 20; a type without a parenthesis gets a NULL
  // length.
  db.RunScript(
      "CREATE TEMP TABLE sysobjects AS SELECT name AS id, name, 'U' AS xtype FROM main.sqlite_master "
      "WHERE type = 'table';"
      "CREATE TEMP TABLE syscolumns AS SELECT o.name AS id, c.name AS name, c.type AS type, "
      "CASE WHEN instr(c.type, '(') > 0 THEN CAST(substr(c.type, instr(c.type, '(') + 1) AS INTEGER) END AS length "
      "FROM main.sqlite_master o, pragma_table_info(o.name) c WHERE o.type = 'table';");
}

namespace {

std::vector<int> ChosenColumns(const tallyqs::TSqlResult& r, const AnsiString& names) {
  std::vector<int> chosen;
  size_t start = 0;
  while (start <= names.size()) {
    size_t comma = names.find(',', start);
    // The last name ends at the end of the text, and start then passes names.size() and stops the
    // loop: for "a,b" it goes 0, 2, 4.
    if (comma == AnsiString::npos) comma = names.size();
    AnsiString name = rtl::Trim(names.substr(start, comma - start));
    start = comma + 1;
    if (name.empty()) continue;
    int found = -1;
    for (size_t i = 0; i < r.columns.size() && found < 0; ++i)
      if (rtl::SameText(r.columns[i].name, name)) found = static_cast<int>(i);
    if (found < 0) throw EOleException("SimpleSql: the statement has no column " + name);
    chosen.push_back(found);
  }
  // No usable name, as in "" or " , ", means all columns in the statement's order.
  if (chosen.empty())
    for (size_t i = 0; i < r.columns.size(); ++i) chosen.push_back(static_cast<int>(i));
  return chosen;
}

}  // namespace

Variant RunSimpleSql(TCompanyConnection& c, const Variant& params) {
  std::vector<Variant> p = ArgumentValues(params);
  if (p.empty()) throw EOleException("SimpleSql expects [statement, column names]");
  AnsiString sql = c.Text(p[0]);
  AnsiString names = p.size() > 1 ? c.Text(p[1]) : AnsiString();
  tallyqs::TSqlResult r;
  try {
    r = c.db->Run(tallyqs::RewriteDialect0(sql, {}), {}, tallyqs::TStatementSource::ClientQuery);
  } catch (const Exception& e) {
    throw EOleException("SimpleSql: " + e.Message());
  }
  // Checked before the row count, so an unknown column raises even when the query finds nothing.
  std::vector<int> chosen = ChosenColumns(r, names);
  if (r.rows.empty()) return {};
  TRows rows;
  for (const auto& row : r.rows) {
    std::vector<Variant> values;
    for (int i : chosen) values.push_back(row[i]);
    rows.push_back(std::move(values));
  }
  return RowsArray(rows);
}

}  // namespace manager
