// Breaking a text into the lines that a text rectangle shows, measured with
// the current text metrics.
#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/font.h"

// Flags of TCanvas::TextRect (a combination of them; left and top are 0).
enum TTextFormatFlag : unsigned {
  tfLeft = 0,
  tfTop = 0,
  tfCenter = 1u << 0,
  tfRight = 1u << 1,
  tfVerticalCenter = 1u << 2,
  tfBottom = 1u << 3,
  tfWordBreak = 1u << 4,   // break lines that are wider than the rectangle
  tfSingleLine = 1u << 5,  // carriage returns and line feeds do not break
  tfNoClip = 1u << 6,      // draw outside the rectangle too
  tfCalcRect = 1u << 7,    // only compute the rectangle the text needs
};
using TTextFormat = unsigned;

// The lines of `text` (bytes in the font's code page): split at CR LF, CR or
// LF unless tfSingleLine; with tfWordBreak, a line wider than `width` breaks
// after the last word that fits. Words are runs of single-byte characters
// between blanks; each double-byte character is a word of its own. A word
// wider than the whole width stays on a line of its own. Blanks at a break
// are dropped.
std::vector<AnsiString> BreakTextLines(const TFontData& font, std::string_view text, int width,
                                       TTextFormat format);
