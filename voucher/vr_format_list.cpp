// The format list of the voucher option form: the stored layouts of the
// format-form class whose conditions fit the option controls, the user's
// default format, deleting a stored layout and the format-name length.
#include "platform/rtl/codepage.h"
#include "ui/controls/glyph_buttons.h"
#include "voucher/format_condition.h"
#include "voucher/user_def_ini.h"
#include "voucher/vr_base_opt.h"

void TfrmVRBaseOpt::SetFormatClass(TClass C) {
  FormatClass = C;
  RefreshFormatList();
}

AnsiString TfrmVRBaseOpt::FormatClassName() const { return FormatClass ? FormatClass->name : AnsiString(); }

bool TfrmVRBaseOpt::FormatConditionMatches(const AnsiString& Condition) {
  return ::FormatConditionMatches(*this, Condition);
}

void TfrmVRBaseOpt::AddStoredFormats(const Variant& Rows) {
  if (Rows.IsEmptyOrNull() || !Rows.IsArray()) return;
  try {
    for (int i = 0; i <= Rows.HighBound(); ++i) {
      const Variant& row = Rows[i];
      if (FormatConditionMatches(VarToStr(row[1]))) cboFormStyleName->Items()->Add(VarToStr(row[0]));
    }
  } catch (const Exception&) {
    // A row that does not read ends the list; the names so far stay.
  }
}

void TfrmVRBaseOpt::RefreshFormatList() {
  TStringList* items = cboFormStyleName->Items();
  AnsiString remembered = items->Count() == 0 ? AnsiString(kNewFormat) : cboFormStyleName->Text();
  items->Clear();
  if (cboFormStyleName->Enabled()) items->Add(kNewFormat);
  if (FormatClass) {
    Variant rows;
    if (DataQuery("WARRANT", "01", true, rows, Variant::ArrayOf({FormatClassName()}))) AddStoredFormats(rows);
  }
  int i = items->IndexOf(remembered);
  cboFormStyleName->SetItemIndex(i >= 0 ? i : 0);
}

void TfrmVRBaseOpt::ReloadFormatList() {
  cboFormStyleName->Items()->Clear();
  cboFormStyleName->Items()->Add(kNewFormatAfterDelete);
  Variant rows;
  DataQuery("WARRANT", "01", true, rows, Variant::ArrayOf({FormatClassName()}));
  AddStoredFormats(rows);
}

void TfrmVRBaseOpt::SelectFormat(const AnsiString& Name) {
  cboFormStyleName->SetItemIndex(cboFormStyleName->Items()->IndexOf(Name));
}

AnsiString TfrmVRBaseOpt::GetUserDefaultFormat(const AnsiString& VoucherType) {
  TUserDefIni ini;
  return ini.GetFormatName(rtl::UpperCase(ProgramID), VoucherType);
}

void TfrmVRBaseOpt::cboFormStyleNameDropDown(TObject*) { RefreshFormatList(); }

void TfrmVRBaseOpt::cboFormStyleNameKeyPress(TObject*, char& Key) {
  if (Key == 8 || Key == 46) return;
  // The combo box keeps no selection of its own: a typed character is always added.
  int selected = 0;
  if (static_cast<int>(cboFormStyleName->Text().size()) - selected + 1 > kFormatNameMaxBytes) {
    ShowMsg("E", "100319", {}, {});
    Abort();
  }
}

void TfrmVRBaseOpt::btnDelFormStypeClick(TObject*) {
  AnsiString name = cboFormStyleName->Text();
  if (rtl::UpperCase(name) == kNewFormatAfterDelete) return;
  if (name.empty() && cboFormStyleName->Items()->IndexOf("") >= 0) return;
  if (ShowMessageDialog(UIText(GB("确认删除选中的凭证格式吗?")), mtWarning, {mbYes, mbNo}) != mrYes) return;
  Variant found;
  if (!DataQuery("WARRANT", "03", false, found, Variant::ArrayOf({FormatClassName(), name}))) {
    ShowMessageDialog(UIText(GB("格式档不存在!")), mtError, {mbOK});
    return;
  }
  if (found.IsEmptyOrNull()) return;
  // The key goes to the server as values, never into a statement's text.
  Variant key = Variant::ArrayOf({FormatClassName(), rtl::Trim(FromUIText(name))});
  int count = AppServer.Call("RunDeleteSQL", {key}).AsInteger();
  if (count > 0) ShowMessageDialog(UIText(GB("删除成功!")), mtInformation, {mbOK});
  else ShowMessageDialog(UIText(GB("删除失败!")), mtError, {mbOK});
  ReloadFormatList();
  if (cboFormStyleName->Items()->Count() > 0) cboFormStyleName->SetItemIndex(0);
}
