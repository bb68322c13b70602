/*
 * Implements the status bar and its panels. Each setter stores a new value and then reports it
 * through Changed, which a panel forwards to the bar that owns its collection. Setting the value
 * already held returns early and reports nothing.
 */
#include "platform/forms/status_bar.h"

#include "platform/forms/publish.h"

KV_REGISTER_CLASS(TStatusPanel) {
  c.Enum("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment, AlignmentInfo(), taLeftJustify);
  c.Str("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
  c.Int("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth, 50);
}
KV_REGISTER_CLASS(TStatusPanels) {}
KV_REGISTER_CLASS(TStatusBar) {
  c.Object<TStatusPanels>("Panels", &TStatusBar::Panels);
  c.Bool("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel, false);
  c.Str("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
  c.Bool("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip, true);
}

// The widget set is told of a panel's change as a change of the bar's "Panels".
void TStatusPanel::Changed(const char*) {
  auto* panels = dynamic_cast<TStatusPanels*>(Collection());
  // The name passed in is dropped, as the bar reports its panels as one property. A panel in no
  // collection, or in a TStatusPanels built without a bar, has nobody to tell, so both pointers
  // are tested first.
  if (TStatusBar* bar = panels ? panels->StatusBar() : nullptr) bar->Changed("Panels");
}

void TStatusPanel::SetText(const AnsiString& s) {
  if (s == text_) return;
  text_ = s;
  Changed("Text");
}

void TStatusPanel::SetWidth(int v) {
  if (v == width_) return;
  width_ = v;
  Changed("Width");
}

void TStatusPanel::SetAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Changed("Alignment");
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  SetAlign(alBottom);
  SetBounds(0, 0, 150, 19);
}

void TStatusBar::SetSimplePanel(bool v) {
  if (v == simplePanel_) return;
  simplePanel_ = v;
  Changed("SimplePanel");
}

void TStatusBar::SetSimpleText(const AnsiString& s) {
  if (s == simpleText_) return;
  simpleText_ = s;
  Changed("SimpleText");
}
