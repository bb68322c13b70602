// The format form the disposal option form prints with. Until the disposal
// voucher's own format form is built in, a minimal class of the format-form
// base stands in for it: it prints the base's compiled layout.
#pragma once

#include "platform/classes/component.h"

class TfrmFxmr19MinimalFmt : public TComponent {
  KV_CLASS(TfrmFxmr19MinimalFmt, TComponent)
 public:
  using TComponent::TComponent;
};
