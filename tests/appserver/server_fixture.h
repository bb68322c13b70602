// Real servers for the tests: a fresh demo database in a private folder, the
// in-process object from Tallyqs.so, and the tallyqs-server daemon as a child
// process on a free loopback port.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/net/remote_dispatch.h"
#include "platform/rtl/dispatch.h"

namespace testing_support {

// The folder of the built programs (KV_BIN_DIR, else the test's own folder).
std::string BinDir();

// A private temporary folder, removed with its contents afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A fresh demo database; answers the catalogue path.
std::string FreshDemoDatabase(const TempFolder& folder);

// Connect for program FXMR19 with main table FXMTC (the database named like the company).
void Login(const Variant& server, const char16_t* user = u"796", const char16_t* company = u"QVTest60");

// A new in-process server object on the catalogue, made by Tallyqs.so's factory.
DispatchPtr LoadInProcessServer(const std::string& catalogue);

// The daemon on a free port of 127.0.0.1.
class Daemon {
 public:
  explicit Daemon(const std::string& catalogue);
  ~Daemon();
  uint16_t Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  DispatchPtr Connect(net::RemoteOptions options = {}) const;
  void Kill(int signal);
  int Reap();  // waits for the process to end; its wait status

 private:
  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

}  // namespace testing_support
