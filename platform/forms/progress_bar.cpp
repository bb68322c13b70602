/*
 * Keeps Min, Max and Position consistent whichever of them is set.
 */
#include "platform/forms/progress_bar.h"

#include <algorithm>

KV_REGISTER_CLASS(TProgressBar) {
  c.Int("Min", &TProgressBar::Min, &TProgressBar::SetMin, 0);
  c.Int("Max", &TProgressBar::Max, &TProgressBar::SetMax, 100);
  c.Int("Position", &TProgressBar::Position, &TProgressBar::SetPosition, 0);
  c.Int("Step", &TProgressBar::Step, &TProgressBar::SetStep, 10);
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 150, 16); }

void TProgressBar::SetMin(int v) {
  min_ = v;
  // The other limit moves along because std::clamp needs min_ <= max_. From 0..100, SetMin(150)
  // gives 150..150 and Position 150.
  if (max_ < min_) max_ = min_;
  SetPosition(position_);
}

void TProgressBar::SetMax(int v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  SetPosition(position_);
}

void TProgressBar::SetPosition(int v) {
  int p = std::clamp(v, min_, max_);
  // Changed is called only when the clamped value differs.
  if (p == position_) return;
  position_ = p;
  Changed("Position");
}
