/*
 * Builds file names by joining folder, class name and variant marks as text, without touching the
 * disk. Only the format name passes through SafeFileNamePart; folders and class names are used as
 * given.
 */
#include "voucher/layout_file_names.h"

namespace {

// The n-th (0-based) part of text split at every occurrence of sep; empty when there is none.
AnsiString Part(const AnsiString& text, const AnsiString& sep, size_t n) {
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    size_t at = text.find(sep, start);
    if (at == AnsiString::npos) return {};
    start = at + sep.size();
  }
  // After the last separator find gives npos, and substr cuts the oversized count to the rest of
  // the text.
  return text.substr(start, text.find(sep, start) - start);
}

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace

AnsiString SafeFileNamePart(const AnsiString& Name) {
  AnsiString out;
  out.reserve(Name.size());
  for (size_t i = 0; i < Name.size(); ++i) {
    const char c = Name[i];
    // The second byte of a double-byte character can equal "\" (0x5C), so both bytes are copied
    // together before the separator tests.
    if (IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < Name.size()) {
      out += c;
      out += Name[++i];
    } else if (c == '\\' || c == '/' || c == ':') {
      out += '_';
    } else if (c == '.' && i + 1 < Name.size() && Name[i + 1] == '.') {
      out += "__";
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

AnsiString LayoutBackupFileName(const AnsiString& Folder, bool Traditional, const AnsiString& ClassName,
                                const AnsiString& FormatName) {
  AnsiString name = rtl::Trim(FormatName);
  return Folder + (Traditional ? "CHT_" : "") + ClassName +
         (name.empty() ? AnsiString() : "_" + SafeFileNamePart(name)) + ".dat";
}

AnsiString BackgroundPictureFileName(const AnsiString& ClientRoot, const AnsiString& ClassName,
                                     TQRPageStyle PageStyle) {
  const AnsiString c = rtl::UpperCase(ClassName);
  // TfrmAb12FmtX gives p "AB12" and r "X", so a full page yields CHT_AB12FX.emf.
  const AnsiString p = Part(Part(c, "FMT", 0), "FRM", 1);
  const AnsiString r = Part(c, "FMT", 1);
  const char* s = PageStyle == qrHalfPage ? "H" : PageStyle == qrFullPage ? "F" : "";
  return ClientRoot + "C_DATA\\CHT_" + p + s + r + ".emf";
}
