/*
 * Reports the user and the program file of the running process. A name given to
 * SetExecutableFileName is kept under g_exeMutex and takes precedence; otherwise
 * ExecutableFileName asks the system at each call and stores nothing.
 */
#include "platform/os/process_info.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/os/path_map.h"

namespace os {
namespace {

std::mutex g_exeMutex;
AnsiString g_exe;

}  // namespace

AnsiString UserName() {
  std::vector<char> buf(16384);
  passwd pw;
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when there is no such user, leaving found null. The name points into
  // buf and must be converted before buf goes.
  if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name &&
      *found->pw_name)
    return FromFileSystemPath(found->pw_name);
  for (const char* var : {"USER", "LOGNAME"}) {
    const char* v = std::getenv(var);
    if (v && *v) return FromFileSystemPath(v);
  }
  return {};
}

AnsiString ExecutableFileName() {
  {
    std::lock_guard<std::mutex> lock(g_exeMutex);
    if (!g_exe.empty()) return g_exe;
  }
  std::vector<char> buf(4096);
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  // readlink writes no terminating zero, so the length must come from n.
  return FromFileSystemPath(std::string_view(buf.data(), static_cast<size_t>(n)));
}

void SetExecutableFileName(std::string_view path) {
  std::lock_guard<std::mutex> lock(g_exeMutex);
  g_exe = AnsiString(path);
}

}  // namespace os
