// Page measures: paper dimensions, the report's units and page pixels.
//
// Measures are kept in tenths of a millimetre ("native" values, as page
// values are stored); the report shows them in its unit. Page pictures and
// band layouts use page pixels, 96 to the inch, the pixels the layouts are
// designed in (a Letter page is 816 x 1056 pixels).
#pragma once

#include "platform/report/report_types.h"

namespace report {

constexpr int kPagePixelsPerInch = 96;
constexpr double kNativePerInch = 254.0;  // tenths of a millimetre

// Portrait width and length of a paper size in tenths of a millimetre; false
// for Custom. Default is the file printer's paper, A4.
bool PaperDimensions(TQRPaperSize size, double& width, double& length);

// A native value (tenths of a millimetre) in a unit, and back. Pixels are page
// pixels; Characters are character cells of a ten-to-the-inch type.
double NativeToUnits(double native, TQRUnit unit);
double UnitsToNative(double value, TQRUnit unit);

// Page pixels of a native value, rounded to the nearest pixel (ties to even).
int NativeToPixels(double native);
double PixelsToNative(int pixels);

// Rounds to the nearest integer, ties to even.
int RoundEven(double v);

}  // namespace report
