/*
 * Gives speed buttons and bit buttons their behaviour and registers their published properties.
 * Both hold their picture in a TButtonGlyph, so its four properties are published by one shared
 * template. A person's click on a speed button enters at UserClick, which settles the down state
 * before it calls Click. A bit button's kind works as a preset that fills in caption and modal
 * result when it is set, and it is looked at again only when a click has to close the form.
 */
#include "platform/forms/buttons.h"

#include <algorithm>

#include "platform/forms/publish.h"

namespace {
// Enumeration tables are built on first use: class tables of other files may need them during static initialisation.
const TEnumInfo& LayoutInfo() {
  static const TEnumInfo info{"TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};
  return info;
}
const TEnumInfo& KindInfo() {
  static const TEnumInfo info{"TBitBtnKind", {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                                              "bkAbort", "bkRetry", "bkIgnore", "bkAll"}};
  return info;
}
}  // namespace

int GlyphCountOf(const TBitmap& glyph) {
  // The height test comes first because the remainder would otherwise divide by zero. A strip of
  // 32 by 16 gives 2, one of 80 by 16 gives 5 and so 0, and a width of 0 also ends as 0.
  if (glyph.Height() <= 0 || glyph.Width() % glyph.Height() != 0) return 0;
  int n = glyph.Width() / glyph.Height();
  return n >= 1 && n <= 4 ? n : 0;
}

void TButtonGlyph::SetGlyph(const TBitmap& g) {
  glyph = g;
  // A strip whose shape gives no count leaves numGlyphs as it was, so a count set by hand
  // survives.
  if (int n = GlyphCountOf(glyph)) numGlyphs = n;
}

void TButtonGlyph::SetNumGlyphs(TNumGlyphs n) { numGlyphs = std::clamp(n, 1, 4); }

namespace {
// The picture's published properties, the same on both buttons.
template <class C>
void PublishPicture(TClassBuilder<C>& c) {
  c.Int("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs, 1, "TNumGlyphs");
  c.Enum("Layout", &C::Layout, &C::SetLayout, LayoutInfo(), blGlyphLeft);
  c.Int("Margin", &C::Margin, &C::SetMargin, -1);
  c.Int("Spacing", &C::Spacing, &C::SetSpacing, 4);
}
}  // namespace

KV_REGISTER_CLASS(TSpeedButton) {
  c.Str("Caption", &TSpeedButton::Caption, &TSpeedButton::SetCaption);
  c.Bool("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat, false);
  c.Int("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex, 0);
  c.Bool("Down", &TSpeedButton::Down, &TSpeedButton::SetDown, false);
  c.Bool("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp, false);
  PublishPicture(c);
  c.Bool("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent, true);
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks);
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool v) {
  if (v == flat_) return;
  flat_ = v;
  Changed("Flat");
  Invalidate();
}


void TSpeedButton::SetDown(bool v) {
  if (groupIndex_ == 0) v = false;  // only grouped buttons stay down
  if (v == down_) return;
  if (down_ && !allowAllUp_ && !Loading()) return;  // a group keeps one button down
  // The siblings are written directly: SetDown(false) on them would be turned away by the rule
  // above that keeps one button of the group down.
  down_ = v;
  if (v)
    if (TWinControl* p = Parent())
      for (int i = 0; i < p->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(p->Controls(i)); b && b != this && b->groupIndex_ == groupIndex_)
          b->down_ = false;
  Changed("Down");
  Invalidate();
}

void TSpeedButton::UserClick() {
  if (groupIndex_ != 0) {
    // Without AllowAllUp a click on the button that is already down changes no state, but Click
    // still runs.
    if (!down_) SetDown(true);
    else if (allowAllUp_) SetDown(false);
  }
  Click();
}

KV_REGISTER_CLASS(TBitBtn) {
  c.Enum("Kind", &TBitBtn::Kind, &TBitBtn::SetKind, KindInfo(), bkCustom);
  PublishPicture(c);
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}


void TBitBtn::SetKind(TBitBtnKind k) {
  kind_ = k;
  // While loading only the kind is stored, so that it does not write over a caption or modal
  // result that was loaded before it.
  if (k == bkCustom || Loading()) return;
  // Both tables are indexed by the kind and must follow the order of TBitBtnKind: bkCancel is 2
  // and picks "Cancel" and mrCancel.
  static const char* const captions[] = {"",       "OK",     "Cancel", "&Help",   "&Yes",  "&No",
                                         "&Close", "Abort",  "&Retry", "&Ignore", "&All"};
  static const TModalResult results[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                         mrNone, mrAbort, mrRetry,  mrIgnore, mrAll};
  SetCaption(captions[k]);
  SetModalResult(results[k]);
  if (k == bkOK || k == bkYes) SetDefault(true);
  if (k == bkCancel || k == bkNo) SetCancel(true);
}

void TBitBtn::Click() {
  if (kind_ == bkClose) {
    if (TCustomForm* f = GetParentForm(this)) f->Close();
  }
  TButton::Click();
}
