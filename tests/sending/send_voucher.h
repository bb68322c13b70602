// The voucher program of the send tests: the page output tests' voucher
// layout whose header hook also registers each voucher page for the send
// recipient of its voucher, as the disposal voucher does: table $$FXMTC, the
// voucher's key condition on its first voucher page and the empty condition
// on the others. The recipient key is the customer (TC017), the e-mail
// address UDF02 and the fax number UDF03.
#pragma once

#include "pageoutput/page_voucher.h"

class TfrmFxmSendFmt : public TfrmFxmPageFmt {
  KV_CLASS(TfrmFxmSendFmt, TfrmFxmPageFmt)
 public:
  using TfrmFxmPageFmt::TfrmFxmPageFmt;
  void AfterConstruction() override;
  void SendGroupBeforePrint(TObject* Sender, bool& PrintBand);

 private:
  AnsiString lastVoucher_;
};

// The statement of the lines of the C401 vouchers, with the send fields.
AnsiString SendStatement();
