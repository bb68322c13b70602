// Where a voucher page lies in the report's page store and how it is cut out
// of its sheet for a page picture: the sheet that holds it, the picture's size
// in pixels at a resolution, and the rectangle the whole sheet is stretched
// into (starting left of or above the picture where a margin or the other half
// of the sheet is cut off).
//
// Page n of a half-page layout is the upper half of sheet (n + 1) div 2 when n
// is odd, the lower half when it is even; of any other layout it is sheet n.
// Without KeepLeftMargin / KeepTopMargin the picture starts at the page's left
// / top margin; the lower half of a sheet keeps its top.
#pragma once

#include "platform/graphics/geometry.h"

struct TVRPageSource {
  double PaperWidth = 0;   // tenths of a millimetre
  double PaperLength = 0;  // tenths of a millimetre
  double LeftMargin = 0;   // tenths of a millimetre
  double TopMargin = 0;    // tenths of a millimetre
  bool HalfPage = false;
  bool KeepLeftMargin = true;
  bool KeepTopMargin = true;
};

struct TVRPageFrame {
  int Sheet = 0;   // 1-based
  int Width = 0;   // the picture, in pixels
  int Height = 0;
  TRect SheetRect;  // where the whole sheet is drawn into the picture
};

// Pixels of a length in tenths of a millimetre at DPI dots per inch, rounded
// to the nearest (ties to even).
int NativeToDots(double native, int DPI);

// The frame of voucher page Page at DPI (at least 1); false when the page is
// below 1 or the picture would have no pixels (a top margin that reaches below
// the upper half of the sheet, a paper without size).
bool VoucherPageFrame(const TVRPageSource& Source, int Page, int DPI, TVRPageFrame& Frame);
