// A page control with owner-drawn tabs: the active tab bold on the
// active-caption colours, the others on the inactive-caption colours.
#pragma once

#include "platform/forms/comctrls.h"

class TExtPageControl : public TPageControl {
  KV_CLASS(TExtPageControl, TPageControl)
 public:
  explicit TExtPageControl(TComponent* owner);
};
