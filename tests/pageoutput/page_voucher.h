// A small voucher program for the page output: the report run's option form
// for the disposal vouchers of one type, and a format form with a voucher
// layout of its own over their lines (FXMTC with FXMTD), as the
// standard layout prints them: two voucher pages to a Letter sheet, 10 mm
// margins, three lines a voucher page, a frame around the header of each
// voucher page. Its header hook counts the voucher pages (PageCount) and, on
// the first page of each voucher, a print of the voucher (TC016).
#pragma once

#include "reportrun/run_voucher.h"
#include "voucher/vr_base_fmt.h"

class TQRGroup;
class TQRBand;
class TQRChildBand;
class TQRLabel;
class TQRShape;

class TfrmFxmPageFmt : public TfrmVRBaseFmt {
  KV_CLASS(TfrmFxmPageFmt, TfrmVRBaseFmt)
 public:
  using TfrmVRBaseFmt::TfrmVRBaseFmt;
  void AfterConstruction() override;
  int OpenData(const Variant& SQL) override;

  TQRGroup* QRGroup = nullptr;
  TQRBand* QRDetailBand = nullptr;
  TQRBand* QRGroupFooter = nullptr;
  TQRChildBand* GroupFooterChildBand = nullptr;
  TQRShape* shpHeader = nullptr;  // the header band's frame, from the band's top-left corner
  TQRLabel* lblPageNo = nullptr;

  int PrintCountCalls = 0;  // IncPrintCount calls of the last generation
  bool FailInHeader = false;  // the header hook raises

  void QRGroupBeforePrint(TObject* Sender, bool& PrintBand);
  void QRDetailBandBeforePrint(TObject* Sender, bool& PrintBand);

 private:
  AnsiString GroupValue() const;
  AnsiString currentVoucher_;
  int lineNo_ = 0;
};

// The report run's voucher program (voucher type C401) printing with the
// format form above, over the lines of its vouchers.
class TfrmFxmPage : public TfrmFxmRun {
  KV_CLASS(TfrmFxmPage, TfrmFxmRun)
 public:
  using TfrmFxmRun::TfrmFxmRun;
  void InitProgramInfo() override;
  void BuildSQL(int Mode, const Variant& Conditions, Variant& SQL) override;
};

// The statement of one voucher's lines, as the program builds it for a key.
AnsiString VoucherStatement(const AnsiString& Type, const AnsiString& Number);
