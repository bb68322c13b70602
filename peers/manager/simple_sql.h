// The counter command "SimpleSql": a caller's query on the company database.
//
// Parameters [statement, column names]: the statement is one SELECT in SQL
// dialect 0 ("$$" table names, "+" joining texts) and runs through the same
// checks as a client's provider statement on the application server (one
// statement, reading only, nothing outside the company's tables) on a
// read-only connection. The column names (comma-separated, optional) choose
// and order the answer's columns; without them every column is answered.
// The answer is Empty without rows, else an array of rows, each an array of
// values (answer[0][0] is the first row's first value).
//
// The connection also holds the small catalogue tables the option forms ask
// about: sysobjects (id, name, xtype "U" for each table) and syscolumns (id the
// table's name, name, type as declared, length the declared width of
// "VARCHAR(n)"-like types), so that the format-name length query answers the
// declared width of WARRANT.NT002.
#pragma once

#include "peers/manager/company_database.h"

namespace manager {

void AddCatalogueTables(tallyqs::ISqlBackend& db);

Variant RunSimpleSql(TCompanyConnection& c, const Variant& params);

}  // namespace manager
