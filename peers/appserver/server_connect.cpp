// Connect, PowerData and SQLType: the login and the user's rights.
#include "peers/appserver/server_session.h"

namespace tallyqs {
namespace {

// Connect(var [ProgramID, UserID, CompanyID, DBName, MainTable]): refuses a
// user or company the catalogue does not know, or a user without access to
// the company. The array comes back unchanged.
Variant Connect(TSession& s, std::vector<Variant>& args) {
  std::vector<Variant> p = ArrayArg(Arg(args, 0, "Connect"), 5, "Connect");
  AnsiString programId = rtl::Trim(s.Text(p[0]));
  AnsiString userId = rtl::Trim(s.Text(p[1]));
  AnsiString companyId = rtl::Trim(s.Text(p[2]));
  AnsiString mainTable = rtl::Trim(s.Text(p[4]));
  std::optional<TLogin> login = s.Catalogue().FindLogin(userId, companyId);
  if (!login)
    throw EOleException("Connect refused: user '" + userId + "' is not known for company '" + companyId + "'",
                        kProgId);
  s.Open(std::move(*login), programId, mainTable);
  return {};
}

// PowerData: [0] row-level condition, [1] "program,found,row condition
// applies,rights text,user,company", [2] user name, [3] user group,
// [4] "Y" when per-table rights apply, [5] [N, "TABLE condition"...].
Variant PowerData(TSession& s) {
  const TLogin& login = s.Login();
  TProgramRights rights = s.Catalogue().Rights(login.companyId, login.userId, s.ProgramId());
  std::vector<AnsiString> tables = s.Catalogue().TableRights(login.companyId, login.userId);
  std::vector<Variant> list{Variant(static_cast<int>(tables.size()))};
  for (const auto& t : tables) list.emplace_back(t);
  AnsiString fields = s.ProgramId() + "," + (rights.found ? "Y" : "N") + "," +
                      (rights.rowCondition.empty() ? "N" : "Y") + "," + rights.rightsText + "," + login.userId + "," +
                      login.companyId;
  return Variant::ArrayOf({Variant(rights.rowCondition), Variant(fields), Variant(login.userName),
                           Variant(login.userGroup), Variant(tables.empty() ? "N" : "Y"), Variant::ArrayOf(list)});
}

}  // namespace

void RegisterConnectMembers(TTallyqsServer& server) {
  TSession& s = server.Session();
  server.Method("Connect", [&s](std::vector<Variant>& a) { return Connect(s, a); });
  server.Method("PowerData", [&s](std::vector<Variant>&) { return PowerData(s); });
  // Dialect 0: outer joins written LEFT JOIN, texts joined with "+".
  server.Method("SQLType", [](std::vector<Variant>&) { return Variant(0); });
}

}  // namespace tallyqs
