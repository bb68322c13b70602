// tallyqs-server: the application server as a daemon. One connection is one
// client session with its own server object.
//
//   tallyqs-server [--db CATALOGUE] [--listen ADDRESS] [--port PORT] [--max-frame BYTES]
//
// It listens on 127.0.0.1 unless told otherwise (the protocol carries no
// credentials: a wider address should stay behind a firewall). Port 0 takes
// any free port; the line "tallyqs-server listening on ADDRESS:PORT" tells
// which. SIGINT and SIGTERM end it.
#include <csignal>
#include <cstring>
#include <iostream>
#include <mutex>

#include "peers/appserver/catalogue.h"
#include "peers/appserver/default_paths.h"
#include "peers/appserver/tallyqs_server.h"
#include "platform/net/dispatch_server.h"

namespace {

int Usage(const char* why) {
  std::cerr << "tallyqs-server: " << why << "\n"
            << "usage: tallyqs-server [--db CATALOGUE] [--listen ADDRESS] [--port PORT] [--max-frame BYTES]\n";
  return 2;
}

bool ParseNumber(const char* text, long max, long& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end || v < 0 || v > max) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  tallyqs::TServerConfig config{tallyqs::DefaultCatalogPath(reinterpret_cast<void*>(&Usage))};
  std::string address = "127.0.0.1";
  long port = 211;
  net::ServerOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (i + 1 >= argc) return Usage(("missing value after " + flag).c_str());
    const char* value = argv[++i];
    long n = 0;
    if (flag == "--db") config.catalogPath = value;
    else if (flag == "--listen") address = value;
    else if (flag == "--port") {
      if (!ParseNumber(value, 65535, n)) return Usage("the port must be 0 to 65535");
      port = n;
    } else if (flag == "--max-frame") {
      if (!ParseNumber(value, 1L << 30, n) || n < 1024) return Usage("--max-frame must be 1024 to 2^30 bytes");
      options.limits.maxFrameBytes = static_cast<uint32_t>(n);
    } else {
      return Usage(("unknown flag " + flag).c_str());
    }
  }

  try {
    tallyqs::TCatalogue check(config.catalogPath);  // fail at start, not at the first client
  } catch (const Exception& e) {
    std::cerr << "tallyqs-server: " << e.Message() << "\n";
    return 1;
  }

  // The signals are taken by sigwait below, on this thread only.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  static std::mutex logMutex;
  options.log = [](const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex);
    std::cerr << "tallyqs-server: " << line << std::endl;
  };
  net::TDispatchListener listener(
      [config](const AnsiString& progId) -> DispatchPtr {
        if (!rtl::SameText(progId, tallyqs::kProgId)) return nullptr;
        return tallyqs::CreateTallyqsServer(config);
      },
      options);
  uint16_t bound;
  try {
    bound = listener.Listen(address, static_cast<uint16_t>(port));
  } catch (const Exception& e) {
    std::cerr << "tallyqs-server: " << e.Message() << "\n";
    return 1;
  }
  if (address != "127.0.0.1")
    std::cerr << "tallyqs-server: listening beyond loopback; clients are not authenticated\n";
  std::cout << "tallyqs-server listening on " << address << ":" << bound << std::endl;
  listener.Start();
  int sig = 0;
  sigwait(&stopSignals, &sig);
  listener.Stop();
  return 0;
}
