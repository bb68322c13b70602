// Buttons of the plug-in's own control set: the glyph button, whose picture is
// chosen by number from the glyph library, and the lookup button bound to an
// edit, which asks the edit's form for its lookup window.
//
// The design-time hook of the lookup button (following the edit's moves in a
// form designer) is not built: the system never runs in design mode, so the
// button re-aligns when AutoAlign, Gap or F2Control is set.
#pragma once

#include "platform/forms/buttons.h"

class TGSpeedButton : public TSpeedButton {
  KV_CLASS(TGSpeedButton, TSpeedButton)
 public:
  explicit TGSpeedButton(TComponent* owner);
  // The glyph number; 0 is none. Setting it shows the number as the caption
  // until the library gives the picture; a number the library does not hold
  // clears the picture. A failing library shows "读取 BMP 发生错误".
  int GlyphIndex() const { return glyphIndex_; }
  void SetGlyphIndex(int n);
  // A number kept with the button; nothing reads it.
  int HintIndex() const { return hintIndex_; }
  void SetHintIndex(int n) { hintIndex_ = n; }

 private:
  void LoadGlyph(int n);
  int glyphIndex_ = 0;
  int hintIndex_ = 0;
};

class TF2Button : public TGSpeedButton {
  KV_CLASS(TF2Button, TGSpeedButton)
 public:
  explicit TF2Button(TComponent* owner);
  // Keep the button square and beside F2Control.
  bool AutoAlign() const { return autoAlign_; }
  void SetAutoAlign(bool v);
  // The bound edit; an edit another button of the same parent is bound to is refused.
  TWinControl* F2Control() const { return f2Control_; }
  void SetF2Control(TWinControl* c);
  // Pixels between the edit's right edge and the button.
  int Gap() const { return gap_; }
  void SetGap(int g);
  void AlignToF2Control();
  bool CheckF2ControlFree(TWinControl* c) const;
  // OnClick; then, with an enabled edit that takes the focus, WM_OPENWIN to the edit's owner.
  void Click() override;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  bool autoAlign_ = true;
  TWinControl* f2Control_ = nullptr;
  int gap_ = 2;
};
