/*
 * Stores the generated sheets and tells previews and the progress form about them. A generation
 * calls BeginDoc, then NewPage for each sheet, with SetProgress along the way, and EndDoc, which
 * settles the status; PrintPages accepts the pages only when that status is mpFinished. One canvas
 * is open at a time and draws into the newest sheet. Previews and the progress form are not owned,
 * so the destructor breaks those links.
 */
#include "platform/report/qrprinter.h"

#include <algorithm>

#include "platform/printing/printer.h"
#include "platform/report/page_measures.h"
#include "platform/printing/printer_setup.h"
#include "platform/report/preview.h"
#include "platform/report/progress_form.h"
#include "platform/report/quickrep.h"

KV_REGISTER_CLASS(TQRPrinter) {}

TQRPrinter::TQRPrinter() = default;

TQRPrinter::~TQRPrinter() {
  SetProgressForm(nullptr);
  // The loop runs over a copy of the list, so a change to previews_ during a call cannot upset the
  // iteration.
  for (TQRPreview* p : std::vector<TQRPreview*>(previews_)) p->PrinterGone();
}

const TMetafile* TQRPrinter::GetPage(int n) const {
  if (n < 1 || n > PageCount()) return nullptr;
  return pages_[static_cast<size_t>(n - 1)].get();
}

std::shared_ptr<const TMetafile> TQRPrinter::PageRef(int n) const {
  if (n < 1 || n > PageCount()) return nullptr;
  return pages_[static_cast<size_t>(n - 1)];
}

void TQRPrinter::Cancel() { cancelled_ = true; }

void TQRPrinter::BeginDoc(double paperWidthValue, double paperLengthValue) {
  // The canvas draws into the last page, so it must go before the pages are released. Pages handed
  // out by PageRef live on with their holders.
  canvas_.reset();
  pages_.clear();
  paperWidth_ = paperWidthValue;
  paperLength_ = paperLengthValue;
  cancelled_ = false;
  progress_ = 0;
  status_ = mpBusy;
  for (TQRPreview* p : previews_) p->PageAvailable(0);
}

TCanvas& TQRPrinter::NewPage() {
  canvas_.reset();
  auto page = std::make_shared<TMetafile>(report::NativeToPixels(paperWidth_), report::NativeToPixels(paperLength_));
  pages_.push_back(page);
  canvas_ = std::make_unique<TMetafileCanvas>(*page);
  // Previews are told after the sheet is stored and its canvas is open, so a handler that asks for
  // this page number finds it.
  for (TQRPreview* p : previews_) p->PageAvailable(PageCount());
  return *canvas_;
}

void TQRPrinter::EndDoc(bool finished) {
  canvas_.reset();
  // A cancel outweighs finished: the pages made so far stay stored, but the status returns to
  // mpReady and PrintPages refuses them.
  status_ = finished && !cancelled_ ? mpFinished : mpReady;
  if (status_ == mpFinished) SetProgress(100);
}

TCanvas& TQRPrinter::Canvas() {
  // With no sheet open the canvas draws into scratch_, which is not among the pages; the next
  // BeginDoc or NewPage drops that canvas.
  if (!canvas_) canvas_ = std::make_unique<TMetafileCanvas>(scratch_);
  return *canvas_;
}

void TQRPrinter::SetProgress(int percent) {
  progress_ = std::clamp(percent, 0, 100);
  if (progressForm_) progressForm_->UpdateProgress(progress_, PageCount());
}

void TQRPrinter::SetProgressForm(TQRProgressForm* form) {
  if (form == progressForm_) return;
  TQRProgressForm* old = progressForm_;
  progressForm_ = nullptr;
  if (old && old->printer_ == this) old->printer_ = nullptr;
  if (form) {
    // A form bound to another store is released there first. That call clears form->printer_, so
    // it has to come before the assignment below.
    if (form->printer_ && form->printer_ != this) form->printer_->SetProgressForm(nullptr);
    form->printer_ = this;
  }
  progressForm_ = form;
}

void TQRPrinter::AttachPreview(TQRPreview* preview) {
  if (preview && std::find(previews_.begin(), previews_.end(), preview) == previews_.end())
    previews_.push_back(preview);
}

void TQRPrinter::DetachPreview(TQRPreview* preview) {
  previews_.erase(std::remove(previews_.begin(), previews_.end(), preview), previews_.end());
}

bool TQRPrinter::PrintSetup() {
  TPrinterSetupRequest request;
  request.Printers = Printer().Printers();
  request.PrinterIndex = printerIndex_;
  request.Copies = copies_;
  bool confirmed = ExecutePrinterSetup(request);
  if (confirmed) {
    printerIndex_ = request.PrinterIndex;
    copies_ = request.Copies;
    // The answers also go into the report's settings, because the report copies those over the
    // store's before it prints; kept in the store alone they would be lost.
    if (report_) {
      report_->PrinterSettings()->SetPrinterIndex(printerIndex_);
      report_->PrinterSettings()->SetCopies(copies_);
    }
  }
  if (report_) report_->SetTag(confirmed ? 0 : 1);
  return confirmed;
}

void TQRPrinter::Print() {
  // The report generates again and then calls PrintPages, not this method, so the two do not call
  // each other endlessly.
  if (report_) {
    report_->Print();
    return;
  }
  PrintPages();
}

void TQRPrinter::PrintPages() {
  if (status_ != mpFinished) throw EPrinter("The report has no finished pages to print");
  int first = firstPage_ < 1 ? 1 : firstPage_;
  // With 5 pages, a range of 2 to 0 prints 2 to 5, and a last page of 9 is cut to 5. A first page
  // of 6 collects nothing and raises EPrinter below.
  int last = lastPage_ < 1 || lastPage_ > PageCount() ? PageCount() : lastPage_;
  TPrintJob job;
  job.Title = title_;
  job.Copies = copies_;
  job.PaperWidthValue = paperWidth_;
  job.PaperLengthValue = paperLength_;
  for (int i = first; i <= last; ++i) job.Pages.push_back(pages_[static_cast<size_t>(i - 1)]);
  if (job.Pages.empty()) throw EPrinter("There are no pages to print");
  Printer().Print(job, printerIndex_);
}
