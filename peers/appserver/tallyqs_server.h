// The application server object "Tallyqs.Class1": the automation object that
// the voucher plug-in calls late-bound, in-process or over the wire protocol.
// One object is one client session. Members and their arguments are listed in
// docs/appserver.md.
#pragma once

#include <string>

#include "platform/rtl/dispatch.h"

namespace tallyqs {

constexpr const char* kProgId = "Tallyqs.Class1";

struct TServerConfig {
  std::string catalogPath;  // the server catalogue; company databases lie beside it
};

// A new session object; raises EOleException when the catalogue cannot be opened.
DispatchPtr CreateTallyqsServer(const TServerConfig& config);

}  // namespace tallyqs
