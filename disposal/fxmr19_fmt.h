// The format form the disposal option form prints with. Until the disposal
// voucher's own format form is built in, a minimal class of the format-form
// base stands in for it: the base's compiled layout, and no data fetch of its
// own (a run finds no data).
#pragma once

#include "voucher/vr_base_fmt.h"

class TfrmFxmr19MinimalFmt : public TfrmVRBaseFmt {
  KV_CLASS(TfrmFxmr19MinimalFmt, TfrmVRBaseFmt)
 public:
  using TfrmVRBaseFmt::TfrmVRBaseFmt;
};
