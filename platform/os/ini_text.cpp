/*
 * Parses the text in one pass into sections and entries, which the lookups then search from the
 * front. The constructor calls FindSection on what it has built so far to detect a repeated
 * section, so the order of lines decides which one is kept.
 */
#include "platform/os/ini_text.h"

namespace os {
namespace {

// The size test keeps a lone quote from matching itself as both ends and being stripped to
// nothing.
bool Quoted(const AnsiString& v) {
  return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

}  // namespace

TIniText::TIniText(std::string_view text) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TIniSection* current = nullptr;
  bool skipping = false;  // inside a repeated section
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    AnsiString line = rtl::Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      // Text after "]" is dropped, and without a "]" the rest of the line is the name.
      AnsiString name = rtl::Trim(line.substr(1, close == AnsiString::npos ? AnsiString::npos : close - 1));
      skipping = FindSection(name) != nullptr;
      if (!skipping) {
        sections_.push_back({name, {}});
        // Taken again after each push_back, which may move the sections.
        current = &sections_.back();
      }
      continue;
    }
    // The first "=" splits the line: "a=b=c" gives key "a" and value "b=c".
    size_t eq = line.find('=');
    // Without the skipping test, lines of a repeated section would land in the section read before
    // it.
    if (!current || skipping || eq == AnsiString::npos) continue;
    AnsiString value = rtl::Trim(line.substr(eq + 1));
    bool quoted = Quoted(value);
    if (quoted) value = value.substr(1, value.size() - 2);
    current->entries.push_back({rtl::Trim(line.substr(0, eq)), value, quoted});
  }
}

const TIniSection* TIniText::FindSection(std::string_view name) const {
  for (const auto& s : sections_)
    if (rtl::SameText(s.name, name)) return &s;
  return nullptr;
}

bool TIniText::FindValue(std::string_view section, std::string_view key, AnsiString& value) const {
  const TIniSection* s = FindSection(section);
  if (!s) return false;
  for (const auto& e : s->entries)
    if (rtl::SameText(e.key, key)) {
      value = e.value;
      return true;
    }
  return false;
}

}  // namespace os
