// Dispatch objects: automation objects called late-bound by member name.
// Member names compare ignoring case, as automation names do. Arguments arrive
// as values; a by-reference argument's new value is written back into the
// caller's variable by the call helpers after Invoke returns.
#pragma once

#include <functional>
#include <map>

#include "platform/rtl/variant.h"

enum class DispatchKind { Method, PropertyGet, PropertyPut };

class IDispatchObject : public std::enable_shared_from_this<IDispatchObject> {
 public:
  virtual ~IDispatchObject() = default;
  // Raises EOleException for an unknown member ("Unknown name") or a failure.
  virtual Variant Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) = 0;
  // The programmatic identifier the object was made from, for messages.
  virtual AnsiString DispatchName() const { return "Object"; }
};

// A dispatch object built from a table of members: the usual way our own
// automation objects (stand-ins, adapters) are written.
class TDispatchTable : public IDispatchObject {
 public:
  using Member = std::function<Variant(std::vector<Variant>& args)>;
  explicit TDispatchTable(AnsiString name = "Object") : name_(std::move(name)) {}

  void Method(const AnsiString& name, Member fn);
  void Property(const AnsiString& name, std::function<Variant()> get,
                std::function<void(const Variant&)> put = nullptr);

  Variant Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) override;
  AnsiString DispatchName() const override { return name_; }

 private:
  struct Less {
    bool operator()(const AnsiString& a, const AnsiString& b) const { return rtl::CompareText(a, b) < 0; }
  };
  AnsiString name_;
  std::map<AnsiString, Member, Less> methods_;
  std::map<AnsiString, std::function<Variant()>, Less> getters_;
  std::map<AnsiString, std::function<void(const Variant&)>, Less> setters_;
};

// Calls through a variant holding a dispatch object; raises EVariantError when
// it holds none. By-reference arguments (Variant::ByRef) receive the callee's
// values.
Variant DispatchInvoke(const Variant& object, const AnsiString& member, DispatchKind kind,
                       std::vector<Variant> args);

// Required argument i (0-based) of a member call, or EOleException.
const Variant& DispatchArg(const std::vector<Variant>& args, size_t i, const AnsiString& member);

// Runs a member's body so that any failure leaves it as EOleException: an
// EOleException as it is, any other exception with its message and `source`.
template <class Fn>
Variant OleGuarded(const AnsiString& source, Fn&& body) {
  try {
    return body();
  } catch (const EOleException&) {
    throw;
  } catch (const std::exception& e) {
    throw EOleException(e.what(), source);
  }
}
