#include "voucher/format_condition.h"

#include "lib/property_access.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/stdctrls.h"

bool IsOfClassNamed(const TObject* Obj, std::string_view ClassName) {
  if (!Obj) return false;
  for (TClass c = Obj->ClassType(); c; c = c->parent)
    if (rtl::SameText(c->name, ClassName)) return true;
  return false;
}

AnsiString OptionControlValueText(TComponent* Control) {
  if (auto* combo = dynamic_cast<TCustomComboBox*>(Control)) return rtl::IntToStr(combo->ItemIndex());
  if (auto* group = dynamic_cast<TCustomRadioGroup*>(Control)) return rtl::IntToStr(group->ItemIndex());
  // A radio group of the plug-in's own control set publishes its item index.
  if (dynamic_cast<TCustomGroupBox*>(Control) && HasPropByName(Control, "ItemIndex"))
    return rtl::IntToStr(GetOrdPropByName(Control, "ItemIndex"));
  if (IsOfClassNamed(Control, "TBitCheckBox")) return GetOrdPropByName(Control, "Checked") ? "1" : "0";
  if (auto* check = dynamic_cast<TCustomCheckBox*>(Control)) return check->Checked() ? "1" : "0";
  return {};
}

namespace {
// The text before the first `ch`; empty when the line has none.
AnsiString TextBefore(const AnsiString& line, char ch) {
  size_t p = line.find(ch);
  return p == AnsiString::npos ? AnsiString() : line.substr(0, p);
}
}  // namespace

bool FormatConditionMatches(TComponent& Owner, const AnsiString& Condition) {
  if (rtl::Trim(Condition).empty()) return true;
  TStringList lines;
  lines.SetText(Condition);
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    AnsiString name = TextBefore(line, ':');
    AnsiString expected = lines.Values(TextBefore(line, '='));
    TComponent* control = name.empty() ? nullptr : Owner.FindComponent(name);
    if (!control) return false;
    AnsiString value = OptionControlValueText(control);
    // A control of another kind has no value to compare: the line fails.
    if (value.empty() || value != expected) return false;
  }
  return true;
}
