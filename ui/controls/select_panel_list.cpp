// The list side of the selection panel: column captions, sorting, duplicate
// removal, the delete and clear buttons, and the list's notifications.
#include "ui/controls/select_panel.h"

namespace {
// Column c of a row: the caption for 0, else sub-item c - 1 ("" when the row has none).
AnsiString ColumnText(TListItem* row, int c) {
  if (c == 0) return row->Caption();
  TStringList* sub = row->SubItems();
  return c - 1 < sub->Count() ? (*sub)[c - 1] : AnsiString();
}
}  // namespace

// Rebuilds the list from the live columns at each call, so the pointer returned is to a member
// that the next call refills.
TStringList* TSelectPanel::ColumnCaptions() {
  // ColumnCaptionsChange returns at once while this flag is set. If it ran during the refill, it
  // would clear the very columns being read here.
  refillingCaptions_ = true;
  columnCaptions_.Clear();
  for (int i = 0; i < Columns()->Count(); ++i) columnCaptions_.Add(Columns()->Items(i)->Caption());
  refillingCaptions_ = false;
  return &columnCaptions_;
}

void TSelectPanel::ColumnCaptionsChange() {
  if (refillingCaptions_) return;
  Columns()->Clear();
  for (int i = 0; i < columnCaptions_.Count(); ++i) {
    TListColumn* col = Columns()->Add();
    col->SetCaption(columnCaptions_[i]);
    col->SetWidth(-1);  // sized to its content
  }
}

void TSelectPanel::SetSortListBox(bool v) {
  sortListBox_ = v;
  ValueList->SetSortType(v ? stText : stNone);
}

void TSelectPanel::SetCheckDuplicate(TCheckDuplicate v) {
  // RemoveDuplicates compares neighbouring rows only, so sorting is switched on first. Going back
  // to cd_None leaves the sorting on.
  if (v != cd_None) SetSortListBox(true);
  checkDuplicate_ = v;
  if (!IsRangeInput()) RemoveDuplicates();
}

void TSelectPanel::RemoveDuplicates() {
  if (checkDuplicate_ != cd_CheckCase && checkDuplicate_ != cd_CaseInsensitive) return;
  TListItems* rows = ValueList->Items();
  // Going upward, a deletion shifts only rows already visited, and the first row of an equal run
  // stays. With cd_CaseInsensitive, the captions a, A, b lose row 1 and leave a, b. Sub-items play
  // no part.
  for (int i = rows->Count() - 1; i >= 1; --i) {
    AnsiString a = rows->Item(i)->Caption(), b = rows->Item(i - 1)->Caption();
    if (checkDuplicate_ == cd_CaseInsensitive) {
      a = rtl::UpperCase(a);
      b = rtl::UpperCase(b);
    }
    if (a == b) rows->Delete(i);
  }
}

void TSelectPanel::ListCompare(TObject*, TListItem* Item1, TListItem* Item2, int, int& Compare) {
  // Keys: the sort column, then column 0, then column 1, each once.
  auto by = [&](int c) { return rtl::CompareText(ColumnText(Item1, c), ColumnText(Item2, c)); };
  Compare = by(sortColumn_);
  // Sort column 2 gives the keys 2, 0, 1; sort column 1 gives 1, 0.
  if (Compare == 0 && sortColumn_ != 0) Compare = by(0);
  if (Compare == 0 && sortColumn_ != 1) Compare = by(1);
  // The reversal comes last, so descending order turns the tie-breaking keys round too.
  if (!sortAscending_) Compare = -Compare;
}

void TSelectPanel::ListColumnClick(TObject*, TListColumn* Column) {
  const int index = Column->Index();
  if (index == sortColumn_) {
    sortAscending_ = !sortAscending_;
  } else {
    // Both sort fields are set before AlphaSort because ListCompare reads them.
    sortColumn_ = index;
    sortAscending_ = true;
  }
  ValueList->AlphaSort();
}

void TSelectPanel::ListSelectItem(TObject* Sender, TListItem* Item, bool Selected) {
  OnItemSelect.Fire(Sender, Item, Item ? Item->Index() : -1, Selected);
}

void TSelectPanel::ListChange(TObject* Sender, TListItem* Item, TItemChange Change) {
  OnItemChange.Fire(Sender, Item, Change);
}

void TSelectPanel::ListChanging(TObject* Sender, TListItem* Item, TItemChange Change, bool& AllowChange) {
  OnItemChanging.Fire(Sender, Item, Change, AllowChange);
}

void TSelectPanel::DeleteButtonClick(TObject* Sender) {
  // Deletion goes ahead unless a handler clears this; at design time no handler is asked.
  bool accept = true;
  if (!Designing()) OnDeleteClick.Fire(Sender, accept);
  if (!accept) return;
  TListItems* rows = ValueList->Items();
  for (int i = 0; i < rows->Count();) {
    // A deletion moves the next row into position i, so i advances only past rows that stay.
    if (rows->Item(i)->Selected()) rows->Delete(i);
    else ++i;
  }
}

void TSelectPanel::ClearButtonClick(TObject* Sender) {
  // The rows are already gone when OnClearClick fires, so its handlers cannot veto the clearing.
  ValueList->ClearRows();
  if (ValueList->CanFocus()) ValueList->SetFocus();
  if (!Designing()) OnClearClick.Fire(Sender);
}
