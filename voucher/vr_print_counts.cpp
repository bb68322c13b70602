// Print and send counts: the application server counts a print or a send on
// the rows of a voucher, unless the pages are only previewed.
#include "voucher/vr_base_fmt.h"

int TfrmVRBaseFmt::IncPrintCount(const Variant& Params) {
  if (OutputMode == omPreview) return 0;
  Variant params = Params;
  return OptionForm().AppServer.Call("UpdatePrintCount", {Variant::ByRef(params)}).AsInteger();
}
