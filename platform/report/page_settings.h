// The report's page (paper, orientation, margins, columns), its printer
// settings and its band switches.
#pragma once

#include "platform/classes/persistent.h"
#include "platform/report/page_measures.h"

class TQuickRep;
class TQRCustomBand;

// Measures are kept in tenths of a millimetre and read and set in the
// report's Units. The page values by index, as stored layouts list them:
// 0 BottomMargin, 1 Length, 2 LeftMargin, 3 Width, 4 RightMargin,
// 5 TopMargin, 6 ColumnSpace. Width and Length are those of the paper as it
// lies (landscape swaps them).
class TQRPage : public TPersistent {
  KV_CLASS(TQRPage, TPersistent)
 public:
  explicit TQRPage(TQuickRep* report = nullptr) : report_(report) { SetPaperSize(Letter); }

  TQRPaperSize PaperSize() const { return paperSize_; }
  // A paper other than Custom sets Width and Length.
  void SetPaperSize(TQRPaperSize size);
  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation o);
  int Columns() const { return columns_; }
  void SetColumns(int n) { columns_ = n < 1 ? 1 : n; }
  bool Ruler() const { return ruler_; }
  void SetRuler(bool on) { ruler_ = on; }

  enum TValueIndex { vBottomMargin, vLength, vLeftMargin, vWidth, vRightMargin, vTopMargin, vColumnSpace };
  static constexpr int kValueCount = 7;
  double Value(int index) const;  // native
  // Setting Width or Length to other than the paper's makes the paper Custom.
  void SetValue(int index, double native);

  // In the report's units.
  double Length() const { return InUnits(vLength); }
  void SetLength(double v) { SetInUnits(vLength, v); }
  double Width() const { return InUnits(vWidth); }
  void SetWidth(double v) { SetInUnits(vWidth, v); }
  double TopMargin() const { return InUnits(vTopMargin); }
  void SetTopMargin(double v) { SetInUnits(vTopMargin, v); }
  double BottomMargin() const { return InUnits(vBottomMargin); }
  void SetBottomMargin(double v) { SetInUnits(vBottomMargin, v); }
  double LeftMargin() const { return InUnits(vLeftMargin); }
  void SetLeftMargin(double v) { SetInUnits(vLeftMargin, v); }
  double RightMargin() const { return InUnits(vRightMargin); }
  void SetRightMargin(double v) { SetInUnits(vRightMargin, v); }
  double ColumnSpace() const { return InUnits(vColumnSpace); }
  void SetColumnSpace(double v) { SetInUnits(vColumnSpace, v); }

  void Assign(const TPersistent* source) override;

 private:
  TQRUnit Units() const;
  double InUnits(int index) const { return report::NativeToUnits(Value(index), Units()); }
  void SetInUnits(int index, double v) { SetValue(index, report::UnitsToNative(v, Units())); }

  TQuickRep* report_;
  TQRPaperSize paperSize_ = Letter;
  TPrinterOrientation orientation_ = poPortrait;
  int columns_ = 1;
  bool ruler_ = true;
  double values_[kValueCount] = {100, 2794, 100, 2159, 100, 100, 0};
};

class TQRPrinterSettings : public TPersistent {
  KV_CLASS(TQRPrinterSettings, TPersistent)
 public:
  int Copies() const { return copies_; }
  void SetCopies(int n) { copies_ = n < 1 ? 1 : n; }
  // -1 is the default printer.
  int PrinterIndex() const { return printerIndex_; }
  void SetPrinterIndex(int i) { printerIndex_ = i < -1 ? -1 : i; }
  // The sheets a print covers; 0 means from the first, or to the last.
  int FirstPage() const { return firstPage_; }
  void SetFirstPage(int p) { firstPage_ = p < 0 ? 0 : p; }
  int LastPage() const { return lastPage_; }
  void SetLastPage(int p) { lastPage_ = p < 0 ? 0 : p; }
  void Assign(const TPersistent* source) override;

 private:
  int copies_ = 1;
  int printerIndex_ = -1;
  int firstPage_ = 0;
  int lastPage_ = 0;
};

// The band switches: turning one on adds a band of that kind to the report
// (named after the kind, owned by the report's owner), turning it off frees it.
// They read whether the report has such a band. Ignored while a layout is read
// (the layout holds the bands themselves).
class TQuickRepBands : public TPersistent {
  KV_CLASS(TQuickRepBands, TPersistent)
 public:
  explicit TQuickRepBands(TQuickRep* report = nullptr) : report_(report) {}
  bool Has(TQRBandType type) const;
  void Set(TQRBandType type, bool on);
  // The first band of that kind, nullptr when none.
  TQRCustomBand* Band(TQRBandType type) const;

  bool HasTitle() const { return Has(rbTitle); }
  bool HasPageHeader() const { return Has(rbPageHeader); }
  bool HasColumnHeader() const { return Has(rbColumnHeader); }
  bool HasDetail() const { return Has(rbDetail); }
  bool HasPageFooter() const { return Has(rbPageFooter); }
  bool HasSummary() const { return Has(rbSummary); }

 private:
  TQuickRep* report_;
};
