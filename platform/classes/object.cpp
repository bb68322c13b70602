/*
 * Looks up classes by name and their published members by walking from a class up through its
 * parents. The lookups return pointers that the class infos still own, so callers must not delete
 * them. Names ignore case throughout, in the registry as in the member searches.
 */
#include "platform/classes/object.h"

#include <map>

#include "platform/classes/typeinfo.h"

namespace {
struct NameLess {
  // Makes names that differ only in case one key, so the registry cannot hold both TEdit and
  // TEDIT.
  bool operator()(const AnsiString& a, const AnsiString& b) const { return rtl::CompareText(a, b) < 0; }
};
std::map<AnsiString, TClass, NameLess>& ClassRegistry() {
  // Built on the first call, so classes can register from static initialisers in whatever order
  // those run.
  static std::map<AnsiString, TClass, NameLess> registry;
  return registry;
}
}  // namespace

TClass TObject::StaticClass() {
  // Created once and kept for the life of the process, since a class is identified by the address
  // of its info.
  static TClass info = [] {
    auto* i = new TClassInfo();
    i->name = "TObject";
    return i;
  }();
  return info;
}

void TObject::Free() {
  // Must come before delete, while the object is still whole and no destructor has run.
  BeforeDestruction();
  delete this;
}

bool TClassInfo::InheritsFrom(TClass other) const {
  // Starts at the class itself, so a class inherits from itself; a null argument gives false.
  for (TClass c = this; c; c = c->parent)
    if (c == other) return true;
  return false;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  // The nearest class is searched first, so a redeclared property hides the one of its ancestor.
  for (TClass c = this; c; c = c->parent)
    for (const auto& p : c->properties)
      if (rtl::SameText(p->name, name)) return p.get();
  return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (TClass c = this; c; c = c->parent)
    for (const auto& m : c->methods)
      if (rtl::SameText(m->name, name)) return m.get();
  return nullptr;
}

const TMethodInfo* TClassInfo::FindMethodByCode(const void* code) const {
  // Compares code addresses, the reverse of FindMethod: it leads from a method pointer back to its
  // name.
  for (TClass c = this; c; c = c->parent)
    for (const auto& m : c->methods)
      if (m->code == code) return m.get();
  return nullptr;
}

const TFieldInfo* TClassInfo::FindField(std::string_view name) const {
  for (TClass c = this; c; c = c->parent)
    for (const auto& f : c->fields)
      if (rtl::SameText(f->name, name)) return f.get();
  return nullptr;
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
  std::vector<TClass> chain;
  for (TClass c = this; c; c = c->parent) chain.push_back(c);
  std::vector<const TPropInfo*> out;
  // Goes from the root down, so inherited properties come first. If the parent has A and B and the
  // child redeclares A and adds C, the result is the child's A, B, C.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& p : (*it)->properties) {
      // A redeclared property replaces the ancestor's in place.
      bool replaced = false;
      for (auto& q : out)
        if (rtl::SameText(q->name, p->name)) {
          q = p.get();
          replaced = true;
        }
      if (!replaced) out.push_back(p.get());
    }
  return out;
}

TComponent* TClassInfo::Create(TComponent* owner) const {
  // A class without a creator function can be registered and found, yet not created; that raises
  // an exception instead of returning null.
  if (!createComponent) throw EClassNotFound("Class " + name + " cannot be created as a component");
  return createComponent(owner);
}

TObject* TClassInfo::CreateObject() const {
  if (!createObject) throw EClassNotFound("Class " + name + " cannot be created");
  return createObject();
}

// Registering a second class under the same name replaces the first.
void RegisterClassInfo(TClass c) { ClassRegistry()[c->name] = c; }

TClass GetClass(std::string_view name) {
  auto it = ClassRegistry().find(AnsiString(name));
  return it == ClassRegistry().end() ? nullptr : it->second;
}

// For callers that cannot go on without the class: it throws where GetClass returns nullptr.
TClass FindClass(std::string_view name) {
  TClass c = GetClass(name);
  if (!c) throw EClassNotFound("Class " + AnsiString(name) + " not found");
  return c;
}
