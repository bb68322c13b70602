// Com_F2Window: the host's modal lookup, date and phrase windows, answered by
// the stand-in's policy (f2_policy.h) instead of a person.
#include "peers/manager/data_queries.h"
#include "peers/manager/manager_state.h"
#include "platform/rtl/codepage.h"

namespace manager {
namespace {

constexpr const char* kSource = "PelmarWorkCenter.Com_F2Window";

// Indices of the F2GetData array that the window reads.
enum : size_t { kName = 0, kKind = 1, kCondition = 2, kMultiSelect = 3, kDatabase = 6 };

// F2GetData(data): Empty when cancelled, else the chosen rows as an array of
// rows (one row for a single choice), each an array of the lookup's columns.
Variant F2GetData(TManagerState& st, std::vector<Variant>& a) {
  std::vector<Variant> d = ArgumentValues(DispatchArg(a, 0, "F2GetData"));
  if (d.size() <= kDatabase) throw EOleException("F2GetData expects the array of lookup data");
  AnsiString name = VarToStr(d[kName]), kind = VarToStr(d[kKind]);
  std::optional<std::vector<int>> picks = st.policy.LookupRows(name, kind);
  const TDataQuery* q = FindLookupQuery(name, kind);
  if (!picks || !q) return {};
  TCompanyConnection c = st.databases.Open(d[kDatabase]);
  TRows rows = RunDataQuery(c, *q, ArgumentValues(d[kCondition]));
  bool multi = d[kMultiSelect].IsOrdinal() && d[kMultiSelect].AsBoolean();
  TRows chosen;
  for (int i : *picks) {
    if (i >= static_cast<int>(rows.size())) continue;
    chosen.push_back(rows[i]);
    if (!multi) break;
  }
  if (chosen.empty()) return {};
  return RowsArray(chosen);
}

// The rules arrive as wide text or as ANSI text in the database code page.
AnsiString RulesUtf8(const Variant& v) {
  const Variant& t = v.Deref();
  if (t.BaseType() == varOleStr) return rtl::WideToUtf8(t.AsWideString());
  return rtl::ToUtf8(VarToStr(t), rtl::CP_GB2312);
}

}  // namespace

DispatchPtr MakeF2Window(StatePtr st) {
  auto o = std::make_shared<TDispatchTable>(kSource);
  o->Method("F2GetData", [st](std::vector<Variant>& a) { return Guarded(kSource, [&] { return F2GetData(*st, a); }); });
  // ShowInputDay([ROC year flag, start date, database]): "YYYYMMDD", empty when cancelled.
  o->Method("ShowInputDay", [st](std::vector<Variant>& a) {
    DispatchArg(a, 0, "ShowInputDay");
    return Variant(st->policy.InputDay());
  });
  // GetPhrase(var user, var database, window handle): the phrase, empty when cancelled.
  o->Method("GetPhrase", [st](std::vector<Variant>&) { return Variant(st->policy.Phrase()); });
  // SetF2Policy(rules): replaces the rules (a test or the host stand-in scripts the windows).
  o->Method("SetF2Policy", [st](std::vector<Variant>& a) {
    return Guarded(kSource, [&] {
      st->policy = TF2Policy::Parse(RulesUtf8(DispatchArg(a, 0, "SetF2Policy")));
      return Variant();
    });
  });
  return o;
}

}  // namespace manager
