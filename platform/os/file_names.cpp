#include "platform/os/file_names.h"

#include "platform/rtl/codepage.h"

namespace os {
namespace {

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// 0-based position of the last delimiter (and, with `dot`, of the last "."),
// npos when there is none. Second bytes of double-byte characters are skipped.
size_t LastDelimiter(std::string_view s, bool dot) {
  size_t last = std::string_view::npos;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (IsLeadByteAt(s, i)) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/' || (c == ':' && i == 1 && IsDriveLetter(s[0])) || (dot && c == '.')) last = i;
  }
  return last;
}

}  // namespace

bool IsLeadByteAt(std::string_view path, size_t index) {
  return index + 1 < path.size() &&
         rtl::IsLeadByte(static_cast<unsigned char>(path[index]), rtl::SystemCodePage());
}

AnsiString ExtractFileName(std::string_view path) {
  size_t d = LastDelimiter(path, false);
  return AnsiString(d == std::string_view::npos ? path : path.substr(d + 1));
}

AnsiString ExtractFilePath(std::string_view path) {
  size_t d = LastDelimiter(path, false);
  return d == std::string_view::npos ? AnsiString() : AnsiString(path.substr(0, d + 1));
}

AnsiString ExtractFileExt(std::string_view path) {
  size_t d = LastDelimiter(path, true);
  if (d == std::string_view::npos || path[d] != '.') return {};
  return AnsiString(path.substr(d));
}

AnsiString ChangeFileExt(std::string_view path, std::string_view ext) {
  size_t d = LastDelimiter(path, true);
  if (d == std::string_view::npos || path[d] != '.') d = path.size();
  return AnsiString(path.substr(0, d)) + AnsiString(ext);
}

AnsiString IncludeTrailingBackslash(std::string_view path) {
  // The last character is a "\" only when it does not end a double-byte character.
  bool ends = false;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsLeadByteAt(path, i)) {
      ++i;
      ends = false;
      continue;
    }
    ends = path[i] == '\\';
  }
  return ends ? AnsiString(path) : AnsiString(path) + "\\";
}

}  // namespace os
