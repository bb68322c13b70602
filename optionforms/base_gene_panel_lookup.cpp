// The lookup window of a selection panel: its answer fills the value list or
// one of the range edits.
#include "optionforms/base_gene.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/select_panel.h"
#include "ui/lang_controller.h"

namespace {

// The text of an answer value; a row inside a row stands for its first value.
AnsiString ValueText(const Variant& v) {
  if (v.IsArray()) return v.HighBound() >= v.LowBound() ? ValueText(v[v.LowBound()]) : AnsiString();
  return VarToStr(v);
}

// The values of a row from its low bound, no further than index 3 unless all columns are wanted.
std::vector<AnsiString> RowTexts(const Variant& row, bool allColumns) {
  std::vector<AnsiString> out;
  if (!row.IsArray()) return {VarToStr(row)};
  const int high = allColumns ? row.HighBound() : std::min(row.HighBound(), 3);
  for (int i = row.LowBound(); i <= high; ++i) out.push_back(ValueText(row[i]));
  return out;
}

// A row's values joined with the panel's Discard text.
AnsiString JoinLookupRow(const Variant& row, bool allColumns, const AnsiString& discard) {
  AnsiString out;
  std::vector<AnsiString> texts = RowTexts(row, allColumns);
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? discard : AnsiString()) + texts[i];
  return out;
}

}  // namespace

void TfrmBaseGene::OpenPanelLookup(TWinControl* Control, const AnsiString& Name, const AnsiString& Kind,
                                   const Variant& Cond, const AnsiString& Text, bool AllColumns) {
  auto* panel = Control ? dynamic_cast<TSelectPanel*>(Control->Owner()) : nullptr;
  if (!panel) {
    ShowMessageDialog(GetLangMessage(false, "TfrmBaseGene", "sBBM",
                                     GB("同学, 你吗帮帮忙, 这个 Procedure 是专门给TSelectPanel元件用的!")),
                      mtError, TMsgDlgButtons{mbOK});
    return;
  }
  Variant result;
  if (Control == panel->ValueList) {
    F2Lookup(Name, Kind, Cond, Text, true, result);
    if (!result.IsArray()) return;
    for (int i = result.LowBound(); i <= result.HighBound(); ++i) {
      const Variant& row = result[i];
      if (panel->UseDiscard())
        panel->ValueList->AddRow({JoinLookupRow(row, AllColumns, panel->Discard())});
      else if (row.IsArray())
        panel->ValueList->AddRow(RowTexts(row, AllColumns));
    }
  } else if (Control == panel->BeginEdit || Control == panel->FinalEdit) {
    F2Lookup(Name, Kind, Cond, Text, false, result);
    if (result.IsEmptyOrNull()) return;
    if (panel->UseDiscard())
      Control->SetText(JoinLookupRow(result, AllColumns, panel->Discard()));
    else if (result.IsArray())
      Control->SetText(result.HighBound() >= result.LowBound() ? ValueText(result[result.LowBound()]) : AnsiString());
    else
      Control->SetText(VarToStr(result));
  }
}
