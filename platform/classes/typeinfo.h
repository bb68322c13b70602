// Run-time type information: the published properties, methods and fields of
// each class, declared in one table per class next to the class:
//
//   KV_REGISTER_CLASS(TButton) {
//     c.Str("Caption", &TButton::Caption, &TButton::SetCaption);
//     c.Bool("Default", &TButton::Default, &TButton::SetDefault, false);
//     c.Event("OnClick", &TButton::OnClick);
//   }
//
// Getters and setters may be member functions, member pointers or lambdas
// taking the object. Names compare ignoring case.
#pragma once

#include <functional>
#include <optional>
#include <typeinfo>

#include "platform/classes/events.h"
#include "platform/classes/object.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/variant.h"

enum class TTypeKind {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWString,
  tkVariant,
  tkInt64,
};

// The identifiers of an enumeration type, by ordinal (also the elements of a set type).
struct TEnumInfo {
  AnsiString typeName;
  std::vector<AnsiString> names;
  int Find(std::string_view name) const;  // ordinal, or -1
  AnsiString Name(int64_t ordinal) const;
};

// Boolean as an enumeration (False, True).
const TEnumInfo& BooleanEnumInfo();

struct TPropInfo {
  AnsiString name;
  TTypeKind kind = TTypeKind::tkUnknown;
  AnsiString typeName;                  // "Integer", "TColor", "TAlign", "TFont", "TNotifyEvent"...
  const TEnumInfo* enumInfo = nullptr;  // enumeration, or the element type of a set
  TClass propClass = nullptr;           // tkClass: the class of the referenced object
  bool isStrings = false;               // tkClass holding a string list (Lines, Items)
  bool isComponentRef = false;          // tkClass referring to another component by name
  const char* signature = nullptr;      // tkMethod: identity of the handler's parameter list
  std::optional<int64_t> defaultOrd;    // ordinal default: not written when equal

  std::function<int64_t(TObject*)> getOrd;
  std::function<void(TObject*, int64_t)> setOrd;
  std::function<double(TObject*)> getFloat;
  std::function<void(TObject*, double)> setFloat;
  std::function<AnsiString(TObject*)> getStr;
  std::function<void(TObject*, const AnsiString&)> setStr;
  std::function<TObject*(TObject*)> getObj;
  std::function<void(TObject*, TObject*)> setObj;
  std::function<TStringList*(TObject*)> getStrings;
  std::function<TMethod(TObject*)> getMethod;
  std::function<void(TObject*, const TMethod&)> setMethod;
  std::function<Variant(TObject*)> getVariant;
  std::function<void(TObject*, const Variant&)> setVariant;

  bool IsOrdinal() const {
    return kind == TTypeKind::tkInteger || kind == TTypeKind::tkChar || kind == TTypeKind::tkEnumeration ||
           kind == TTypeKind::tkSet || kind == TTypeKind::tkInt64;
  }
  bool IsText() const { return kind == TTypeKind::tkString || kind == TTypeKind::tkWString; }
  bool Writable() const {
    return setOrd || setFloat || setStr || setObj || setMethod || setVariant || isStrings;
  }
};

// A published method: an event handler that form resources bind by name.
struct TMethodInfo {
  AnsiString name;
  void* code = nullptr;
  const char* signature = nullptr;
  void* (*adjust)(TObject*) = nullptr;  // the object as the method's own class expects it
  TMethod Bind(TObject* obj) const { return TMethod{code, adjust(obj)}; }
};

// A published component field, bound by name when a form resource creates the component.
struct TFieldInfo {
  AnsiString name;
  TClass fieldClass = nullptr;
  std::function<void(TObject*, TObject*)> set;
  std::function<TObject*(TObject*)> get;
};

namespace kv {
template <class T, class G>
decltype(auto) CallGet(const G& g, T* obj) {
  return std::invoke(g, obj);
}
template <class Sig>
const char* SignatureOf() {
  return typeid(Sig).name();
}
template <class M>
struct MemberSig;
template <class C, class R, class... A>
struct MemberSig<R (C::*)(A...)> {
  using Sig = R(A...);
  using Class = C;
};
}  // namespace kv

template <class C>
class TClassBuilder {
 public:
  explicit TClassBuilder(TClassInfo& info) : info_(info) {}

  template <class G, class S>
  TPropInfo& Str(const char* name, G get, S set) {
    auto& p = Add(name, TTypeKind::tkString, "String");
    p.getStr = [get](TObject* o) { return AnsiString(std::invoke(get, Self(o))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      p.setStr = [set](TObject* o, const AnsiString& v) { std::invoke(set, Self(o), v); };
    return p;
  }
  template <class G>
  TPropInfo& Str(const char* name, G get) { return Str(name, get, nullptr); }

  template <class G, class S>
  TPropInfo& Int(const char* name, G get, S set, std::optional<int64_t> def = std::nullopt,
                 const char* typeName = "Integer") {
    auto& p = Add(name, TTypeKind::tkInteger, typeName);
    p.defaultOrd = def;
    p.getOrd = [get](TObject* o) { return static_cast<int64_t>(std::invoke(get, Self(o))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      p.setOrd = [set](TObject* o, int64_t v) { InvokeSet(set, Self(o), v); };
    return p;
  }

  template <class G, class S>
  TPropInfo& Bool(const char* name, G get, S set, std::optional<bool> def = std::nullopt) {
    auto& p = Enum(name, get, set, BooleanEnumInfo(), def ? std::optional<int64_t>(*def ? 1 : 0) : std::nullopt);
    p.typeName = "Boolean";
    return p;
  }

  template <class G, class S>
  TPropInfo& Enum(const char* name, G get, S set, const TEnumInfo& e, std::optional<int64_t> def = std::nullopt) {
    auto& p = Add(name, TTypeKind::tkEnumeration, e.typeName.c_str());
    p.enumInfo = &e;
    p.defaultOrd = def;
    p.getOrd = [get](TObject* o) { return static_cast<int64_t>(std::invoke(get, Self(o))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      p.setOrd = [set](TObject* o, int64_t v) { InvokeSet(set, Self(o), v); };
    return p;
  }

  // A set: the getter and setter exchange a bit mask of element ordinals.
  template <class G, class S>
  TPropInfo& Set(const char* name, G get, S set, const TEnumInfo& elements, const char* typeName,
                 std::optional<int64_t> def = std::nullopt) {
    auto& p = Add(name, TTypeKind::tkSet, typeName);
    p.enumInfo = &elements;
    p.defaultOrd = def;
    p.getOrd = [get](TObject* o) { return static_cast<int64_t>(std::invoke(get, Self(o))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      p.setOrd = [set](TObject* o, int64_t v) { InvokeSet(set, Self(o), v); };
    return p;
  }

  template <class G, class S>
  TPropInfo& Float(const char* name, G get, S set, const char* typeName = "Double") {
    auto& p = Add(name, TTypeKind::tkFloat, typeName);
    p.getFloat = [get](TObject* o) { return static_cast<double>(std::invoke(get, Self(o))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      p.setFloat = [set](TObject* o, double v) { std::invoke(set, Self(o), v); };
    return p;
  }

  template <class G, class S>
  TPropInfo& Var(const char* name, G get, S set) {
    auto& p = Add(name, TTypeKind::tkVariant, "Variant");
    p.getVariant = [get](TObject* o) { return Variant(std::invoke(get, Self(o))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      p.setVariant = [set](TObject* o, const Variant& v) { std::invoke(set, Self(o), v); };
    return p;
  }

  // A persistent sub-object owned by the object (Font, Pen, Brush): its own
  // properties are read and written through the path "Font.Name".
  template <class T, class G>
  TPropInfo& Object(const char* name, G get) {
    auto& p = Add(name, TTypeKind::tkClass, T::StaticClass()->name.c_str());
    p.propClass = T::StaticClass();
    p.getObj = [get](TObject* o) -> TObject* { return std::invoke(get, Self(o)); };
    return p;
  }

  // A reference to another component (FocusControl, PopupMenu, DataSet),
  // written by the referenced component's name.
  template <class T, class G, class S>
  TPropInfo& Ref(const char* name, G get, S set) {
    auto& p = Add(name, TTypeKind::tkClass, T::StaticClass()->name.c_str());
    p.propClass = T::StaticClass();
    p.isComponentRef = true;
    p.getObj = [get](TObject* o) -> TObject* { return std::invoke(get, Self(o)); };
    p.setObj = [set](TObject* o, TObject* v) {
      T* t = v ? dynamic_cast<T*>(v) : nullptr;
      if (v && !t) throw EPropertyError("Invalid property value");
      std::invoke(set, Self(o), t);
    };
    return p;
  }

  // A string list property (Lines, Items): read and written as a list of texts.
  template <class G>
  TPropInfo& Strings(const char* name, G get) {
    auto& p = Add(name, TTypeKind::tkClass, "TStrings");
    p.isStrings = true;
    p.getStrings = [get](TObject* o) -> TStringList* { return std::invoke(get, Self(o)); };
    return p;
  }

  // An event property held in a field of type Event<Sig>.
  template <class Sig>
  TPropInfo& Event(const char* name, ::Event<Sig> C::*field, const char* typeName = "TNotifyEvent") {
    auto& p = Add(name, TTypeKind::tkMethod, typeName);
    p.signature = kv::SignatureOf<Sig>();
    p.getMethod = [field](TObject* o) -> TMethod { return Self(o)->*field; };
    p.setMethod = [field](TObject* o, const TMethod& m) { Self(o)->*field = ::Event<Sig>(m); };
    return p;
  }

  // A published method, bound by name: c.Method<&TForm1::ButtonClick>("ButtonClick").
  template <auto M>
  void Method(const char* name) {
    using Traits = kv::MemberSig<decltype(M)>;
    using Sig = typename Traits::Sig;
    using Owner = typename Traits::Class;
    auto m = std::make_unique<TMethodInfo>();
    m->name = name;
    m->code = ::Event<Sig>::template Of<M, Owner>(static_cast<Owner*>(nullptr)).Code;
    m->signature = kv::SignatureOf<Sig>();
    m->adjust = [](TObject* o) -> void* { return static_cast<void*>(dynamic_cast<Owner*>(o)); };
    info_.methods.push_back(std::move(m));
  }

  // A published component field, filled when a form resource creates the component of that name.
  template <class T>
  void Field(const char* name, T* C::*field) {
    auto f = std::make_unique<TFieldInfo>();
    f->name = name;
    f->fieldClass = T::StaticClass();
    f->set = [field](TObject* o, TObject* v) { Self(o)->*field = v ? dynamic_cast<T*>(v) : nullptr; };
    f->get = [field](TObject* o) -> TObject* { return Self(o)->*field; };
    info_.fields.push_back(std::move(f));
  }

 private:
  static C* Self(TObject* o) { return static_cast<C*>(o); }
  template <class S, class V>
  static void InvokeSet(const S& set, C* obj, V v) {
    if constexpr (std::is_member_function_pointer_v<S>) {
      using Arg = typename ArgOf<S>::type;
      std::invoke(set, obj, static_cast<Arg>(v));
    } else {
      std::invoke(set, obj, v);
    }
  }
  template <class S>
  struct ArgOf;
  template <class R, class K, class A>
  struct ArgOf<R (K::*)(A)> {
    using type = std::decay_t<A>;
  };
  TPropInfo& Add(const char* name, TTypeKind kind, const char* typeName) {
    auto p = std::make_unique<TPropInfo>();
    p->name = name;
    p->kind = kind;
    p->typeName = typeName;
    info_.properties.push_back(std::move(p));
    return *info_.properties.back();
  }
  TClassInfo& info_;
};

namespace kv {
// The class information of Self without its published members: these are
// added on first use by PublishClass, so that a table may name its own class.
template <class Self>
TClassInfo* NewClass(const char* name) {
  auto* info = new TClassInfo();  // lives for the process, like the class itself
  info->name = name;
  info->parent = Self::inherited::StaticClass();
  if constexpr (!std::is_abstract_v<Self>) {
    if constexpr (requires { Self::kIsComponent; } && std::is_constructible_v<Self, TComponent*>) {
      info->createComponent = [](TComponent* owner) -> TComponent* { return ::Create<Self>(owner); };
    } else if constexpr (std::is_default_constructible_v<Self>) {
      info->createObject = []() -> TObject* { return ::Create<Self>(); };
    }
  }
  return info;
}

template <class Self>
void PublishClass(TClassInfo* info, void (*publish)(TClassBuilder<Self>&)) {
  if (info->published) return;
  info->published = true;
  TClassBuilder<Self> builder(*info);
  publish(builder);
}
}  // namespace kv

#define KV_REGISTER_CLASS(Self)                                                        \
  static void kv_publish_##Self(TClassBuilder<Self>& c);                               \
  TClass Self::StaticClass() {                                                         \
    static TClassInfo* info = kv::NewClass<Self>(#Self);                               \
    kv::PublishClass<Self>(info, &kv_publish_##Self);                                  \
    return info;                                                                       \
  }                                                                                    \
  [[maybe_unused]] static const bool kv_registered_##Self =                            \
      (RegisterClassInfo(Self::StaticClass()), true);                                  \
  static void kv_publish_##Self([[maybe_unused]] TClassBuilder<Self>& c)

// Property access on any object through its published properties.
namespace rtti {
const TPropInfo* FindProp(const TObject* obj, std::string_view name);
// Values as the form-text notation writes them: ordinals by identifier, sets as [a,b].
AnsiString OrdToIdent(const TPropInfo& p, int64_t v);
bool IdentToOrd(const TPropInfo& p, std::string_view ident, int64_t& out);
AnsiString SetToString(const TPropInfo& p, int64_t mask, bool brackets = true);
bool StringToSet(const TPropInfo& p, std::string_view text, int64_t& out);
// Resolves "Font.Name" to the object holding the last property and that property.
bool ResolvePath(TObject* obj, std::string_view path, TObject*& holder, const TPropInfo*& prop);
}  // namespace rtti

// Identifier maps for integer types that have identifiers (TColor "clRed",
// TCursor "crHourGlass", TFontCharset "GB2312_CHARSET"): registered by the area
// that owns the type.
void RegisterIntegerIdents(const AnsiString& typeName, std::vector<std::pair<AnsiString, int64_t>> idents);
bool IdentToInt(const AnsiString& typeName, std::string_view ident, int64_t& out);
bool IntToIdent(const AnsiString& typeName, int64_t value, AnsiString& out);
