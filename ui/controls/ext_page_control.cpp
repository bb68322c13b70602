/*
 * Paints the tabs of a page control: Paint passes each visible tab to DrawTab, which leaves it to
 * the OnDrawTab handler when there is one and otherwise to DrawTabDefault. Tab indexes count
 * visible tabs only, and PageOfTab turns them into pages.
 */
#include "ui/controls/ext_page_control.h"

KV_REGISTER_CLASS(TExtPageControl) {}

TExtPageControl::TExtPageControl(TComponent* owner) : TPageControl(owner) {}

void TExtPageControl::DrawTab(int tabIndex, const TRect& rect, bool active) {
  if (OnDrawTab.Assigned())
    OnDrawTab.Fire(this, tabIndex, rect, active);
  else
    DrawTabDefault(tabIndex, rect, active);
}

namespace {
// The tabIndex-th page among those whose tab is visible.
TTabSheet* PageOfTab(const TPageControl& pages, int tabIndex) {
  // The index counts down only at visible pages: with the second of three pages hidden, index 1
  // gives the third.
  for (int i = 0; i < pages.PageCount(); ++i)
    if (pages.Pages(i)->TabVisible() && tabIndex-- == 0) return pages.Pages(i);
  return nullptr;
}
}  // namespace

void TExtPageControl::DrawTabDefault(int tabIndex, TRect rect, bool active) {
  TCanvas& canvas = PaintCanvas();
  TFont& font = canvas.Font();
  if (active) {
    rect = Rect(rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2);
    font.SetColor(clCaptionText);
    font.SetStyle(font.Style() + fsBold);
    canvas.Brush().SetColor(clActiveCaption);
  } else {
    font.SetColor(clInactiveCaptionText);
    // Bold is removed explicitly because the tabs share one canvas font, which an active tab drawn
    // earlier leaves bold.
    font.SetStyle(font.Style() - fsBold);
    canvas.Brush().SetColor(clInactiveCaption);
  }
  canvas.FillRect(rect);
  if (!active) rect.Top += 2;
  if (TTabSheet* page = PageOfTab(*this, tabIndex))
    canvas.TextRect(rect, StripAccelChars(page->Caption()), tfCenter | tfVerticalCenter | tfSingleLine);
}

void TExtPageControl::Paint() {
  TCanvas& canvas = PaintCanvas();
  canvas.Font().Assign(*Font());
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  for (int i = 0; PageOfTab(*this, i); ++i) DrawTab(i, TabRect(i), i == TabIndex());
}
