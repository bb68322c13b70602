// Font mapping: the runtime's face names ("宋体", "SimSun", "細明體", "MingLiU",
// "Arial", "Tahoma" ...) are mapped to installed fonts by the project's
// fontconfig file, fonts/fonts.conf next to the binaries (KV_FONTCONFIG_FILE
// overrides the place), so that text draws and measures the same everywhere.
#pragma once

#include <string>

#include "platform/graphics/font.h"

// The fontconfig file in use; empty when it was not found and the system's
// configuration serves instead.
std::string FontConfigFile();

// The family (UTF-8) of the installed font that draws `font`'s Latin and
// Chinese characters.
std::string ResolvedFontFamily(const TFontData& font);
