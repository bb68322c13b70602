/*
 * Holds one replaceable binding each for the format forms, the printer set-up and the scheme
 * dialog; every setter swaps in the new binding and returns the old one, so a caller can put it
 * back.
 */
#include "voucher/vr_opt_seams.h"

#include <utility>

#include "optionforms/condition_dialog.h"

namespace {
IVRFormatForms* gFormatForms = nullptr;
TVRPrinterSetup gPrinterSetup;
TVRSchemeDialog gSchemeDialog;
}  // namespace

IVRFormatForms* VRFormatForms() { return gFormatForms; }

IVRFormatForms* SetVRFormatForms(IVRFormatForms* Forms) { return std::exchange(gFormatForms, Forms); }

TVRPrinterSetup SetVRPrinterSetup(TVRPrinterSetup Dialog) { return std::exchange(gPrinterSetup, std::move(Dialog)); }

bool ExecuteVRPrinterSetup(int& PrinterIndex) {
  if (!gPrinterSetup) return false;
  // The dialog works on a copy, so an index it altered before being cancelled never reaches the
  // caller.
  int index = PrinterIndex;
  if (!gPrinterSetup(index)) return false;
  PrinterIndex = index;
  return true;
}

TVRSchemeDialog SetVRSchemeDialog(TVRSchemeDialog Dialog) { return std::exchange(gSchemeDialog, std::move(Dialog)); }

Variant ExecuteVRSchemeDialog(const AnsiString& DateFields, TfrmBaseGene& Form, int Mode) {
  if (gSchemeDialog) return gSchemeDialog(DateFields, Form, Mode);
  return ShowGeneCondition(DateFields, &Form, Mode);
}
