// TQRPrinter: the page store of a report. Generation records each sheet of
// paper as a page picture (TMetafile, page pixels at 96 to the inch) with the
// texts it shows; the preview, picture export and printing read them back.
//
// States: mpReady before and after a generation that did not finish, mpBusy
// while pages are generated, mpFinished when a generation completed.
// Cancel() (the progress form's Cancel button) marks the store cancelled; the
// generation stops at its next step and the store stays cancelled and not
// finished until the next generation starts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/classes/object.h"
#include "platform/graphics/metafile.h"
#include "platform/report/report_types.h"

class TQuickRep;
class TQRProgressForm;
class TQRPreview;

class TQRPrinter : public TObject {
  KV_CLASS(TQRPrinter, TObject)
 public:
  TQRPrinter();
  ~TQRPrinter() override;

  // Generated sheets, 1-based; GetPage answers nullptr outside 1..PageCount.
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const TMetafile* GetPage(int n) const;
  std::shared_ptr<const TMetafile> PageRef(int n) const;

  // The paper of the generated pages in tenths of a millimetre (orientation applied).
  double PaperWidthValue() const { return paperWidth_; }
  double PaperLengthValue() const { return paperLength_; }

  TQRPrinterStatus Status() const { return status_; }
  bool Cancelled() const { return cancelled_; }
  void Cancel();

  // Job settings of the next print (the report copies its printer settings in).
  const AnsiString& Title() const { return title_; }
  void SetTitle(const AnsiString& t) { title_ = t; }
  int Copies() const { return copies_; }
  void SetCopies(int c) { copies_ = c < 1 ? 1 : c; }
  int PrinterIndex() const { return printerIndex_; }
  void SetPrinterIndex(int i) { printerIndex_ = i; }
  // The pages a print covers (0: from the first, to the last).
  int FirstPage() const { return firstPage_; }
  void SetFirstPage(int p) { firstPage_ = p < 0 ? 0 : p; }
  int LastPage() const { return lastPage_; }
  void SetLastPage(int p) { lastPage_ = p < 0 ? 0 : p; }

  // Generation (called by the report): a new document clears the store and
  // its cancelled mark; NewPage adds a sheet and answers its canvas.
  void BeginDoc(double paperWidthValue, double paperLengthValue);
  TCanvas& NewPage();
  void EndDoc(bool finished);
  // The canvas of the sheet being generated (a scratch canvas outside
  // generation), and the scale of page pixels to it (always 1).
  TCanvas& Canvas();
  double XFactor() const { return 1.0; }
  double YFactor() const { return 1.0; }
  // Progress of the generation in percent of the rows, with the sheet being
  // made; the bound progress form shows it (and may press Cancel).
  int Progress() const { return progress_; }
  void SetProgress(int percent);

  TQRProgressForm* ProgressForm() const { return progressForm_; }
  // Binds the progress form and the store to each other (nullptr unbinds).
  void SetProgressForm(TQRProgressForm* form);

  // Previews showing the store are told of new pages and of its end.
  void AttachPreview(TQRPreview* preview);
  void DetachPreview(TQRPreview* preview);
  bool ShowingPreview() const { return showingPreview_; }
  void SetShowingPreview(bool on) { showingPreview_ = on; }
  // The preview window closes: the store no longer shows a preview.
  void PreviewClosed() { showingPreview_ = false; }

  // The report the store belongs to.
  TQuickRep* Report() const { return report_; }
  void SetReport(TQuickRep* report) { report_ = report; }

  // The printer set-up dialog on the store's printer and copies; true when
  // confirmed. The report's Tag tells the answer to code that looks there:
  // 0 after a confirmation, 1 after a cancel.
  bool PrintSetup();
  // Prints: a store that belongs to a report has the report generate its pages
  // anew on the printer (so band handlers and counts run again); otherwise the
  // stored pages are printed.
  void Print();
  // Sends the stored pages (FirstPage..LastPage) to the printer seam; raises
  // EPrinter when there is nothing to print or printing fails.
  void PrintPages();

 private:
  std::vector<std::shared_ptr<TMetafile>> pages_;
  std::unique_ptr<TCanvas> canvas_;
  TMetafile scratch_;
  double paperWidth_ = 2159;
  double paperLength_ = 2794;
  TQRPrinterStatus status_ = mpReady;
  bool cancelled_ = false;
  AnsiString title_;
  int copies_ = 1;
  int printerIndex_ = -1;
  int firstPage_ = 0;
  int lastPage_ = 0;
  int progress_ = 0;
  TQRProgressForm* progressForm_ = nullptr;
  std::vector<TQRPreview*> previews_;
  bool showingPreview_ = false;
  TQuickRep* report_ = nullptr;
};
