// The standard voucher layout as the voucher framework builds it on the report
// library, for the report tests and benchmarks: a header band per voucher
// page (the group of a voucher type and number), one detail line per row, a
// filler footer and a footer child band with the next-page and sign-off
// labels, two voucher pages to a sheet. Its band handlers number the pages of
// each voucher and move a line that does not fit to the next voucher page by
// stepping the dataset back one row.
#pragma once

#include <utility>
#include <vector>

#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "report/report_data.h"

class TTestVoucherForm : public TComponent {
  KV_CLASS(TTestVoucherForm, TComponent)
 public:
  explicit TTestVoucherForm(TComponent* owner = nullptr);

  // Adds `rows` detail rows of one voucher.
  void AddVoucher(const AnsiString& type, const AnsiString& number, int rows);

  TClientDataSet* ClientDataSet1;
  TQuickRep* QuickRep1;
  TQRGroup* QRGroup;
  TQRBand* QRDetailBand;
  TQRBand* QRGroupFooter;
  TQRChildBand* GroupFooterChildBand;
  TQRDBText* txtTC001;
  TQRDBText* txtTC002;
  TQRLabel* lblPageNo;
  TQRLabel* lblTotalPage;
  TQRLabel* lblSeq;
  TQRDBText* txtTD003;
  TQRLabel* lblNoData;
  TQRLabel* lblNextPage;
  TQRLabel* lblSignIn1;

  // The layout's running state.
  std::vector<std::pair<AnsiString, int>> GroupCounts;
  AnsiString CurrentGroupValue;
  int SheetNo = 0;
  int SheetCount = 0;
  int LineNo = 0;
  int RowsPerSheet = 1;
  int GroupRecordCount = 0;
  int PageCount = 0;  // voucher pages, reset at each generation
  int ReportBeforePrintCalls = 0;
  int StepBacks = 0;  // rows moved on to the next voucher page

  void QuickRep1BeforePrint(TObject* Sender, bool& PrintReport);
  void QRGroupBeforePrint(TObject* Sender, bool& PrintBand);
  void QRDetailBandBeforePrint(TObject* Sender, bool& PrintBand);
  void QRGroupFooterBeforePrint(TObject* Sender, bool& PrintBand);

 private:
  AnsiString GroupValue() const;
  std::vector<std::vector<Variant>> rows_;
};

// The texts of one sheet as "y:text" lines sorted by position (x breaks ties).
std::vector<std::pair<int, AnsiString>> SheetTexts(const TQRPrinter& store, int sheet);
// All texts of all sheets with their sheet, position and text, to compare generations.
std::vector<AnsiString> StoreSignature(const TQRPrinter& store);
