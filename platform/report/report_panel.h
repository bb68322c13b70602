// The common base of a report, its bands and their printable controls: panels
// of the forms layer (bounds in page pixels, 96 to the inch, relative to the
// parent: a control to its band, a band to its report), with a Frame. Bands
// stand on a report and printable controls on a band; form text nests them
// so ("object QRGroup: TQRGroup" inside "object QuickRep1: TQuickRep").
//
// Report panels are white, the paper's colour: only another colour is painted
// behind a band or control.
#pragma once

#include <vector>

#include "platform/forms/extctrls.h"
#include "platform/report/report_types.h"

// The lines drawn around a band or control.
class TQRFrame : public TPersistent {
  KV_CLASS(TQRFrame, TPersistent)
 public:
  bool DrawTop = false;
  bool DrawBottom = false;
  bool DrawLeft = false;
  bool DrawRight = false;
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;

  bool Any() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }
  void Assign(const TPersistent* source) override;
  // Draws the chosen sides along the inside of r.
  void Draw(TCanvas& canvas, const TRect& r) const;
};

// Narrows the canvas's clipping to r for its lifetime, then restores it.
class TQRClip {
 public:
  TQRClip(TCanvas& canvas, const TRect& r) : canvas_(canvas), previous_(canvas.ClipRect()) {
    canvas_.SetClipRect(previous_.Intersect(r));
  }
  ~TQRClip() { canvas_.SetClipRect(previous_); }
  TQRClip(const TQRClip&) = delete;
  TQRClip& operator=(const TQRClip&) = delete;

 private:
  TCanvas& canvas_;
  TRect previous_;
};

class TQRBasePanel : public TCustomPanel {
  KV_CLASS(TQRBasePanel, TCustomPanel)
 public:
  explicit TQRBasePanel(TComponent* owner);

  TQRFrame* Frame() { return &frame_; }
  const TQRFrame* Frame() const { return &frame_; }
  // The font it prints with (its parent's while ParentFont is set).
  const TFontData& PrintFont() const { return Font()->Data(); }

  // A band takes only a report as its parent, a printable control only a
  // band (EQRError otherwise).
  void SetParent(TWinControl* parent) override;

 protected:
  // Whether a panel of this kind may hold `child`.
  virtual bool AcceptsChild(const TControl* child) const { return false; }
  // Whether this panel must stand on a report panel that accepts it.
  virtual bool NeedsReportParent() const { return false; }

 private:
  TQRFrame frame_;
};
