// A page control with owner-drawn tabs: the active tab bold on the
// active-caption colours, the others on the inactive-caption colours.
// OnDrawTab, when assigned, draws the tabs instead.
#pragma once

#include "platform/forms/comctrls.h"

class TExtPageControl : public TPageControl {
  KV_CLASS(TExtPageControl, TPageControl)
 public:
  explicit TExtPageControl(TComponent* owner);
  // One tab: OnDrawTab when assigned, else DrawTabDefault.
  void DrawTab(int tabIndex, const TRect& rect, bool active) override;
  void DrawTabDefault(int tabIndex, TRect rect, bool active);

 protected:
  // Every visible tab, through DrawTab, in the control's font.
  void Paint() override;
};
