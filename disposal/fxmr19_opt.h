// TfrmFxmr19: the option form of the fixed-asset disposal voucher.
#pragma once

#include "voucher/vr_base_opt.h"

class TfrmFxmr19 : public TfrmVRBaseOpt {
  KV_CLASS(TfrmFxmr19, TfrmVRBaseOpt)
 public:
  explicit TfrmFxmr19(TComponent* owner);
};
