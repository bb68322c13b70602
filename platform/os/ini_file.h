// TIniFile: a read-only INI file with the Windows profile rules (see
// ini_text.h). The file is read once when the object is made; a missing or
// unreadable file reads as empty, so every key takes its default.
#pragma once

#include "platform/os/ini_text.h"
#include "platform/rtl/stringlist.h"

class TIniFile {
 public:
  // `fileName` is a path text of the system (mapped by os::MapPath).
  explicit TIniFile(const AnsiString& fileName);

  const AnsiString& FileName() const { return fileName_; }
  bool Exists() const { return exists_; }

  AnsiString ReadString(std::string_view section, std::string_view ident, const AnsiString& def) const;
  // Decimal, "$" or "0x" hexadecimal; a missing or non-numeric value gives `def`.
  int ReadInteger(std::string_view section, std::string_view ident, int def) const;
  // ReadInteger(section, ident, def ? 1 : 0) != 0.
  bool ReadBool(std::string_view section, std::string_view ident, bool def) const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;
  // Section names in file order (the list is cleared first).
  void ReadSections(TStringList& strings) const;
  // Key names of a section in file order, a repeated key as often as it occurs.
  void ReadSection(std::string_view section, TStringList& strings) const;
  // "key=value" for each key name of ReadSection, the value by ReadString.
  void ReadSectionValues(std::string_view section, TStringList& strings) const;

 private:
  AnsiString fileName_;
  bool exists_ = false;
  os::TIniText text_;
};
