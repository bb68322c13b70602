// TfrmGeneCondition: the modal dialog that saves a condition scheme. It asks
// for the scheme's name, whether an existing scheme of that name is to be
// replaced, and, for each date field of the option form, how the saved dates
// are moved: the entries it edits live in the option form's DateEnvList, one
// per item of cbodatecondition, in the same order.
//
// A relative-date entry (fields separated by code 3):
//   range  "0", name, then for each side: active "Y"/"N", N (-99..99),
//          unit (0 weeks, 1 months), mode (0 +/- M days, 1 first day,
//          2 last day), M (-999..999); last "D"              (13 fields)
//   single "1", name, active, N, unit, mode, M, "D"           (8 fields)
#pragma once

#include <initializer_list>

#include "platform/forms/extctrls.h"
#include "platform/forms/spin.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/db_label.h"
#include "ui/kv_form.h"

class TfrmBaseGene;

class TfrmGeneCondition : public TKVForm {
  KV_CLASS(TfrmGeneCondition, TKVForm)
 public:
  explicit TfrmGeneCondition(TComponent* owner);
  // The dialog owned by Owner, converted for the interface, captioned as
  // Owner, its entries set up for the first date fields of DateFields
  // (SkipCount trailing ones left out).
  static TfrmGeneCondition* CreateDialog(TfrmBaseGene* Owner, const AnsiString& DateFields, int SkipCount);

  // Components of the form resource.
  TDBLabel* lblCondition = nullptr;
  TEdit* edConName = nullptr;
  TGroupBox* gbDateFields = nullptr;
  TLabel* lblPeriod13 = nullptr;
  TComboBox* cbodatecondition = nullptr;
  TPanel* pnSp = nullptr;
  TBitCheckBox* spDate_B = nullptr;
  TSpinEdit* seSetDay_B1 = nullptr;
  TComboBox* cboSetDay_B1 = nullptr;
  TComboBox* cboSetDay_B2 = nullptr;
  TSpinEdit* seSetDay_B2 = nullptr;
  TBitCheckBox* spDate_E = nullptr;
  TSpinEdit* seSetDay_E1 = nullptr;
  TComboBox* cboSetDay_E1 = nullptr;
  TComboBox* cboSetDay_E2 = nullptr;
  TSpinEdit* seSetDay_E2 = nullptr;
  TPanel* pnEdit = nullptr;
  TBitCheckBox* edSetDate = nullptr;
  TSpinEdit* seSetDay1 = nullptr;
  TComboBox* cboSetDay1 = nullptr;
  TComboBox* cboSetDay2 = nullptr;
  TSpinEdit* seSetDay2 = nullptr;
  TButton* btnOk = nullptr;
  TButton* btnCancel = nullptr;

  // Fields.
  AnsiString DateFieldsText;  // the date-field list it was given
  int SkipCount = 0;          // trailing date fields left out
  bool EnvEditing = false;    // the user entered an environment input
  bool ReplaceExisting = false;

  // The entries of the owner's DateEnvList for its date fields, all inactive.
  void SetDateEnv();
  // Writes the selected entry from the inputs.
  void UpdateDateEnv();

  // Published handlers bound by the form resource.
  void cbodateconditionChange(TObject* Sender);
  void spDate_BClick(TObject* Sender);
  void spDate_EClick(TObject* Sender);
  void edSetDateClick(TObject* Sender);
  void cboSetDay_B2Change(TObject* Sender);
  void cboSetDay_E2Change(TObject* Sender);
  void cboSetDay2Change(TObject* Sender);
  void seSetDay_B1Change(TObject* Sender);
  void seSetDay1Change(TObject* Sender);
  void cboSetDay1Change(TObject* Sender);
  void seSetDay_B1Enter(TObject* Sender);
  void seSetDay1Enter(TObject* Sender);
  void seSetDay_B1Exit(TObject* Sender);
  void seSetDay1Exit(TObject* Sender);
  void btnOkClick(TObject* Sender);
  void FormKeyPress(TObject* Sender, char& Key);

 private:
  // One side of an entry: its check box and the four inputs it enables.
  struct TDateSide {
    TBitCheckBox* active;
    TSpinEdit* count;
    TComboBox* unit;
    TComboBox* mode;
    TSpinEdit* days;
  };
  TDateSide BeginSide() const { return {spDate_B, seSetDay_B1, cboSetDay_B1, cboSetDay_B2, seSetDay_B2}; }
  TDateSide EndSide() const { return {spDate_E, seSetDay_E1, cboSetDay_E1, cboSetDay_E2, seSetDay_E2}; }
  TDateSide SingleSide() const { return {edSetDate, seSetDay1, cboSetDay1, cboSetDay2, seSetDay2}; }
  TfrmBaseGene* OwnerForm() const;
  AnsiString Entry(const char* Kind, const AnsiString& Name, std::initializer_list<TDateSide> Sides,
                   const AnsiString& Last) const;
  AnsiString RangeEntry(const AnsiString& Name, const AnsiString& Last) const;
  AnsiString SingleEntry(const AnsiString& Name, const AnsiString& Last) const;
  void SideClick(const TDateSide& Side, TObject* Sender);
  void ModeChange(const TDateSide& Side);
  void LoadSide(const TDateSide& Side, const AnsiString& Entry, int First);
  void ShowKind(bool Range);
  AnsiString DialogText(const char* Key, const char* Utf8Default);
};

// Shows the dialog modally and frees it. The answer [name, date-field text,
// replace flag]; three empty texts when it was cancelled.
Variant ShowGeneCondition(const AnsiString& DateFields, TfrmBaseGene* Owner, int SkipCount);
