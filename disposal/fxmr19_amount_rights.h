// Amounts of the disposal layout that a run does not print: the cost amounts
// (without the user's cost right, or with the cost switch off) and the sale
// amounts (without the user's second right).
#pragma once

class TComponent;

// The named data texts of the layout (txtTC006 ... for the cost amounts,
// txtTC021 and txtTC022 for the sale amounts) and every other component of
// the format form bound to one of those columns lose their data field, so
// that they print nothing.
void HideAmountFields(TComponent& FormatForm, bool HideCost, bool HideSale);
