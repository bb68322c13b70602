// Inside the drawing layer: fonts and text lines on pango and cairo.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"

namespace gfx {

// The font map configured with the project's fontconfig file.
PangoFontMap* FontMap();
// A new context on that map with the layer's font options (no hinting,
// unrounded glyph positions, so that text scales linearly); the caller unrefs it.
PangoContext* NewContext();
// The font description of a font (family list, pixel size, weight, slant).
PangoFontDescription* NewFontDescription(const TFontData& font);

// Ascent and descent in pixels of the font that the description selects
// first (fonts standing in for missing characters do not count).
std::pair<double, double> PrimaryFontExtents(const PangoFontDescription* desc, const char* lang);

// The text converted to UTF-8 by the font's code page.
std::string Utf8Text(const TFontData& font, std::string_view text);

// Width (rounded up) and line height of one line of text.
TSize MeasureLine(const TFontData& font, std::string_view text);

// Draws one line with its top-left corner at (x, y) in user space, in the
// font's colour, baseline at y + the font's ascent.
void DrawLine(cairo_t* cr, PangoContext* context, const TFontData& font, double x, double y,
              std::string_view text);

}  // namespace gfx
