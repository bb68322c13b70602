// The disposal voucher's option form: its controls, program information,
// rights, voucher type, lookups and the run arrays of its eight conditions.
#include "disposal/fxmr19_opt.h"

#include "disposal/fxmr19_amount_rights.h"
#include "disposal/fxmr19_fmt.h"
#include "lib/variant_text.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/select_panel.h"

KV_REGISTER_CLASS(TfrmFxmr19) {
  c.Field("lblTC001", &TfrmFxmr19::lblTC001);
  c.Field("edtTC001", &TfrmFxmr19::edtTC001);
  c.Field("btnTC001", &TfrmFxmr19::btnTC001);
  c.Field("txtTC001", &TfrmFxmr19::txtTC001);
  c.Field("splTC002", &TfrmFxmr19::splTC002);
  c.Field("splTC003", &TfrmFxmr19::splTC003);
  c.Field("splTC004", &TfrmFxmr19::splTC004);
  c.Field("splTC017", &TfrmFxmr19::splTC017);
  c.Field("splTC027", &TfrmFxmr19::splTC027);
  c.Field("TabSheet1", &TfrmFxmr19::TabSheet1);
  c.Field("lblTC015", &TfrmFxmr19::lblTC015);
  c.Field("cboTC015", &TfrmFxmr19::cboTC015);
  c.Field("lblTC016", &TfrmFxmr19::lblTC016);
  c.Field("cboTC016", &TfrmFxmr19::cboTC016);
  c.Field("chkMoneyRight", &TfrmFxmr19::chkMoneyRight);
  c.Method<&TfrmFxmr19::FormCreate>("FormCreate");
  c.Method<&TfrmFxmr19::edtTC001Enter>("edtTC001Enter");
  c.Method<&TfrmFxmr19::edtTC001Exit>("edtTC001Exit");
}

namespace {

constexpr const char* kVersionText = "890830-1.4.1.0";
constexpr int kConditionCount = 8;
// The option names of positions 1 to 8.
constexpr const char* kOptionColumns[kConditionCount] = {"TC001", "TC002", "TC003", "TC004",
                                                         "TC017", "TC015", "TC016", "TC027"};
// Positions in Options and OptionInfo.
enum : int { kType = 1, kNumber, kTransactionDate, kAsset, kCustomer, kApproval, kPrinted, kDocumentDate };

// The condition fragments of the approval and print-status items, in item order.
constexpr const char* kApprovalConditions[] = {"='Y'", "='N'", "='V'", ""};
constexpr const char* kPrintedConditions[] = {"<> 0 ", "= 0 ", ""};

template <size_t N>
bool PutItemCondition(TComboBox* combo, const char* const (&conditions)[N], Variant& Info, int Index) {
  int i = combo->ItemIndex();
  if (i < 0 || i >= static_cast<int>(N)) return false;
  Info[Index] = AnsiString(conditions[i]);
  return true;
}

void SetRangeMaxLength(TSelectPanel* panel, int length) {
  panel->BeginEdit->SetMaxLength(length);
  panel->FinalEdit->SetMaxLength(length);
}

}  // namespace

TfrmFxmr19::TfrmFxmr19(TComponent* owner) : TfrmVROpt(owner) {}

void TfrmFxmr19::FormCreate(TObject* Sender) {
  TfrmVRBaseOpt::FormCreate(Sender);
  VersionText = kVersionText;
}

void TfrmFxmr19::InitProgramInfo() {
  TfrmVROpt::InitProgramInfo();
  SetFormatClass(TfrmFxmr19Fmt::StaticClass());
  MainTable = "FXMTC";
  DocKind = "C4";
  cboTC015->SetItemIndex(0);
  cboTC016->SetItemIndex(1);
  SetConditionCount(kConditionCount);
  PageEndControls->push_back(splTC017);
  PageEndControls->push_back(chkMoneyRight);
  SetRangeMaxLength(splTC002, 11);
  SetRangeMaxLength(splTC004, 20);
  SetRangeMaxLength(splTC017, 10);
  SetDateFields("splTC003,splTC027");
  SetRequiredFields("edtTC001");
  SendWaySpec = "FAX,,;EMAIL,,;";
  SendCountColumn = "TC033";
}

void TfrmFxmr19::ApplyRights() {
  TfrmVROpt::ApplyRights();
  if (!CostRight) {
    chkMoneyRight->SetChecked(false);
    chkMoneyRight->SetEnabled(false);
  } else if (!costOptionSet_) {
    // Ticked once, when the rights are first read; rights applied again after
    // a condition scheme leave the user's own choice as the scheme set it.
    chkMoneyRight->SetChecked(true);
  }
  costOptionSet_ = true;
}

// ---------------------------------------------------------------- voucher type

void TfrmFxmr19::edtTC001Enter(TObject*) { EnteredType = edtTC001->Text(); }

void TfrmFxmr19::edtTC001Exit(TObject*) {
  CheckFailed = false;
  if (edtTC001->Text().empty()) txtTC001->SetCaption("");
  if (edtTC001->Text() == EnteredType) return;
  if (!ApplyVoucherType()) {
    CheckFailed = true;
    if (edtTC001->CanFocus()) edtTC001->SetFocus();
    EnteredType.clear();
  }
}

bool TfrmFxmr19::ApplyVoucherType() {
  Variant row;
  LoadTypeSettings(edtTC001->Text(), false, row);
  if (row.IsEmpty()) {
    edtTC001->SetText("");
    txtTC001->SetCaption("");
    return false;
  }
  // Without a voucher type the row is the program's, whose value 0 is no name.
  txtTC001->SetCaption(edtTC001->Text().empty() ? AnsiString() : VarElementText(row, 0));
  return true;
}

bool TfrmFxmr19::AfterLoadCondition() {
  edtTC001Exit(edtTC001);
  return true;
}

// ---------------------------------------------------------------- lookups

void TfrmFxmr19::OpenLookupFor(Word Key, TWinControl* Control) {
  TfrmVROpt::OpenLookupFor(Key, Control);
  if (!Control) return;
  TComponent* owner = Control->Owner();
  if (Control == edtTC001) {
    Variant answer;
    F2Lookup("BZNMQ", "06", Variant::ArrayOf({DocKind}), edtTC001->Text(), false, answer);
    if (!answer.IsArray() || answer.HighBound() < answer.LowBound()) return;
    const Variant row = answer[answer.LowBound()];
    if (!row.IsArray()) return;
    edtTC001->SetText(VarElementText(row, 0));
    EnteredType = edtTC001->Text();
    txtTC001->SetCaption(VarElementText(row, 1));
    ApplyVoucherType();
  } else if (owner == splTC003 || owner == splTC027) {
    Control->SetText(PickDate(Control->Text()));
  } else if (owner == splTC004) {
    OpenPanelLookup(Control, "FXMMB", "01", AnsiString(), Control->Text(), false);
  } else if (owner == splTC017) {
    OpenPanelLookup(Control, "HLWMA", "01", AnsiString(), Control->Text(), false);
  } else if (owner == splTC002) {
    // The numbers of the typed voucher type.
    OpenPanelLookup(Control, "FXMTC", "60", Variant::ArrayOf({edtTC001->Text()}), Control->Text(), false);
  }
}

// ---------------------------------------------------------------- run arrays

bool TfrmFxmr19::GetOptions(Variant& Options, int Count) {
  if (!TfrmVROpt::GetOptions(Options, Count)) return false;
  try {
    for (int i = 0; i < kConditionCount; ++i) Options[i + 1] = AnsiString(kOptionColumns[i]);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TfrmFxmr19::GetOptionInfo(Variant& Info, int Count) {
  if (!TfrmVROpt::GetOptionInfo(Info, Count)) return false;
  if (edtTC001->Text().empty()) {
    ShowMsg("E", "000003", {}, {lblTC001->Caption()});
    pgOption->SetActivePage(tsOption1);
    if (edtTC001->CanFocus()) edtTC001->SetFocus();
    return false;
  }
  try {
    // The typed text becomes a literal: its quotes are doubled.
    Info[kType] = "=" + rtl::QuotedStr(edtTC001->Text());
    PutPanelValue(splTC002, Info, kNumber);
    PutDateRange(splTC003->BeginEdit->Text(), splTC003->FinalEdit->Text(), Info, kTransactionDate);
    PutDateRange(splTC027->BeginEdit->Text(), splTC027->FinalEdit->Text(), Info, kDocumentDate);
    PutPanelValue(splTC004, Info, kAsset);
    PutPanelValue(splTC017, Info, kCustomer);
    PutItemCondition(cboTC015, kApprovalConditions, Info, kApproval);
    PutItemCondition(cboTC016, kPrintedConditions, Info, kPrinted);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// ---------------------------------------------------------------- amounts by rights

void TfrmFxmr19::AfterDataFound(TfrmVRBaseFmt* FormatForm) {
  TfrmVROpt::AfterDataFound(FormatForm);
  if (!FormatForm) return;
  // The switch shows a user's choice; the right itself decides as well, so a
  // switch ticked by a loaded scheme shows no cost to a user without the right.
  HideAmountFields(*FormatForm, !chkMoneyRight->Checked() || !CostRight, !ExtraRight);
}
