/*
 * Turns font values into Pango descriptions and contexts that share one font map, built on the
 * project's fontconfig file or else on the system's configuration. The first call to gfx::FontMap
 * loads the configuration and records which file served; later calls reuse the map. Face names
 * become a family list ending in a family for the character set, and heights become em sizes.
 * Contexts and descriptions are new objects that the caller must release.
 */
#include "platform/graphics/font_mapping.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/graphics/pango_text.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"

namespace {

// Written by LoadConfig only after a successful load, so it stays empty while the system's
// configuration serves.
std::string& LoadedConfigFile() {
  static std::string file;
  return file;
}

// KV_FONTCONFIG_FILE, else fonts/fonts.conf beside the library that holds
// this code (the build copies it there).
std::string ProjectConfigFile() {
  if (const char* env = std::getenv("KV_FONTCONFIG_FILE"); env && *env) return env;
  Dl_info info{};
  // Looks up the loaded module that contains the address of FontConfigFile, which gives the
  // library's own path even when the executable lies elsewhere.
  if (dladdr(reinterpret_cast<void*>(&FontConfigFile), &info) && info.dli_fname) {
    std::filesystem::path lib = info.dli_fname;
    return (lib.parent_path() / "fonts" / "fonts.conf").string();
  }
  return {};
}

// The project's configuration, or the system's when the file is missing or bad.
FcConfig* LoadConfig() {
  std::string file = ProjectConfigFile();
  std::error_code ec;
  // The error_code overload makes an unreadable path count as a missing file instead of throwing.
  if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
    FcConfig* config = FcConfigCreate();
    if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) &&
        FcConfigBuildFonts(config)) {
      LoadedConfigFile() = file;
      return config;
    }
    // Drops the partly loaded configuration before falling back to the system's.
    FcConfigDestroy(config);
  }
  return FcInitLoadConfigAndFonts();
}

// The face that stands for a character set when the font's own name is
// unknown, as the runtime's font mapper picks a font of the character set.
const char* CharsetFamily(TFontCharset charset) {
  switch (CharsetCodePage(charset)) {
    case rtl::CP_GB2312: return "SimSun";
    case rtl::CP_BIG5: return "MingLiU";
    default: return "MS Sans Serif";
  }
}

std::string FaceName(const AnsiString& name) {
  std::string utf8;
  try {
    utf8 = rtl::ToUtf8(name, rtl::SystemCodePage());
  } catch (const EConvertError&) {
    // An empty face makes FamilyList use the character set's family alone.
    return {};
  }
  std::string clean;
  // Pango separates families with commas, so a comma inside a face name would split it into two
  // families.
  for (char c : utf8)
    if (c != ',') clean += c;
  return rtl::Trim(clean);
}

std::string FamilyList(const TFontData& font) {
  std::string face = FaceName(font.Name);
  std::string fallback = CharsetFamily(font.Charset);
  // Arial with GB2312_CHARSET gives "Arial,SimSun"; the second family serves when the first is
  // unknown.
  return face.empty() ? fallback : face + "," + fallback;
}

// Pixels of the em square for a positive (cell) height: the cell is the
// font's ascent plus descent.
double EmForCellHeight(const std::string& families, int cellHeight) {
  // Em pixels per cell pixel, measured once for each family list at an em of 1000. A measured cell
  // of 1250 gives 0.8, so a cell height of 20 becomes an em of 16. Bold and italic are not part of
  // the key or the measurement.
  static std::map<std::string, double> ratios;
  auto it = ratios.find(families);
  if (it == ratios.end()) {
    PangoFontDescription* desc = pango_font_description_from_string("");
    pango_font_description_set_family(desc, families.c_str());
    pango_font_description_set_absolute_size(desc, 1000.0 * PANGO_SCALE);
    auto [ascent, descent] = gfx::PrimaryFontExtents(desc, "en");
    double cell = ascent + descent;
    pango_font_description_free(desc);
    // Without a usable cell the height itself serves as the em, which also avoids dividing by
    // zero.
    it = ratios.emplace(families, cell > 0 ? 1000.0 / cell : 1.0).first;
  }
  return cellHeight * it->second;
}

constexpr int kDefaultEmPixels = 12;  // a height of 0 asks for the default size

}  // namespace

std::string FontConfigFile() {
  // Forces the configuration to load; before that the recorded path would be empty whatever file
  // is used.
  gfx::FontMap();
  return LoadedConfigFile();
}

// Asks Pango to load the font and reads the family back from the result, so the answer names the
// match and not the request. It is empty when no font loads.
std::string ResolvedFontFamily(const TFontData& font) {
  PangoContext* ctx = gfx::NewContext();
  PangoFontDescription* desc = gfx::NewFontDescription(font);
  std::string family;
  if (PangoFont* f = pango_font_map_load_font(gfx::FontMap(), ctx, desc)) {
    PangoFontDescription* d = pango_font_describe(f);
    if (const char* name = pango_font_description_get_family(d)) family = name;
    pango_font_description_free(d);
    g_object_unref(f);
  }
  pango_font_description_free(desc);
  g_object_unref(ctx);
  return family;
}

namespace gfx {

PangoFontMap* FontMap() {
  static PangoFontMap* map = [] {
    PangoFontMap* m = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    FcConfig* config = LoadConfig();
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m), config);
    // The font map holds its own reference to the configuration, so the one from LoadConfig is
    // released here.
    FcConfigDestroy(config);
    return m;
  }();
  return map;
}

PangoContext* NewContext() {
  PangoContext* ctx = pango_font_map_create_context(FontMap());
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting and rounding of positions are switched off together, so that advances stay fractional
  // and grow in proportion to the font size. Turning one back on would change measured widths.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(ctx, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(ctx, FALSE);
  return ctx;
}

PangoFontDescription* NewFontDescription(const TFontData& font) {
  std::string families = FamilyList(font);
  // A negative height is already the em (-12 gives 12 pixels), a positive one is a cell height to
  // convert, and 0 takes the default.
  double em = font.Height < 0   ? -font.Height
              : font.Height > 0 ? EmForCellHeight(families, font.Height)
                                : kDefaultEmPixels;
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, families.c_str());
  // The size is absolute, in Pango units per pixel, so no screen resolution enters; the em is kept
  // at one pixel or more.
  pango_font_description_set_absolute_size(desc, std::max(em, 1.0) * PANGO_SCALE);
  pango_font_description_set_weight(desc, font.Style.Contains(fsBold) ? PANGO_WEIGHT_BOLD
                                                                      : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, font.Style.Contains(fsItalic) ? PANGO_STYLE_ITALIC
                                                                       : PANGO_STYLE_NORMAL);
  return desc;
}

}  // namespace gfx
