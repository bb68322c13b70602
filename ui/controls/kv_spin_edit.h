// A spin edit that drops a sign typed after the first character: whenever the
// text holds "+" (then "-") at its second character or later, its last
// character goes; a text that is empty or blank raises no OnChange.
#pragma once

#include "platform/forms/spin.h"

class TKvSpinEdit : public TSpinEdit {
  KV_CLASS(TKvSpinEdit, TSpinEdit)
 public:
  explicit TKvSpinEdit(TComponent* owner) : TSpinEdit(owner) {}

 protected:
  void Change() override;
};
