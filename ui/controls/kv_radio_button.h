// A radio button that paints its caption itself, at an indent chosen by the
// font size, over a background in the control's colour. Checking it unchecks
// the other TKvRadioButtons of its parent, and only those.
#pragma once

#include "platform/forms/stdctrls.h"

enum TBiDiMode : uint8_t { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
const TEnumInfo& BiDiModeInfo();

// The caption's indent in pixels for a font size in points.
int RadioCaptionIndent(int fontSize);

class TKvRadioButton : public TButtonControl {
  KV_CLASS(TKvRadioButton, TButtonControl)
 public:
  explicit TKvRadioButton(TComponent* owner);
  virtual bool GetChecked() const { return checked_; }
  // Checking sets TabStop, unchecks the sibling TKvRadioButtons and raises Click.
  virtual void SetChecked(bool v);
  bool Checked() const { return GetChecked(); }
  TLeftRight Alignment() const { return alignment_; }
  void SetAlignment(TLeftRight a);
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode m) { biDiMode_ = m; }
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool v) { parentBiDiMode_ = v; }
  // A person's click, the space key and the caption's accelerator check the button.
  void UserClick() override { SetChecked(true); }

 protected:
  // The circle and its mark, then the caption at its indent.
  void Paint() override;

 private:
  bool checked_ = false;
  TLeftRight alignment_ = taRightJustify;
  TBiDiMode biDiMode_ = bdLeftToRight;
  bool parentBiDiMode_ = true;
};
