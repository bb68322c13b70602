// Com_Validator: master data by table name, query kind and key, from the
// company database named by the database-name argument.
#include "peers/manager/data_queries.h"
#include "peers/manager/manager_state.h"

namespace manager {
namespace {

constexpr const char* kSource = "PelmarWorkCenter.Com_Validator";

// CheckValue / QueryData(var name, var kind, var database, var key, var result):
// True with the first row (CheckValue) or all rows (QueryData) in result;
// False with result Empty when nothing is found or the name and kind are unknown.
Variant Answer(TManagerState& st, std::vector<Variant>& a, bool allRows, const char* member) {
  DispatchArg(a, 4, member);
  Variant& result = a[4];
  result = Variant();
  const TDataQuery* q = FindValidatorQuery(VarToStr(a[0].Deref()), VarToStr(a[1].Deref()));
  if (!q) return Variant(false);
  TCompanyConnection c = st.databases.Open(a[2]);
  TRows rows = RunDataQuery(c, *q, ArgumentValues(a[3]));
  if (rows.empty()) return Variant(false);
  result = allRows ? RowsArray(rows) : RowArray(rows[0]);
  return Variant(true);
}

}  // namespace

DispatchPtr MakeValidator(StatePtr st) {
  auto o = std::make_shared<TDispatchTable>(kSource);
  // Recorded only: the demo rows are the same for every user (docs/manager.md).
  o->Property("BaseLimited", [st] { return Variant(st->baseLimited); },
              [st](const Variant& v) { st->baseLimited = VarToStr(v.Deref()); });
  o->Method("CheckValue", [st](std::vector<Variant>& a) {
    return Guarded(kSource, [&] { return Answer(*st, a, false, "CheckValue"); });
  });
  o->Method("QueryData", [st](std::vector<Variant>& a) {
    return Guarded(kSource, [&] { return Answer(*st, a, true, "QueryData"); });
  });
  return o;
}

}  // namespace manager
