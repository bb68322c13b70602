/*
 * Creates automation objects by ProgID, first from factories registered in the process, then from
 * a library named by a class registration. Two process-wide maps, of factories and of loaded
 * libraries, share one mutex. The mutex is held just for map access, not while foreign code runs.
 */
#include "platform/automation/ole_objects.h"

#include <map>
#include <mutex>

#include "platform/os/class_registration.h"
#include "platform/os/modules.h"

namespace {

// Orders ProgIDs ignoring case, so a factory is found however the caller writes its name. Library
// paths use the plain, case-sensitive order.
struct NameLess {
  bool operator()(const AnsiString& a, const AnsiString& b) const { return rtl::CompareText(a, b) < 0; }
};

// This and the two maps are function-local statics, built on first use, so static initialisers in
// other sources can already register factories.
std::mutex& Lock() {
  static std::mutex m;
  return m;
}
std::map<AnsiString, std::function<DispatchPtr()>, NameLess>& Factories() {
  static std::map<AnsiString, std::function<DispatchPtr()>, NameLess> f;
  return f;
}
std::map<AnsiString, os::TModuleHandle>& Libraries() {
  static std::map<AnsiString, os::TModuleHandle> l;
  return l;
}

}  // namespace

void RegisterOleFactory(const AnsiString& progId, std::function<DispatchPtr()> factory) {
  std::lock_guard<std::mutex> g(Lock());
  Factories()[progId] = std::move(factory);
}

void UnregisterOleFactory(const AnsiString& progId) {
  std::lock_guard<std::mutex> g(Lock());
  Factories().erase(progId);
}

Variant CreateOleObject(const AnsiString& progId) {
  std::function<DispatchPtr()> local;
  {
    std::lock_guard<std::mutex> g(Lock());
    auto it = Factories().find(progId);
    if (it != Factories().end()) local = it->second;
  }
  // The copy is called after the lock is released: the mutex is not recursive, and a factory may
  // itself create or register objects.
  if (local) {
    DispatchPtr obj = local();
    if (!obj) throw EOleException("The object " + progId + " could not be created", progId);
    return Variant(obj);
  }

  os::TClassRegistration reg;
  if (!os::FindClassRegistration(progId, reg))
    throw EOleException("Invalid class string: " + progId + " is not registered", progId);
  os::TModuleHandle module = nullptr;
  {
    std::lock_guard<std::mutex> g(Lock());
    auto it = Libraries().find(reg.Library);
    if (it != Libraries().end()) module = it->second;
  }
  if (!module) {
    module = os::LoadModule(reg.Library);
    if (!module)
      throw EOleException("Cannot load the library of " + progId + ": " + os::LastModuleError(), progId);
    std::lock_guard<std::mutex> g(Lock());
    // The handle is kept and not unloaded here, because objects made by the library run its code.
    Libraries()[reg.Library] = module;
  }
  // The cast checks nothing: the registered symbol must really have the TAutomationFactory
  // signature.
  auto factory = reinterpret_cast<TAutomationFactory>(os::GetModuleSymbol(module, reg.Factory));
  if (!factory)
    throw EOleException("The library of " + progId + " has no factory " + reg.Factory, progId);
  DispatchPtr obj(factory(progId.c_str()));
  if (!obj) throw EOleException("The library of " + progId + " does not make objects of that class", progId);
  return Variant(obj);
}
