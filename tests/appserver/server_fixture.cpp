/*
 * Gives the tests a server object by two roads: a factory loaded from a shared library into the
 * test process, or a child process reached over a loopback socket. Both take the catalogue path of
 * a demo database and end in a DispatchPtr, so callers can treat them alike. Login has to follow
 * before company data can be read. The temporary folder must outlive the server that uses it.
 */
#include "server_fixture.h"

#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "peers/appserver/demo_database.h"
#include "peers/appserver/tallyqs_server.h"

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

std::string BinDir() {
  if (const char* dir = std::getenv("KV_BIN_DIR")) return dir;
  return fs::canonical("/proc/self/exe").parent_path().string();
}

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "kv-appserver-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the path is final only after this call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

std::string FreshDemoDatabase(const TempFolder& folder) { return tallyqs::BuildDemoDatabase(folder.Path() + "/db"); }

void Login(const Variant& server, const char16_t* user, const char16_t* company) {
  Variant params = Variant::ArrayOf({Variant(u"FXMR19"), Variant(user), Variant(company), Variant(company),
                                     Variant(u"FXMTC")});
  server.Call("Connect", {Variant::ByRef(params)});
}

DispatchPtr LoadInProcessServer(const std::string& catalogue) {
  // Loaded once per process and never unloaded, so the code behind living objects stays mapped. If
  // loading throws, the next call tries again.
  static void* module = [] {
    std::string path = BinDir() + "/Tallyqs.so";
    void* m = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m) throw std::runtime_error(std::string("cannot load Tallyqs.so: ") + dlerror());
    return m;
  }();
  using Factory = IDispatchObject* (*)(const char*);
  auto factory = reinterpret_cast<Factory>(dlsym(module, "CreateAutomationObject"));
  if (!factory) throw std::runtime_error("Tallyqs.so exports no CreateAutomationObject");
  // The factory takes only the program id, so the catalogue travels in the environment and must be
  // set before the call.
  setenv("TALLYQS_DATABASE", catalogue.c_str(), 1);
  return DispatchPtr(factory(tallyqs::kProgId));
}

Daemon::Daemon(const std::string& catalogue) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  std::string program = BinDir() + "/tallyqs-server";
  // Port 0 lets the system choose a free port, which is read back from the daemon's output.
  std::vector<std::string> args = {program, "--db", catalogue, "--port", "0"};
  std::vector<char*> argv;
  // The pointers refer to the strings in args, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end; otherwise the read below would never see end of file if
  // the daemon died early.
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    throw std::runtime_error("cannot start " + program);
  }
  // The first line names the port: "tallyqs-server listening on 127.0.0.1:PORT".
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  size_t colon = line.rfind(':');
  if (line.find("listening on 127.0.0.1:") == std::string::npos || colon == std::string::npos) {
    // A throwing constructor gets no destructor call, so the child has to be ended here.
    Kill(SIGKILL);
    Reap();
    throw std::runtime_error("the daemon did not start: " + line);
  }
  port_ = static_cast<uint16_t>(std::stoi(line.substr(colon + 1)));
}

Daemon::~Daemon() {
  Kill(SIGKILL);  // ends it also when a test left it stopped
  Reap();
}

DispatchPtr Daemon::Connect(net::RemoteOptions options) const {
  return net::ConnectRemoteObject("127.0.0.1", port_, tallyqs::kProgId, options);
}

void Daemon::Kill(int signal) {
  // Guards against kill(-1, ...), which would signal every process the user may reach.
  if (pid_ <= 0) return;
  kill(pid_, signal);
  // A stop takes effect later; wait until the process is stopped.
  if (signal == SIGSTOP) {
    int status = 0;
    // Without WUNTRACED this would wait for the end of the process, not for its stop.
    waitpid(pid_, &status, WUNTRACED);
  }
}

int Daemon::Reap() {
  int status = -1;
  if (pid_ > 0) {
    waitpid(pid_, &status, 0);
    // Forgetting the pid makes a second Reap answer -1 at once, and keeps the destructor from
    // signalling a number the system may have reused.
    pid_ = -1;
  }
  return status;
}

}  // namespace testing_support
