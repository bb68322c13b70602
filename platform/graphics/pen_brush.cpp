/*
 * Sets a brush's colour and style together in one Update.
 */
#include "platform/graphics/pen_brush.h"

void TBrush::SetColor(TColor c) {
  TBrushData next{c, data_.Style == bsClear ? bsSolid : data_.Style};
  Update(data_, next);
}
