// Buttons with pictures: speed buttons (no window, no focus) and bit buttons.
//
// Glyph is the picture strip: NumGlyphs images of equal width side by side
// (normal, disabled, pressed, down). Assigning a glyph whose width is a
// multiple of its height sets NumGlyphs to that multiple (1 to 4). Glyphs are
// not published: the system's buttons take their pictures by number.
#pragma once

#include "platform/forms/stdctrls.h"

enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TBitBtnKind : uint8_t { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
using TNumGlyphs = int;  // 1 .. 4

// The image count a glyph strip gives by its shape: width / height when the
// width is a multiple of the height and that is 1 to 4; 0 when it gives none.
int GlyphCountOf(const TBitmap& glyph);

// The picture of a button: the glyph strip and how it stands beside the caption.
struct TButtonGlyph {
  TBitmap glyph;
  TNumGlyphs numGlyphs = 1;
  TButtonLayout layout = blGlyphLeft;
  int margin = -1;
  int spacing = 4;
  // A copy of the strip; its shape gives NumGlyphs when it gives one.
  void SetGlyph(const TBitmap& g);
  void SetNumGlyphs(TNumGlyphs n);  // kept within 1..4
};

// The picture's accessors, the same on every button that has one.
#define KV_BUTTON_GLYPH_ACCESSORS(member)                                       \
  TBitmap& Glyph() { return member.glyph; }                                     \
  void SetGlyph(const TBitmap& glyph) {                                         \
    member.SetGlyph(glyph);                                                     \
    Invalidate();                                                               \
  }                                                                             \
  TNumGlyphs NumGlyphs() const { return member.numGlyphs; }                     \
  void SetNumGlyphs(TNumGlyphs n) {                                             \
    member.SetNumGlyphs(n);                                                     \
    Invalidate();                                                               \
  }                                                                             \
  TButtonLayout Layout() const { return member.layout; }                        \
  void SetLayout(TButtonLayout l) { member.layout = l; }                        \
  int Margin() const { return member.margin; }                                  \
  void SetMargin(int v) { member.margin = v; }                                  \
  int Spacing() const { return member.spacing; }                                \
  void SetSpacing(int v) { member.spacing = v; }

class TSpeedButton : public TGraphicControl {
  KV_CLASS(TSpeedButton, TGraphicControl)
 public:
  explicit TSpeedButton(TComponent* owner);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  // Buttons of one GroupIndex (not 0) under one parent stay down one at a time.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v) { groupIndex_ = v; }
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  KV_BUTTON_GLYPH_ACCESSORS(picture_)
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  // A person's click: a grouped button goes down (or up, with AllowAllUp), then OnClick.
  void UserClick() override;

 private:
  bool flat_ = false;
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  TButtonGlyph picture_;
  bool transparent_ = true;
};

class TBitBtn : public TButton {
  KV_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* owner);
  // A kind other than bkCustom gives the button its caption, modal result and
  // Default/Cancel as the runtime's standard buttons have them.
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind k);
  KV_BUTTON_GLYPH_ACCESSORS(picture_)
  void Click() override;

 private:
  TBitBtnKind kind_ = bkCustom;
  TButtonGlyph picture_;
};
