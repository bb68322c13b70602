/*
 * Keeps a preview control's page number, zoom and scroll position in step with the page store it
 * shows. Control and store hold plain pointers to each other: attaching registers the control with
 * the store, which calls PageAvailable for a new document or sheet and PrinterGone when it is
 * destroyed. The control's own destructor detaches it, so the store does not go on calling a
 * control that is gone.
 */
#include "platform/report/preview.h"

#include <algorithm>

#include "platform/report/qrprinter.h"

KV_REGISTER_CLASS(TQRPreview) {
  c.Int("PageNumber", &TQRPreview::PageNumber, &TQRPreview::SetPageNumber);
  c.Int("Zoom", &TQRPreview::Zoom, &TQRPreview::SetZoom, 100);
  c.Event("OnPageAvailable", &TQRPreview::OnPageAvailable, "TPageAvailableEvent");
}

TQRPreview::TQRPreview(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 800, 600); }

TQRPreview::~TQRPreview() {
  if (printer_) printer_->DetachPreview(this);
}

void TQRPreview::SetQRPrinter(TQRPrinter* printer) {
  if (printer == printer_) return;
  if (printer_) printer_->DetachPreview(this);
  printer_ = printer;
  page_ = 0;
  if (printer_) {
    printer_->AttachPreview(this);
    printer_->SetShowingPreview(true);
    if (printer_->PageCount() > 0) {
      page_ = 1;
      OnPageAvailable.Fire(this, printer_->PageCount());
    }
  }
}

int TQRPreview::PageCount() const { return printer_ ? printer_->PageCount() : 0; }

void TQRPreview::SetPageNumber(int page) {
  int count = PageCount();
  // An empty store is handled apart because std::clamp needs its lower bound not to exceed the
  // upper, which 1 and 0 would break.
  page_ = count == 0 ? 0 : std::clamp(page, 1, count);
}

void TQRPreview::SetZoom(int percent) { zoom_ = std::max(1, percent); }

namespace {

const TMetafile* ShownPage(const TQRPrinter* printer, int page) {
  return printer ? printer->GetPage(std::max(1, page)) : nullptr;
}

}  // namespace

void TQRPreview::ZoomToFit() {
  const TMetafile* page = ShownPage(printer_, page_);
  if (!page || page->Width() < 1 || page->Height() < 1) return;
  // Integer division rounds down, so the scaled page stays within the client area: 800 by 600
  // pixels and a page of 816 by 1056 give min(98, 56), a zoom of 56.
  SetZoom(std::min(ClientWidth() * 100 / page->Width(), ClientHeight() * 100 / page->Height()));
}

void TQRPreview::ZoomToWidth() {
  const TMetafile* page = ShownPage(printer_, page_);
  if (!page || page->Width() < 1) return;
  SetZoom(ClientWidth() * 100 / page->Width());
}

void TQRPreview::ScrollTo(int x, int y) {
  horz_ = std::max(0, x);
  vert_ = std::max(0, y);
}

void TQRPreview::PageAvailable(int pageNum) {
  if (pageNum == 0) {
    page_ = 0;
    return;
  }
  // Just the first sheet changes the page shown; later sheets leave the reader where they are.
  if (page_ == 0) page_ = 1;
  OnPageAvailable.Fire(this, pageNum);
}

void TQRPreview::PrinterGone() {
  printer_ = nullptr;
  page_ = 0;
}
