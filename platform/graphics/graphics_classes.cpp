// The published properties of the drawing tools.
#include "platform/classes/typeinfo.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen_brush.h"

namespace {

// Names stand in the order of the enum's values, which also number the bits of the style mask:
// fsUnderline is value 2, mask bit 4. Reordering one side alone would rename styles.
const TEnumInfo kFontStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
const TEnumInfo kPenStyleInfo{
    "TPenStyle",
    {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}};
const TEnumInfo kBrushStyleInfo{"TBrushStyle",
                                {"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                 "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"}};

}  // namespace

// Publishes nothing of its own.
KV_REGISTER_CLASS(TGraphicsObject) {}

// As in form resources: all five font values are written, Size only where it
// differs (it follows Height).
KV_REGISTER_CLASS(TFont) {
  c.Int("Charset", &TFont::Charset, &TFont::SetCharset, std::nullopt, "TFontCharset");
  c.Int("Color", &TFont::Color, &TFont::SetColor, std::nullopt, "TColor");
  c.Int("Height", &TFont::Height, &TFont::SetHeight);
  c.Str("Name", &TFont::Name, &TFont::SetName);
  // Has no storage of its own: setting it recomputes Height from PixelsPerInch, so whichever of
  // the two is set last wins.
  c.Int("Size", &TFont::Size, &TFont::SetSize);
  // The set travels as a bit mask, bold with underline being 1 + 4 = 5; FromBits drops bits above
  // the fourth.
  c.Set(
      "Style", [](TFont* f) { return f->Style().Bits(); },
      [](TFont* f, int64_t mask) { f->SetStyle(TFontStyles::FromBits(static_cast<uint8_t>(mask))); },
      kFontStyleInfo, "TFontStyles");
}

KV_REGISTER_CLASS(TPen) {
  // Unlike the font's entries, these carry default values: black, solid and width 1.
  c.Int("Color", &TPen::Color, &TPen::SetColor, int64_t{clBlack}, "TColor");
  c.Enum("Style", &TPen::Style, &TPen::SetStyle, kPenStyleInfo, int64_t{psSolid});
  c.Int("Width", &TPen::Width, &TPen::SetWidth, 1);
}

KV_REGISTER_CLASS(TBrush) {
  c.Int("Color", &TBrush::Color, &TBrush::SetColor, int64_t{clWhite}, "TColor");
  c.Enum("Style", &TBrush::Style, &TBrush::SetStyle, kBrushStyleInfo, int64_t{bsSolid});
}
