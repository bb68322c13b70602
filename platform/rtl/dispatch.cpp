/*
 * Finds a member of a table object by name and calls it, and carries calls made through a Variant.
 * DispatchInvoke hands the target plain values of the arguments, lets Invoke work on them and then
 * copies the results back into the by-reference variables.
 */
#include "platform/rtl/dispatch.h"

void TDispatchTable::Method(const AnsiString& name, Member fn) { methods_[name] = std::move(fn); }

// An empty get or put is not entered and leaves an earlier one in place, so a property registered
// with get alone raises "Unknown name" when written.
void TDispatchTable::Property(const AnsiString& name, std::function<Variant()> get,
                              std::function<void(const Variant&)> put) {
  if (get) getters_[name] = std::move(get);
  if (put) setters_[name] = std::move(put);
}

Variant TDispatchTable::Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) {
  switch (kind) {
    case DispatchKind::PropertyPut: {
      auto it = setters_.find(member);
      if (it == setters_.end()) break;
      if (args.empty()) throw EOleException("Missing value for property " + member, name_);
      it->second(args.back());
      return {};
    }
    case DispatchKind::PropertyGet: {
      auto it = getters_.find(member);
      // Getters take no arguments, so a get that has some, or finds no getter, is tried as a
      // method.
      if (it != getters_.end() && args.empty()) return it->second();
      [[fallthrough]];
    }
    case DispatchKind::Method: {
      auto it = methods_.find(member);
      if (it != methods_.end()) return it->second(args);
      auto g = getters_.find(member);
      if (g != getters_.end() && args.empty()) return g->second();
      break;
    }
  }
  throw EOleException("Unknown name: " + member, name_);
}

Variant DispatchInvoke(const Variant& object, const AnsiString& member, DispatchKind kind,
                       std::vector<Variant> args) {
  const Variant& target = object.Deref();
  if (!target.IsDispatch() || !target.AsDispatch())
    throw EVariantError("Variant does not reference an automation object");
  std::vector<Variant*> refs(args.size(), nullptr);
  std::vector<Variant> values;
  values.reserve(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i].IsByRef()) refs[i] = &args[i].Deref();
    values.push_back(args[i].Deref());
  }
  DispatchPtr obj = target.AsDispatch();
  Variant result = obj->Invoke(member, kind, values);
  // The callee may have resized values, hence the second bound. If Invoke raises, nothing is
  // written back.
  for (size_t i = 0; i < refs.size() && i < values.size(); ++i)
    if (refs[i]) *refs[i] = values[i];
  return result;
}

const Variant& DispatchArg(const std::vector<Variant>& args, size_t i, const AnsiString& member) {
  if (i >= args.size())
    throw EOleException("Member " + member + " expects at least " + rtl::IntToStr(int64_t(i) + 1) +
                        " argument(s)");
  return args[i];
}
