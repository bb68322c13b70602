/*
 * Adds rows to a report list and keeps the list even: enough columns, equally many sub-items in
 * each row, and widths taken from the texts. AddRow sizes the columns last, so rows removed as
 * duplicates no longer count.
 */
#include "ui/controls/mox_list_view.h"

#include <algorithm>

#include "ui/controls/select_panel.h"

KV_REGISTER_CLASS(TMoxListView) {}

bool TMoxListView::AddRow(const std::vector<AnsiString>& Values) {
  const int n = static_cast<int>(Values.size());
  if (n == 0) return false;
  try {
    // With 1 column present, 3 values add "Data2" and "Data3".
    for (int k = Columns()->Count() + 1; k <= n; ++k) Columns()->Add()->SetCaption("Data" + rtl::IntToStr(k));
    TListItem* row = Items()->Add();
    row->SetCaption(Values[0]);
    for (int i = 1; i < n; ++i) row->SubItems()->Add(Values[i]);
    PadSubItems();
    // Under an owner of another class, duplicates stay.
    if (auto* panel = dynamic_cast<TSelectPanel*>(Owner())) panel->RemoveDuplicates();
    if (AutoSizeFlag) AutoSizeColumns();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TMoxListView::PadSubItems() {
  int most = 0;
  for (int i = 0; i < Items()->Count(); ++i) most = std::max(most, Items()->Item(i)->SubItems()->Count());
  for (int i = 0; i < Items()->Count(); ++i) {
    TStringList* sub = Items()->Item(i)->SubItems();
    while (sub->Count() < most) sub->Add("");
  }
}

void TMoxListView::AutoSizeColumns() {
  const int w = TextWidthOf(this, "W");
  for (int k = 0; k < Columns()->Count(); ++k) {
    TListColumn* col = Columns()->Items(k);
    size_t longest = col->Caption().size();
    for (int i = 0; i < Items()->Count(); ++i) {
      TListItem* row = Items()->Item(i);
      // Column 0 is the row's caption, so column k reads sub-item k - 1, provided the row has that
      // many.
      if (k == 0) longest = std::max(longest, row->Caption().size());
      else if (row->SubItems()->Count() >= k) longest = std::max(longest, (*row->SubItems())[k - 1].size());
    }
    col->SetWidth(w * static_cast<int>(longest));
  }
}
