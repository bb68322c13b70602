// Inside the report library: one generation of a report's pages (the page
// flow quickrep.h describes).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/report/quickrep.h"

namespace report {

class TReportGenerator {
 public:
  explicit TReportGenerator(TQuickRep& report);
  // Generates the pages into the report's page store.
  void Run();

 private:
  enum class TDetailResult { Printed, Skipped, SteppedBack };

  void Begin();
  void End(bool finished);
  void Walk();
  bool Cancelled() const { return report_.QRPrinter()->Cancelled(); }

  // Pages: a page is a sheet, or a voucher page (a sheet or half of one).
  void StartPage(bool withStartBand);
  void FinishPage(bool last);
  void CloseVoucher();
  void BreakPage();
  int FooterReserve() const;
  int Limit() const;

  // Bands.
  bool PrintBand(TQRCustomBand* band, bool fit = true);
  int Measure(TQRCustomBand* band);
  void Draw(TQRCustomBand* band, int top, int height);
  void PrintChild(TQRCustomBand* band);
  TDetailResult PrintDetail();

  // Groups.
  AnsiString GroupValue(size_t g);
  size_t FirstChangedGroup();
  void PrintGroupFooters(size_t from);
  bool IsVoucherGroup(size_t g) const { return voucher_ && groups_[g] == report_.PageStartBand(); }

  void ReportProgress();
  TQRPrintContext Context() { return TQRPrintContext{report_, report_.QRPrinter()->Canvas()}; }

  TQuickRep& report_;
  bool voucher_ = false;
  bool halfPage_ = false;
  TDataSet* cursor_ = nullptr;  // the report's dataset, walked row by row
  bool controlsDisabled_ = false;
  std::vector<TQRCustomBand*> bands_;
  std::vector<TQRGroup*> groups_;
  std::vector<std::optional<AnsiString>> groupValues_;
  TQRCustomBand* title_ = nullptr;
  TQRCustomBand* pageHeader_ = nullptr;
  TQRCustomBand* columnHeader_ = nullptr;
  TQRCustomBand* detail_ = nullptr;
  TQRCustomBand* pageFooter_ = nullptr;
  TQRCustomBand* summary_ = nullptr;
  TQRCustomBand* attach_ = nullptr;
  TQRCustomBand* end_ = nullptr;

  // Page geometry in page pixels.
  int sheetHeight_ = 0;
  int left_ = 0;
  int width_ = 0;
  int marginTop_ = 0;
  int marginBottom_ = 0;
  // The page being filled.
  bool pageOpen_ = false;
  int pageTop_ = 0;
  int pageBottom_ = 0;
  int contentTop_ = 0;  // below the page's headers
  int y_ = 0;
  int startTop_ = 0;     // voucher page: where the page-start band begins
  int linesOnPage_ = 0;  // voucher page: detail lines printed
  bool voucherClosed_ = false;
  bool tail_ = false;    // voucher pages: the last voucher is closed, the summary follows
  int logicalPages_ = 0;
  int rowCount_ = 0;
  int printedRows_ = 0;
};

}  // namespace report
