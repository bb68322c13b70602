/*
 * Writes a host installation into the object's own temporary folder and points the registry file
 * at it. The destructor resets that setting, so two objects should not overlap.
 */
#include "support/test_install.h"

#include <cstdlib>

#include "platform/os/registry.h"

std::string TestInstall::BinDir() {
  const char* d = std::getenv("KV_BIN_DIR");
  return d ? d : ".";
}

TestInstall::TestInstall(HostInstallOptions options) {
  options.folder = folder_.Path() + "/host";
  // A folder given by the caller wins; otherwise KV_BIN_DIR counts, or the current directory when
  // that is unset.
  if (options.binFolder.empty()) options.binFolder = BinDir();
  os::SetRegistryFile(WriteHostInstall(options));
}

TestInstall::~TestInstall() { os::SetRegistryFile(""); }
