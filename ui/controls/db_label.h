// A label that sticks to the control it names, on the side chosen by Pos.
#pragma once

#include "platform/forms/stdctrls.h"

enum TPos : uint8_t { psLeft, psRight, psTop, psBottom };

class TDBLabel : public TLabel {
  KV_CLASS(TDBLabel, TLabel)
 public:
  explicit TDBLabel(TComponent* owner);
  bool AutoAlign() const { return autoAlign_; }
  void SetAutoAlign(bool v);
  bool AutoCaption() const { return autoCaption_; }
  void SetAutoCaption(bool v) { autoCaption_ = v; }
  // The labelled control is the label's focus control, with a writer that re-places the label.
  void SetLabelledControl(TWinControl* c);
  int Gap() const { return gap_; }
  void SetGap(int g);
  TPos Pos() const { return pos_; }
  void SetPos(TPos p);
  void AlignToControl();

 private:
  bool autoAlign_ = true;
  bool autoCaption_ = true;
  int gap_ = 4;
  TPos pos_ = psLeft;
};
