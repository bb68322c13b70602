// TObject, the root of the runtime's class hierarchy, and class references.
//
// Every class of the hierarchy declares KV_CLASS(Self, Parent) and registers a
// TClassInfo (name, parent, factory, published members) with KV_REGISTER_CLASS
// in its source file. Objects are made with Create<T>(...) and released with
// Free(): creation and destruction are two-phase, so that AfterConstruction and
// BeforeDestruction (which fire OnCreate and OnDestroy) run while the object
// is whole and virtual calls reach the most derived class.
//
// Hierarchies use single inheritance from TObject.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/exceptions.h"

class TObject;
class TComponent;
struct TClassInfo;
struct TPropInfo;
struct TMethodInfo;
struct TFieldInfo;

// A class reference ("class of T"): the runtime's TClass.
using TClass = const TClassInfo*;

struct TClassInfo {
  AnsiString name;
  TClass parent = nullptr;
  // Factories: components take their owner; other classes take nothing.
  TComponent* (*createComponent)(TComponent* owner) = nullptr;
  TObject* (*createObject)() = nullptr;
  std::vector<std::unique_ptr<TPropInfo>> properties;  // published properties of this class only
  std::vector<std::unique_ptr<TMethodInfo>> methods;   // published methods (event handlers)
  std::vector<std::unique_ptr<TFieldInfo>> fields;     // published component fields
  bool published = false;                              // the tables above are filled

  bool InheritsFrom(TClass other) const;
  // Looks up this class and its ancestors; names compare ignoring case.
  const TPropInfo* FindProperty(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;
  const TMethodInfo* FindMethodByCode(const void* code) const;
  const TFieldInfo* FindField(std::string_view name) const;
  // All published properties, ancestors' first.
  std::vector<const TPropInfo*> AllProperties() const;

  TComponent* Create(TComponent* owner) const;  // raises for a class that is no component
  TObject* CreateObject() const;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static TClass StaticClass();
  virtual TClass ClassType() const { return StaticClass(); }
  AnsiString ClassName() const { return ClassType()->name; }
  bool InheritsFrom(TClass c) const { return ClassType()->InheritsFrom(c); }
  template <class T>
  bool Is() const { return dynamic_cast<const T*>(this) != nullptr; }

  // Two-phase creation and destruction.
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}
  // Releases the object (BeforeDestruction, then destruction).
  void Free();
};

// Frees obj when it is not null.
inline void FreeAndNil(TObject*& obj) {
  TObject* o = obj;
  obj = nullptr;
  if (o) o->Free();
}
template <class T>
void FreeAndNil(T*& obj) {
  T* o = obj;
  obj = nullptr;
  if (o) o->Free();
}

// Makes an object: construction, then AfterConstruction; a failure in
// AfterConstruction destroys the object again and passes the exception on.
template <class T, class... Args>
T* Create(Args&&... args) {
  T* obj = new T(std::forward<Args>(args)...);
  try {
    obj->AfterConstruction();
  } catch (...) {
    delete obj;
    throw;
  }
  return obj;
}

// The class registry: classes found by name, as form resources name them.
void RegisterClassInfo(TClass c);
TClass GetClass(std::string_view name);   // nullptr when unknown
TClass FindClass(std::string_view name);  // raises EClassNotFound when unknown

#define KV_CLASS(Self, Parent)                            \
 public:                                                  \
  using inherited = Parent;                               \
  static TClass StaticClass();                            \
  TClass ClassType() const override { return StaticClass(); }
