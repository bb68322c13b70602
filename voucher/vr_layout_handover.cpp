#include "voucher/vr_layout_handover.h"

#include <utility>

namespace {
TVRLayoutHandOver gHandOver;
}  // namespace

TVRLayoutHandOver SetVRLayoutHandOver(TVRLayoutHandOver HandOver) {
  return std::exchange(gHandOver, std::move(HandOver));
}

bool HandOverToLayout(TfrmVRBaseFmt& Form, const TVRLayoutSettings& Settings) {
  return gHandOver && gHandOver(Form, Settings);
}
