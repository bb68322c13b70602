/*
 * Finds the band and the report a printable control stands on, and paints what lies behind its
 * content, the background first so that the frame stays visible over it.
 */
#include "platform/report/printable.h"

#include "platform/report/bands.h"

KV_REGISTER_CLASS(TQRPrintable) {}

// A parent that is not a band, such as the report itself, gives nullptr.
TQRCustomBand* TQRPrintable::Band() const { return dynamic_cast<TQRCustomBand*>(Parent()); }

TQuickRep* TQRPrintable::Report() const {
  TQRCustomBand* band = Band();
  return band ? band->ParentReport() : nullptr;
}

void TQRPrintable::PaintBackground(TCanvas& canvas, const TRect& r, bool transparent) const {
  if (!transparent && Color() != clWhite && Color() != clNone && !r.IsEmpty()) {
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(r);
  }
  Frame()->Draw(canvas, r);
}
