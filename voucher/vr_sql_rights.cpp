// Conditions added to the report statement: one more condition on the where
// part, the user's row-level condition on the main table, and the per-table
// conditions of the data rights after the WHERE of each FROM.
#include "lib/sql_table_rights.h"
#include "voucher/vr_base_opt.h"

namespace {

// 1-based position of `sub` in `s` ignoring ASCII case; 0 when absent.
int PosText(std::string_view sub, const AnsiString& s) { return rtl::Pos(sub, rtl::UpperCase(s)); }

// A where part that holds its keyword and nothing else has no condition.
bool IsBareWhere(const AnsiString& where) {
  AnsiString w = rtl::Trim(where);
  return w.empty() || rtl::SameText(w, "WHERE");
}

// Element i of the data-rights answer as text; empty while there is none.
AnsiString PowerDataText(const Variant& powerData, int i) {
  if (!powerData.IsArray() || i < powerData.LowBound() || i > powerData.HighBound()) return {};
  return VarToStr(powerData[i]);
}

// The where text w (trimmed, possibly empty) with the row-level condition r:
// the old condition bracketed (after its keyword), then " and (" r ")".
AnsiString WithRowRights(AnsiString w, const AnsiString& r) {
  if (!w.empty()) {
    int p = PosText("WHERE ", w);
    size_t at = p > 0 ? static_cast<size_t>(p - 1 + 6) : 0;
    w = w.substr(0, at) + "(" + w.substr(at) + ")";
  }
  if (r.empty()) return w;
  if (w.empty()) return " Where " + r;
  return w + " and (" + r + ")";
}

}  // namespace

void TfrmVRBaseOpt::AppendWhereCondition(AnsiString& Where, const AnsiString& Column, const AnsiString& Condition,
                                         AnsiString& Part) {
  if (Column.empty() || Condition.empty()) return;
  Part = "(" + Column + Condition + ")";
  Where = Where.empty() ? Part : Where + " and " + Part;
}

void TfrmVRBaseOpt::AddRightsCondition(AnsiString Where, AnsiString MainTable) {
  // The bare keyword (what SetSQLWhere makes of an empty text) is no condition.
  Where = IsBareWhere(Where) ? AnsiString() : rtl::Trim(Where);
  MainTable = rtl::Trim(MainTable);
  AnsiString where = Where;
  if (!MainTable.empty()) where = WithRowRights(Where, PowerDataText(PowerData, 0));
  // No condition at all: no where part (a bare keyword would be no statement).
  if (where.empty()) SQLWhere.clear();
  else SetSQLWhere(where);
}

void TfrmVRBaseOpt::ApplyTableRights(const AnsiString& SQL, AnsiString& Result) {
  Result = SQL;
  if (PowerDataText(PowerData, 4) != "Y") return;
  const Variant rights = PowerData[5];
  auto condition = [&](const AnsiString& fromText) { return BuildJoinNullWhere(rights, DBName, fromText, ""); };
  AnsiString rest = SQL, out;
  for (int p; (p = PosText("FROM", rest)) > 0;) {
    out += rest.substr(0, static_cast<size_t>(p + 3));
    rest.erase(0, static_cast<size_t>(p + 3));
    if (int q = PosText("WHERE", rest); q > 0) {
      AnsiString part = rest.substr(0, static_cast<size_t>(q - 1));
      if (PosText("FROM", part) > 0) continue;  // a nested query before the WHERE
      out += " " + part + " WHERE ";
      rest.erase(0, static_cast<size_t>(q + 4));
      if (AnsiString c = condition(part); !c.empty()) out += c + " AND ";
    } else {
      AnsiString c = condition(rest);
      // The order clause stays last, however its keyword is written.
      if (int r = PosText("ORDER", rest); r > 0) {
        out += rest.substr(0, static_cast<size_t>(r - 1));
        rest.erase(0, static_cast<size_t>(r - 1));
      } else {
        out += " " + rest;
        rest.clear();
      }
      if (!c.empty()) out += " WHERE " + c;
    }
  }
  if (!rest.empty()) out += " " + rest;
  Result = out;
}
