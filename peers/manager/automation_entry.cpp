// The library's automation entry, named by the registry stand-in for the
// ProgID "PelmarWorkCenter.Manager": a new manager object, owned by the caller.
#include "peers/manager/manager_object.h"

extern "C" IDispatchObject* CreateAutomationObject(const char* progId) {
  if (!progId || !rtl::SameText(progId, "PelmarWorkCenter.Manager")) return nullptr;
  return manager::NewManager(manager::LoadManagerData(manager::DefaultDataFolder()));
}
