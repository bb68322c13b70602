// The text of an INI file read with the Windows profile rules, shared by the
// INI reader and the registry stand-in:
//   - "[Name]" starts a section; lines before the first section are ignored;
//   - "Key=Value" lines; the key and the value are trimmed (blanks and control
//     characters); a value in a matching pair of double or single quotes loses
//     them; ";" starts a value's text like any other character (no inline
//     comments), a line whose first character is ";" is a comment;
//   - lines without "=" are ignored; CR LF, LF and a leading UTF-8 byte-order
//     mark are accepted;
//   - section and key names compare ignoring ASCII case; the first section of a
//     name is the one that counts (later ones of the same name are not read),
//     and within it the first key of a name gives the value.
#pragma once

#include <vector>

#include "platform/rtl/strings.h"

namespace os {

struct TIniEntry {
  AnsiString key;
  AnsiString value;
  bool quoted = false;  // the value was written in quotes
};

struct TIniSection {
  AnsiString name;
  std::vector<TIniEntry> entries;  // every key line, in file order (duplicates included)
};

class TIniText {
 public:
  TIniText() = default;
  explicit TIniText(std::string_view text);

  const std::vector<TIniSection>& Sections() const { return sections_; }
  const TIniSection* FindSection(std::string_view name) const;
  // The first value of `key` in section `section`; false when absent.
  bool FindValue(std::string_view section, std::string_view key, AnsiString& value) const;

 private:
  std::vector<TIniSection> sections_;  // the first section of each name only
};

}  // namespace os
