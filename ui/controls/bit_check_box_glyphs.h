// The bit check box's built-in pictures ("CHECKED", "UNCHECKED", "GRAYED"):
// 19 x 14 pixels on olive (the bottom-left pixel, and so the transparent
// colour), a box in columns 0 to 12 and rows 1 to 12 with white top and left
// edges, grey bottom and right edges and a silver face; a blue and navy check
// mark rising above the box's top-right corner, or a question mark over it.
#pragma once

#include "platform/forms/stdctrls.h"

const TBitmap& BuiltInCheckGlyph(TCheckBoxState state);
