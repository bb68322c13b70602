/*
 * Builds and compares the values of the form tree. Each factory sets the kind and the one member
 * that belongs to it, leaving the others at their defaults, and comparison reads that same member
 * only. Equality is about content: line numbers take no part, so trees from differently laid out
 * texts can have equal properties.
 */
#include "platform/classes/form_tree.h"

// Defined here because TFormProperty is still incomplete where the header declares the item.
bool TFormItem::operator==(const TFormItem& o) const { return properties == o.properties; }

namespace {
TFormValue Of(TFormValue::Kind k) {
  TFormValue r;
  r.kind = k;
  return r;
}
}  // namespace

TFormValue TFormValue::Int(int64_t v) {
  TFormValue r = Of(Kind::Integer);
  r.integer = v;
  return r;
}
TFormValue TFormValue::Float(double v) {
  TFormValue r = Of(Kind::Float);
  r.real = v;
  return r;
}
TFormValue TFormValue::Str(std::string bytes) {
  TFormValue r = Of(Kind::String);
  r.text = std::move(bytes);
  return r;
}
TFormValue TFormValue::Ident(AnsiString name) {
  TFormValue r = Of(Kind::Ident);
  r.text = std::move(name);
  return r;
}
TFormValue TFormValue::Binary(std::string bytes) {
  TFormValue r = Of(Kind::Binary);
  r.text = std::move(bytes);
  return r;
}
TFormValue TFormValue::Set(std::vector<AnsiString> names) {
  TFormValue r = Of(Kind::Set);
  r.names = std::move(names);
  return r;
}
TFormValue TFormValue::List(std::vector<TFormValue> list) {
  TFormValue r = Of(Kind::List);
  r.list = std::move(list);
  return r;
}
TFormValue TFormValue::Collection(std::vector<TFormItem> items) {
  TFormValue r = Of(Kind::Collection);
  r.items = std::move(items);
  return r;
}

bool TFormValue::IsIdent(std::string_view name) const { return kind == Kind::Ident && rtl::SameText(text, name); }

bool TFormValue::operator==(const TFormValue& o) const {
  // Kinds are not converted, so the integer 3 and the float 3.0 differ.
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::Integer: return integer == o.integer;
    case Kind::Float: return real == o.real;
    case Kind::String:
    case Kind::Binary: return text == o.text;
    // Identifiers and set names ignore case, unlike texts and binary data, which compare byte by
    // byte.
    case Kind::Ident: return rtl::SameText(text, o.text);
    case Kind::Set: {
      if (names.size() != o.names.size()) return false;
      // Compared position by position, so [a, b] and [b, a] are not equal.
      for (size_t i = 0; i < names.size(); ++i)
        if (!rtl::SameText(names[i], o.names[i])) return false;
      return true;
    }
    // Lists and collections recurse through the operators of their elements, and their order
    // counts too.
    case Kind::List: return list == o.list;
    case Kind::Collection: return items == o.items;
  }
  return false;
}

const char* TFormValue::KindName() const {
  switch (kind) {
    case Kind::Integer: return "an integer";
    case Kind::Float: return "a number";
    case Kind::String: return "a text";
    case Kind::Ident: return "an identifier";
    case Kind::Set: return "a set";
    case Kind::List: return "a list";
    case Kind::Collection: return "a collection";
    case Kind::Binary: return "binary data";
  }
  return "a value";
}

bool TFormProperty::SameName(const TFormProperty& o) const { return rtl::SameText(path, o.path); }

const char* TFormObject::HeaderWord(Header h) {
  switch (h) {
    case Header::Object: return "object";
    case Header::Inherited: return "inherited";
    case Header::Inline: return "inline";
  }
  return "object";
}
