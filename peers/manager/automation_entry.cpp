// The library's automation entry, named by the registry stand-in for the
// ProgID "PelmarWorkCenter.Manager".
#include "peers/manager/manager_object.h"

extern "C" bool CreateAutomationObject(const char* progId, DispatchPtr* out) {
  if (!progId || !out || !rtl::SameText(progId, "PelmarWorkCenter.Manager")) return false;
  *out = manager::CreateManager(manager::LoadManagerData(manager::DefaultDataFolder()));
  return true;
}
