/*
 * Registers the properties of the report's page, printer settings and band switches, and holds
 * their less simple setters. Page measures live in one array in tenths of a millimetre, and the
 * unit properties convert on the way in and out. Paper size, orientation, Width and Length depend
 * on each other, so a change to one may update the others. The band switches store no state: they
 * search the report's band list and create or free bands in it.
 */
#include "platform/report/page_settings.h"

#include <cmath>
#include <utility>

#include "platform/report/quickrep.h"

KV_REGISTER_CLASS(TQRPage) {
  c.Int("Columns", &TQRPage::Columns, &TQRPage::SetColumns, 1);
  c.Enum("Orientation", &TQRPage::Orientation, &TQRPage::SetOrientation, report::OrientationInfo(),
         int64_t{poPortrait});
  c.Enum("PaperSize", &TQRPage::PaperSize, &TQRPage::SetPaperSize, report::PaperSizeInfo());
  // The measures from here to ColumnSpace pass in the report's current Units, so the same number
  // means another length after the unit changes.
  c.Float("BottomMargin", &TQRPage::BottomMargin, &TQRPage::SetBottomMargin);
  c.Float("Length", &TQRPage::Length, &TQRPage::SetLength);
  c.Float("LeftMargin", &TQRPage::LeftMargin, &TQRPage::SetLeftMargin);
  c.Float("Width", &TQRPage::Width, &TQRPage::SetWidth);
  c.Float("RightMargin", &TQRPage::RightMargin, &TQRPage::SetRightMargin);
  c.Float("TopMargin", &TQRPage::TopMargin, &TQRPage::SetTopMargin);
  c.Float("ColumnSpace", &TQRPage::ColumnSpace, &TQRPage::SetColumnSpace);
  c.Bool("Ruler", &TQRPage::Ruler, &TQRPage::SetRuler, true);
}

KV_REGISTER_CLASS(TQRPrinterSettings) {
  c.Int("Copies", &TQRPrinterSettings::Copies, &TQRPrinterSettings::SetCopies, 1);
  c.Int("FirstPage", &TQRPrinterSettings::FirstPage, &TQRPrinterSettings::SetFirstPage, 0);
  c.Int("LastPage", &TQRPrinterSettings::LastPage, &TQRPrinterSettings::SetLastPage, 0);
  c.Int("PrinterIndex", &TQRPrinterSettings::PrinterIndex, &TQRPrinterSettings::SetPrinterIndex, -1);
}

KV_REGISTER_CLASS(TQuickRepBands) {
  // Both accessors copy type, a parameter that ends with each call of flag.
  auto flag = [&c](const char* name, TQRBandType type) {
    c.Bool(name, [type](TQuickRepBands* b) { return b->Has(type); },
           [type](TQuickRepBands* b, int64_t v) { b->Set(type, v != 0); }, false);
  };
  flag("HasTitle", rbTitle);
  flag("HasPageHeader", rbPageHeader);
  flag("HasColumnHeader", rbColumnHeader);
  flag("HasDetail", rbDetail);
  flag("HasPageFooter", rbPageFooter);
  flag("HasSummary", rbSummary);
}

// The page -----------------------------------------------------------------

TQRUnit TQRPage::Units() const { return report_ ? report_->Units() : MM; }

void TQRPage::SetPaperSize(TQRPaperSize size) {
  paperSize_ = size;
  double w, l;
  // Custom has no dimensions, so the page keeps its present Width and Length.
  if (!report::PaperDimensions(size, w, l)) return;
  if (orientation_ == poLandscape) std::swap(w, l);
  // Written directly, not through SetValue, which would compare a half-changed page with the new
  // paper: going from Letter to A4, the old length 2794 against 2970 would turn the paper Custom
  // at once.
  values_[vWidth] = w;
  values_[vLength] = l;
}

void TQRPage::SetOrientation(TPrinterOrientation o) {
  // The swap below is a toggle, so setting the same orientation again must not reach it. Margins
  // stay on their sides.
  if (o == orientation_) return;
  orientation_ = o;
  std::swap(values_[vWidth], values_[vLength]);
}

double TQRPage::Value(int index) const {
  if (index < 0 || index >= kValueCount) throw EQRError("Page value index out of range");
  return values_[index];
}

void TQRPage::SetValue(int index, double native) {
  if (index < 0 || index >= kValueCount) throw EQRError("Page value index out of range");
  if (!(native >= 0)) native = 0;  // also NaN
  values_[index] = native;
  // The tolerance of 0.05 mm absorbs unit conversion: an A4 width set as 8.268 inches is 2100.07
  // and stays A4, while 8.27 gives 2100.58 and makes it Custom. Once Custom, matching measures do
  // not bring the paper's name back.
  if ((index == vWidth || index == vLength) && paperSize_ != Custom) {
    double w, l;
    report::PaperDimensions(paperSize_, w, l);
    if (orientation_ == poLandscape) std::swap(w, l);
    if (std::fabs(values_[vWidth] - w) > 0.5 || std::fabs(values_[vLength] - l) > 0.5) paperSize_ = Custom;
  }
}

void TQRPage::Assign(const TPersistent* source) {
  // A null source or another class fails the cast and goes to the base class. report_ is not
  // copied, so the page stays with its own report and shows the values in that report's units.
  auto* p = dynamic_cast<const TQRPage*>(source);
  if (!p) return TPersistent::Assign(source);
  paperSize_ = p->paperSize_;
  orientation_ = p->orientation_;
  columns_ = p->columns_;
  ruler_ = p->ruler_;
  for (int i = 0; i < kValueCount; ++i) values_[i] = p->values_[i];
}

void TQRPrinterSettings::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TQRPrinterSettings*>(source);
  if (!s) return TPersistent::Assign(source);
  copies_ = s->copies_;
  printerIndex_ = s->printerIndex_;
  firstPage_ = s->firstPage_;
  lastPage_ = s->lastPage_;
}

// The band switches ------------------------------------------------------------

namespace {

const char* BandBaseName(TQRBandType type) {
  switch (type) {
    case rbTitle: return "TitleBand";
    case rbPageHeader: return "PageHeaderBand";
    case rbColumnHeader: return "ColumnHeaderBand";
    case rbDetail: return "DetailBand";
    case rbPageFooter: return "PageFooterBand";
    case rbSummary: return "SummaryBand";
    default: return "QRBand";
  }
}

}  // namespace

// The first match in band list order wins, so with two bands of a kind Set(type, false) frees just
// the first and Has may still be true.
TQRCustomBand* TQuickRepBands::Band(TQRBandType type) const {
  if (!report_) return nullptr;
  for (TQRCustomBand* b : report_->BandList())
    if (b->BandType() == type) return b;
  return nullptr;
}

bool TQuickRepBands::Has(TQRBandType type) const { return Band(type) != nullptr; }

void TQuickRepBands::Set(TQRBandType type, bool on) {
  if (!report_ || report_->HasState(csLoading) || report_->HasState(csReading)) return;
  TQRCustomBand* existing = Band(type);
  if (!on) {
    if (existing) existing->Free();
    return;
  }
  if (existing) return;
  // The name must be unique within this owner, so the search below runs there: if DetailBand1 is
  // taken, the new band becomes DetailBand2.
  TComponent* owner = report_->Owner() ? report_->Owner() : report_;
  AnsiString base = BandBaseName(type);
  AnsiString name;
  for (int n = 1;; ++n) {
    name = base + rtl::IntToStr(n);
    if (!owner->FindComponent(name)) break;
  }
  TQRBand* band = Create<TQRBand>(owner);
  band->SetName(name);
  band->SetBandType(type);
  // The parent comes last, so the band already has its name and type when it joins the report.
  band->SetParent(report_);
}
