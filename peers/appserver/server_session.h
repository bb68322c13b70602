// The state of one client session and the helpers the member groups share.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "peers/appserver/catalogue.h"
#include "peers/appserver/sql_backend.h"
#include "peers/appserver/tallyqs_server.h"

namespace tallyqs {

struct TNameLess {
  bool operator()(const AnsiString& a, const AnsiString& b) const { return rtl::CompareText(a, b) < 0; }
};

class TSession {
 public:
  explicit TSession(TServerConfig config) : config_(std::move(config)) {}

  const TServerConfig& Config() const { return config_; }
  bool Connected() const { return login_.has_value(); }
  const TLogin& Login() const;         // raises "Not connected" before Connect
  ISqlBackend& Company();              // the connected company's database
  TCatalogue& Catalogue();
  void Open(TLogin login, AnsiString programId, AnsiString mainTable);
  const AnsiString& ProgramId() const { return programId_; }
  const AnsiString& MainTable() const { return mainTable_; }

  // A client's dialect-0 statement made ready for the company database.
  std::string PrepareClientSql(std::string_view sql) const;
  // A text argument in the database code page (wide texts converted).
  AnsiString Text(const Variant& v) const;

  std::map<AnsiString, AnsiString, TNameLess> providerSql;  // provider -> statement of the last DataRequest
  std::optional<std::pair<AnsiString, AnsiString>> schemeFilter;  // user and program of the last LoadTable
  std::map<std::pair<AnsiString, AnsiString>, AnsiString> layoutLocks;  // (class, format) -> version locked

 private:
  TServerConfig config_;
  std::unique_ptr<TCatalogue> catalogue_;
  std::optional<TLogin> login_;
  AnsiString programId_, mainTable_;
  std::unique_ptr<ISqlBackend> company_;
};

// Argument helpers: they raise EOleException naming the member.
const Variant& Arg(const std::vector<Variant>& args, size_t i, const char* member);
// The elements of a one-dimensional array argument, at least `count` of them.
std::vector<Variant> ArrayArg(const Variant& v, size_t count, const char* member);

// Today as "YYYYMMDD".
AnsiString Today();

class TTallyqsServer;
void RegisterConnectMembers(TTallyqsServer& server);
void RegisterDataMembers(TTallyqsServer& server);
void RegisterLayoutMembers(TTallyqsServer& server);
void RegisterSchemeMembers(TTallyqsServer& server);
void RegisterWorkflowMembers(TTallyqsServer& server);

// The server object: a member table over one session. Failures of members
// leave it as EOleException with the database's message and the server's name.
class TTallyqsServer : public TDispatchTable {
 public:
  explicit TTallyqsServer(TServerConfig config);
  Variant Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) override;
  TSession& Session() { return session_; }

 private:
  TSession session_;
};

}  // namespace tallyqs
