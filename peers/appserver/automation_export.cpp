// Tallyqs.so: the server object in-process, for the local automation server
// of the loopback rule. The ProgID registry maps "Tallyqs.Class1" to this
// library and its factory:
//
//   extern "C" IDispatchObject* CreateAutomationObject(const char* progId);
//
// It answers a new object (the caller owns it and holds it in a DispatchPtr)
// or null for an identifier it does not serve. The catalogue is the file
// named by the environment variable TALLYQS_DATABASE, else
// tallyqs/system.db beside the library. A catalogue that cannot be opened
// raises EOleException.
#include <cstdlib>

#include "peers/appserver/default_paths.h"
#include "peers/appserver/server_session.h"

extern "C" __attribute__((visibility("default"))) IDispatchObject* CreateAutomationObject(const char* progId) {
  if (!progId || !rtl::SameText(progId, tallyqs::kProgId)) return nullptr;
  const char* env = std::getenv("TALLYQS_DATABASE");
  tallyqs::TServerConfig config{env && *env ? env
                                            : tallyqs::DefaultCatalogPath(reinterpret_cast<void*>(&CreateAutomationObject))};
  auto server = std::make_unique<tallyqs::TTallyqsServer>(config);
  try {
    server->Session().Catalogue();
  } catch (const Exception& e) {
    throw EOleException(e.Message(), tallyqs::kProgId);
  }
  return server.release();
}
