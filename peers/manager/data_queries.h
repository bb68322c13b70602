// The manager's data queries: a table name without prefix and a two-digit
// kind select one statement on the company database, whose column order is
// the order in which the option forms read the answer rows by index. The
// validator (CheckValue, QueryData) takes key values; the lookup windows
// (F2GetData) take the lookup's condition values. docs/manager.md lists them.
#pragma once

#include <vector>

#include "peers/manager/company_database.h"

namespace manager {

struct TDataQuery {
  const char* name;
  const char* kind;
  const char* sql;  // "?" for each key value, in key order
  int keys;         // key values the statement takes (more are ignored)
};

// nullptr for a name and kind the manager does not know.
const TDataQuery* FindValidatorQuery(const AnsiString& name, const AnsiString& kind);
const TDataQuery* FindLookupQuery(const AnsiString& name, const AnsiString& kind);

using TRows = std::vector<std::vector<Variant>>;

// The rows for the key values; none when fewer values are given than the query takes.
TRows RunDataQuery(TCompanyConnection& c, const TDataQuery& q, const std::vector<Variant>& keys);

// Answer shapes: one row as a zero-based array of its values; rows as a
// zero-based array of such rows.
Variant RowArray(const std::vector<Variant>& row);
Variant RowsArray(const TRows& rows);

}  // namespace manager
