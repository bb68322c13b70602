// The value list of a selection panel: a report-style list view, one row per
// chosen value (the caption) with further columns (its sub-items). Its owner is
// the panel, whose duplicate rule AddRow applies.
#pragma once

#include <vector>

#include "platform/forms/comctrls.h"

class TMoxListView : public TListView {
  KV_CLASS(TMoxListView, TListView)
 public:
  explicit TMoxListView(TComponent* owner) : TListView(owner) {}

  // The panel's ColumnsAutoSize: AddRow sizes the columns to their texts.
  bool AutoSizeFlag = true;

  // Adds a row: Values[0] the caption, the rest its sub-items. Missing columns
  // are added ("Data1", "Data2"...), every row is padded to the same number of
  // sub-items, the panel's duplicates are removed and, with AutoSizeFlag, the
  // columns sized. False for no values, or when any step fails (what was done
  // before the failure stays).
  bool AddRow(const std::vector<AnsiString>& Values);
  void ClearRows() { Items()->Clear(); }
  // Each column as wide as "W" times its longest text in bytes (caption included).
  void AutoSizeColumns();

 private:
  void PadSubItems();
};
