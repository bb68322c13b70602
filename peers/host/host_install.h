// A host installation of the ERP client on this machine, as the plug-in finds
// it: the registry stand-in (the host's key and the automation classes of the
// manager, the application server, mail and fax), the client configuration
// OrvastoC.ini and the client folders. The demo and the tests make one in a
// folder of their own.
#pragma once

#include <string>

struct HostInstallOptions {
  std::string folder;          // the installation folder (made when missing)
  std::string binFolder;       // where the built libraries lie (libpelmar_manager.so, Tallyqs.so, ...)
  std::string serverAddress = "127.0.0.1";  // the first configured application server
  int serverPort = 211;
  std::string uiCodePage = "936";
  std::string dbCodePage = "936";
};

// Writes the installation and returns the path of its registry file; raises
// EInOutError when a file cannot be written.
std::string WriteHostInstall(const HostInstallOptions& options);
