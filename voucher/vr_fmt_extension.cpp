// The format form's side of the report extension: the statement steps on the
// SQL builder, the list of the layout's data texts, the condition a saved
// layout records, and switching the extension controls off.
#include <algorithm>

#include "platform/report/labels.h"
#include "platform/vendor/sql_builder.h"
#include "voucher/format_condition.h"
#include "voucher/vr_base_fmt.h"

// Hands the base statement's parts to SQLReBuilder and later swaps them, inside a run's SQL, for
// the builder's extended versions. The builder is the shared state: SetBaseSQL gives it the parts,
// InitBuilderInfo the identifying names and the form's text list, and its HasExtensionColumns
// decides whether ExtendSQL changes and BuildFormatCondition records anything. ExtendSQL finds the
// parts by their text, so they must still read in the SQL as the builder holds them.
bool TfrmVRBaseFmt::CheckBaseSQL(const AnsiString& Select, const AnsiString& From, const AnsiString& Join,
                                 const AnsiString& Where, const AnsiString& GroupBy, const AnsiString& OrderBy) {
  return SQLReBuilder->CheckBaseSQL(Select, From, Join, Where, GroupBy, OrderBy);
}

bool TfrmVRBaseFmt::IsBuilderSQLNull() { return SQLReBuilder->IsSQLNull(); }

void TfrmVRBaseFmt::SetBaseSQL(const AnsiString& Select, const AnsiString& From, const AnsiString& Join,
                               const AnsiString& Where, const AnsiString& GroupBy, const AnsiString& OrderBy,
                               bool Flag) {
  SQLReBuilder->SetBaseSQL(Select, From, Join, Where, GroupBy, OrderBy, Flag);
}

void TfrmVRBaseFmt::InitBuilderInfo(const AnsiString& ProgramID, const AnsiString& UserID,
                                    const AnsiString& MainTable, const AnsiString& DBName,
                                    const AnsiString& CompanyID) {
  SQLReBuilder->InitVRInfo(ProgramID, UserID, MainTable, DBName, CompanyID);
  AnsiString fields;
  ListTextFields(this, fields);
  SQLReBuilder->SetTextFieldList(fields);
}

// Text becomes pairs of field and hint, each part closed by character 3: field AMT with hint
// Amount gives AMT, 3, Amount, 3. Only components that Component itself owns are looked at.
void TfrmVRBaseFmt::ListTextFields(TComponent* Component, AnsiString& Text) {
  Text.clear();
  for (int i = 0; i < Component->ComponentCount(); ++i)
    if (auto* t = dynamic_cast<TQRDBText*>(Component->Components(i)))
      Text += t->DataField() + '\x03' + t->Hint() + '\x03';
}

void TfrmVRBaseFmt::ExtendSQL(const Variant& SQL, Variant& Extended) {
  if (!SQLReBuilder->HasExtensionColumns()) {
    Extended = SQL;
    return;
  }
  // Each base part is replaced wherever it stands (an empty part replaces nothing).
  auto replace = [](AnsiString text, const AnsiString& from, const AnsiString& to) {
    return from.empty() ? text : rtl::StringReplace(text, from, to);
  };
  AnsiString s = VarToStr(SQL);
  s = replace(s, SQLReBuilder->BaseSelect(), SQLReBuilder->GetExtendedSelect());
  s = replace(s, SQLReBuilder->BaseJoin(), SQLReBuilder->GetExtendedJoin());
  // Trimmed for the search, so that blanks around the builder's text cannot keep it from matching.
  s = replace(s, rtl::Trim(SQLReBuilder->GetSQLGroup()), SQLReBuilder->GetExtendedGroup());
  s = replace(s, rtl::Trim(SQLReBuilder->GetSQLOrder()), SQLReBuilder->GetExtendedOrder());
  Extended = s;
}

// The relation wizard and the extension controls come with the report
// extension's designer tools; the format form itself adds none.
void TfrmVRBaseFmt::RunJoinWizard() {}
void TfrmVRBaseFmt::SetupBarcodeField(const AnsiString&, const AnsiString&, AnsiString&, TComponent*&) {}
void TfrmVRBaseFmt::SetupTextField(const AnsiString&, const AnsiString&, AnsiString&, TComponent*&) {}
void TfrmVRBaseFmt::SetupNewLabel(const AnsiString&, const AnsiString&, AnsiString&, TComponent*&) {}
void TfrmVRBaseFmt::BindOnPrint(TObject*) {}

// Entries are split at semicolons, and the text before the first colon names the control. With
// "cboA:1;cboB:2", cboA reading 5 and cboB empty, the result is the one line "cboA:1=5".
void TfrmVRBaseFmt::BuildFormatCondition(AnsiString& Condition) {
  Condition.clear();
  TfrmVRBaseOpt& owner = OptionForm();
  const AnsiString entries = rtl::Trim(owner.FormatConditionSpec);
  if (entries.empty() || !SQLReBuilder->HasExtensionColumns()) return;
  for (size_t start = 0, end; start < entries.size(); start = end + 1) {
    // After the last semicolon find gives npos, which min turns into the text's end, so the last
    // entry needs no closing semicolon.
    end = std::min(entries.find(';', start), entries.size());
    AnsiString entry = entries.substr(start, end - start);
    if (entry.empty()) continue;
    TComponent* control = owner.FindComponent(entry.substr(0, entry.find(':')));
    AnsiString value = control ? OptionControlValueText(control) : AnsiString();
    if (!value.empty()) Condition += entry + "=" + value + "\r\n";
  }
}

void TfrmVRBaseFmt::DetachExtensionComponents() {
  for (int i = 0; i < AddedComponents->Count(); ++i) {
    TComponent* c = FindComponent((*AddedComponents)[i]);
    // The cast of a null pointer is null, so a name not found on the form is skipped like a
    // component that does not print.
    auto* control = dynamic_cast<TQRPrintable*>(c);
    if (!control) continue;
    // A barcode keeps no data source.
    if (const TPropInfo* p = rtti::FindProp(control, "DataSource"); p && p->setObj) p->setObj(control, nullptr);
    control->SetEnabled(false);
  }
}
