/*
 * Loads the list of fax servers from an INI file and finds the one a client asks for. Relative
 * outbox paths are resolved against the folder of that file, so the working directory plays no
 * part.
 */
#include "peers/fax/fax_servers.h"

#include <cstdlib>
#include <filesystem>

#include "platform/os/ini_file.h"
#include "platform/os/modules.h"
#include "platform/os/path_map.h"

namespace fax {
namespace {

// An empty address counts as this machine, both in a request and in a server section without an
// Address.
bool IsThisMachine(const std::string& address) {
  return address.empty() || address == "127.0.0.1" || rtl::SameText(address, "localhost");
}

}  // namespace

std::vector<TFaxServer> LoadFaxServers(const std::string& path) {
  std::vector<TFaxServer> servers;
  TIniFile ini(os::FromFileSystemPath(path));
  std::filesystem::path base = std::filesystem::path(path).parent_path();
  for (int i = 1;; ++i) {
    std::string section = "Server" + std::to_string(i);
    if (!ini.SectionExists(section)) break;
    TFaxServer s;
    s.name = ini.ReadString(section, "Name", "");
    s.address = rtl::Trim(ini.ReadString(section, "Address", ""));
    std::filesystem::path outbox = std::string(ini.ReadString(section, "Outbox", "outbox/" + section));
    // With the data file /srv/fax/servers.ini, "outbox/hq" becomes /srv/fax/outbox/hq.
    s.outbox = (outbox.is_absolute() ? outbox : base / outbox).lexically_normal().string();
    servers.push_back(std::move(s));
  }
  return servers;
}

std::string DefaultConfigPath() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("KVRFAX_CONFIG"); env && *env) return env;
  // The function's own address leads to the module that contains it, which need not be the main
  // program.
  std::filesystem::path library = os::MapPath(os::ModuleFileNameOf(reinterpret_cast<const void*>(&DefaultConfigPath)));
  return (library.parent_path() / "fax" / "servers.ini").string();
}

// The first match in list order wins. The result points into servers and is valid only until that
// list changes.
const TFaxServer* FindFaxServer(const std::vector<TFaxServer>& servers, const std::string& text) {
  std::string wanted = rtl::Trim(text);
  for (const TFaxServer& s : servers) {
    if (IsThisMachine(wanted) ? IsThisMachine(s.address)
                              : rtl::SameText(s.address, wanted) || rtl::SameText(s.name, wanted))
      return &s;
  }
  return nullptr;
}

}  // namespace fax
