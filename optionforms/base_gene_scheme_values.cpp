// Condition-scheme values: the option controls named by a spec list
// ("component.property;...") written as a value text, one line per entry, and
// read back into the controls; date fields moved by the relative-date entries
// of the save dialog; the scheme row stored through the application server.
#include "lib/date_helpers.h"
#include "lib/property_access.h"
#include "lib/string_helpers.h"
#include "optionforms/base_gene.h"
#include "optionforms/scheme_texts.h"
#include "platform/classes/typeinfo.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numbers.h"
#include "ui/controls/select_panel.h"

AnsiString SchemeField(const AnsiString& Text, int N) { return GetToken(Text, AnsiString(1, kSchemeFieldSep), N); }

std::vector<AnsiString> SplitSchemeText(const AnsiString& Text, char Sep) {
  std::vector<AnsiString> out;
  size_t from = 0;
  for (size_t at; (at = Text.find(Sep, from)) != AnsiString::npos; from = at + 1) out.push_back(Text.substr(from, at - from));
  out.push_back(Text.substr(from));
  return out;
}

AnsiString JoinSchemeFields(const std::vector<AnsiString>& Fields) {
  AnsiString out;
  for (size_t i = 0; i < Fields.size(); ++i) out += (i ? AnsiString(1, kSchemeFieldSep) : AnsiString()) + Fields[i];
  return out;
}

namespace {

const AnsiString kSep(1, kSchemeFieldSep);

// Membership of a name in a comma list of fields is a plain search, as the
// date checks make it.
bool Listed(const AnsiString& list, const AnsiString& name) {
  return !name.empty() && list.find(name) != AnsiString::npos;
}

AnsiString NextEntry(AnsiString& spec) {
  AnsiString entry;
  CutToken(spec, ";", entry);
  return rtl::Trim(entry);
}

AnsiString NextLine(AnsiString& text) {
  AnsiString line;
  CutToken(text, kSchemeLineEnd, line);
  return line;
}

// The date moved by one side of a relative-date entry: active flag at field
// `first`, then N, unit, mode and M. A blank date, an inactive side and a
// side whose N, mode and M are all "0" leave it as it is.
AnsiString MovedDate(const AnsiString& date, const AnsiString& entry, int first) {
  auto f = [&](int i) { return SchemeField(entry, first + i); };
  if (f(0) != "Y" || rtl::Trim(date).empty()) return date;
  if (f(1) == "0" && f(3) == "0" && f(4) == "0") return date;
  return PeriodDate(date, f(1), f(2), f(3), f(4));
}

}  // namespace

bool TfrmBaseGene::SplitCompProp(const AnsiString& Entry, AnsiString& CompName, AnsiString& PropName) {
  const size_t dot = Entry.find('.');
  CompName = rtl::Trim(Entry.substr(0, dot));
  PropName = dot == AnsiString::npos ? AnsiString() : rtl::Trim(Entry.substr(dot + 1));
  return !CompName.empty() && !PropName.empty();
}

AnsiString TfrmBaseGene::DateEnvValue(TComponent* Component) {
  if (!Component || !DateEnvList) return "";
  for (int i = 0; i < DateEnvList->Count(); ++i) {
    const AnsiString& entry = (*DateEnvList)[i];
    if (SchemeField(entry, 2) != Component->Name()) continue;
    const AnsiString kind = SchemeField(entry, 1);
    if (kind == "0") {
      auto* panel = dynamic_cast<TSelectPanel*>(Component);
      if (!panel) return "";
      AnsiString from = MovedDate(DateToStorage(panel->BeginEdit->Text()), entry, 3);
      AnsiString to = MovedDate(DateToStorage(panel->FinalEdit->Text()), entry, 8);
      return from + kSep + to;
    }
    if (kind == "1") return MovedDate(DateToStorage(GetStrPropByName(Component, "Text")), entry, 3);
    return "";
  }
  return "";
}

AnsiString TfrmBaseGene::ListItemsToText(TSelectPanel* Panel) {
  AnsiString rows;
  TListItems* items = Panel->ValueList->Items();
  for (int i = 0; i < items->Count(); ++i) {
    TListItem* item = items->Item(i);
    rows += item->Caption();
    TStringList* sub = item->SubItems();
    for (int j = 0; j < sub->Count(); ++j) rows += kSchemeSubItemSep + (*sub)[j];
    rows += kSchemeRowEnd;
  }
  return rows;
}

bool TfrmBaseGene::TextToListItems(const AnsiString& Line, TSelectPanel* Panel, int FieldNo) {
  try {
    Panel->ValueList->ClearRows();
    const AnsiString rows = SchemeField(Line, FieldNo);
    if (rows.empty()) return true;
    for (const AnsiString& row : SplitSchemeText(rows, kSchemeRowEnd)) {
      if (row.empty()) continue;
      if (!Panel->ValueList->AddRow(SplitSchemeText(row, kSchemeSubItemSep)))
        throw Exception("The row " + row + " is not taken");
    }
    return true;
  } catch (const Exception&) {
    return false;
  }
}

namespace {

// The value text line of one spec entry.
AnsiString ValueLine(TfrmBaseGene& form, const AnsiString& entry) {
  AnsiString compName, propName;
  if (!form.SplitCompProp(entry, compName, propName)) return "";
  TComponent* c = form.FindComponent(compName);
  if (!c) return "";
  const TPropInfo* p = rtti::FindProp(c, propName);
  if (!p) {
    // A combo box keeps its item index even where it is not published.
    auto* combo = dynamic_cast<TCustomComboBox*>(c);
    return combo ? rtl::IntToStr(combo->ItemIndex()) : AnsiString();
  }
  switch (p->kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkSet:
    case TTypeKind::tkInt64:
      return p->getOrd ? rtl::IntToStr(p->getOrd(c)) : AnsiString();
    case TTypeKind::tkEnumeration: {
      if (!p->getOrd) return "";
      const int64_t ord = p->getOrd(c);
      AnsiString value = p->enumInfo ? p->enumInfo->Name(ord) : rtl::IntToStr(ord);
      auto* panel = dynamic_cast<TSelectPanel*>(c);
      if (!panel || !rtl::SameText(propName, "Style")) return value;
      value += kSep;
      switch (panel->Style()) {
        case sp_Range:
          if (Listed(form.DateFields, panel->Name())) return value + form.DateEnvValue(panel);
          return value + panel->BeginEdit->Text() + kSep + panel->FinalEdit->Text();
        case sp_Discrete:
          return value + form.ListItemsToText(panel);
        case sp_UserChoice:
          if (panel->UserChoice()) return value + "True" + kSep + panel->BeginEdit->Text() + kSep + panel->FinalEdit->Text();
          return value + "False" + kSep + form.ListItemsToText(panel);
      }
      return value;
    }
    case TTypeKind::tkFloat:
      return p->getFloat ? rtl::FloatToStr(p->getFloat(c)) : AnsiString();
    case TTypeKind::tkString:
    case TTypeKind::tkWString: {
      if (!p->getStr) return "";
      if (Listed(form.DateFields, c->Name())) return form.DateEnvValue(c);
      if (Listed(form.YearMonthFields, c->Name())) return form.YearMonthToStorage(p->getStr(c));
      return p->getStr(c);
    }
    default:
      return "";
  }
}

}  // namespace

bool TfrmBaseGene::SaveConditionValues(const AnsiString& Spec, const AnsiString& SchemeName, bool Replace) {
  try {
    AnsiString values, spec = Spec;
    while (!spec.empty()) values += ValueLine(*this, NextEntry(spec)) + kSchemeLineEnd;
    auto toDB = [this](const AnsiString& s) { return KvConverter ? KvConverter->UIToDB(Variant(s)) : Variant(s); };
    Variant row = Variant::ArrayOf({toDB(SchemeName), UserID, rtl::FormatDateTime("yyyymmdd", rtl::Date()), ProgramID,
                                    SchemeSpec, toDB(values), Replace});
    AnsiString answer = VarToStr(AppServer.Call("InsertConTable", {row}));
    if (!answer.empty()) throw Exception(answer);
    return true;
  } catch (const Exception&) {
    // The caller refreshes the list either way; a scheme not stored is not listed.
    return false;
  }
}

namespace {

// A date text "YYYYMMDD" in the form's display style; empty for no valid date.
AnsiString StyledDate(TfrmBaseGene& form, const AnsiString& date8) {
  return DateToStyledText(form.GetDateStyle(), form.GetDateSeparator(), Date8ToDate(date8));
}

void SetPanelValue(TfrmBaseGene& form, TSelectPanel* panel, const AnsiString& line) {
  const AnsiString kind = SchemeField(line, 1);
  if (kind == "sp_Range") {
    if (Listed(form.DateFields, panel->Name())) {
      panel->SetEditMask(form.GetDateEditMask());
      panel->BeginEdit->SetText(StyledDate(form, SchemeField(line, 2)));
      panel->FinalEdit->SetText(StyledDate(form, SchemeField(line, 3)));
    } else {
      panel->BeginEdit->SetText(SchemeField(line, 2));
      panel->FinalEdit->SetText(SchemeField(line, 3));
    }
  } else if (kind == "sp_Discrete") {
    if (!form.TextToListItems(line, panel, 2)) throw Exception("parse spSaveValue error");
  } else if (kind == "sp_UserChoice") {
    const AnsiString choice = SchemeField(line, 2);
    if (!rtl::SameText(choice, "True") && !rtl::SameText(choice, "False"))
      throw EConvertError("'" + choice + "' is not a valid boolean value");
    const bool range = rtl::SameText(choice, "True");
    panel->SetUserChoice(range);
    if (range) {
      panel->BeginEdit->SetText(SchemeField(line, 3));
      panel->FinalEdit->SetText(SchemeField(line, 4));
    } else {
      form.TextToListItems(line, panel, 3);
    }
  }
}

// Sets a published property from its line; False for a property of a kind
// that takes no value from a scheme.
bool SetPropertyValue(TfrmBaseGene& form, TComponent* c, const TPropInfo& p, const AnsiString& line) {
  switch (p.kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkSet:
    case TTypeKind::tkInt64:
      if (p.setOrd) p.setOrd(c, rtl::StrToInt64(line));
      return true;
    case TTypeKind::tkEnumeration: {
      int64_t ord = p.enumInfo ? p.enumInfo->Find(line) : -1;
      if (ord < 0) throw EConvertError("'" + line + "' is no value of " + p.typeName);
      if (p.setOrd) p.setOrd(c, ord);
      return true;
    }
    case TTypeKind::tkFloat:
      if (p.setFloat) p.setFloat(c, rtl::StrToFloat(line));
      return true;
    case TTypeKind::tkString:
    case TTypeKind::tkWString: {
      if (!p.setStr) return true;
      auto* masked = dynamic_cast<TCustomMaskEdit*>(c);
      if (Listed(form.DateFields, c->Name())) {
        if (masked) masked->SetEditMask(form.GetDateEditMask());
        p.setStr(c, StyledDate(form, line));
      } else if (Listed(form.YearMonthFields, c->Name())) {
        if (masked) masked->SetEditMask(form.GetYearMonthEditMask());
        p.setStr(c, YearMonthToStyledText(form.GetDateStyle(), form.GetDateSeparator(), Date8ToDate(line + "01")));
      } else {
        p.setStr(c, line);
      }
      return true;
    }
    default:
      return false;
  }
}

// A disabled control takes no value from a scheme: the rights may have
// disabled it, and a scheme must not set what the user may not.
bool TakesSchemeValue(TComponent* c) {
  auto* control = dynamic_cast<TControl*>(c);
  return !control || control->Enabled();
}

}  // namespace

bool TfrmBaseGene::LoadConditionValues(const AnsiString& Spec, const AnsiString& ValueText) {
  try {
    AnsiString spec = Spec, values = ValueText;
    while (!spec.empty()) {
      const AnsiString entry = NextEntry(spec);
      const AnsiString line = NextLine(values);
      AnsiString compName, propName;
      if (!SplitCompProp(entry, compName, propName)) continue;
      TComponent* c = FindComponent(compName);
      if (!c || !TakesSchemeValue(c)) continue;
      BeforeSetValue(c, line);
      if (auto* panel = dynamic_cast<TSelectPanel*>(c)) {
        SetPanelValue(*this, panel, line);
        continue;
      }
      if (const TPropInfo* p = rtti::FindProp(c, propName)) {
        if (!SetPropertyValue(*this, c, *p, line)) return true;
      } else if (auto* combo = dynamic_cast<TCustomComboBox*>(c)) {
        combo->SetItemIndex(rtl::StrToInt(line));
      }
      AfterSetValue(c, line);
    }
    return true;
  } catch (const Exception&) {
    return false;
  }
}
