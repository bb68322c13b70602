// The voucher option form's seams to the layers that complete it: the format
// form (layout design and the paper-size query), the report library's
// printer set-up dialog and the condition-scheme name dialog. Each layer
// binds its part when it is built in; until then the option form does
// without it (no design form, no dialog), except for the scheme dialog, which
// is the option framework's own unless another one is bound.
#pragma once

#include <functional>

#include "platform/rtl/variant.h"

class TfrmBaseGene;
class TfrmVRBaseOpt;
class TfrmVRBaseFmt;

// The page settings of a format form's report: the paper-size ordinal (the
// order of moPaperSize), the page's length and width in the report's unit and
// the unit's ordinal (the order of moUnits).
struct TVRPageInfo {
  int PaperSize = 0;
  double Length = 0;
  double Width = 0;
  int Units = 0;
};

// What the option form asks of the format forms it creates.
class IVRFormatForms {
 public:
  virtual ~IVRFormatForms() = default;
  // A new format form of Owner.FormatClass, owned by Owner, its FormatName set.
  virtual TfrmVRBaseFmt* Create(TfrmVRBaseOpt& Owner, const AnsiString& FormatName) = 0;
  // Design start on the format form's side: with Owner.ExtensionColumns the
  // builder's base statement (when it has none) and its identity; the
  // builder is enabled exactly when Owner.ExtensionColumns is set.
  virtual void PrepareDesign(TfrmVRBaseOpt& Owner, TfrmVRBaseFmt& Form) = 0;
  // Shows the form without waiting for it.
  virtual void ShowModeless(TfrmVRBaseFmt& Form) = 0;
  virtual void StartDesigner(TfrmVRBaseFmt& Form, bool Active) = 0;
  // Closes a design form: its designer is switched off and the form goes.
  virtual void Close(TfrmVRBaseFmt& Form) = 0;
  virtual TVRPageInfo PageInfo(TfrmVRBaseFmt& Form) = 0;
  virtual void Free(TfrmVRBaseFmt* Form) = 0;
};

// The bound format forms (not owned); nullptr when none are bound.
IVRFormatForms* VRFormatForms();
// Binds them; returns the previous ones.
IVRFormatForms* SetVRFormatForms(IVRFormatForms* Forms);

// The printer set-up dialog on the global printer object: the index goes in
// (-1 the default printer) and, when the user confirms, comes back changed.
using TVRPrinterSetup = std::function<bool(int& PrinterIndex)>;
// Binds the dialog; returns the previous one.
TVRPrinterSetup SetVRPrinterSetup(TVRPrinterSetup Dialog);
// Shows it; false (and the index unchanged) when cancelled or none is bound.
bool ExecuteVRPrinterSetup(int& PrinterIndex);

// The condition-scheme name dialog (DateFields, the form, mode): the answer
// [scheme name, ..., replace flag at index 2], the name empty when cancelled.
using TVRSchemeDialog = std::function<Variant(const AnsiString& DateFields, TfrmBaseGene& Form, int Mode)>;
// Binds a dialog in place of the option framework's own (ShowGeneCondition);
// nullptr goes back to that one. Returns the previous binding.
TVRSchemeDialog SetVRSchemeDialog(TVRSchemeDialog Dialog);
Variant ExecuteVRSchemeDialog(const AnsiString& DateFields, TfrmBaseGene& Form, int Mode);
