/*
 * Answers typed lookups from INI text that the constructor parses once, so a change to the file
 * afterwards goes unseen. The value reads rest on FindValue, with the integer read built on it and
 * the boolean read on the integer one. The listing methods clear the caller's list and refill it
 * from the parsed sections.
 */
#include "platform/os/ini_file.h"

#include "platform/os/files.h"

TIniFile::TIniFile(const AnsiString& fileName) : fileName_(fileName) {
  std::string bytes;
  exists_ = os::FileExists(fileName) && os::ReadFileBytes(fileName, bytes);
  if (exists_) text_ = os::TIniText(bytes);
}

AnsiString TIniFile::ReadString(std::string_view section, std::string_view ident, const AnsiString& def) const {
  AnsiString v;
  // A key written with nothing after "=" counts as found and gives an empty text, not def.
  return text_.FindValue(section, ident, v) ? v : def;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view ident, int def) const {
  AnsiString v;
  if (!text_.FindValue(section, ident, v)) return def;
  return rtl::StrToIntDef(v, def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
  // Words are not numbers: "true" gives def, while "2" gives true.
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(std::string_view section) const { return text_.FindSection(section) != nullptr; }

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  AnsiString v;
  return text_.FindValue(section, ident, v);
}

void TIniFile::ReadSections(TStringList& strings) const {
  strings.Clear();
  for (const auto& s : text_.Sections()) strings.Add(s.name);
}

void TIniFile::ReadSection(std::string_view section, TStringList& strings) const {
  strings.Clear();
  if (const auto* s = text_.FindSection(section))
    for (const auto& e : s->entries) strings.Add(e.key);
}

void TIniFile::ReadSectionValues(std::string_view section, TStringList& strings) const {
  TStringList keys;
  ReadSection(section, keys);
  strings.Clear();
  // ReadString finds the first value of a name, so "a=1" and "a=2" come out as "a=1" twice.
  for (int i = 0; i < keys.Count(); ++i) strings.Add(keys[i] + "=" + ReadString(section, keys[i], ""));
}
