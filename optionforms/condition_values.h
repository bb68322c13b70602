// Condition values built from controls, as the SQL builders read them
// (lib/sql_conditions.h):
//   range  [kRangeMarker, from, to]
//   list   [kListMarker, row1, ..., rowN], each row [caption, sub-items...]
// Texts stay in the user-interface code page as the controls show them; the
// run arrays convert the whole array afterwards.
#pragma once

#include "lib/sql_conditions.h"
#include "optionforms/base_gene.h"

class TListItems;

// Arr[Index] := the rows of a list view as a list with the marker; with an
// Index below 0, Arr itself becomes the list. An Index outside Arr raises.
void ListRowsToCondition(TListItems* Items, Variant& Arr, int Index, const AnsiString& Marker);

// True when the component shows nothing but the empty text of its edit mask
// (blanks and the mask's literals), or only blanks without a mask; False for
// a component without a published Text.
bool IsEmptyMaskText(TComponent* Component);
