// The library's automation entry, named by the registry stand-in for the
// ProgID "PelmarWorkCenter.Manager": a new manager object, owned by the caller.
// Its data files are KV_MANAGER_DATA (else "manager" beside the library), its
// catalogue TALLYQS_DATABASE (else tallyqs/system.db beside the library), its
// window policy the file named by KV_MANAGER_F2_SCRIPT.
#include "peers/manager/manager_object.h"

extern "C" __attribute__((visibility("default"))) IDispatchObject* CreateAutomationObject(const char* progId) {
  if (!progId || !rtl::SameText(progId, "PelmarWorkCenter.Manager")) return nullptr;
  return manager::NewManager(manager::LoadManagerData(manager::DefaultDataFolder()), manager::DefaultCatalogPath(),
                             manager::TF2Policy::FromEnvironment());
}
