// Rights on the voucher option form's buttons, the option controls that
// condition schemes save, and saving a scheme.
#include "optionforms/base_gene_u.h"
#include "platform/forms/extctrls.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "voucher/format_condition.h"
#include "voucher/vr_base_opt.h"
#include "voucher/vr_opt_seams.h"

namespace {

// Rights positions in the rights text (1-based).
constexpr size_t kRightDesign = 2;
constexpr size_t kRightDeleteFormat = 3;
constexpr size_t kRightPrint = 6;

// A right is granted only by a "Y" at its position; a short text grants nothing.
bool HasRight(const AnsiString& rights, size_t position) {
  return rights.size() >= position && rights[position - 1] == 'Y';
}

// The property a condition scheme saves for a control, or none.
const char* SchemeProperty(const TWinControl* c) {
  if (dynamic_cast<const TCustomEdit*>(c)) return "text";
  if (dynamic_cast<const TCustomComboBox*>(c)) return "itemindex";
  if (dynamic_cast<const TCustomCheckBox*>(c) || IsOfClassNamed(c, "TBitCheckBox")) return "checked";
  if (IsSelectPanel(c)) return "style";
  if (IsOfClassNamed(c, "TKvRadioGroup")) return "itemindex";
  return nullptr;
}

}  // namespace

bool TfrmVRBaseOpt::PrintAllowed() const { return HasRight(RightsText, kRightPrint); }

void TfrmVRBaseOpt::ApplyRights() {
  TfrmBaseGene::ApplyRights();
  btnDesign->SetEnabled(HasRight(RightsText, kRightDesign));
  btnDelFormStype->SetEnabled(HasRight(RightsText, kRightDeleteFormat));
  btnOk->SetEnabled(HasRight(RightsText, kRightPrint));
  btnPreview->SetEnabled(HasRight(RightsText, kRightPrint));
  CollectOptionControls();
  if (rtl::Trim(SchemeSpec).empty()) pnlCondition->Hide();
}

void TfrmVRBaseOpt::CollectOptionControls() {
  for (int p = 0; p < pgOption->PageCount(); ++p) {
    std::vector<TWinControl*> controls;
    pgOption->Pages(p)->GetTabOrderList(controls);
    for (TWinControl* c : controls) {
      TWinControl* parent = c->Parent();
      if (rtl::Trim(c->Name()).empty() || parent == tsFEP || parent == tsOption2 || parent == rgSendType) continue;
      if (!c->Visible() || dynamic_cast<TCustomMemo*>(c)) continue;
      if (const char* property = SchemeProperty(c)) SchemeSpec += c->Name() + "." + property + ";";
    }
  }
}

void TfrmVRBaseOpt::btnInsertClick(TObject* Sender) {
  TfrmBaseGene::btnInsertClick(Sender);  // a failed field check ends the save here
  SaveSchemeAnswer(ExecuteVRSchemeDialog(DateFields, *this, 1));
}

void TfrmVRBaseOpt::SaveSchemeAnswer(const Variant& Answer) {
  if (!Answer.IsArray()) return;
  AnsiString name = VarToStr(Answer[0]);
  if (name.empty()) return;
  SaveConditionValues(SchemeSpec, name, Answer[2].AsBoolean());
  RefreshConditionList();
}
