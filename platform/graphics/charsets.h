// Font character sets, and the code page in which a font's texts are bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/rtl/strings.h"

using TFontCharset = uint8_t;

constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset MAC_CHARSET = 77;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset HANGEUL_CHARSET = 129;
constexpr TFontCharset JOHAB_CHARSET = 130;
constexpr TFontCharset GB2312_CHARSET = 134;
constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
constexpr TFontCharset GREEK_CHARSET = 161;
constexpr TFontCharset TURKISH_CHARSET = 162;
constexpr TFontCharset VIETNAMESE_CHARSET = 163;
constexpr TFontCharset HEBREW_CHARSET = 177;
constexpr TFontCharset ARABIC_CHARSET = 178;
constexpr TFontCharset BALTIC_CHARSET = 186;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr TFontCharset THAI_CHARSET = 222;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;
constexpr TFontCharset OEM_CHARSET = 255;

// The code page of texts drawn in a font of this character set:
// GB2312_CHARSET 936, CHINESEBIG5_CHARSET 950, DEFAULT_CHARSET the system code
// page, OEM_CHARSET 437, every other character set 1252 (Western).
int CharsetCodePage(TFontCharset charset);

// The runtime's character-set identifiers ("GB2312_CHARSET" <-> 134), for
// reading and writing properties as text. IdentToCharset ignores case.
std::optional<AnsiString> CharsetToIdent(TFontCharset charset);
std::optional<TFontCharset> IdentToCharset(std::string_view ident);
