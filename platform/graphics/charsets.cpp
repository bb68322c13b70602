/*
 * Maps font character sets to code pages and to and from their identifier texts. One table drives
 * both lookup directions and is also registered under the type name, so a set missing from it has
 * a code page but no text.
 */
#include "platform/graphics/charsets.h"

#include "platform/graphics/ident_map.h"
#include "platform/rtl/codepage.h"

namespace {

constexpr TIdentEntry<TFontCharset> kIdents[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {MAC_CHARSET, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},
    {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

// The constant exists for its initializer, which registers the table during static initialization,
// without a call from elsewhere.
[[maybe_unused]] const bool kIdentsRegistered = RegisterIdents("TFontCharset", kIdents);

}  // namespace

int CharsetCodePage(TFontCharset charset) {
  switch (charset) {
    case GB2312_CHARSET: return rtl::CP_GB2312;
    case CHINESEBIG5_CHARSET: return rtl::CP_BIG5;
    case DEFAULT_CHARSET: return rtl::SystemCodePage();
    case OEM_CHARSET: return rtl::CP_ENGLISH;
    // Catches sets without a case and bytes without a constant, so RUSSIAN_CHARSET (204) gives
    // 1252.
    default: return 1252;
  }
}

std::optional<AnsiString> CharsetToIdent(TFontCharset charset) {
  return ValueToIdent(kIdents, charset);
}

std::optional<TFontCharset> IdentToCharset(std::string_view ident) {
  return IdentToValue(kIdents, ident);
}
