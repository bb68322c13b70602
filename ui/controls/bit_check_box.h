// The plug-in's own three-state check box, drawn entirely by itself: one
// picture per state (the built-in ones unless others are given), each holding
// one image or the normal image followed by the disabled one, and the caption
// beside it. Setting State or Checked by program fires nothing; a click (mouse,
// space key) toggles and then fires OnClick; the caption's accelerator focuses
// the box and toggles it without OnClick.
#pragma once

#include <memory>

#include "platform/forms/stdctrls.h"

class TBitCheckBox;

// One of the box's pictures as a published property. Form texts store its
// bitmap ("CheckedGlyph.Data", a Windows bitmap file) only when it is not the
// built-in picture of its state.
class TBitCheckBoxGlyph : public TPersistent {
  KV_CLASS(TBitCheckBoxGlyph, TPersistent)
 public:
  TBitCheckBoxGlyph(TBitCheckBox* box, TCheckBoxState state) : box_(box), state_(state) {}
  const TBitmap& Bitmap() const { return bitmap_; }
  void DefineProperties(TFiler& filer) override;

 private:
  friend class TBitCheckBox;
  TBitCheckBox* box_;
  TCheckBoxState state_;
  TBitmap bitmap_;
};

class TBitCheckBox : public TCustomControl {
  KV_CLASS(TBitCheckBox, TCustomControl)
 public:
  explicit TBitCheckBox(TComponent* owner);
  ~TBitCheckBox() override;

  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState s);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  // taRightJustify: the picture left, the caption right of it.
  TLeftRight Alignment() const { return alignment_; }
  void SetAlignment(TLeftRight a);

  // The picture of a state. Setting one copies it (nullptr: the built-in
  // picture again); a width that is a whole multiple of the height gives that
  // state's image count.
  const TBitmap& Glyph(TCheckBoxState s) const { return glyphs_[s]->bitmap_; }
  void SetGlyph(TCheckBoxState s, const TBitmap* picture);
  // Images in a state's picture: 1, or 2 with the disabled image; kept within 1..2.
  int NumGlyphs(TCheckBoxState s) const { return numGlyphs_[s]; }
  void SetNumGlyphs(TCheckBoxState s, int n);

  const TBitmap& CheckedGlyph() const { return Glyph(cbChecked); }
  void SetCheckedGlyph(const TBitmap* b) { SetGlyph(cbChecked, b); }
  const TBitmap& UncheckedGlyph() const { return Glyph(cbUnchecked); }
  void SetUncheckedGlyph(const TBitmap* b) { SetGlyph(cbUnchecked, b); }
  const TBitmap& GrayedGlyph() const { return Glyph(cbGrayed); }
  void SetGrayedGlyph(const TBitmap* b) { SetGlyph(cbGrayed, b); }
  int CheckedNumGlyphs() const { return NumGlyphs(cbChecked); }
  void SetCheckedNumGlyphs(int n) { SetNumGlyphs(cbChecked, n); }
  int UncheckedNumGlyphs() const { return NumGlyphs(cbUnchecked); }
  void SetUncheckedNumGlyphs(int n) { SetNumGlyphs(cbUnchecked, n); }
  int GrayedNumGlyphs() const { return NumGlyphs(cbGrayed); }
  void SetGrayedNumGlyphs(int n) { SetNumGlyphs(cbGrayed, n); }
  TBitCheckBoxGlyph* GlyphProperty(TCheckBoxState s) const { return glyphs_[s].get(); }

  // Unchecked -> grayed (when allowed) or checked; checked -> unchecked; grayed -> checked.
  virtual void Toggle();
  // Toggle, then OnClick.
  void Click() override;
  void WndProc(TMessage& m) override;

 protected:
  // The inherited handling, then the space key clicks.
  void KeyPress(char& key) override;
  // The face in Color, the caption (greyed while disabled, framed while
  // focused) and the picture of the state.
  void Paint() override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  TLeftRight alignment_ = taRightJustify;
  std::unique_ptr<TBitCheckBoxGlyph> glyphs_[3];
  int numGlyphs_[3] = {1, 1, 1};
};
