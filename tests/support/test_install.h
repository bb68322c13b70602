// A host installation of the ERP client for one test: a private folder with
// the registry stand-in, OrvastoC.ini and the client folders, the registry
// pointed at it for the life of the object.
#pragma once

#include <string>

#include "peers/host/host_install.h"
#include "platform/os/temp_folders.h"

class TestInstall {
 public:
  explicit TestInstall(HostInstallOptions options = {});
  ~TestInstall();
  const std::string& Folder() const { return folder_.Path(); }
  // The folder of the built programs and libraries.
  static std::string BinDir();

 private:
  os::TPrivateTempFolder folder_;
};
