// Buttons of the plug-in's own control set: the glyph button, whose picture is
// chosen by number from the glyph library, and the lookup button bound to an
// edit, which asks the edit's form for its lookup window.
#pragma once

#include "platform/forms/buttons.h"

class TGSpeedButton : public TSpeedButton {
  KV_CLASS(TGSpeedButton, TSpeedButton)
 public:
  explicit TGSpeedButton(TComponent* owner);
  int GlyphIndex() const { return glyphIndex_; }
  void SetGlyphIndex(int n);
  int HintIndex() const { return hintIndex_; }
  void SetHintIndex(int n) { hintIndex_ = n; }

 private:
  int glyphIndex_ = 0;
  int hintIndex_ = 0;
};

class TF2Button : public TGSpeedButton {
  KV_CLASS(TF2Button, TGSpeedButton)
 public:
  explicit TF2Button(TComponent* owner);
  bool AutoAlign() const { return autoAlign_; }
  void SetAutoAlign(bool v);
  TWinControl* F2Control() const { return f2Control_; }
  void SetF2Control(TWinControl* c);
  int Gap() const { return gap_; }
  void SetGap(int g);
  void AlignToF2Control();
  bool CheckF2ControlFree(TWinControl* c);
  void Click() override;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  bool autoAlign_ = true;
  TWinControl* f2Control_ = nullptr;
  int gap_ = 2;
};
