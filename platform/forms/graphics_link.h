// What the forms layer takes from the drawing layer: colours, geometry, fonts,
// text metrics, bitmaps and canvases.
#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/text_metrics.h"
