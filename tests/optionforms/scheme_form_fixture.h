// A voucher option form with the condition controls that condition schemes
// save, set up for a user on the real manager and application server, and
// the fixture that opens such forms.
#pragma once

#include "option_form_fixture.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/select_panel.h"
#include "voucher/vr_base_opt.h"

// On the first page: splCode (a list of codes), splDate (a date range),
// edDate (a date), chkCost (the cost box: disabled and cleared without the
// cost right), cboKind (items A, B, C) and edtCode (a text).
class TfrmFxmScheme : public TfrmVRBaseOpt {
  KV_CLASS(TfrmFxmScheme, TfrmVRBaseOpt)
 public:
  explicit TfrmFxmScheme(TComponent* owner) : TfrmVRBaseOpt(owner) {}
  void AfterConstruction() override;

  TSelectPanel* splCode = nullptr;
  TSelectPanel* splDate = nullptr;
  TMaskEdit* edDate = nullptr;
  TBitCheckBox* chkCost = nullptr;
  TComboBox* cboKind = nullptr;
  TEdit* edtCode = nullptr;

  int runs = 0;         // reports run (OK pressed past the checks)
  int schemeHooks = 0;  // AfterLoadCondition calls
  std::vector<AnsiString> valuesSet;  // BeforeSetValue: "name=line"

  void InitProgramInfo() override;
  bool GetOptions(Variant& Options, int Count) override;
  void ApplyRights() override;
  bool RunReport(bool Preview) override;
  bool AfterLoadCondition() override;
  void BeforeSetValue(TComponent* Component, const AnsiString& Value) override;
};

class SchemeFormTest : public OptionFormTest {
 public:
  // The captions of the scheme list, in its order.
  static std::vector<AnsiString> Captions(TfrmBaseGene* form);

 protected:
  void SetUp() override;
  void TearDown() override;

  // A scheme form set up for the user of the company QVTest60 and shown.
  TfrmFxmScheme* OpenSchemeForm(const AnsiString& user = "796");
  // The list item of that caption, selected; nullptr when it is not listed.
  static TListItem* Select(TfrmBaseGene* form, const AnsiString& caption);
  // The stored value text of the form's scheme of that name ("" when none).
  static AnsiString StoredValues(TfrmBaseGene* form, const AnsiString& name);
  // The texts of the dialogs shown since the last call.
  std::vector<AnsiString> ShownTexts();
};

// The value text lines of a spec list, each entry with its line.
std::vector<std::pair<AnsiString, AnsiString>> EntryLines(const AnsiString& spec, const AnsiString& values);
