/*
 * Holds the state of one client session and carries late-bound calls to it. Open ties the session
 * to a login and its company database, and Login and Company refuse to work before that. Calls
 * enter through Invoke, where failures from the members leave as EOleException. The helpers in
 * between check and convert the arguments that members receive.
 */
#include <ctime>

#include "peers/appserver/server_session.h"
#include "peers/appserver/sql_rewriter.h"
#include "peers/appserver/sqlite_backend.h"
#include "platform/rtl/codepage.h"

namespace tallyqs {

const TLogin& TSession::Login() const {
  if (!login_) throw EOleException("Not connected: call Connect first", kProgId);
  return *login_;
}

ISqlBackend& TSession::Company() {
  // Called for its exception: Open sets the login after the database, so a login means that
  // company_ is there.
  Login();
  return *company_;
}

// The catalogue is opened on first use and then kept for the life of the session, across logins.
TCatalogue& TSession::Catalogue() {
  if (!catalogue_) catalogue_ = std::make_unique<TCatalogue>(config_.catalogPath);
  return *catalogue_;
}

void TSession::Open(TLogin login, AnsiString programId, AnsiString mainTable) {
  // The old login goes first and the new one is set last. If opening the company file throws, the
  // session is left unconnected and not half switched.
  login_.reset();
  company_.reset();
  providerSql.clear();
  schemeFilter.reset();
  layoutLocks.clear();
  company_ = std::make_unique<TSqliteBackend>(login.companyFile);
  programId_ = std::move(programId);
  mainTable_ = std::move(mainTable);
  login_ = std::move(login);
}

std::string TSession::PrepareClientSql(std::string_view sql) const {
  // "$$" names the connected company's tables: they are the tables of its own database.
  return RewriteDialect0(sql, TRewriteOptions{});
}

// Null and empty values give an empty text. Wide text is converted to the login's code page, or to
// GB2312 while there is no login.
AnsiString TSession::Text(const Variant& value) const {
  const Variant& v = value.Deref();
  if (v.IsEmptyOrNull()) return {};
  if (v.IsArray()) throw EOleException("A text was expected, not an array", kProgId);
  if (v.BaseType() == varOleStr) return rtl::WideToAnsi(v.AsWideString(), login_ ? login_->codePage : rtl::CP_GB2312);
  return v.AsString();
}

// The index counts from 0, the message from 1. The result refers into args and is valid only while
// that vector is unchanged.
const Variant& Arg(const std::vector<Variant>& args, size_t i, const char* member) {
  if (i >= args.size())
    throw EOleException(AnsiString(member) + " expects at least " + rtl::IntToStr(int64_t(i) + 1) + " argument(s)",
                        kProgId);
  return args[i];
}

std::vector<Variant> ArrayArg(const Variant& value, size_t count, const char* member) {
  const Variant& v = value.Deref();
  if (!v.IsArray() || v.DimCount() != 1)
    throw EOleException(AnsiString(member) + " expects an array argument", kProgId);
  // Works on a copy of the elements. The count is a minimum; further elements are kept.
  std::vector<Variant> items = v.Elements();
  if (items.size() < count)
    throw EOleException(AnsiString(member) + " expects an array of " + rtl::IntToStr(int64_t(count)) + " elements",
                        kProgId);
  return items;
}

// The local date as eight digits, such as 20240301.
AnsiString Today() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
  return buf;
}

TTallyqsServer::TTallyqsServer(TServerConfig config) : TDispatchTable(kProgId), session_(std::move(config)) {
  RegisterConnectMembers(*this);
  RegisterDataMembers(*this);
  RegisterLayoutMembers(*this);
  RegisterSchemeMembers(*this);
  RegisterWorkflowMembers(*this);
}

Variant TTallyqsServer::Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) {
  try {
    // An EOleException passes through unchanged, keeping its own details; the later handlers keep
    // only the message of other exceptions.
    return TDispatchTable::Invoke(member, kind, args);
  } catch (const EOleException&) {
    throw;
  } catch (const Exception& e) {
    throw EOleException(e.Message(), kProgId);
  } catch (const std::exception& e) {
    throw EOleException(e.what(), kProgId);
  }
}

DispatchPtr CreateTallyqsServer(const TServerConfig& config) {
  auto server = std::make_shared<TTallyqsServer>(config);
  try {
    // Opens the catalogue now, so that a bad path fails at creation and not in some later member
    // call.
    server->Session().Catalogue();
  } catch (const Exception& e) {
    throw EOleException(e.Message(), kProgId);
  }
  return server;
}

}  // namespace tallyqs
