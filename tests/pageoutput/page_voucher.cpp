/*
 * Builds a small voucher program in code: an option form that sets the SQL and the format form's
 * class, and a format form that lays out a half-page report. During generation the header handler
 * counts each voucher page and raises the print count when a new voucher begins; the detail
 * handler counts lines and sends one without room on to the next page. They share lineNo_, which
 * the header sets back to 0.
 */
#include "pageoutput/page_voucher.h"

#include "platform/classes/form_resources.h"
#include "platform/db/client_dataset.h"
#include "platform/report/bands.h"
#include "platform/report/evaluator.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/report/shapes.h"

KV_REGISTER_CLASS(TfrmFxmPageFmt) {
  c.Method<&TfrmFxmPageFmt::QRGroupBeforePrint>("QRGroupBeforePrint");
  c.Method<&TfrmFxmPageFmt::QRDetailBandBeforePrint>("QRDetailBandBeforePrint");
}
KV_REGISTER_CLASS(TfrmFxmPage) {}

namespace {

// The form name fits the program ID FXMR19 (characters 4 to 6 of the name).
const bool kResources = [] {
  // Runs during static initialisation, so the resource is registered before a test opens the form.
  RegisterFormResource("TfrmFxmPage", "inherited frmFxmPage: TfrmFxmPage\nend\n");
  return true;
}();

template <class T>
T* Place(TComponent* owner, const char* name, TQRBasePanel* parent, int top, int height) {
  T* c = Create<T>(owner);
  c->SetName(name);
  c->SetParent(parent);
  c->SetBounds(0, top, 740, height);
  return c;
}

TQRDBText* DataText(TfrmFxmPageFmt* form, const char* name, TQRBasePanel* band, int left, const char* field) {
  auto* t = Create<TQRDBText>(form);
  t->SetName(name);
  t->SetParent(band);
  t->SetBounds(left, 4, 120, 13);
  t->SetDataSet(form->ClientDataSet1);
  t->SetDataField(field);
  return t;
}

}  // namespace

// ---------------------------------------------------------------- the format form

void TfrmFxmPageFmt::AfterConstruction() {
  TfrmVRBaseFmt::AfterConstruction();
  // Voucher pages are counted at each page-start band, not at each sheet.
  QuickRep1->OnStartPage = TNotifyEvent();
  QuickRep1->SetReportTitle("Disposal vouchers");
  // The bands are stacked without gaps: 38 + 60 = 98, 98 + 20 = 118, 118 + 40 = 158.
  QRGroup = Place<TQRGroup>(this, "QRGroup", QuickRep1, 38, 60);
  // Type and number together mark a voucher, so a change in either starts a new group.
  QRGroup->SetExpression("ClientDataSet1.TC001+ClientDataSet1.TC002");
  QRDetailBand = Place<TQRBand>(this, "QRDetailBand", QuickRep1, 98, 20);
  QRDetailBand->SetBandType(rbDetail);
  QRGroupFooter = Place<TQRBand>(this, "QRGroupFooter", QuickRep1, 118, 40);
  QRGroupFooter->SetBandType(rbGroupFooter);
  QRGroup->SetFooterBand(QRGroupFooter);
  GroupFooterChildBand = Place<TQRChildBand>(this, "GroupFooterChildBand", QuickRep1, 158, 60);
  GroupFooterChildBand->SetParentBand(QRGroupFooter);

  shpHeader = Create<TQRShape>(this);
  shpHeader->SetName("shpHeader");
  shpHeader->SetParent(QRGroup);
  shpHeader->SetBounds(0, 0, 200, 40);
  DataText(this, "txtTC001", QRGroup, 210, "TC001");
  DataText(this, "txtTC002", QRGroup, 340, "TC002");
  lblPageNo = Create<TQRLabel>(this);
  lblPageNo->SetName("lblPageNo");
  lblPageNo->SetParent(QRGroup);
  lblPageNo->SetBounds(600, 4, 60, 13);
  DataText(this, "txtTD003", QRDetailBand, 10, "TD003");
  DataText(this, "txtTD004", QRDetailBand, 140, "TD004");

  QuickRep1->SetPageStyle(qrHalfPage);
  QuickRep1->SetPageStartBand(QRGroup);
  QuickRep1->SetPageDetailBand(QRDetailBand);
  QuickRep1->SetPageAttachDetailBand(QRGroupFooter);
  QuickRep1->SetPageEndBand(GroupFooterChildBand);
  QRGroup->BeforePrint = decltype(QRGroup->BeforePrint)::Of<&TfrmFxmPageFmt::QRGroupBeforePrint>(this);
  QRDetailBand->BeforePrint = decltype(QRDetailBand->BeforePrint)::Of<&TfrmFxmPageFmt::QRDetailBandBeforePrint>(this);
}

int TfrmFxmPageFmt::OpenData(const Variant& SQL) {
  ClientDataSet1->Close();
  ClientDataSet1->DataRequest(SQL);
  ClientDataSet1->Open();
  // With no rows the dataset is closed again, so after a 0 there is nothing open to read.
  if (ClientDataSet1->RecordCount() > 0) return 1;
  ClientDataSet1->Close();
  return 0;
}

AnsiString TfrmFxmPageFmt::GroupValue() const {
  return TQREvaluator::Evaluate(QRGroup->Expression(), {ClientDataSet1}).AsString();
}

void TfrmFxmPageFmt::QRGroupBeforePrint(TObject*, bool&) {
  if (FailInHeader) throw Exception("the header cannot print");
  AnsiString voucher = GroupValue();
  if (QuickRep1->VoucherPageNumber() <= 1) PrintCountCalls = 0;
  // A voucher over three pages prints its header three times but is counted once. The page test
  // makes a second run over the same voucher count again, though currentVoucher_ still holds it
  // from the first.
  if (QuickRep1->VoucherPageNumber() <= 1 || voucher != currentVoucher_) {
    currentVoucher_ = voucher;
    AnsiString key = "TC001=" + rtl::QuotedStr(ClientDataSet1->FieldByName("TC001")->AsString()) +
                     " and TC002=" + rtl::QuotedStr(ClientDataSet1->FieldByName("TC002")->AsString());
    ++PrintCountCalls;
    IncPrintCount(Variant::ArrayOf({"$$FXMTC", "TC016", key}));
  }
  // The new page holds no line yet; the detail handler relies on this to let the first line
  // through.
  lineNo_ = 0;
  ++PageCount;
  lblPageNo->SetCaption(rtl::IntToStr(PageCount));
}

void TfrmFxmPageFmt::QRDetailBandBeforePrint(TObject*, bool& PrintBand) {
  // A line that does not fit moves on to the next voucher page.
  if (QRGroupFooter->Height() < 0 && lineNo_ > 0) {
    // Prior steps back so that the report's next advance meets the same record again. The footer
    // gets the band's height back: at -5 with a band of 20 it becomes 15. The lineNo_ test lets
    // the first line of a page print even without room; otherwise a line too tall for any page
    // would be put off for ever.
    PrintBand = false;
    QRGroupFooter->SetHeight(QRGroupFooter->Height() + QRDetailBand->Height());
    ClientDataSet1->Prior();
    return;
  }
  ++lineNo_;
}

// ---------------------------------------------------------------- the option form

void TfrmFxmPage::InitProgramInfo() {
  TfrmFxmRun::InitProgramInfo();
  SetFormatClass(TfrmFxmPageFmt::StaticClass());
}

void TfrmFxmPage::BuildSQL(int Mode, const Variant& Conditions, Variant& SQL) {
  TfrmFxmRun::BuildSQL(Mode, Conditions, SQL);
  SetSQLSelect("SELECT TC001,TC002,TC016,TD003,TD004");
  SetSQLJoin(" LEFT JOIN $$FXMTD AS FXMTD ON TD001=TC001 AND TD002=TC002");
  // Sorting by type and number first keeps a voucher's rows together; scattered rows would start
  // its group, and raise its print count, more than once.
  SetSQLOrderBy(" ORDER BY TC001,TC002,TD003,TD004");
}

// The WHERE clause fixes one voucher, so sorting by the line columns is enough. The column list
// matches the one in BuildSQL, since the same format form reads both.
AnsiString VoucherStatement(const AnsiString& Type, const AnsiString& Number) {
  return "SELECT TC001,TC002,TC016,TD003,TD004 FROM $$FXMTC AS FXMTC"
         " LEFT JOIN $$FXMTD AS FXMTD ON TD001=TC001 AND TD002=TC002 WHERE TC001=" +
         rtl::QuotedStr(Type) + " AND TC002=" + rtl::QuotedStr(Number) + " ORDER BY TD003,TD004";
}
