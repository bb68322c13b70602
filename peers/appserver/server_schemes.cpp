// Condition schemes in GENES, keyed by (NCONDITION, CREATOR, PROGRAMME).
// Each member answers the empty text on success and the error text otherwise;
// a session works only with the schemes of its own user.
#include "peers/appserver/server_session.h"

namespace tallyqs {
namespace {

// The limit counts bytes in the database code page, not characters, so ten two-byte characters
// already fill it.
constexpr size_t kSchemeNameBytes = 20;

// The three columns that together pick out one row of GENES; statements on a single scheme bind
// all three.
struct TSchemeKey {
  AnsiString name, user, program;
};

// The comparison ignores case and surrounding blanks, so " ann " passes for a login "ANN"; any
// other user raises before the database is touched.
void CheckOwner(TSession& s, const AnsiString& user) {
  if (!rtl::SameText(rtl::Trim(user), s.Login().userId))
    throw EOleException("Condition schemes of another user are not reachable", kProgId);
}

// The three indexes say where name, user and program stand in the member's own array, because the
// layouts differ: 0, 1, 3 for InsertConTable but 0, 1, 2 for the others.
TSchemeKey Key(TSession& s, const std::vector<Variant>& p, size_t name, size_t user, size_t program) {
  TSchemeKey k{s.Text(p[name]), s.Text(p[user]), s.Text(p[program])};
  CheckOwner(s, k.user);
  // CheckOwner is lenient about case and blanks, but the SQL compares CREATOR with a bound value,
  // so the login's spelling replaces the client's to keep one spelling in the table.
  k.user = s.Login().userId;
  return k;
}

// Blanks are trimmed only for the emptiness test; the length test counts them, and the name is
// stored as it was given.
void CheckName(const AnsiString& name) {
  if (rtl::Trim(name).empty()) throw EOleException("The scheme name is empty", kProgId);
  if (name.size() > kSchemeNameBytes)
    throw EOleException("The scheme name is longer than " + rtl::IntToStr(int64_t(kSchemeNameBytes)) + " bytes",
                        kProgId);
}

bool Exists(ISqlBackend& db, const TSchemeKey& k) {
  return !Query(db, "SELECT 1 FROM GENES WHERE NCONDITION = ? AND CREATOR = ? AND PROGRAMME = ?",
                {Variant(k.name), Variant(k.user), Variant(k.program)})
              .rows.empty();
}

// The member's work, with every failure turned into the answer text.
template <typename F>
Variant Answer(F&& work) {
  // When a member throws, its TTransaction has already been unwound and rolled back before the
  // message is returned. Exceptions not derived from Exception pass through to the caller.
  try {
    work();
    return Variant(AnsiString());
  } catch (const Exception& e) {
    return Variant(e.Message());
  }
}

// LoadTable([UserID, ProgramID]): pvdConSave then answers that user's schemes of the program.
void LoadTable(TSession& s, std::vector<Variant>& args) {
  std::vector<Variant> p = ArrayArg(Arg(args, 0, "LoadTable"), 2, "LoadTable");
  CheckOwner(s, s.Text(p[0]));
  // Assigned only after the owner check and the conversion succeed, so a failing call leaves the
  // previous filter in place.
  s.schemeFilter = std::make_pair(s.Login().userId, s.Text(p[1]));
}

// InsertConTable([name, UserID, date, ProgramID, spec list, value text, replace]).
void InsertConTable(TSession& s, std::vector<Variant>& args) {
  std::vector<Variant> p = ArrayArg(Arg(args, 0, "InsertConTable"), 7, "InsertConTable");
  TSchemeKey k = Key(s, p, 0, 1, 3);
  CheckName(k.name);
  // All arguments are converted before the transaction begins, so an unusable one fails without
  // opening it.
  AnsiString date = s.Text(p[2]), spec = s.Text(p[4]), values = s.Text(p[5]);
  bool replace = p[6].AsBoolean();
  ISqlBackend& db = s.Company();
  // The existence test and the write that depends on it share one transaction; every throw below
  // leaves through its destructor, which rolls back.
  TTransaction t(db);
  if (Exists(db, k)) {
    if (!replace) throw EOleException("A scheme named " + k.name + " exists already", kProgId);
    Execute(db,
            "UPDATE GENES SET SCONDITION = ?, VCONDITION = ?, CREATE_DATE = ? "
            "WHERE NCONDITION = ? AND CREATOR = ? AND PROGRAMME = ?",
            {Variant(spec), Variant(values), Variant(date), Variant(k.name), Variant(k.user), Variant(k.program)});
  } else {
    Execute(db,
            "INSERT INTO GENES (NCONDITION, CREATOR, PROGRAMME, SCONDITION, VCONDITION, CREATE_DATE) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {Variant(k.name), Variant(k.user), Variant(k.program), Variant(spec), Variant(values), Variant(date)});
  }
  // Without this call the destructor would undo the write although the member answers success.
  t.Commit();
}

// DeleteConTable([name, UserID, ProgramID]).
void DeleteConTable(TSession& s, std::vector<Variant>& args) {
  std::vector<Variant> p = ArrayArg(Arg(args, 0, "DeleteConTable"), 3, "DeleteConTable");
  TSchemeKey k = Key(s, p, 0, 1, 2);
  // One statement needs no explicit transaction, and a change count of zero shows that the key
  // matched no row.
  if (Execute(s.Company(), "DELETE FROM GENES WHERE NCONDITION = ? AND CREATOR = ? AND PROGRAMME = ?",
              {Variant(k.name), Variant(k.user), Variant(k.program)}) == 0)
    throw EOleException("No scheme named " + k.name, kProgId);
}

// ChangeConName([old name, UserID, ProgramID], [new name, UserID, ProgramID]).
void ChangeConName(TSession& s, std::vector<Variant>& args) {
  TSchemeKey from = Key(s, ArrayArg(Arg(args, 0, "ChangeConName"), 3, "ChangeConName"), 0, 1, 2);
  // The second array passes the owner check too, so a scheme cannot be renamed into another user's
  // set.
  TSchemeKey to = Key(s, ArrayArg(Arg(args, 1, "ChangeConName"), 3, "ChangeConName"), 0, 1, 2);
  CheckName(to.name);
  to.program = from.program;  // a rename keeps the scheme with its program
  ISqlBackend& db = s.Company();
  TTransaction t(db);
  // This runs before the UPDATE, so renaming an existing scheme to its present name also ends here
  // with the "exists already" error.
  if (Exists(db, to)) throw EOleException("A scheme named " + to.name + " exists already", kProgId);
  if (Execute(db, "UPDATE GENES SET NCONDITION = ? WHERE NCONDITION = ? AND CREATOR = ? AND PROGRAMME = ?",
              {Variant(to.name), Variant(from.name), Variant(from.user), Variant(from.program)}) == 0)
    throw EOleException("No scheme named " + from.name, kProgId);
  t.Commit();
}

}  // namespace

// The handlers keep a reference to the session, which is a member of the server object and so must
// not be used after it is gone.
void RegisterSchemeMembers(TTallyqsServer& server) {
  TSession& s = server.Session();
  server.Method("LoadTable", [&s](std::vector<Variant>& a) { return Answer([&] { LoadTable(s, a); }); });
  server.Method("InsertConTable", [&s](std::vector<Variant>& a) { return Answer([&] { InsertConTable(s, a); }); });
  server.Method("DeleteConTable", [&s](std::vector<Variant>& a) { return Answer([&] { DeleteConTable(s, a); }); });
  server.Method("ChangeConName", [&s](std::vector<Variant>& a) { return Answer([&] { ChangeConName(s, a); }); });
}

}  // namespace tallyqs
