// TQRPreview: the preview control: the page store it shows, the page shown,
// the zoom in percent (100 shows page pixels one to one), fitting the page or
// its width into the control's client area, and the scroll position.
#pragma once

#include "platform/forms/controls.h"

class TQRPrinter;

class TQRPreview : public TCustomControl {
  KV_CLASS(TQRPreview, TCustomControl)
 public:
  explicit TQRPreview(TComponent* owner);
  ~TQRPreview() override;

  TQRPrinter* QRPrinter() const { return printer_; }
  // Attaches the store (nullptr detaches), which then counts as showing a
  // preview until it is told that the preview closed; shows its first page.
  void SetQRPrinter(TQRPrinter* printer);

  int PageCount() const;
  // The page shown: 1..PageCount (0 while there is none); a number outside is clamped.
  int PageNumber() const { return page_; }
  void SetPageNumber(int page);

  int Zoom() const { return zoom_; }
  void SetZoom(int percent);  // at least 1
  // The zoom at which the whole page, or its width, fits the client area.
  void ZoomToFit();
  void ZoomToWidth();

  int HorzPosition() const { return horz_; }
  int VertPosition() const { return vert_; }
  void ScrollTo(int x, int y);

  // Raised when the store reports a new page (and when a store with pages is attached).
  Event<void(TObject* Sender, int PageNum)> OnPageAvailable;

  // Called by the store.
  void PageAvailable(int pageNum);
  void PrinterGone();

 private:
  TQRPrinter* printer_ = nullptr;
  int page_ = 0;
  int zoom_ = 100;
  int horz_ = 0;
  int vert_ = 0;
};
