/*
 * Lengths become whole pixels first and the cutting is done in integers, so both halves of a sheet
 * meet at the same row, h / 2.
 */
#include "voucher/vr_page_frame.h"

#include "platform/report/page_measures.h"

int NativeToDots(double native, int DPI) { return report::RoundEven(native / report::kNativePerInch * DPI); }

bool VoucherPageFrame(const TVRPageSource& Source, int Page, int DPI, TVRPageFrame& Frame) {
  if (Page < 1 || DPI < 1) return false;
  const int x = Source.KeepLeftMargin ? 0 : NativeToDots(Source.LeftMargin, DPI);
  const int y = Source.KeepTopMargin ? 0 : NativeToDots(Source.TopMargin, DPI);
  const int w = NativeToDots(Source.PaperWidth, DPI);
  const int h = NativeToDots(Source.PaperLength, DPI);
  int height = h, offset = -y;
  Frame.Sheet = Page;
  if (Source.HalfPage) {
    Frame.Sheet = (Page + 1) / 2;
    // With h = 1100 and y = 40, page 1 shows 510 rows from row 40 and page 2 shows 550 from row
    // 550, both of sheet 1.
    if (Page % 2 == 1) {
      height = h / 2 - y;
    } else {
      height = h / 2;
      offset = -(h / 2);
    }
  }
  if (w < 1 || height < 1) return false;
  Frame.Width = w;
  Frame.Height = height;
  Frame.SheetRect = Rect(-x, offset, w - x, offset + h);
  return true;
}
