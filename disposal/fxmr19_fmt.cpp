// The disposal voucher's format form: the data fetch and the hooks of its layout.
#include "disposal/fxmr19_fmt.h"

#include "lib/number_helpers.h"
#include "platform/db/client_dataset.h"
#include "platform/report/bands.h"
#include "platform/report/labels.h"
#include "platform/rtl/numbers.h"

// The layout binds its handlers by these strings, so renaming one here without the layout breaks
// the binding.
KV_REGISTER_CLASS(TfrmFxmr19Fmt) {
  c.Method<&TfrmFxmr19Fmt::QRGroupBeforePrint>("QRGroupBeforePrint");
  c.Method<&TfrmFxmr19Fmt::QRDetailBandBeforePrint>("QRDetailBandBeforePrint");
  c.Method<&TfrmFxmr19Fmt::txtTC027Print>("txtTC027Print");
  c.Method<&TfrmFxmr19Fmt::txtTC003Print>("txtTC003Print");
  c.Method<&TfrmFxmr19Fmt::txtTC048Print>("txtTC048Print");
  c.Method<&TfrmFxmr19Fmt::txtTC013Print>("txtTC013Print");
}

TfrmFxmr19Fmt::TfrmFxmr19Fmt(TComponent* owner) : TfrmVRFormat(owner) {}

int TfrmFxmr19Fmt::OpenData(const Variant& SQL) {
  ClientDataSet1->Close();
  // An exception from the request or the opening becomes -1, so the caller can tell a failed
  // statement from one that finds no rows.
  try {
    ClientDataSet1->DataRequest(SQL);
    ClientDataSet1->Open();
    if (ClientDataSet1->IsEmpty()) {
      ClientDataSet1->Close();
      return 0;
    }
    return 1;
  } catch (const std::exception&) {
    return -1;
  }
}

AnsiString TfrmFxmr19Fmt::VoucherCondition() const {
  // The values are data; doubled quotes keep them inside their literals.
  return "TC001=" + rtl::QuotedStr(ClientDataSet1->FieldByName("TC001")->AsString()) +
         " and TC002=" + rtl::QuotedStr(ClientDataSet1->FieldByName("TC002")->AsString());
}

void TfrmFxmr19Fmt::QRGroupBeforePrint(TObject* Sender, bool& PrintBand) {
  TfrmVRFormat::QRGroupBeforePrint(Sender, PrintBand);
  AnsiString key;
  // SheetNo is read after the inherited hook has run. Only sheet 1 raises the print count, so a
  // voucher running over several sheets is not counted for each; the other sheets are still
  // registered for the recipients, with an empty key.
  if (SheetNo == 1) {
    key = VoucherCondition();
    IncPrintCount(Variant::ArrayOf({Variant(kDisposalTable), Variant(kPrintCountColumn), Variant(key)}));
  }
  RegisterRecipientPage(kDisposalTable, key);
}

void TfrmFxmr19Fmt::QRDetailBandBeforePrint(TObject* Sender, bool& PrintBand) {
  // The statement joins the detail table with an outer join, so a header without details still
  // yields one row, whose TD001 is empty.
  if (ClientDataSet1->FieldByName("TD001")->AsString().empty()) {
    // A voucher without detail rows: no line; the footer takes its room.
    PrintBand = false;
    QRGroupFooter->SetHeight(QRGroupFooter->Height() + QRDetailBand->Height());
  }
  // The inherited hook runs last and receives PrintBand as decided above.
  TfrmVRFormat::QRDetailBandBeforePrint(Sender, PrintBand);
}

void TfrmFxmr19Fmt::txtTC027Print(TObject*, AnsiString& Value) { Value = StyledDate8(Value); }

void TfrmFxmr19Fmt::txtTC003Print(TObject*, AnsiString& Value) { Value = StyledDate8(Value); }

// Turns a stored fraction into a percentage: 0.25 prints as 25%. An empty value stays empty
// instead of becoming 0%.
void TfrmFxmr19Fmt::txtTC048Print(TObject*, AnsiString& Value) {
  if (Value.empty()) return;
  Value = rtl::FloatToStr(TextToFloatOr(Value, 0) * 100) + "%";
}

// Leaves the text as it is; the handler exists because the class registers it under this name.
void TfrmFxmr19Fmt::txtTC013Print(TObject*, AnsiString&) {}
