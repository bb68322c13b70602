/*
 * Builds a voucher report in code and numbers its pages while it prints. The constructor places
 * bands and controls, gives the bands their page roles and binds the handlers; AddVoucher then
 * fills the dataset. At each generation the report's handler counts the rows per voucher, the
 * group handler turns the counts into page numbers, the detail handler sends back a line that does
 * not fit, and the footer handler sets the closing labels. The two functions at the end read the
 * stored pages for comparison.
 */
#include "report/voucher_fixture.h"

#include <algorithm>

#include "platform/rtl/format.h"

KV_REGISTER_CLASS(TTestVoucherForm) {
  c.Method<&TTestVoucherForm::QuickRep1BeforePrint>("QuickRep1BeforePrint");
  c.Method<&TTestVoucherForm::QRGroupBeforePrint>("QRGroupBeforePrint");
  c.Method<&TTestVoucherForm::QRDetailBandBeforePrint>("QRDetailBandBeforePrint");
  c.Method<&TTestVoucherForm::QRGroupFooterBeforePrint>("QRGroupFooterBeforePrint");
}

namespace {

template <class T>
T* Place(TComponent* owner, const char* name, TQRBasePanel* parent, int left, int top, int width, int height) {
  T* c = Create<T>(owner);
  c->SetName(name);
  c->SetParent(parent);
  c->SetBounds(left, top, width, height);
  return c;
}

TQRLabel* Label(TComponent* owner, const char* name, TQRBasePanel* band, int left, int top, const char* caption) {
  auto* l = Place<TQRLabel>(owner, name, band, left, top, 80, 13);
  l->SetCaption(caption);
  return l;
}

}  // namespace

TTestVoucherForm::TTestVoucherForm(TComponent* owner) : TComponent(owner) {
  ClientDataSet1 = Create<TClientDataSet>(this);
  ClientDataSet1->SetName("ClientDataSet1");

  QuickRep1 = Create<TQuickRep>(this);
  QuickRep1->SetName("QuickRep1");
  QuickRep1->SetDataSet(ClientDataSet1);
  QuickRep1->Page()->SetPaperSize(Letter);
  QuickRep1->Page()->SetTopMargin(10);
  QuickRep1->Page()->SetBottomMargin(10);
  QuickRep1->Page()->SetLeftMargin(10);
  QuickRep1->Page()->SetRightMargin(10);
  QuickRep1->SetReportTitle("Vouchers");

  // The bands stack without gaps: 38 + 91 = 129, 129 + 32 = 161, 161 + 72 = 233. The width is
  // Letter's 816 pixels at 96 to the inch less two margins of 38.
  QRGroup = Place<TQRGroup>(this, "QRGroup", QuickRep1, 38, 38, 740, 91);
  QRGroup->SetExpression("ClientDataSet1.TC001+ClientDataSet1.TC002");
  QRDetailBand = Place<TQRBand>(this, "QRDetailBand", QuickRep1, 38, 129, 740, 32);
  QRDetailBand->SetBandType(rbDetail);
  QRGroupFooter = Place<TQRBand>(this, "QRGroupFooter", QuickRep1, 38, 161, 740, 72);
  QRGroupFooter->SetBandType(rbGroupFooter);
  GroupFooterChildBand = Place<TQRChildBand>(this, "GroupFooterChildBand", QuickRep1, 38, 233, 740, 103);
  GroupFooterChildBand->SetParentBand(QRGroupFooter);
  QRGroup->SetFooterBand(QRGroupFooter);

  txtTC001 = Place<TQRDBText>(this, "txtTC001", QRGroup, 35, 66, 29, 13);
  txtTC001->SetDataSet(ClientDataSet1);
  txtTC001->SetDataField("TC001");
  txtTC002 = Place<TQRDBText>(this, "txtTC002", QRGroup, 70, 66, 90, 13);
  txtTC002->SetDataSet(ClientDataSet1);
  txtTC002->SetDataField("TC002");
  lblPageNo = Label(this, "lblPageNo", QRGroup, 600, 10, "PageNo");
  lblTotalPage = Label(this, "lblTotalPage", QRGroup, 660, 10, "TotalPage");
  lblSeq = Label(this, "lblSeq", QRDetailBand, 6, 1, "Seq");
  txtTD003 = Place<TQRDBText>(this, "txtTD003", QRDetailBand, 60, 1, 99, 13);
  txtTD003->SetDataSet(ClientDataSet1);
  txtTD003->SetDataField("TD003");
  lblNoData = Label(this, "lblNoData", QRGroupFooter, 300, 2, "--- blank below ---");
  lblNextPage = Label(this, "lblNextPage", GroupFooterChildBand, 600, 80, "continued...");
  lblSignIn1 = Label(this, "lblSignIn1", GroupFooterChildBand, 12, 8, "Approved");

  QuickRep1->SetPageStyle(qrHalfPage);
  QuickRep1->SetPageStartBand(QRGroup);
  QuickRep1->SetPageDetailBand(QRDetailBand);
  QuickRep1->SetPageAttachDetailBand(QRGroupFooter);
  QuickRep1->SetPageEndBand(GroupFooterChildBand);

  QuickRep1->BeforePrint = decltype(QuickRep1->BeforePrint)::Of<&TTestVoucherForm::QuickRep1BeforePrint>(this);
  QRGroup->BeforePrint = decltype(QRGroup->BeforePrint)::Of<&TTestVoucherForm::QRGroupBeforePrint>(this);
  QRDetailBand->BeforePrint = decltype(QRDetailBand->BeforePrint)::Of<&TTestVoucherForm::QRDetailBandBeforePrint>(this);
  QRGroupFooter->BeforePrint =
      decltype(QRGroupFooter->BeforePrint)::Of<&TTestVoucherForm::QRGroupFooterBeforePrint>(this);
}

void TTestVoucherForm::AddVoucher(const AnsiString& type, const AnsiString& number, int rows) {
  for (int i = 0; i < rows; ++i) {
    // Counts over all vouchers, so item texts stay unique: after a voucher of 2 rows the next one
    // starts at "Item 3".
    int n = static_cast<int>(rows_.size()) + 1;
    rows_.push_back({Variant(type), Variant(number), Variant("Item " + rtl::IntToStr(n)), Variant(n)});
  }
  using K = TPacketFieldKind;
  FillDataSet(ClientDataSet1, {{"TC001", K::String, 4}, {"TC002", K::String, 11}, {"TD003", K::String, 40},
                               {"TD005", K::Integer, 0}},
              rows_);
}

AnsiString TTestVoucherForm::GroupValue() const {
  return TQREvaluator::Evaluate(QRGroup->Expression(), {ClientDataSet1}).AsString();
}

void TTestVoucherForm::QuickRep1BeforePrint(TObject*, bool&) {
  ++ReportBeforePrintCalls;
  PageCount = 0;
  GroupCounts.clear();
  ClientDataSet1->First();
  TQREvaluator& e = QRGroup->Evaluator();
  e.SetDataSets({ClientDataSet1});
  e.Prepare(QRGroup->Expression());
  AnsiString current = e.Value().AsString();
  int count = 0;
  while (!ClientDataSet1->Eof()) {
    AnsiString v = e.Value().AsString();
    // Only neighbouring rows are compared, so the rows of one voucher must stand together;
    // QRGroupBeforePrint takes the first entry with a matching value.
    if (v != current) {
      GroupCounts.emplace_back(current, count);
      current = v;
      count = 1;
    } else {
      ++count;
    }
    ClientDataSet1->Next();
  }
  // The loop stores a voucher when the next one begins, so the last is stored here; an empty
  // dataset leaves one entry with count 0.
  GroupCounts.emplace_back(current, count);
  e.Unprepare();
  int footer = QRGroupFooter->Height(), detail = QRDetailBand->Height();
  // The first line of a page takes nothing from the footer and each further line takes one detail
  // height: 72 / 32 + 1 = 3. The fallback of 1 avoids a division by zero here and in
  // QRGroupBeforePrint.
  RowsPerSheet = footer != 0 && detail != 0 ? footer / detail + 1 : 1;
  // Otherwise a second generation that starts with the voucher the last one ended on would count
  // on from its old page number.
  CurrentGroupValue.clear();
}

void TTestVoucherForm::QRGroupBeforePrint(TObject*, bool&) {
  AnsiString v = GroupValue();
  if (v != CurrentGroupValue) {
    LineNo = 0;
    SheetNo = 1;
    CurrentGroupValue = v;
    SheetCount = 0;
    for (const auto& [value, rows] : GroupCounts)
      if (value == v) {
        GroupRecordCount = rows;
        // Rounds up: 7 rows at 3 to a page give (7 + 2) / 3 = 3.
        SheetCount = (rows + RowsPerSheet - 1) / RowsPerSheet;
        break;
      }
  } else {
    ++SheetNo;
  }
  lblTotalPage->SetCaption(rtl::IntToStr(SheetCount));
  lblPageNo->SetCaption(rtl::IntToStr(SheetNo));
  lblNextPage->SetEnabled(true);
  lblNoData->SetEnabled(true);
  ++PageCount;
}

void TTestVoucherForm::QRDetailBandBeforePrint(TObject*, bool& PrintBand) {
  int h = QRGroupFooter->Height();
  // The height is what remains after the lines above, 72, 40, 8, then -24 for a fourth line.
  // LineNo runs on over the pages of a voucher, so the second condition covers only its first two
  // lines and a refused row has a row of the same voucher before it.
  if (h >= 0 || LineNo < 2) {
    ++LineNo;
  } else {
    PrintBand = false;
    // Gives back the height taken for the refused line, -24 + 32 = 8, so the footer prints with
    // the space really left.
    QRGroupFooter->SetHeight(h + QRDetailBand->Height());
    // The report's next advance then lands on the refused row again, which opens the next voucher
    // page.
    ClientDataSet1->Prior();
    ++StepBacks;
  }
  lblSeq->SetCaption(rtl::Format("%.4d", {LineNo}));
}

void TTestVoucherForm::QRGroupFooterBeforePrint(TObject*, bool&) {
  if (QRGroupFooter->Height() < QRDetailBand->Height()) lblNoData->SetEnabled(false);
  // Rows are still left on what was counted as the last page, so one more page is expected and the
  // footer announces it instead of signing off.
  if (SheetNo == SheetCount && GroupRecordCount != LineNo) ++SheetCount;
  lblNextPage->SetEnabled(SheetNo != SheetCount);
  lblSignIn1->SetEnabled(SheetNo == SheetCount);
}

std::vector<std::pair<int, AnsiString>> SheetTexts(const TQRPrinter& store, int sheet) {
  std::vector<std::pair<int, AnsiString>> out;
  const TMetafile* page = store.GetPage(sheet);
  if (!page) return out;
  std::vector<TPictureText> texts = page->Texts();
  std::sort(texts.begin(), texts.end(), [](const TPictureText& a, const TPictureText& b) {
    return a.Bounds.Top != b.Bounds.Top ? a.Bounds.Top < b.Bounds.Top : a.Bounds.Left < b.Bounds.Left;
  });
  for (const auto& t : texts) out.emplace_back(t.Bounds.Top, t.Text);
  return out;
}

// Keeps the order in which each page holds its texts, so two generations match only if that order
// is the same too.
std::vector<AnsiString> StoreSignature(const TQRPrinter& store) {
  std::vector<AnsiString> out;
  for (int p = 1; p <= store.PageCount(); ++p)
    for (const auto& t : store.GetPage(p)->Texts())
      out.push_back(rtl::IntToStr(p) + "@" + rtl::IntToStr(t.Bounds.Left) + "," + rtl::IntToStr(t.Bounds.Top) + ":" +
                    t.Text);
  return out;
}
