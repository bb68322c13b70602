/*
 * Wraps the dynamic loader behind opaque handles and keeps failure texts per thread. LoadModule
 * yields the handle that GetModuleSymbol and FreeModule take, while ModuleFileNameOf works from an
 * address alone.
 */
#include "platform/os/modules.h"

#include <dlfcn.h>
#include <sys/auxv.h>

#include "platform/os/path_map.h"
#include "platform/os/process_info.h"

namespace os {
namespace {

// Success does not clear this text, so it is meaningful only right after a null answer.
thread_local AnsiString t_lastError;

}  // namespace

TModuleHandle LoadModule(std::string_view path) {
  std::string fs = MapPath(path);
  if (fs.empty() || fs[0] != '/') {
    t_lastError = "Module path is not a full path: " + AnsiString(path);
    return nullptr;
  }
  // RTLD_NOW makes unresolved functions fail here rather than at their first call; RTLD_LOCAL
  // keeps the library's symbols out of later lookups by other libraries.
  void* h = ::dlopen(fs.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = ::dlerror();
    t_lastError = e ? AnsiString(e) : AnsiString("Cannot load " + fs);
  }
  return h;
}

void* GetModuleSymbol(TModuleHandle module, std::string_view name) {
  if (!module) {
    t_lastError = "No module";
    return nullptr;
  }
  ::dlerror();
  void* sym = ::dlsym(module, std::string(name).c_str());
  // A symbol whose address is null is reported as missing too.
  if (!sym) {
    const char* e = ::dlerror();
    t_lastError = e ? AnsiString(e) : "Symbol not found: " + AnsiString(name);
  }
  return sym;
}

void FreeModule(TModuleHandle module) {
  if (module) ::dlclose(module);
}

AnsiString LastModuleError() { return t_lastError; }

AnsiString ModuleFileNameOf(const void* address) {
  Dl_info info{};
  if (!address || ::dladdr(address, &info) == 0 || !info.dli_fname) return {};
  // The main program is named by what the system says it runs (dladdr gives
  // the name it was started under, which may be relative).
  Dl_info mainInfo{};
  const void* mainHeaders = reinterpret_cast<const void*>(::getauxval(AT_PHDR));
  // The program headers lie inside the main program, so an equal base address means that it holds
  // the address.
  if (mainHeaders && ::dladdr(mainHeaders, &mainInfo) != 0 && mainInfo.dli_fbase == info.dli_fbase)
    return ExecutableFileName();
  return FromFileSystemPath(info.dli_fname);
}

}  // namespace os
