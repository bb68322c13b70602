// Bands: the horizontal strips a report is made of, each printed when its
// kind says (title once, page header on every page, detail once per row,
// group header when the group's value changes, and so on) with the controls
// it holds.
//
// Height is the band's current height. While pages are generated a band keeps
// the height the layout gave it (DesignedHeight) separately; handlers may
// change Height (the voucher page's filler band shrinks and grows), and the
// designed height is restored when the generation ends.
#pragma once

#include <memory>

#include "platform/report/evaluator.h"
#include "platform/report/printable.h"

class TQuickRep;
class TQRChildBand;
namespace report { class TReportGenerator; }

class TQRCustomBand : public TQRBasePanel {
  KV_CLASS(TQRCustomBand, TQRBasePanel)
 public:
  explicit TQRCustomBand(TComponent* owner);
  ~TQRCustomBand() override;

  TQRBandType BandType() const { return bandType_; }
  TQuickRep* ParentReport() const;

  bool ForceNewPage() const { return forceNewPage_; }
  void SetForceNewPage(bool on) { forceNewPage_ = on; }

  // The layout's height during a generation; the current height otherwise.
  int DesignedHeight() const { return designedHeight_ >= 0 ? designedHeight_ : Height(); }
  // How far the band grew beyond its height when it was last printed (stretching controls).
  int Expanded() const { return expanded_; }

  // The child band that prints right after this one (nullptr when none).
  TQRChildBand* ChildBand() const;
  // The printable controls on the band, in the order they were placed.
  std::vector<TQRPrintable*> Printables() const;

  // BeforePrint may set PrintBand to False to leave the band out.
  Event<void(TObject* Sender, bool& PrintBand)> BeforePrint;
  Event<void(TObject* Sender, bool BandPrinted)> AfterPrint;

 protected:
  void SetBandTypeValue(TQRBandType t) { bandType_ = t; }
  bool AcceptsChild(const TControl* child) const override;
  bool NeedsReportParent() const override { return true; }

 private:
  friend class report::TReportGenerator;
  TQRBandType bandType_ = rbTitle;
  bool forceNewPage_ = false;
  int designedHeight_ = -1;
  int expanded_ = 0;
};

// A band whose kind is chosen by BandType.
class TQRBand : public TQRCustomBand {
  KV_CLASS(TQRBand, TQRCustomBand)
 public:
  explicit TQRBand(TComponent* owner) : TQRCustomBand(owner) {}
  void SetBandType(TQRBandType t) { SetBandTypeValue(t); }
};

// A group header: printed before the first row and whenever the value of
// Expression changes; its FooterBand prints after the group's last row.
class TQRGroup : public TQRCustomBand {
  KV_CLASS(TQRGroup, TQRCustomBand)
 public:
  explicit TQRGroup(TComponent* owner);
  ~TQRGroup() override;

  const AnsiString& Expression() const { return expression_; }
  void SetExpression(const AnsiString& e) { expression_ = e; }
  TQRCustomBand* FooterBand() const { return footerBand_; }
  void SetFooterBand(TQRCustomBand* band);
  // Printed again at the top of every new page while the group goes on.
  bool ReprintOnNewPage() const { return reprintOnNewPage_; }
  void SetReprintOnNewPage(bool on) { reprintOnNewPage_ = on; }

  // The expression's evaluator, bound to the report's datasets while pages
  // are generated.
  TQREvaluator& Evaluator() { return evaluator_; }

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  AnsiString expression_;
  TQRCustomBand* footerBand_ = nullptr;
  bool reprintOnNewPage_ = false;
  TQREvaluator evaluator_;
};

// A band printed right after its ParentBand whenever that one prints.
class TQRChildBand : public TQRCustomBand {
  KV_CLASS(TQRChildBand, TQRCustomBand)
 public:
  explicit TQRChildBand(TComponent* owner);
  TQRCustomBand* ParentBand() const { return parentBand_; }
  void SetParentBand(TQRCustomBand* band);

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  TQRCustomBand* parentBand_ = nullptr;
};
