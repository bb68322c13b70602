// The disposal option form as the host opens it: through the plug-in's
// controller, for a user of company QVTest60, with the recorded real manager
// and the in-process application server on the option-form fixture's fresh
// demo database.
#pragma once

#include <string>
#include <vector>

#include "disposal/fxmr19_opt.h"
#include "option_form_fixture.h"
#include "shell/vr_controller.h"

class DisposalFormTest : public OptionFormTest {
 protected:
  void TearDown() override;

  // Opens the form; it is closed in TearDown.
  TfrmFxmr19* Open(const AnsiString& user = "796");

  // The statement of a run: mode 0 from the form's conditions (the run
  // arrays, which must be complete), mode 1 from a voucher key.
  AnsiString StatementOfConditions();
  AnsiString StatementOfKey(const Variant& Key);

  // The rows the application server answers for a statement on "Provider1",
  // each as "TC001 TC002 TD003" (TD003 empty for a header without lines).
  std::vector<std::string> Rows(const AnsiString& SQL);

  // Enters the voucher type as a person would: focus in, text, focus out.
  void EnterVoucherType(const AnsiString& Type);
  // The validator's queries on a table so far, each "kind:key0,key1" (an Empty key value as "<empty>").
  std::vector<std::string> Queries(const AnsiString& Table) const;

  TDLLVRCtrller* controller = nullptr;
  TfrmFxmr19* form = nullptr;
};
