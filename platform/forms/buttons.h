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
  TBitmap& Glyph() { return glyph_; }
  void SetGlyph(const TBitmap& glyph);
  TNumGlyphs NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(TNumGlyphs n);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout l) { layout_ = l; }
  int Margin() const { return margin_; }
  void SetMargin(int v) { margin_ = v; }
  int Spacing() const { return spacing_; }
  void SetSpacing(int v) { spacing_ = v; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  // A person's click: a grouped button goes down (or up, with AllowAllUp), then OnClick.
  void UserClick() override;

 private:
  bool flat_ = false;
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  TBitmap glyph_;
  TNumGlyphs numGlyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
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
  TBitmap& Glyph() { return glyph_; }
  void SetGlyph(const TBitmap& glyph);
  TNumGlyphs NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(TNumGlyphs n);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout l) { layout_ = l; }
  int Margin() const { return margin_; }
  void SetMargin(int v) { margin_ = v; }
  int Spacing() const { return spacing_; }
  void SetSpacing(int v) { spacing_ = v; }
  void Click() override;

 private:
  TBitBtnKind kind_ = bkCustom;
  TBitmap glyph_;
  TNumGlyphs numGlyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
};
