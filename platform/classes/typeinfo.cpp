/*
 * Looks up published properties and translates their ordinals and sets to and from text.
 * Enumerations and sets use the name table attached to the property, while other ordinals use a
 * process-wide map from type name to identifiers, filled by registration calls. The reading
 * functions report failure by returning false, so the caller decides whether to raise. Dotted
 * paths are resolved one object at a time through the property getters.
 */
#include "platform/classes/typeinfo.h"

#include <map>

int TEnumInfo::Find(std::string_view name) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (rtl::SameText(names[i], name)) return static_cast<int>(i);
  return -1;
}

AnsiString TEnumInfo::Name(int64_t ordinal) const {
  if (ordinal < 0 || ordinal >= static_cast<int64_t>(names.size())) return rtl::IntToStr(ordinal);
  return names[ordinal];
}

const TEnumInfo& BooleanEnumInfo() {
  // The order of the names gives False ordinal 0 and True ordinal 1. The static object lives on,
  // so property records can keep its address.
  static const TEnumInfo info{"Boolean", {"False", "True"}};
  return info;
}

namespace {
struct IdentMaps {
  std::map<AnsiString, std::vector<std::pair<AnsiString, int64_t>>> maps;
};
// Built on first use, so registrations made while other source files initialize their statics find
// the map ready.
IdentMaps& Idents() {
  static IdentMaps m;
  return m;
}
}  // namespace

void RegisterIntegerIdents(const AnsiString& typeName, std::vector<std::pair<AnsiString, int64_t>> idents) {
  // Upper-casing the key makes type names match in any case. Repeated registrations for a type
  // append, and as both lookups stop at the first match, earlier entries win.
  auto& v = Idents().maps[rtl::UpperCase(typeName)];
  v.insert(v.end(), idents.begin(), idents.end());
}

bool IdentToInt(const AnsiString& typeName, std::string_view ident, int64_t& out) {
  auto it = Idents().maps.find(rtl::UpperCase(typeName));
  if (it == Idents().maps.end()) return false;
  for (const auto& [name, value] : it->second)
    if (rtl::SameText(name, ident)) {
      out = value;
      return true;
    }
  return false;
}

bool IntToIdent(const AnsiString& typeName, int64_t value, AnsiString& out) {
  auto it = Idents().maps.find(rtl::UpperCase(typeName));
  if (it == Idents().maps.end()) return false;
  for (const auto& [name, v] : it->second)
    if (v == value) {
      out = name;
      return true;
    }
  return false;
}

namespace rtti {

const TPropInfo* FindProp(const TObject* obj, std::string_view name) {
  if (!obj || name.empty()) return nullptr;
  return obj->ClassType()->FindProperty(name);
}

AnsiString OrdToIdent(const TPropInfo& p, int64_t v) {
  if (p.kind == TTypeKind::tkEnumeration && p.enumInfo) return p.enumInfo->Name(v);
  if (p.kind == TTypeKind::tkSet) return SetToString(p, v);
  AnsiString ident;
  if (IntToIdent(p.typeName, v, ident)) return ident;
  return rtl::IntToStr(v);
}

bool IdentToOrd(const TPropInfo& p, std::string_view ident, int64_t& out) {
  if (p.kind == TTypeKind::tkSet) return StringToSet(p, ident, out);
  // Names are tried before numbers, and a number is not checked against the table. The other
  // ordinals below try the number first, then the registered identifiers.
  if (p.kind == TTypeKind::tkEnumeration && p.enumInfo) {
    int i = p.enumInfo->Find(rtl::Trim(ident));
    if (i >= 0) {
      out = i;
      return true;
    }
    return rtl::TryStrToInt64(ident, out);
  }
  if (rtl::TryStrToInt64(ident, out)) return true;
  return IdentToInt(p.typeName, rtl::Trim(ident), out);
}

AnsiString SetToString(const TPropInfo& p, int64_t mask, bool brackets) {
  AnsiString r;
  // Appends elements in ordinal order: mask 5 gives the names of ordinals 0 and 2, and mask 0
  // gives "[]".
  for (int i = 0; i < 63; ++i)
    if (mask & (int64_t(1) << i)) {
      if (!r.empty()) r += ',';
      r += p.enumInfo ? p.enumInfo->Name(i) : rtl::IntToStr(i);
    }
  return brackets ? "[" + r + "]" : r;
}

bool StringToSet(const TPropInfo& p, std::string_view text, int64_t& out) {
  AnsiString t = rtl::Trim(text);
  // Each bracket is optional, so "a,b" reads the same as "[a,b]".
  if (!t.empty() && t.front() == '[') t.erase(0, 1);
  if (!t.empty() && t.back() == ']') t.pop_back();
  int64_t mask = 0;
  size_t i = 0;
  // The last item ends at t.size(), which moves i one past it and stops the loop. Blank items are
  // skipped, so "[]" yields mask 0.
  while (i <= t.size()) {
    size_t j = t.find(',', i);
    if (j == AnsiString::npos) j = t.size();
    AnsiString item = rtl::Trim(std::string_view(t).substr(i, j - i));
    if (!item.empty()) {
      int e = p.enumInfo ? p.enumInfo->Find(item) : -1;
      if (e < 0) return false;
      mask |= int64_t(1) << e;
    }
    i = j + 1;
  }
  // Written only after every item is known; an unknown name leaves out unchanged.
  out = mask;
  return true;
}

bool ResolvePath(TObject* obj, std::string_view path, TObject*& holder, const TPropInfo*& prop) {
  holder = nullptr;
  prop = nullptr;
  if (!obj || path.empty()) return false;
  TObject* cur = obj;
  size_t start = 0;
  while (true) {
    // For "Font.Name" the first pass finds Font and moves cur to that object with start at 5; the
    // second finds no dot and returns Name with the font as holder. An empty part, as in "Font.",
    // fails in FindProp.
    size_t dot = path.find('.', start);
    std::string_view part = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    const TPropInfo* p = FindProp(cur, part);
    if (!p) return false;
    if (dot == std::string_view::npos) {
      holder = cur;
      prop = p;
      return true;
    }
    // Only the parts before the last must be objects; the final property may be of any kind.
    if (p->kind != TTypeKind::tkClass || !p->getObj) return false;
    cur = p->getObj(cur);
    if (!cur) return false;
    start = dot + 1;
  }
}

}  // namespace rtti
