// The library's main block: binds this voucher's option form to the controller.
#include "disposal/fxmr19_opt.h"
#include "shell/vr_controller.h"

namespace {
const bool kOptionFormBound = [] {
  frmVRBaseOptClass = TfrmFxmr19::StaticClass();
  return true;
}();
}  // namespace
