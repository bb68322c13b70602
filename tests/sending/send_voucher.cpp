/*
 * Registers each voucher page for its recipient while the group band is printed. AfterConstruction
 * binds SendGroupBeforePrint to the band, and that handler calls QRGroupBeforePrint itself, so the
 * page counting goes on. SendStatement sorts by voucher, which keeps a voucher's lines together.
 */
#include "sending/send_voucher.h"

#include "platform/db/client_dataset.h"
#include "platform/report/bands.h"
#include "platform/report/evaluator.h"
#include "platform/report/quickrep.h"

KV_REGISTER_CLASS(TfrmFxmSendFmt) { c.Method<&TfrmFxmSendFmt::SendGroupBeforePrint>("SendGroupBeforePrint"); }

void TfrmFxmSendFmt::AfterConstruction() {
  TfrmFxmPageFmt::AfterConstruction();
  QRGroup->BeforePrint = decltype(QRGroup->BeforePrint)::Of<&TfrmFxmSendFmt::SendGroupBeforePrint>(this);
}

void TfrmFxmSendFmt::SendGroupBeforePrint(TObject* Sender, bool& PrintBand) {
  AnsiString voucher = TQREvaluator::Evaluate(QRGroup->Expression(), {ClientDataSet1}).AsString();
  // Compared before lastVoucher_ is overwritten and before the call below counts the page. A
  // changed voucher counts as a first page whatever its page number.
  const bool first = QuickRep1->VoucherPageNumber() <= 1 || voucher != lastVoucher_;
  lastVoucher_ = voucher;
  QRGroupBeforePrint(Sender, PrintBand);  // counts the page (PageCount) and the print
  AnsiString key;
  if (first)
    key = "TC001=" + rtl::QuotedStr(ClientDataSet1->FieldByName("TC001")->AsString()) +
          " and TC002=" + rtl::QuotedStr(ClientDataSet1->FieldByName("TC002")->AsString());
  RegisterRecipientPage("$$FXMTC", key);
}

AnsiString SendStatement() {
  // The left join keeps a voucher that has no lines.
  return "SELECT TC001,TC002,TC016,TC017,FXMTC.UDF02,FXMTC.UDF03,TD003,TD004 FROM $$FXMTC AS FXMTC"
         " LEFT JOIN $$FXMTD AS FXMTD ON TD001=TC001 AND TD002=TC002 WHERE TC001='C401'"
         " ORDER BY TC002,TD003,TD004";
}
