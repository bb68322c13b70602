/*
 * Finds the folder of the module that holds a given address and derives the default catalogue path
 * from it, using the working directory when the module cannot be resolved.
 */
#include "peers/appserver/default_paths.h"

#include <dlfcn.h>

#include <filesystem>

namespace tallyqs {

std::string ModuleFolder(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) && info.dli_fname) {
    std::error_code ec;
    // canonical follows symbolic links, so a linked program looks beside the real file, not beside
    // the link.
    auto path = std::filesystem::canonical(info.dli_fname, ec);
    if (!ec) return path.parent_path().string();
  }
  return std::filesystem::current_path().string();
}

std::string DefaultCatalogPath(const void* moduleAddress) {
  return (std::filesystem::path(ModuleFolder(moduleAddress)) / "tallyqs" / "system.db").string();
}

}  // namespace tallyqs
