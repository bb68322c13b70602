// Condition values from controls: a date range, a selection panel's range or
// list, the rows of a list view; whether a panel takes a range and whether an
// edit shows only the empty text of its mask.
#include "lib/property_access.h"
#include "optionforms/condition_values.h"
#include "platform/forms/mask.h"
#include "ui/controls/select_panel.h"

void ListRowsToCondition(TListItems* Items, Variant& Arr, int Index, const AnsiString& Marker) {
  const int n = Items ? Items->Count() : 0;
  Variant list = Variant::CreateArray(0, n);
  list[0] = Marker;
  for (int i = 0; i < n; ++i) {
    TListItem* item = Items->Item(i);
    TStringList* sub = item->SubItems();
    Variant row = Variant::CreateArray(0, sub->Count());
    row[0] = item->Caption();
    for (int j = 0; j < sub->Count(); ++j) row[j + 1] = (*sub)[j];
    list[i + 1] = row;
  }
  if (Index < 0) Arr = list;
  else Arr[Index] = list;
}

bool IsEmptyMaskText(TComponent* Component) {
  if (!HasPropByName(Component, "Text")) return false;
  const AnsiString text = GetStrPropByName(Component, "Text");
  AnsiString empty;
  if (HasPropByName(Component, "EditMask")) {
    const AnsiString mask = GetStrPropByName(Component, "EditMask");
    const size_t first = mask.find(';');
    const AnsiString second = first == AnsiString::npos ? "" : mask.substr(first + 1, mask.find(';', first + 1) - first - 1);
    // A mask that keeps its literals in Text: the empty entry shows them with
    // blanks. Worked out from the mask, so the control is left untouched.
    if (second == "1") empty = FormatMaskText(mask, "");
  }
  return rtl::Trim(text) == rtl::Trim(empty);
}

void TfrmBaseGene::PutDateRange(const AnsiString& From, const AnsiString& To, Variant& Arr, int Index) {
  AnsiString f = DateToStorage(From), t = DateToStorage(To);
  if (!f.empty() && !t.empty() && rtl::CompareText(f, t) > 0) std::swap(f, t);
  Arr[Index] = Variant::ArrayOf({kRangeMarker, f, t});
}

bool TfrmBaseGene::IsRangeInput(TSelectPanel* Panel) {
  // The panel's UserChoice property, not the state of its check box.
  return Panel->Style() == sp_Range || (Panel->Style() == sp_UserChoice && Panel->UserChoice());
}

void TfrmBaseGene::PutPanelValue(TSelectPanel* Panel, Variant& Arr, int Index) {
  if (IsRangeInput(Panel))
    Arr[Index] = Variant::ArrayOf({kRangeMarker, Panel->BeginEdit->Text(), Panel->FinalEdit->Text()});
  else
    ListRowsToCondition(Panel->ValueList->Items(), Arr, Index, kListMarker);
}
