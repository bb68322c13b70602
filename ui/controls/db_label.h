// A label that sticks to the control it names (FocusControl), on the side
// chosen by Pos, Gap pixels away, and can take its caption from the display
// label of the database field behind that control.
//
// The label places itself when it is bound, when one of its settings changes
// and when its form has been read; the design-time hook that follows the
// control's moves in a form designer is not built (the system never runs in
// design mode).
#pragma once

#include "platform/forms/stdctrls.h"

enum TPos : uint8_t { psTop, psLeft, psRight, psBottom };

class TDBLabel : public TLabel {
  KV_CLASS(TDBLabel, TLabel)
 public:
  explicit TDBLabel(TComponent* owner);
  bool AutoAlign() const { return autoAlign_; }
  void SetAutoAlign(bool v);
  bool AutoCaption() const { return autoCaption_; }
  void SetAutoCaption(bool v);
  // The labelled control; a control another label of the same parent names is refused.
  TWinControl* GetFocusControl() const { return FocusControl(); }
  void SetFocusControl(TWinControl* c);
  int Gap() const { return gap_; }
  void SetGap(int g);
  TPos Pos() const { return pos_; }
  void SetPos(TPos p);

  bool CheckFocusControlFree(TWinControl* c) const;
  // The caption from the bound field's display label (AutoCaption), then the place (AutoAlign).
  void UpdateCaptionAndPosition();
  void UpdateAutoCaption();
  void AlignToFocusControl();

 protected:
  void Loaded() override;

 private:
  bool autoAlign_ = true;
  bool autoCaption_ = true;
  int gap_ = 4;
  TPos pos_ = psLeft;
};
