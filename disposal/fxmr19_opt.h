// TfrmFxmr19: the option form of the fixed-asset disposal voucher. Its eight
// conditions select the disposal vouchers to print (voucher type and number,
// transaction and document dates, asset, customer, approval and print
// status); it offers their lookups, the switch for printing cost amounts and
// the report statement in the application server's two SQL dialects.
#pragma once

#include "voucher/vr_opt.h"

class TBitCheckBox;
class TSelectPanel;

class TfrmFxmr19 : public TfrmVROpt {
  KV_CLASS(TfrmFxmr19, TfrmVROpt)
 public:
  explicit TfrmFxmr19(TComponent* owner);

  // Condition controls of the form resource.
  TLabel* lblTC001 = nullptr;
  TEdit* edtTC001 = nullptr;
  TF2Button* btnTC001 = nullptr;
  TLabel* txtTC001 = nullptr;
  TSelectPanel* splTC002 = nullptr;
  TSelectPanel* splTC003 = nullptr;
  TSelectPanel* splTC004 = nullptr;
  TSelectPanel* splTC017 = nullptr;
  TSelectPanel* splTC027 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TLabel* lblTC015 = nullptr;
  TComboBox* cboTC015 = nullptr;
  TLabel* lblTC016 = nullptr;
  TComboBox* cboTC016 = nullptr;
  TBitCheckBox* chkMoneyRight = nullptr;

  // The voucher type's text when edtTC001 was entered.
  AnsiString EnteredType;

  // Overrides; each runs the inherited operation first.
  void InitProgramInfo() override;
  bool GetOptionInfo(Variant& Info, int Count) override;
  bool GetOptions(Variant& Options, int Count) override;
  void ApplyRights() override;
  bool AfterLoadCondition() override;
  // Mode 0: Conditions is OptionInfo; mode 1: the voucher key [type, number].
  void BuildSQL(int Mode, const Variant& Conditions, Variant& SQL) override;
  void AfterDataFound(TfrmVRBaseFmt* FormatForm) override;
  // SQL := select, from, join, where and order by.
  void CompleteSQL(Variant& SQL) override;
  void OpenLookupFor(Word Key, TWinControl* Control) override;

  // Applies the typed voucher type's settings; False (type and name emptied)
  // when the type is not found.
  bool ApplyVoucherType();

  // Published handlers bound by the form resource.
  void FormCreate(TObject* Sender);
  void edtTC001Enter(TObject* Sender);
  void edtTC001Exit(TObject* Sender);

 private:
  bool costOptionSet_ = false;  // the cost option has had its start value
  void BuildDialect0(AnsiString& Where);
  void BuildDialect1(AnsiString& Where);
  void AppendOptionConditions(AnsiString& Where, const Variant& Info);
  void AppendKeyConditions(AnsiString& Where, const Variant& Key);
};
