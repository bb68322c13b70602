/*
 * Ties a report's settings, bands, dataset and page store together and leaves the layout to
 * TReportGenerator. Prepare runs the generator on this report; Preview fires its event first, and
 * Print copies the printer settings into the store, prepares, then sends the pages. The dataset
 * and the four page bands are pointers to components that can be removed on their own, so
 * Notification has to clear them. Expressions read the page number, title and function list
 * through a context object that looks at the live report.
 */
#include "platform/report/quickrep.h"

#include "platform/classes/component_refs.h"
#include "platform/report/report_generator.h"

namespace {

// What expressions see of a report.
class TReportContext : public TQREvReportContext {
 public:
  explicit TReportContext(const TQuickRep& report) : report_(report) {}
  int PageNumber() const override { return report_.PageNumber(); }
  int ColumnNumber() const override { return 1; }
  AnsiString ReportTitle() const override { return report_.ReportTitle(); }
  // Looks for the first line whose part before the equals sign matches the name once trimmed. For
  // a line "Total = A + B", the name Total yields " A + B", with its leading space kept. Lines
  // without an equals sign are passed over, and a match with a blank right side answers false
  // without trying later lines.
  bool FunctionExpression(std::string_view name, AnsiString& expression) const override {
    // Functions() has no const form, hence the cast; the list is only read here.
    const TStringList& functions = *const_cast<TQuickRep&>(report_).Functions();
    for (int i = 0; i < functions.Count(); ++i) {
      const AnsiString& line = functions[i];
      size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      if (!rtl::SameText(rtl::Trim(std::string_view(line).substr(0, eq)), name)) continue;
      expression = line.substr(eq + 1);
      return !rtl::Trim(expression).empty();
    }
    return false;
  }

 private:
  const TQuickRep& report_;
};

}  // namespace

KV_REGISTER_CLASS(TQuickRep) {
  c.Ref<TDataSet>("DataSet", &TQuickRep::DataSet, &TQuickRep::SetDataSet);
  c.Object<TQuickRepBands>("Bands", [](TQuickRep* r) { return r->Bands(); });
  c.Strings("Functions", [](TQuickRep* r) { return r->Functions(); });
  c.Set("Options", &TQuickRep::Options, &TQuickRep::SetOptions, report::ReportOptionInfo(), "TQuickReportOptions",
        int64_t{QROption(FirstPageHeader) | QROption(LastPageFooter)});
  c.Enum("Units", &TQuickRep::Units, &TQuickRep::SetUnits, report::UnitInfo(), int64_t{MM});
  c.Object<TQRPage>("Page", [](TQuickRep* r) { return r->Page(); });
  c.Object<TQRPrinterSettings>("PrinterSettings", [](TQuickRep* r) { return r->PrinterSettings(); });
  c.Bool("PrintIfEmpty", &TQuickRep::PrintIfEmpty, &TQuickRep::SetPrintIfEmpty, true);
  c.Object<TQRPicture>("Picture", [](TQuickRep* r) { return r->Picture(); });
  c.Bool("PrintPicture", &TQuickRep::PrintPicture, &TQuickRep::SetPrintPicture, true);
  c.Str("ReportTitle", &TQuickRep::ReportTitle, &TQuickRep::SetReportTitle);
  c.Bool("SnapToGrid", &TQuickRep::SnapToGrid, &TQuickRep::SetSnapToGrid, true);
  c.Int("Zoom", &TQuickRep::Zoom, &TQuickRep::SetZoom, 100);
  c.Enum("PageStyle", &TQuickRep::PageStyle, &TQuickRep::SetPageStyle, report::PageStyleInfo(), int64_t{qrNone});
  c.Ref<TQRCustomBand>("PageStartBand", &TQuickRep::PageStartBand, &TQuickRep::SetPageStartBand);
  c.Ref<TQRCustomBand>("PageDetailBand", &TQuickRep::PageDetailBand, &TQuickRep::SetPageDetailBand);
  c.Ref<TQRCustomBand>("PageAttachDetailBand", &TQuickRep::PageAttachDetailBand, &TQuickRep::SetPageAttachDetailBand);
  c.Ref<TQRCustomBand>("PageEndBand", &TQuickRep::PageEndBand, &TQuickRep::SetPageEndBand);
  c.Event("BeforePrint", &TQuickRep::BeforePrint, "TQRReportBeforePrintEvent");
  c.Event("AfterPrint", &TQuickRep::AfterPrint);
  c.Event("OnStartPage", &TQuickRep::OnStartPage);
  c.Event("OnEndPage", &TQuickRep::OnEndPage);
  c.Event("OnPreview", &TQuickRep::OnPreview);
}

// The context receives the report while it is still being constructed, which works because it
// merely stores the reference. The store is given its report so that its Print and PrintSetup can
// reach back here.
TQuickRep::TQuickRep(TComponent* owner)
    : TQRBasePanel(owner),
      bands_(this),
      page_(this),
      printer_(std::make_unique<TQRPrinter>()),
      context_(std::make_unique<TReportContext>(*this)) {
  printer_->SetReport(this);
  SetParentFont(false);
  // The size equals the store's default paper at 96 pixels to the inch: 2159 tenths of a
  // millimetre / 254 * 96 = 816, and 2794 / 254 * 96 = 1056.
  SetBounds(0, 0, 816, 1056);
}

TQuickRep::~TQuickRep() = default;

void TQuickRep::SetDataSet(TDataSet* ds) { SetComponentRef(this, dataSet_, ds); }

void TQuickRep::SetBandRef(TQRCustomBand*& field, TQRCustomBand* band) { SetComponentRef(this, field, band); }

// Each reference is checked against the removed component, as one band may fill several of the
// four roles. A new component reference in this class needs its own line here, or it would outlive
// its target.
void TQuickRep::Notification(TComponent* c, TOperation op) {
  TQRBasePanel::Notification(c, op);
  if (op != TOperation::opRemove) return;
  ForgetComponentRef(dataSet_, c);
  for (TQRCustomBand** f : {&pageStartBand_, &pageDetailBand_, &pageAttachDetailBand_, &pageEndBand_})
    ForgetComponentRef(*f, c);
}

// Bands, and printable controls standing on the report itself (which never
// print: only bands are laid out on pages).
bool TQuickRep::AcceptsChild(const TControl* child) const {
  return dynamic_cast<const TQRCustomBand*>(child) != nullptr || dynamic_cast<const TQRPrintable*>(child) != nullptr;
}

// The attach and end bands are optional and so not tested. A voucher style that lacks its start or
// detail band does not count as voucher pages.
bool TQuickRep::VoucherPages() const {
  return pageStyle_ != qrNone && pageStartBand_ && pageDetailBand_;
}

std::vector<TQRCustomBand*> TQuickRep::BandList() const {
  std::vector<TQRCustomBand*> out;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TQRCustomBand*>(Controls(i))) out.push_back(b);
  return out;
}

// A dataset that is missing or closed counts as 0 rows.
int TQuickRep::RecordCount() const { return dataSet_ && dataSet_->Active() ? dataSet_->RecordCount() : 0; }

// The report's own dataset may also be among the owner's components; the comparison in the loop
// keeps it from being listed twice. A report without an owner lists just its own.
std::vector<TDataSet*> TQuickRep::AllDataSets() const {
  std::vector<TDataSet*> out;
  if (dataSet_) out.push_back(dataSet_);
  if (TComponent* owner = Owner())
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (auto* ds = dynamic_cast<TDataSet*>(owner->Components(i)); ds && ds != dataSet_) out.push_back(ds);
  return out;
}

void TQuickRep::Prepare() { report::TReportGenerator(*this).Run(); }

void TQuickRep::Preview() {
  OnPreview.Fire(this);
  Prepare();
}

// Print and PrinterSetup both run this first, so title, copies, printer index or page range set
// directly on the store are overwritten by the report's values.
void TQuickRep::CopySettingsToPrinter() {
  printer_->SetTitle(reportTitle_);
  printer_->SetCopies(printerSettings_.Copies());
  printer_->SetPrinterIndex(printerSettings_.PrinterIndex());
  printer_->SetFirstPage(printerSettings_.FirstPage());
  printer_->SetLastPage(printerSettings_.LastPage());
}

bool TQuickRep::Print() {
  CopySettingsToPrinter();
  Prepare();
  // PrintPages raises EPrinter for an unfinished or empty store. Testing here turns a cancelled
  // generation into a plain false and leaves the exception for a page range that selects nothing
  // or a printing failure.
  if (printer_->Status() != mpFinished || printer_->PageCount() == 0) return false;
  printer_->PrintPages();
  return true;
}

// Copying first makes the dialog open on the report's current settings; a confirmed answer comes
// back into them through PrintSetup, and a cancelled one leaves them as they were.
bool TQuickRep::PrinterSetup() {
  CopySettingsToPrinter();
  return printer_->PrintSetup();
}
