// TQRPrintable: a control that prints on a band. Generation asks each
// enabled control of a printed band first for the height it needs now
// (PrintHeight: a data text may stretch over several lines, which makes its
// band grow) and then to draw itself (Print) at the band's position.
#pragma once

#include "platform/report/report_panel.h"

class TQuickRep;
class TQRCustomBand;

struct TQRPrintContext {
  TQuickRep& Report;
  TCanvas& Canvas;
};

class TQRPrintable : public TQRBasePanel {
  KV_CLASS(TQRPrintable, TQRBasePanel)
 public:
  explicit TQRPrintable(TComponent* owner) : TQRBasePanel(owner) {}

  TQRCustomBand* Band() const;

  // The report of the band the control stands on (nullptr when it stands on none).
  TQuickRep* Report() const;

  // A generation starts and ends (expressions are prepared, totals reset).
  virtual void BeginPrint(TQuickRep& report) {}
  virtual void EndPrint() {}
  // The height the control needs when printed on the current rows; called
  // once before each Print.
  virtual int PrintHeight(TQRPrintContext& ctx) { return Height(); }
  // Draws the control with its band's top-left corner at (bandLeft, bandTop).
  virtual void Print(TQRPrintContext& ctx, int bandLeft, int bandTop) = 0;
  // A detail row was printed (totals count it).
  virtual void DetailPrinted() {}

 protected:
  bool NeedsReportParent() const override { return true; }
  // Fills the background (a colour other than white, the paper's) and draws the frame.
  void PaintBackground(TCanvas& canvas, const TRect& r, bool transparent) const;
};
