// TQuickRep: a banded report. It holds bands (report_panel.h's children),
// walks its DataSet's rows and lays the bands out on pages, which it records
// into its page store (QRPrinter) as page pictures; Preview and Print then
// show or print them.
//
// The plain banded report (PageStyle qrNone): title on the first page, page
// header and column header at the top of each page (the first page's header
// only with the option FirstPageHeader), group headers when their group's
// value changes (and at the top of each page with ReprintOnNewPage), one
// detail band per row, group footers after the group's last row, the summary
// after the last row, the page footer at the bottom of each page (the last
// page's only with LastPageFooter). A child band prints right after its parent
// band. A band that does not fit on the page starts a new page; ForceNewPage
// starts one unless the page is still empty.
//
// Voucher pages (PageStyle qrFullPage or qrHalfPage, with PageStartBand and
// PageDetailBand set): every voucher, a run of rows with the same value of the
// page-start band's group expression, is printed on voucher pages of its own:
//   - each voucher page begins with the page-start band, whether the voucher
//     starts or continues there (its BeforePrint runs each time);
//   - the detail band prints once per row below it;
//   - the attach band (PageAttachDetailBand, the filler) fills the room below
//     the detail lines: its current Height starts at its designed height on
//     every voucher page and shrinks by the height of each detail band printed
//     on that page, so a negative Height when a detail band is about to print
//     means the line does not fit;
//   - the end band (PageEndBand) stands at the same place on every voucher
//     page: below the page-start band by the designed heights of the
//     page-start, detail and attach bands (lower only when the lines printed
//     reach further down);
//   - a detail band's BeforePrint that leaves the band out and moves the
//     dataset back one row ends the voucher page there; the row prints again,
//     first thing on the next voucher page (a voucher page without any line
//     yet prints the row at once instead, so that nothing repeats for ever);
//   - a voucher page is a whole sheet (qrFullPage) or half of one
//     (qrHalfPage): the odd voucher page in the upper half, from the top margin
//     to the middle of the sheet, the even one in the lower half, from the
//     middle to the bottom margin; voucher page n lies on sheet (n + 1) div 2.
// Page headers and footers print on every voucher page, the title on the
// first and the summary after the last line.
//
// Every generation starts from the same state: the page store is emptied, page
// and row counts start again, bands get back their designed heights. The
// report's BeforePrint runs first; the rows are then walked from the first
// (whatever the handler left the cursor on). OnStartPage runs for each new
// sheet, OnEndPage when a sheet is complete.
#pragma once

#include <memory>

#include "platform/report/bands.h"
#include "platform/report/page_settings.h"
#include "platform/report/picture.h"
#include "platform/report/qrprinter.h"

class TQuickRep : public TQRBasePanel {
  KV_CLASS(TQuickRep, TQRBasePanel)
 public:
  explicit TQuickRep(TComponent* owner);
  ~TQuickRep() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* ds);
  TQuickRepBands* Bands() { return &bands_; }
  const AnsiString& ReportTitle() const { return reportTitle_; }
  void SetReportTitle(const AnsiString& t) { reportTitle_ = t; }
  // Report functions: names, or name=expression lines; PAGENUMBER,
  // COLUMNNUMBER and REPORTTITLE are built in.
  TStringList* Functions() { return &functions_; }
  TQuickReportOptions Options() const { return options_; }
  void SetOptions(TQuickReportOptions o) { options_ = o; }
  bool HasOption(TQuickReportOption o) const { return (options_ & QROption(o)) != 0; }
  TQRPage* Page() { return &page_; }
  const TQRPage* Page() const { return &page_; }
  TQRUnit Units() const { return units_; }
  void SetUnits(TQRUnit u) { units_ = u; }
  int Zoom() const { return zoom_; }
  void SetZoom(int z) { zoom_ = z < 1 ? 1 : z; }
  TQRPrinterSettings* PrinterSettings() { return &printerSettings_; }
  bool PrintIfEmpty() const { return printIfEmpty_; }
  void SetPrintIfEmpty(bool on) { printIfEmpty_ = on; }
  bool SnapToGrid() const { return snapToGrid_; }
  void SetSnapToGrid(bool on) { snapToGrid_ = on; }
  // The page picture printed behind every voucher page (at the page's
  // top-left margin corner, in its own size) when PrintPicture is on.
  TQRPicture* Picture() { return &picture_; }
  bool PrintPicture() const { return printPicture_; }
  void SetPrintPicture(bool on) { printPicture_ = on; }

  TQRPageStyle PageStyle() const { return pageStyle_; }
  void SetPageStyle(TQRPageStyle s) { pageStyle_ = s; }
  TQRCustomBand* PageStartBand() const { return pageStartBand_; }
  void SetPageStartBand(TQRCustomBand* b) { SetBandRef(pageStartBand_, b); }
  TQRCustomBand* PageDetailBand() const { return pageDetailBand_; }
  void SetPageDetailBand(TQRCustomBand* b) { SetBandRef(pageDetailBand_, b); }
  TQRCustomBand* PageAttachDetailBand() const { return pageAttachDetailBand_; }
  void SetPageAttachDetailBand(TQRCustomBand* b) { SetBandRef(pageAttachDetailBand_, b); }
  TQRCustomBand* PageEndBand() const { return pageEndBand_; }
  void SetPageEndBand(TQRCustomBand* b) { SetBandRef(pageEndBand_, b); }
  // Whether the layout prints voucher pages (a voucher page style with its start and detail bands).
  bool VoucherPages() const;

  // Before the pages are generated (PrintReport False: nothing is generated,
  // and the page store counts as cancelled), after they are, at each new and
  // each complete sheet, and when the pages are generated for a preview.
  Event<void(TObject* Sender, bool& PrintReport)> BeforePrint;
  TNotifyEvent AfterPrint;
  TNotifyEvent OnStartPage;
  TNotifyEvent OnEndPage;
  TNotifyEvent OnPreview;

  TQRPrinter* QRPrinter() { return printer_.get(); }
  // The bands in layout order.
  std::vector<TQRCustomBand*> BandList() const;

  // Generates the pages into the page store.
  void Prepare();
  // Raises OnPreview (where a handler binds its progress form to the page
  // store, or attaches a preview control), then generates the pages. There is
  // no stock preview window: the pages stay in the page store for the preview.
  void Preview();
  // Generates the pages and prints them with the printer settings; true when
  // printed, false when the generation was cancelled. A printer failure
  // raises EPrinter.
  bool Print();
  // The printer set-up dialog on the printer settings; true when confirmed.
  bool PrinterSetup();

  // While generating: the sheet being made (PageNumber; after the generation
  // the sheets made), the voucher page being made, the number of the row whose
  // detail band is printing (after the generation: the rows printed), the
  // dataset's rows.
  int PageNumber() const { return pageNumber_; }
  int VoucherPageNumber() const { return voucherPageNumber_; }
  int RecordNumber() const { return recordNumber_; }
  int RecordCount() const;
  bool Generating() const { return generating_; }

  // The report's dataset first, then every other dataset its owner holds, for expressions.
  std::vector<TDataSet*> AllDataSets() const;

  // What expressions see of the report: PAGENUMBER, COLUMNNUMBER, REPORTTITLE and the function list.
  const TQREvReportContext& EvaluationContext() const { return *context_; }

 protected:
  bool AcceptsChild(const TControl* child) const override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  friend class report::TReportGenerator;
  void SetBandRef(TQRCustomBand*& field, TQRCustomBand* band);
  void CopySettingsToPrinter();

  TDataSet* dataSet_ = nullptr;
  TQuickRepBands bands_;
  AnsiString reportTitle_;
  TStringList functions_;
  TQuickReportOptions options_ = QROption(FirstPageHeader) | QROption(LastPageFooter);
  TQRPage page_;
  TQRUnit units_ = MM;
  int zoom_ = 100;
  TQRPrinterSettings printerSettings_;
  bool printIfEmpty_ = true;
  bool snapToGrid_ = true;
  TQRPicture picture_;
  bool printPicture_ = true;
  TQRPageStyle pageStyle_ = qrNone;
  TQRCustomBand* pageStartBand_ = nullptr;
  TQRCustomBand* pageDetailBand_ = nullptr;
  TQRCustomBand* pageAttachDetailBand_ = nullptr;
  TQRCustomBand* pageEndBand_ = nullptr;
  std::unique_ptr<TQRPrinter> printer_;
  std::unique_ptr<TQREvReportContext> context_;
  int pageNumber_ = 0;
  int voucherPageNumber_ = 0;
  int recordNumber_ = 0;
  bool generating_ = false;
};
