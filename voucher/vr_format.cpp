// The standard voucher layout: class table, creation, the option form's
// hand-over, and the report and band handlers that number the voucher pages.
#include "voucher/vr_format.h"

#include "lib/date_helpers.h"
#include "platform/db/dataset.h"
#include "platform/forms/application.h"
#include "platform/report/labels.h"
#include "platform/report/page_measures.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/format.h"

// Counts each voucher's rows before printing, then numbers its pages and fits its lines while the
// bands print. QuickRep1BeforePrint walks the data and leaves one GroupCounts line per run;
// QRGroupBeforePrint takes the next line at each new voucher, QRDetailBandBeforePrint counts or
// holds back lines, and QRGroupFooterBeforePrint settles whether the page is the last. The footer
// band's height is their shared measure of the space left. FormCreate must run first, since it
// creates the lists and records the designed label states.
KV_REGISTER_CLASS(TfrmVRFormat) {
  c.Field("QRGroup", &TfrmVRFormat::QRGroup);
  c.Field("QRDetailBand", &TfrmVRFormat::QRDetailBand);
  c.Field("QRGroupFooter", &TfrmVRFormat::QRGroupFooter);
  c.Field("GroupFooterChildBand", &TfrmVRFormat::GroupFooterChildBand);
  c.Field("lblPageNo", &TfrmVRFormat::lblPageNo);
  c.Field("lblTotalPage", &TfrmVRFormat::lblTotalPage);
  c.Field("lblCompany", &TfrmVRFormat::lblCompany);
  c.Field("lblVoucherName", &TfrmVRFormat::lblVoucherName);
  c.Field("lblCreateDate1", &TfrmVRFormat::lblCreateDate1);
  c.Field("lblPrintDate1", &TfrmVRFormat::lblPrintDate1);
  c.Field("lblPrintTime1", &TfrmVRFormat::lblPrintTime1);
  c.Field("lblSeq", &TfrmVRFormat::lblSeq);
  c.Field("lblNoData", &TfrmVRFormat::lblNoData);
  c.Field("lblNote1", &TfrmVRFormat::lblNote1);
  c.Field("lblNote2", &TfrmVRFormat::lblNote2);
  c.Field("lblNote3", &TfrmVRFormat::lblNote3);
  c.Field("lblSignIn1", &TfrmVRFormat::lblSignIn1);
  c.Field("lblSignIn2", &TfrmVRFormat::lblSignIn2);
  c.Field("lblSignIn3", &TfrmVRFormat::lblSignIn3);
  c.Field("lblCreateDate2", &TfrmVRFormat::lblCreateDate2);
  c.Field("lblNextPage", &TfrmVRFormat::lblNextPage);
  c.Field("lblPrintDate2", &TfrmVRFormat::lblPrintDate2);
  c.Field("lblPrintTime2", &TfrmVRFormat::lblPrintTime2);
  c.Method<&TfrmVRFormat::FormCreate>("FormCreate");
  c.Method<&TfrmVRFormat::FormDestroy>("FormDestroy");
  c.Method<&TfrmVRFormat::QuickRep1BeforePrint>("QuickRep1BeforePrint");
  c.Method<&TfrmVRFormat::QuickRep1StartPage>("QuickRep1StartPage");
  c.Method<&TfrmVRFormat::DreamDesigner1LoadChanges>("DreamDesigner1LoadChanges");
  c.Method<&TfrmVRFormat::lblCreateDate1Print>("lblCreateDate1Print");
  c.Method<&TfrmVRFormat::QRGroupBeforePrint>("QRGroupBeforePrint");
  c.Method<&TfrmVRFormat::QRDetailBandBeforePrint>("QRDetailBandBeforePrint");
  c.Method<&TfrmVRFormat::QRDetailBandAfterPrint>("QRDetailBandAfterPrint");
  c.Method<&TfrmVRFormat::QRGroupFooterBeforePrint>("QRGroupFooterBeforePrint");
}

namespace {

// The row count of a GroupCounts line: the text after its last "=" (a group
// value may hold "=" itself).
int RowsOfLine(const AnsiString& line) {
  size_t eq = line.rfind('=');
  // "A=B=12" gives 12; a line without an equals sign, or with no number after it, gives 0.
  return eq == AnsiString::npos ? 0 : rtl::StrToIntDef(line.substr(eq + 1), 0);
}

void ShowLines(const TStringList& lines, std::initializer_list<TQRLabel*> labels) {
  int i = 0;
  for (TQRLabel* label : labels) {
    label->SetCaption(i < lines.Count() ? lines[i] : AnsiString());
    ++i;
  }
}

}  // namespace

TfrmVRFormat::TfrmVRFormat(TComponent* owner) : TfrmVRBaseFmt(owner) {}

// After FormDestroy the pointers are null and these deletes do nothing; they free the lists if
// that event did not run.
TfrmVRFormat::~TfrmVRFormat() {
  delete GroupCounts;
  delete NoteLines;
  delete SignOffLines;
  delete EmptySignOff;
}

void TfrmVRFormat::FormCreate(TObject* Sender) {
  TfrmVRBaseFmt::FormCreate(Sender);
  GroupCounts = new TStringList();
  NoteLines = new TStringList();
  SignOffLines = new TStringList();
  EmptySignOff = new TStringList();
  // The compiled layout is the loaded one until the designer's load event
  // brings a stored layout in (and records its states again).
  RecordDesignedStates();
}

void TfrmVRFormat::FormDestroy(TObject* Sender) {
  delete GroupCounts;
  GroupCounts = nullptr;
  delete NoteLines;
  NoteLines = nullptr;
  delete SignOffLines;
  SignOffLines = nullptr;
  delete EmptySignOff;
  EmptySignOff = nullptr;
  TfrmVRBaseFmt::FormDestroy(Sender);
}

void TfrmVRFormat::DreamDesigner1LoadChanges(TObject* Sender, bool& Handled) {
  TfrmVRBaseFmt::DreamDesigner1LoadChanges(Sender, Handled);
  RecordDesignedStates();
}

// The band handlers switch these labels page by page, so Enabled alone no longer tells what the
// layout wants. The record lets them bring a label back without showing one the layout has off.
void TfrmVRFormat::RecordDesignedStates() {
  DesignedSignOffEnabled = {lblSignIn1->Enabled(), lblSignIn2->Enabled(), lblSignIn3->Enabled()};
  DesignedNoteEnabled = {lblNote1->Enabled(), lblNote2->Enabled(), lblNote3->Enabled()};
  DesignedBlankBelowEnabled = lblNoData->Enabled();
  DesignedNextPageEnabled = lblNextPage->Enabled();
}

// ---------------------------------------------------------------- the option form's hand-over

void TfrmVRFormat::SetLabelText(int Index, const AnsiString& Text) {
  switch (Index) {
    case 0: lblVoucherName->SetCaption(Text); break;
    case 1: lblCreateDate1->SetCaption(Text); break;
    case 2: lblNoData->SetCaption(Text); break;
    case 3: lblNextPage->SetCaption(Text); break;
    default: break;
  }
}

void TfrmVRFormat::SetSignOffLines(const TStringList& Lines) {
  SignOffLines->Assign(Lines);
  ShowLines(*SignOffLines, {lblSignIn1, lblSignIn2, lblSignIn3});
}

void TfrmVRFormat::SetNoteLines(const TStringList& Lines) {
  NoteLines->Assign(Lines);
  ShowLines(*NoteLines, {lblNote1, lblNote2, lblNote3});
}

void TfrmVRFormat::BindData() {
  TfrmVRBaseFmt::BindData();
  lblCompany->SetCaption(CompanyLines && CompanyLines->Count() >= 2 ? (*CompanyLines)[1] : AnsiString());
}

// ---------------------------------------------------------------- print hooks

AnsiString TfrmVRFormat::StyledDate8(const AnsiString& Date8) const {
  return DateToStyledText(DateStyle, DateSeparator, Date8ToDate(Date8));
}

// Only the printed value is restyled; the caption keeps its plain YYYYMMDD text.
void TfrmVRFormat::lblCreateDate1Print(TObject*, AnsiString& Value) { Value = StyledDate8(Value); }

// Equal captions of lblPageNo and lblTotalPage, set by QRGroupBeforePrint, mark the last page.
// Page 1 of 3 prints the mask, page 3 of 3 the value.
void TfrmVRFormat::OnAsteriskPrint(TObject*, AnsiString& Value) {
  if (!TotalsEverySheet && lblPageNo->Caption() != lblTotalPage->Caption()) {
    Value = kMaskedTotal;
    return;
  }
  Value = VarToStr(ToDisplayText(Variant(Value)));
}

// ---------------------------------------------------------------- report and band handlers

AnsiString TfrmVRFormat::GroupValue() {
  TQREvaluator& e = QRGroup->Evaluator();
  return e.Prepared() ? e.Value().AsString() : AnsiString();
}

void TfrmVRFormat::QuickRep1BeforePrint(TObject* Sender, bool& PrintReport) {
  // Every generation starts afresh: a preview's print generates the pages
  // again, and its pages and recipients must not add to the preview's.
  TfrmVRBaseFmt::QuickRep1BeforePrint(Sender, PrintReport);

  GroupCounts->Clear();
  TDataSet* data = QuickRep1->DataSet();
  TQREvaluator& e = QRGroup->Evaluator();
  e.Unprepare();
  e.SetDataSets(QuickRep1->AllDataSets());
  e.SetContext(&QuickRep1->EvaluationContext());
  if (!rtl::Trim(QRGroup->Expression()).empty()) e.Prepare(QRGroup->Expression());
  AnsiString current;
  int count = 0;
  if (data && data->Active()) {
    data->First();
    if (!data->Eof()) current = GroupValue();
    for (; !data->Eof(); data->Next()) {
      AnsiString v = GroupValue();
      if (v != current) {
        // The row just read already belongs to the next run, hence the restart at 1. Values A, A,
        // B, A give A=2, B=1, A=1.
        GroupCounts->Add(current + "=" + rtl::IntToStr(count));
        current = v;
        count = 1;
      } else {
        ++count;
      }
    }
  }
  // No change of value follows the last run, so it is added here. Without rows this leaves the
  // single line "=0".
  GroupCounts->Add(current + "=" + rtl::IntToStr(count));
  e.Unprepare();

  int footer = QRGroupFooter->DesignedHeight(), detail = QRDetailBand->DesignedHeight();
  // Designed heights serve here because printing alters Height. A line may still start when the
  // footer's height is exactly 0, hence the extra one: a footer of 200 and details of 20 give 11
  // lines. A zero height gives 1 and avoids dividing by zero.
  RowsPerSheet = footer != 0 && detail != 0 ? footer / detail + 1 : 1;
  CurrentGroupValue.clear();
  groupRun_ = -1;

  lblCreateDate2->SetCaption(lblCreateDate1->Caption());
  // The clock is read once, so the printed date and time cannot fall on different sides of
  // midnight.
  TDateTime now = rtl::Now();
  lblPrintDate1->SetCaption(StyledDate8(rtl::FormatDateTime("yyyymmdd", now)));
  lblPrintDate2->SetCaption(lblPrintDate1->Caption());
  lblPrintTime1->SetCaption(rtl::FormatDateTime("hh:nn", now));
  lblPrintTime2->SetCaption(lblPrintTime1->Caption());
}

// Pages are counted per voucher page when each one starts (QRGroupBeforePrint).
void TfrmVRFormat::QuickRep1StartPage(TObject*) {}

void TfrmVRFormat::QRGroupBeforePrint(TObject*, bool&) {
  AnsiString v = GroupValue();
  // A negative groupRun_ starts the first voucher even when its value is empty and equals the
  // cleared CurrentGroupValue.
  if (groupRun_ < 0 || v != CurrentGroupValue) {
    // A new voucher: the next run of equal values that the count found.
    ++groupRun_;
    LineNo = 0;
    SheetNo = 1;
    CurrentGroupValue = v;
    SheetCount = 0;
    if (groupRun_ < GroupCounts->Count()) {
      // Runs are matched by position, so a value that returns later gets its own count.
      GroupRecordCount = RowsOfLine((*GroupCounts)[groupRun_]);
      // Rounds up: 25 rows at 11 a page give (25 + 10) / 11 = 3 pages.
      SheetCount = (GroupRecordCount + RowsPerSheet - 1) / RowsPerSheet;
    }
  } else {
    ++SheetNo;
  }
  lblTotalPage->SetCaption(rtl::IntToStr(SheetCount));
  lblPageNo->SetCaption(rtl::IntToStr(SheetNo));
  // The footer handler may have switched these two off on the page before.
  lblNextPage->SetEnabled(DesignedNextPageEnabled);
  lblNoData->SetEnabled(DesignedBlankBelowEnabled);
  ++PageCount;
  // Runs on a voucher's first page only, and needs FetchSignOffData to have set WorkflowRegistered
  // before.
  if (SysParamValue("Sys060") == "Y" && WorkflowSignOff && WorkflowRegistered &&
      !QRGroup->Expression().empty() && lblPageNo->Caption() == "1")
    ApplySignOff(QRGroup->Expression());
}

void TfrmVRFormat::QRDetailBandBeforePrint(TObject*, bool& PrintBand) {
  int h = QRGroupFooter->Height();
  // A negative footer height means the page is used up. The first two lines of a voucher print
  // whatever the height.
  if (h >= 0 || LineNo < 2) {
    ++LineNo;
  } else {
    // The line does not fit on this voucher page: it prints on the next one.
    PrintBand = false;
    // The footer gets back the height of the line that does not print, and the data set steps back
    // so that the row is read again. LineNo stays, so the line keeps its number.
    QRGroupFooter->SetHeight(h + QRDetailBand->Height());
    QuickRep1->DataSet()->Prior();
  }
  lblSeq->SetCaption(rtl::Format("%.4d", {LineNo}));
}

void TfrmVRFormat::QRDetailBandAfterPrint(TObject*, bool BandPrinted) {
  int grown = QRDetailBand->Expanded();
  if (!BandPrinted || grown == 0) return;
  TQRPrinter& store = *QuickRep1->QRPrinter();
  TCanvas& canvas = store.Canvas();
  double lineHeight = canvas.TextHeight("W") / store.YFactor();
  if (lineHeight <= 0) return;
  double lines = grown / lineHeight;
  int pointHeight = static_cast<int>(canvas.Font().Size() * Screen->PixelsPerInch() / 72.0);
  // The footer gives up the space the stretched line took: a 9 point font at 96 pixels per inch
  // gives 12, so two extra lines take off 24.
  QRGroupFooter->SetHeight(QRGroupFooter->Height() - report::RoundEven(pointHeight * lines));
}

void TfrmVRFormat::QRGroupFooterBeforePrint(TObject*, bool&) {
  if (QRGroupFooter->Height() < QRDetailBand->Height()) lblNoData->SetEnabled(false);
  // The count assumed unstretched lines. With 22 of 25 rows printed on page 3 of 3, SheetCount
  // becomes 4 and this page is not treated as the last.
  if (SheetNo == SheetCount && GroupRecordCount != LineNo) ++SheetCount;
  bool last = SheetNo == SheetCount;
  lblNextPage->SetEnabled(!last && DesignedNextPageEnabled);
  // Each label needs both the page rule and its designed state: on page 1 of 3 a sign-off line
  // shows only with SignOffEverySheet, and only if the layout has it on.
  bool signOff = SignOffEverySheet || last;
  lblSignIn1->SetEnabled(signOff && DesignedSignOffEnabled[0]);
  lblSignIn2->SetEnabled(signOff && DesignedSignOffEnabled[1]);
  lblSignIn3->SetEnabled(signOff && DesignedSignOffEnabled[2]);
  bool notes = NoteEverySheet || last;
  lblNote1->SetEnabled(notes && DesignedNoteEnabled[0]);
  lblNote2->SetEnabled(notes && DesignedNoteEnabled[1]);
  lblNote3->SetEnabled(notes && DesignedNoteEnabled[2]);
}
