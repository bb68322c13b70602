// TFont: face name (AnsiString in the system code page), height in pixels
// (negative: character height without internal leading, as the runtime keeps
// it) or size in points at PixelsPerInch, style, character set and colour.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/graphics/charsets.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/graphics_object.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (TFontStyle s : styles) bits_ |= Bit(s);
  }
  constexpr bool Contains(TFontStyle s) const { return (bits_ & Bit(s)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TFontStyles operator+(TFontStyle s) const { return FromBits(bits_ | Bit(s)); }
  constexpr TFontStyles operator-(TFontStyle s) const { return FromBits(bits_ & ~Bit(s)); }
  constexpr uint8_t Bits() const { return bits_; }
  static constexpr TFontStyles FromBits(uint8_t bits) {
    TFontStyles r;
    r.bits_ = bits & 0x0F;
    return r;
  }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  static constexpr uint8_t Bit(TFontStyle s) { return static_cast<uint8_t>(1u << s); }
  uint8_t bits_ = 0;
};

// The values of a font, copied into page pictures and handed to text metrics.
struct TFontData {
  AnsiString Name;
  int Height = -12;
  TFontStyles Style;
  TFontCharset Charset = DEFAULT_CHARSET;
  TColor Color = clWindowText;
  int PixelsPerInch = 96;

  // Size in points: -Height * 72 / PixelsPerInch, rounded (negative for a
  // positive, cell-height Height, as the runtime answers).
  int Size() const;
  friend bool operator==(const TFontData&, const TFontData&) = default;
};

// The face name a new font gets: "宋体" under the GB2312 system code page,
// "細明體" under BIG5, "MS Sans Serif" otherwise (bytes of the system code page).
AnsiString DefaultFontName();

class TFont : public TGraphicsObject {
  KV_CLASS(TFont, TGraphicsObject)
 public:
  TFont();

  const TFontData& Data() const { return data_; }
  void Assign(const TFont& source);
  void Assign(const TFontData& data);
  void Assign(const TPersistent* source) override;

  const AnsiString& Name() const { return data_.Name; }
  void SetName(const AnsiString& name) { Update(data_.Name, name); }
  int Height() const { return data_.Height; }
  void SetHeight(int height) { Update(data_.Height, height); }
  int Size() const { return data_.Size(); }
  void SetSize(int points);
  TFontStyles Style() const { return data_.Style; }
  void SetStyle(TFontStyles style) { Update(data_.Style, style); }
  TFontCharset Charset() const { return data_.Charset; }
  void SetCharset(TFontCharset charset) { Update(data_.Charset, charset); }
  TColor Color() const { return data_.Color; }
  void SetColor(TColor color) { Update(data_.Color, color); }
  int PixelsPerInch() const { return data_.PixelsPerInch; }
  // A resolution below 1 is ignored (Size and Height divide by it).
  void SetPixelsPerInch(int ppi);

 private:
  TFontData data_;
};

// a * b / c rounded to the nearest integer, halves away from zero; 0 when c is 0.
int MulDiv(int a, int b, int c);
