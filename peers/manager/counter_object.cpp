// Com_Counter: the companies' system options and the counter commands.
#include "peers/manager/manager_state.h"
#include "peers/manager/simple_sql.h"

namespace manager {
namespace {

constexpr const char* kSource = "PelmarWorkCenter.Com_Counter";

// GetSysInfo(var company): [0, i] the option names, [1, i] their values; Empty without options.
Variant GetSysInfo(TManagerState& st, std::vector<Variant>& a) {
  OptionList options = st.data.OptionsOf(VarToStr(DispatchArg(a, 0, "GetSysInfo").Deref()));
  int n = static_cast<int>(options.size());
  // Without this exit the second dimension would run from 0 to -1. Three options give a 2 by 3
  // array, with names in row 0 and values in row 1.
  if (n == 0) return {};
  Variant r = Variant::CreateArray2(0, 1, 0, n - 1);
  for (int i = 0; i < n; ++i) {
    r.At(0, i) = Variant(options[i].first);
    r.At(1, i) = Variant(options[i].second);
  }
  return r;
}

// GetCounter(command, var params, [company, database]).
Variant GetCounter(TManagerState& st, std::vector<Variant>& a) {
  AnsiString command = rtl::Trim(VarToStr(DispatchArg(a, 0, "GetCounter")));
  std::vector<Variant> target = ArgumentValues(DispatchArg(a, 2, "GetCounter"));
  // The command is checked before a database is opened, ignoring case and surrounding blanks.
  if (!rtl::SameText(command, "SIMPLESQL")) throw EOleException("GetCounter: unknown command " + command);
  if (target.size() < 2) throw EOleException("GetCounter expects [company, database] as its third argument");
  // The database name alone selects the connection; the company in target[0] is not read.
  TCompanyConnection c = st.databases.Open(target[1]);
  // The connection is new for each call, so the tables are added each time, ahead of the
  // statement.
  AddCatalogueTables(*c.db);
  return RunSimpleSql(c, a[1]);
}

}  // namespace

DispatchPtr MakeCounter(StatePtr st) {
  auto o = std::make_shared<TDispatchTable>(kSource);
  // The table outlives this function, so the outer lambdas hold st by value, while the inner ones
  // run within the call and can use references.
  o->Method("GetSysInfo", [st](std::vector<Variant>& a) { return Guarded(kSource, [&] { return GetSysInfo(*st, a); }); });
  o->Method("GetCounter", [st](std::vector<Variant>& a) { return Guarded(kSource, [&] { return GetCounter(*st, a); }); });
  return o;
}

}  // namespace manager
