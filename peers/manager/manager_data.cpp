#include "peers/manager/manager_data.h"

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>

#include "platform/rtl/codepage.h"

namespace manager {
namespace {

template <class Fn>
void ReadPairs(const std::string& path, Fn add) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    add(rtl::Trim(line.substr(0, eq)), rtl::FromUtf8(line.substr(eq + 1), rtl::CP_GB2312));
  }
}

}  // namespace

ManagerData LoadManagerData(const std::string& folder) {
  ManagerData d;
  ReadPairs(folder + "/messages.txt", [&](const AnsiString& k, const AnsiString& v) { d.messages.emplace(k, v); });
  ReadPairs(folder + "/sysoptions.txt", [&](const AnsiString& k, const AnsiString& v) { d.options.emplace_back(k, v); });
  return d;
}

std::string DefaultDataFolder() {
  if (const char* env = std::getenv("KV_MANAGER_DATA")) return env;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DefaultDataFolder), &info) && info.dli_fname) {
    std::string self = info.dli_fname;
    size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/manager";
  }
  return "manager";
}

}  // namespace manager
