// Tables of the runtime's identifiers for values (colour and character-set
// names), read both ways (names compare without regard to case), and
// registered for properties of their type that are read and written as text.
#pragma once

#include <optional>
#include <string_view>

#include "platform/classes/typeinfo.h"
#include "platform/rtl/strings.h"

template <typename T>
struct TIdentEntry {
  T value;
  const char* name;
};

template <typename T, size_t N>
std::optional<AnsiString> ValueToIdent(const TIdentEntry<T> (&table)[N], T value) {
  for (const auto& entry : table)
    if (entry.value == value) return AnsiString(entry.name);
  return std::nullopt;
}

template <typename T, size_t N>
std::optional<T> IdentToValue(const TIdentEntry<T> (&table)[N], std::string_view ident) {
  for (const auto& entry : table)
    if (rtl::SameText(ident, entry.name)) return entry.value;
  return std::nullopt;
}

template <typename T, size_t N>
bool RegisterIdents(const char* typeName, const TIdentEntry<T> (&table)[N]) {
  std::vector<std::pair<AnsiString, int64_t>> idents;
  for (const auto& entry : table) idents.emplace_back(entry.name, entry.value);
  RegisterIntegerIdents(typeName, std::move(idents));
  return true;
}
