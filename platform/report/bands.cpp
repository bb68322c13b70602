/*
 * Implements the bands of a report and the links between them. Links are plain pointers that own
 * nothing: a group points to its footer and a child band to its parent, and Notification clears
 * them when the target is removed. The opposite way, from a band to its child, is not stored but
 * searched for in the report's band list.
 */
#include "platform/report/bands.h"

#include "platform/classes/component_refs.h"
#include "platform/report/quickrep.h"

KV_REGISTER_CLASS(TQRCustomBand) {
  c.Bool("ForceNewPage", &TQRCustomBand::ForceNewPage, &TQRCustomBand::SetForceNewPage, false);
  c.Event("BeforePrint", &TQRCustomBand::BeforePrint, "TQRBandBeforePrintEvent");
  c.Event("AfterPrint", &TQRCustomBand::AfterPrint, "TQRBandAfterPrintEvent");
}

KV_REGISTER_CLASS(TQRBand) {
  c.Enum("BandType", &TQRBand::BandType, &TQRBand::SetBandType, report::BandTypeInfo());
}

KV_REGISTER_CLASS(TQRGroup) {
  c.Str("Expression", &TQRGroup::Expression, &TQRGroup::SetExpression);
  c.Ref<TQRCustomBand>("FooterBand", &TQRGroup::FooterBand, &TQRGroup::SetFooterBand);
  c.Bool("ReprintOnNewPage", &TQRGroup::ReprintOnNewPage, &TQRGroup::SetReprintOnNewPage, false);
}

KV_REGISTER_CLASS(TQRChildBand) {
  c.Ref<TQRCustomBand>("ParentBand", &TQRChildBand::ParentBand, &TQRChildBand::SetParentBand);
}

TQRCustomBand::TQRCustomBand(TComponent* owner) : TQRBasePanel(owner) { SetBounds(0, 0, 740, 40); }

TQRCustomBand::~TQRCustomBand() = default;

// Null when the band has no parent or sits on something other than a report, so callers must test
// it.
TQuickRep* TQRCustomBand::ParentReport() const { return dynamic_cast<TQuickRep*>(Parent()); }

TQRChildBand* TQRCustomBand::ChildBand() const {
  TQuickRep* report = ParentReport();
  if (!report) return nullptr;
  // When several child bands name this one as parent, the first in BandList order is taken.
  for (TQRCustomBand* b : report->BandList())
    if (auto* child = dynamic_cast<TQRChildBand*>(b); child && child->ParentBand() == this) return child;
  return nullptr;
}

std::vector<TQRPrintable*> TQRCustomBand::Printables() const {
  std::vector<TQRPrintable*> out;
  // Controls that are not printable are passed over; the others keep their order.
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* p = dynamic_cast<TQRPrintable*>(Controls(i))) out.push_back(p);
  return out;
}

bool TQRCustomBand::AcceptsChild(const TControl* child) const {
  return dynamic_cast<const TQRPrintable*>(child) != nullptr;
}

TQRGroup::TQRGroup(TComponent* owner) : TQRCustomBand(owner) { SetBandTypeValue(rbGroupHeader); }

TQRGroup::~TQRGroup() = default;

void TQRGroup::SetFooterBand(TQRCustomBand* band) { SetComponentRef(this, footerBand_, band); }

// Without this, footerBand_ would still point to a band that has been removed.
void TQRGroup::Notification(TComponent* c, TOperation op) {
  TQRCustomBand::Notification(c, op);
  if (op == TOperation::opRemove) ForgetComponentRef(footerBand_, c);
}

TQRChildBand::TQRChildBand(TComponent* owner) : TQRCustomBand(owner) { SetBandTypeValue(rbChild); }

void TQRChildBand::SetParentBand(TQRCustomBand* band) {
  if (band == parentBand_) return;
  // ChildBand() would otherwise return the band itself, as its own follower. Null is allowed and
  // undoes the link.
  if (band == this) throw EQRError("A child band cannot be its own parent band");
  SetComponentRef(this, parentBand_, band);
}

void TQRChildBand::Notification(TComponent* c, TOperation op) {
  TQRCustomBand::Notification(c, op);
  if (op == TOperation::opRemove) ForgetComponentRef(parentBand_, c);
}
