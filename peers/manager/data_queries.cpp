#include "peers/manager/data_queries.h"

#include <iterator>

namespace manager {
namespace {

constexpr TDataQuery kValidatorQueries[] = {
    // Program master: 0 name, 4 alert log flag, 7 English name.
    {"GRVMB", "01", "SELECT MB002, MB001, MB003, MB004, MB005, MB006, MB007, MB008 FROM GRVMB WHERE MB001 = ?", 1},
    // Company row, every column in order: 1 the name that heads the report title.
    {"BZNML", "01", "SELECT ML001, ML002, ML003, ML004, ML005, ML006, ML007 FROM BZNML WHERE ML001 = ?", 1},
    // Program row: 0 footer id, 1 footer editable, 6 sign-off id, 7 sign-off editable, 12 default format.
    {"BZNMT", "01",
     "SELECT MT003, MT004, MT002, MT001, '', '', MT005, MT006, '', '', '', '', MT007 FROM BZNMT WHERE MT001 = ?", 1},
    // Voucher type of a document kind: 0 name, 1-4 footer and sign-off ids and editable flags,
    // 7 and 8 footer and sign-off on every sheet, 9 default format, 10 format may be changed,
    // 11 voucher title, 12 totals on every sheet.
    {"BZNMQ", "38",
     "SELECT MQ002, MQ004, MQ005, MQ006, MQ007, MQ001, MQ003, MQ008, MQ009, MQ010, MQ011, MQ012, MQ013 "
     "FROM BZNMQ WHERE MQ001 = ? AND MQ003 = ?",
     2},
    // The same row of any document kind (host commands).
    {"BZNMQ", "08",
     "SELECT MQ002, MQ004, MQ005, MQ006, MQ007, MQ001, MQ003, MQ008, MQ009, MQ010, MQ011, MQ012, MQ013 "
     "FROM BZNMQ WHERE MQ001 = ?",
     1},
    // Footer (kind 1) or sign-off (kind 2) block: 0 id, 1-3 the three lines.
    {"BZNMS", "01", "SELECT MS002, MS004, MS005, MS006 FROM BZNMS WHERE MS001 = ? AND MS002 = ?", 2},
    // Stored layouts of a format-form class: 0 format name, 1 its FormatCondition.
    {"WARRANT", "01", "SELECT NT002, NT006 FROM WARRANT WHERE NT001 = ? ORDER BY NT002", 1},
    {"WARRANT", "03", "SELECT NT002, NT006 FROM WARRANT WHERE NT001 = ? AND NT002 = ?", 2},
    // Condition scheme of a user and program by name.
    {"GENES", "01",
     "SELECT NCONDITION, CREATOR, PROGRAMME FROM GENES WHERE NCONDITION = ? AND CREATOR = ? AND PROGRAMME = ?", 3},
};

constexpr TDataQuery kLookupQueries[] = {
    // Voucher types of a document kind: 0 type, 1 name.
    {"BZNMQ", "06", "SELECT MQ001, MQ002 FROM BZNMQ WHERE MQ003 = ? ORDER BY MQ001", 1},
    // Footers or sign-offs of a kind: 0 id, 1 description, 2-4 the three lines.
    {"BZNMS", "01", "SELECT MS002, MS003, MS004, MS005, MS006 FROM BZNMS WHERE MS001 = ? ORDER BY MS002", 1},
    // Assets, customers, and the voucher numbers of a voucher type.
    {"FXMMB", "01", "SELECT MB001, MB002, MB003, MB011 FROM FXMMB ORDER BY MB001", 0},
    {"HLWMA", "01", "SELECT MA001, MA002, MA003 FROM HLWMA ORDER BY MA001", 0},
    {"FXMTC", "60", "SELECT TC002, TC003, TC004, TC013 FROM FXMTC WHERE TC001 = ? ORDER BY TC002", 1},
};

template <size_t N>
const TDataQuery* Find(const TDataQuery (&table)[N], const AnsiString& name, const AnsiString& kind) {
  AnsiString n = rtl::Trim(name), k = rtl::Trim(kind);
  for (const TDataQuery& q : table)
    if (rtl::SameText(q.name, n) && k == q.kind) return &q;
  return nullptr;
}

}  // namespace

const TDataQuery* FindValidatorQuery(const AnsiString& name, const AnsiString& kind) {
  return Find(kValidatorQueries, name, kind);
}

const TDataQuery* FindLookupQuery(const AnsiString& name, const AnsiString& kind) {
  return Find(kLookupQueries, name, kind);
}

TRows RunDataQuery(TCompanyConnection& c, const TDataQuery& q, const std::vector<Variant>& keys) {
  if (static_cast<int>(keys.size()) < q.keys) return {};
  std::vector<Variant> params;
  for (int i = 0; i < q.keys; ++i) params.push_back(c.Value(keys[i]));
  return tallyqs::Query(*c.db, q.sql, params).rows;
}

Variant RowArray(const std::vector<Variant>& row) { return Variant::ArrayOf(row); }

Variant RowsArray(const TRows& rows) {
  std::vector<Variant> items;
  items.reserve(rows.size());
  for (const auto& row : rows) items.push_back(RowArray(row));
  return Variant::ArrayOf(items);
}

}  // namespace manager
