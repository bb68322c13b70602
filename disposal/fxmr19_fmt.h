// TfrmFxmr19Fmt: the format form of the fixed-asset disposal voucher. Its
// resource is the compiled layout of the printed voucher (Letter, two
// voucher pages to a sheet, the ruled form printed behind each page); it
// fetches the voucher rows and adds the hooks of this voucher: a header
// without detail rows, the print count of each voucher, the send recipients
// of each sheet, and its date and percentage texts.
#pragma once

#include "voucher/vr_format.h"

// The disposal vouchers' table, and its print-count column.
inline constexpr const char* kDisposalTable = "$$FXMTC";
inline constexpr const char* kPrintCountColumn = "TC016";

class TfrmFxmr19Fmt : public TfrmVRFormat {
  KV_CLASS(TfrmFxmr19Fmt, TfrmVRFormat)
 public:
  explicit TfrmFxmr19Fmt(TComponent* owner);

  // Sends the statement to the provider of ClientDataSet1 and opens it:
  // 1 rows found, 0 none (the dataset closed again), -1 failure.
  int OpenData(const Variant& SQL) override;

  // The row condition of the current voucher for its print and send counts:
  // TC001 and TC002 compared with the current row's values as SQL texts.
  AnsiString VoucherCondition() const;

  // Published handlers bound by the layout.
  void QRGroupBeforePrint(TObject* Sender, bool& PrintBand);
  void QRDetailBandBeforePrint(TObject* Sender, bool& PrintBand);
  void txtTC027Print(TObject* Sender, AnsiString& Value);
  void txtTC003Print(TObject* Sender, AnsiString& Value);
  void txtTC048Print(TObject* Sender, AnsiString& Value);
  void txtTC013Print(TObject* Sender, AnsiString& Value);
};
