// Stored voucher layouts in WARRANT: NT001 format-form class, NT002 format
// name, NT003 version text, NT004 layout text (lines joined by CR LF), NT005
// size in KB, NT006 FormatCondition.
//
// Writing an existing layout is guarded by its version: RunUpdFlagSQL locks
// the version the client read, and the update succeeds only while the stored
// version is still that one (another session's save in between makes it fail,
// and the client keeps its layout as a local backup).
#include "peers/appserver/server_session.h"

namespace tallyqs {
namespace {

constexpr size_t kFormatNameBytes = 20;  // the width of NT002

std::pair<AnsiString, AnsiString> LayoutKey(TSession& s, const Variant& key, const char* member) {
  std::vector<Variant> k = ArrayArg(key, 2, member);
  return {s.Text(k[0]), s.Text(k[1])};
}

// GetBlobField(Key [class, name], var Data): 1 and Data := [version text,
// layout text] when the layout is stored, else 0 (Data untouched).
Variant GetBlobField(TSession& s, std::vector<Variant>& args) {
  auto [cls, name] = LayoutKey(s, Arg(args, 0, "GetBlobField"), "GetBlobField");
  Arg(args, 1, "GetBlobField");
  TSqlResult r = Query(s.Company(), "SELECT NT003, NT004 FROM WARRANT WHERE NT001 = ? AND NT002 = ?",
                       {Variant(cls), Variant(name)});
  if (r.rows.empty()) return Variant(0);
  args[1] = Variant::ArrayOf({Variant(VarToStr(r.rows[0][0])), Variant(VarToStr(r.rows[0][1]))});
  return Variant(1);
}

// RunUpdFlagSQL([version, version text, class, name]): 1 when the stored
// version is the one given (the session then holds the lock), else -1.
Variant RunUpdFlagSQL(TSession& s, std::vector<Variant>& args) {
  std::vector<Variant> p = ArrayArg(Arg(args, 0, "RunUpdFlagSQL"), 4, "RunUpdFlagSQL");
  AnsiString version = s.Text(p[1]), cls = s.Text(p[2]), name = s.Text(p[3]);
  TSqlResult r = Query(s.Company(), "SELECT NT003 FROM WARRANT WHERE NT001 = ? AND NT002 = ?",
                       {Variant(cls), Variant(name)});
  if (r.rows.empty() || VarToStr(r.rows[0][0]) != version) return Variant(-1);
  s.layoutLocks[{cls, name}] = version;
  return Variant(1);
}

AnsiString JoinLines(TSession& s, const Variant& lines) {
  const Variant& v = lines.Deref();
  if (v.IsEmptyOrNull()) return {};
  AnsiString text;
  for (const auto& line : ArrayArg(v, 0, "RunInsUpdSQL")) {
    if (!text.empty()) text += "\r\n";
    text += s.Text(line);
  }
  return text;
}

// RunInsUpdSQL(IsUpdate, var Lines, Params[7], var Size): 1 when written,
// -1 when refused (see the parameter layout in docs/appserver.md).
Variant RunInsUpdSQL(TSession& s, std::vector<Variant>& args) {
  bool isUpdate = Arg(args, 0, "RunInsUpdSQL").AsBoolean();
  AnsiString text = JoinLines(s, Arg(args, 1, "RunInsUpdSQL"));
  std::vector<Variant> p = ArrayArg(Arg(args, 2, "RunInsUpdSQL"), 7, "RunInsUpdSQL");
  int size = Arg(args, 3, "RunInsUpdSQL").AsInteger();
  const TLogin& login = s.Login();
  // A layout is written for the session's own company and user only.
  if (!rtl::SameText(s.Text(p[0]), login.companyId) || !rtl::SameText(s.Text(p[1]), login.userId)) return Variant(-1);
  AnsiString condition = s.Text(p[6]);
  ISqlBackend& db = s.Company();
  if (isUpdate) {
    AnsiString version = s.Text(p[3]), cls = s.Text(p[4]), name = s.Text(p[5]);
    auto lock = s.layoutLocks.find({cls, name});
    if (lock == s.layoutLocks.end()) return Variant(-1);
    int64_t n = Execute(db,
                        "UPDATE WARRANT SET NT003 = ?, NT004 = ?, NT005 = ?, NT006 = ?, MODIFIER = ?, MODI_DATE = ? "
                        "WHERE NT001 = ? AND NT002 = ? AND NT003 = ?",
                        {Variant(version), Variant(text), Variant(size), Variant(condition), Variant(login.userId),
                         Variant(Today()), Variant(cls), Variant(name), Variant(lock->second)});
    s.layoutLocks.erase(lock);
    return Variant(n == 1 ? 1 : -1);
  }
  AnsiString group = s.Text(p[2]), cls = s.Text(p[3]), name = s.Text(p[4]);
  if (cls.empty() || name.size() > kFormatNameBytes) return Variant(-1);
  TTransaction t(db);
  TSqlResult exists = Query(db, "SELECT 1 FROM WARRANT WHERE NT001 = ? AND NT002 = ?", {Variant(cls), Variant(name)});
  if (!exists.rows.empty()) return Variant(-1);
  Execute(db,
          "INSERT INTO WARRANT (NT001, NT002, NT003, NT004, NT005, NT006, COMPANY, CREATOR, USR_GROUP, CREATE_DATE, "
          "FLAG) VALUES (?, ?, '1', ?, ?, ?, ?, ?, ?, ?, '1')",
          {Variant(cls), Variant(name), Variant(text), Variant(size), Variant(condition), Variant(login.companyId),
           Variant(login.userId), Variant(group), Variant(Today())});
  t.Commit();
  return Variant(1);
}

// RunDeleteSQL([class, name]): the number of layouts deleted.
Variant RunDeleteSQL(TSession& s, std::vector<Variant>& args) {
  auto [cls, name] = LayoutKey(s, Arg(args, 0, "RunDeleteSQL"), "RunDeleteSQL");
  int64_t n = Execute(s.Company(), "DELETE FROM WARRANT WHERE NT001 = ? AND NT002 = ?", {Variant(cls), Variant(name)});
  return Variant(static_cast<int>(n));
}

}  // namespace

void RegisterLayoutMembers(TTallyqsServer& server) {
  TSession& s = server.Session();
  server.Method("GetBlobField", [&s](std::vector<Variant>& a) { return GetBlobField(s, a); });
  server.Method("RunUpdFlagSQL", [&s](std::vector<Variant>& a) { return RunUpdFlagSQL(s, a); });
  server.Method("RunInsUpdSQL", [&s](std::vector<Variant>& a) { return RunInsUpdSQL(s, a); });
  server.Method("RunDeleteSQL", [&s](std::vector<Variant>& a) { return RunDeleteSQL(s, a); });
}

}  // namespace tallyqs
