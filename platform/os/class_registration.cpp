/*
 * Looks a program ID up under the classes root and fills the caller's record only once both values
 * are present, turning registry exceptions into a plain false.
 */
#include "platform/os/class_registration.h"

#include "platform/os/registry.h"

namespace os {

bool FindClassRegistration(std::string_view progID, TClassRegistration& out) {
  if (progID.empty()) return false;
  try {
    TRegistry reg;
    reg.SetRootKey(HKEY_CLASSES_ROOT);
    if (!reg.OpenKeyReadOnly(progID)) return false;
    TClassRegistration r{reg.ReadString("Library"), reg.ReadString("Factory")};
    if (r.Library.empty() || r.Factory.empty()) return false;
    out = std::move(r);
    return true;
  } catch (const ERegistryException&) {
    return false;
  }
}

}  // namespace os
