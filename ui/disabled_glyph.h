// Disabled images of button glyphs: the embossed picture a button shows while
// it is disabled, made from its normal picture.
#pragma once

#include "platform/graphics/bitmap.h"

// A new image of the glyph's size (empty for an empty glyph). Sets the glyph's
// pixel format to 24 bits first, as the runtime does.
TBitmap MakeDisabledGlyph(TBitmap& glyph);
// Doubles the glyph's width: the normal image, then the disabled image.
void AddDisabledGlyph(TBitmap* glyph);
