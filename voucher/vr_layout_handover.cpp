#include "voucher/vr_layout_handover.h"

#include <utility>

namespace {
// Made on first use: the standard layout binds it while the library loads.
TVRLayoutHandOver& Bound() {
  static TVRLayoutHandOver handOver;
  return handOver;
}
}  // namespace

TVRLayoutHandOver SetVRLayoutHandOver(TVRLayoutHandOver HandOver) {
  return std::exchange(Bound(), std::move(HandOver));
}

bool HandOverToLayout(TfrmVRBaseFmt& Form, const TVRLayoutSettings& Settings) {
  return Bound() && Bound()(Form, Settings);
}
