/*
 * Measures and draws single lines of text with pango on cairo. Both paths build their layout in
 * NewLayout, so font, language and decorations agree, and both take the line's vertical metrics
 * from MetricsOf, which caches the result of PrimaryFontExtents. Measuring uses one shared
 * context, while drawing uses the caller's, updated to the cairo target.
 */
#include "platform/graphics/pango_text.h"

#include <cmath>
#include <map>

#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"

namespace gfx {
namespace {

// The language lets pango prefer fonts and glyph forms for simplified or traditional Chinese,
// which share many code points.
const char* LanguageOf(int cp) {
  switch (cp) {
    case rtl::CP_GB2312: return "zh-cn";
    case rtl::CP_BIG5: return "zh-tw";
    default: return "en";
  }
}

struct LineMetrics {
  int ascent = 0;
  int descent = 0;
};

// A one-line layout of the text in the font (line breaks not interpreted).
PangoLayout* NewLayout(PangoContext* ctx, const TFontData& font, std::string_view text) {
  PangoLayout* layout = pango_layout_new(ctx);
  PangoFontDescription* desc = NewFontDescription(font);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  std::string utf8 = Utf8Text(font, text);
  // Pango copies the text, so the local string may go when the function returns.
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  PangoAttrList* attrs = pango_attr_list_new();
  // New attributes span the whole text by default, so no ranges are set; the list takes ownership
  // of each.
  pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(
                                    LanguageOf(CharsetCodePage(font.Charset)))));
  if (font.Style.Contains(fsUnderline))
    pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (font.Style.Contains(fsStrikeOut))
    pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
  return layout;
}

// Created on first use and kept for the life of the program, so callers must not unref it.
PangoContext* MeasureContext() {
  static PangoContext* ctx = NewContext();
  return ctx;
}

// Ascent and descent of the font that the description selects first (not of
// fonts that stand in for missing characters), in whole pixels, cached.
LineMetrics MetricsOf(const TFontData& font) {
  static std::map<std::string, LineMetrics> cache;
  PangoFontDescription* desc = NewFontDescription(font);
  const char* lang = LanguageOf(CharsetCodePage(font.Charset));
  char* descText = pango_font_description_to_string(desc);
  // The language is part of the key because metrics are requested per language and can differ for
  // the same description.
  std::string key = std::string(descText) + "|" + lang;
  g_free(descText);
  auto it = cache.find(key);
  if (it == cache.end()) {
    auto [ascent, descent] = PrimaryFontExtents(desc, lang);
    LineMetrics lm{static_cast<int>(std::lround(ascent)), static_cast<int>(std::lround(descent))};
    it = cache.emplace(std::move(key), lm).first;
  }
  pango_font_description_free(desc);
  return it->second;
}

// Returns false for clNone, which tells DrawLine to draw nothing; clDefault becomes the window
// text colour.
bool SetSourceColor(cairo_t* cr, TColor color) {
  if (color == clNone) return false;
  TColor rgb = ColorToRGB(color == clDefault ? clWindowText : color);
  cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
  return true;
}

}  // namespace

std::pair<double, double> PrimaryFontExtents(const PangoFontDescription* desc, const char* lang) {
  PangoLanguage* language = pango_language_from_string(lang);
  pango_context_set_language(MeasureContext(), language);
  // Stays 0, 0 if no font can be loaded.
  std::pair<double, double> extents{0, 0};
  if (PangoFont* primary = pango_font_map_load_font(FontMap(), MeasureContext(), desc)) {
    PangoFontMetrics* m = pango_font_get_metrics(primary, language);
    extents = {pango_font_metrics_get_ascent(m) / double(PANGO_SCALE),
               pango_font_metrics_get_descent(m) / double(PANGO_SCALE)};
    pango_font_metrics_unref(m);
    g_object_unref(primary);
  }
  return extents;
}

std::string Utf8Text(const TFontData& font, std::string_view text) {
  try {
    return rtl::ToUtf8(text, CharsetCodePage(font.Charset));
  } catch (const EConvertError&) {
    return rtl::ToUtf8(text, 1252);  // a system code page without converter
  }
}

TSize MeasureLine(const TFontData& font, std::string_view text) {
  LineMetrics lm = MetricsOf(font);
  int width = 0;
  if (!text.empty()) {
    PangoLayout* layout = NewLayout(MeasureContext(), font, text);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    // Rounds up, but forgives a hundredth of a pixel so that tiny excesses add no pixel: 50.005
    // gives 50, 50.02 gives 51.
    width = static_cast<int>(std::ceil(logical.width / double(PANGO_SCALE) - 0.01));
  }
  // Empty text has width 0 but still the full line height.
  return {std::max(width, 0), lm.ascent + lm.descent};
}

void DrawLine(cairo_t* cr, PangoContext* context, const TFontData& font, double x, double y,
              std::string_view text) {
  if (text.empty() || !SetSourceColor(cr, font.Color)) return;
  // Must come before the layout is made, so that it is laid out for the current transformation of
  // cr.
  pango_cairo_update_context(cr, context);
  PangoLayout* layout = NewLayout(context, font, text);
  double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  // The layout's own baseline may sit lower when a substitute font is taller. With y 100, ascent
  // 12 and layout baseline 15, the layout starts at 97 and its baseline lands on 112, as for any
  // other text in this font.
  cairo_move_to(cr, x, y + MetricsOf(font).ascent - baseline);
  pango_cairo_show_layout(cr, layout);
  // Drops the current point, so that a path begun later does not connect to the text.
  cairo_new_path(cr);
  g_object_unref(layout);
}

}  // namespace gfx
