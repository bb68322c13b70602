// The providers (DataRequest, GetRecords), free SQL and print counts.
#include "peers/appserver/packet_builder.h"
#include "peers/appserver/server_session.h"
#include "peers/appserver/sql_tokens.h"

namespace tallyqs {
namespace {

// Providers that run the statement of the last DataRequest: the format
// form's two datasets and the relation wizard's temporary one.
bool IsStatementProvider(const AnsiString& name) {
  return rtl::SameText(name, "Provider1") || rtl::SameText(name, "Provider2") || rtl::SameText(name, "pvdTemp");
}
bool IsSchemeProvider(const AnsiString& name) { return rtl::SameText(name, "pvdConSave"); }

[[noreturn]] void UnknownProvider(const AnsiString& name) {
  throw EOleException("Provider not found: " + name, kProgId);
}

// DataRequest(ProviderName, SQL): keeps the statement for the provider's next
// GetRecords. The answer is empty.
Variant DataRequest(TSession& s, std::vector<Variant>& args) {
  AnsiString provider = s.Text(Arg(args, 0, "DataRequest"));
  AnsiString sql = s.Text(Arg(args, 1, "DataRequest"));
  s.Login();
  if (IsSchemeProvider(provider)) throw EOleException("Provider " + provider + " takes no statement", kProgId);
  if (!IsStatementProvider(provider)) UnknownProvider(provider);
  if (rtl::Trim(sql).empty()) throw EOleException("DataRequest for " + provider + " without a statement", kProgId);
  s.providerSql[provider] = sql;
  return {};
}

// The scheme rows of the user and program named in the last LoadTable (none before it).
TSqlResult SchemeRows(TSession& s) {
  AnsiString sql = "SELECT NCONDITION, CREATOR, PROGRAMME, SCONDITION, VCONDITION, CREATE_DATE FROM GENES ";
  if (!s.schemeFilter) return Query(s.Company(), sql + "WHERE 1 = 0");
  return Query(s.Company(), sql + "WHERE CREATOR = ? AND PROGRAMME = ? ORDER BY NCONDITION",
               {Variant(s.schemeFilter->first), Variant(s.schemeFilter->second)});
}

// GetRecords(ProviderName): the provider's rows as a data packet.
Variant GetRecords(TSession& s, std::vector<Variant>& args) {
  AnsiString provider = s.Text(Arg(args, 0, "GetRecords"));
  ISqlBackend& db = s.Company();
  if (IsSchemeProvider(provider)) return EncodeDataPacket(PacketFromResult(SchemeRows(s)));
  if (!IsStatementProvider(provider)) UnknownProvider(provider);
  auto it = s.providerSql.find(provider);
  if (it == s.providerSql.end())
    throw EOleException("Provider " + provider + " has no statement: DataRequest comes first", kProgId);
  TSqlResult r = db.Run(s.PrepareClientSql(it->second), {}, TStatementSource::ClientQuery);
  return EncodeDataPacket(PacketFromResult(r));
}

// RunFreeSQL(SQL): a query answers the number of its rows, any other
// statement the number of rows it changed.
Variant RunFreeSQL(TSession& s, std::vector<Variant>& args) {
  AnsiString sql = s.Text(Arg(args, 0, "RunFreeSQL"));
  TSqlResult r = s.Company().Run(s.PrepareClientSql(sql), {}, TStatementSource::Client);
  return Variant(static_cast<int>(r.returnsRows ? r.rows.size() : r.changes));
}

bool IsName(std::string_view s) {
  auto t = TokenizeSql(s);
  return t.size() == 1 && t[0].kind == SqlTokenKind::Word;
}

// UpdatePrintCount(var [Table, Column, Where]): adds one to the count column
// of the rows the condition names; answers the number of rows counted.
Variant UpdatePrintCount(TSession& s, std::vector<Variant>& args) {
  std::vector<Variant> p = ArrayArg(Arg(args, 0, "UpdatePrintCount"), 3, "UpdatePrintCount");
  AnsiString table = rtl::Trim(s.Text(p[0]));
  AnsiString column = rtl::Trim(s.Text(p[1]));
  AnsiString where = rtl::Trim(s.Text(p[2]));
  if (!rtl::StartsText("$$", table) || !IsName(table.substr(2)))
    throw EOleException("UpdatePrintCount: not a company table: " + table, kProgId);
  if (!IsName(column)) throw EOleException("UpdatePrintCount: not a column name: " + column, kProgId);
  // Without a condition every voucher would be counted: refused.
  if (where.empty()) throw EOleException("UpdatePrintCount: the condition is empty", kProgId);
  AnsiString sql = "UPDATE " + table + " SET " + column + " = COALESCE(" + column + ", 0) + 1 WHERE (" + where + ")";
  TSqlResult r = s.Company().Run(s.PrepareClientSql(sql), {}, TStatementSource::Client);
  return Variant(static_cast<int>(r.changes));
}

}  // namespace

void RegisterDataMembers(TTallyqsServer& server) {
  TSession& s = server.Session();
  server.Method("DataRequest", [&s](std::vector<Variant>& a) { return DataRequest(s, a); });
  server.Method("GetRecords", [&s](std::vector<Variant>& a) { return GetRecords(s, a); });
  server.Method("RunFreeSQL", [&s](std::vector<Variant>& a) { return RunFreeSQL(s, a); });
  server.Method("UpdatePrintCount", [&s](std::vector<Variant>& a) { return UpdatePrintCount(s, a); });
}

}  // namespace tallyqs
