/*
 * Thin wrappers over Run that keep its default source, Server: one insists on a row-returning
 * statement, the other yields the change count.
 */
#include "peers/appserver/sql_backend.h"

namespace tallyqs {

TSqlResult Query(ISqlBackend& db, std::string_view sql, const std::vector<Variant>& params) {
  TSqlResult r = db.Run(sql, params);
  if (!r.returnsRows) throw EDatabaseError("Statement returns no rows");
  return r;
}

int64_t Execute(ISqlBackend& db, std::string_view sql, const std::vector<Variant>& params) {
  return db.Run(sql, params).changes;
}

}  // namespace tallyqs
