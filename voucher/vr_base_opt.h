// TfrmVRBaseOpt: the voucher option form. It turns the option form into a
// voucher printer: the stored layout to print with, the send options, the
// report run and layout design (the runs and the format list follow).
#pragma once

#include "optionforms/base_gene.h"

class TfrmVRBaseOpt : public TfrmBaseGene {
  KV_CLASS(TfrmVRBaseOpt, TfrmBaseGene)
 public:
  explicit TfrmVRBaseOpt(TComponent* owner);

  // Runs the report over the form's current conditions: preview or print.
  virtual bool RunReport(bool Preview);
  // Prints or previews the one voucher named by the key.
  virtual bool RunWithParams(const Variant& VoucherKey, bool Preview);
  // Writes the one voucher's pages to picture or PDF files.
  virtual bool ExportWithParams(const Variant& VoucherKey, int Kind, int DPI, const AnsiString& Path,
                                const AnsiString& Extra);
  // Closes a format form open for layout design and brings the option form back.
  virtual void EndDesign();
};
