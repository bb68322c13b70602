#include "disposal/fxmr19_amount_rights.h"

#include <span>
#include <utility>

#include "lib/property_access.h"
#include "platform/classes/component.h"

namespace {

// The columns of the amounts; the compiled layout names each data text
// "txt" + its column.
constexpr const char* kCostColumns[] = {"TC006", "TC007", "TC008", "TC010", "TC035",
                                                            "TC050", "TC051", "TC052", "TC053", "TC054"};
constexpr const char* kSaleColumns[] = {"TC021", "TC022"};

bool IsOneOf(const AnsiString& field, std::span<const char* const> columns) {
  for (const char* c : columns)
    if (rtl::SameText(field, c)) return true;
  return false;
}

void Unbind(TComponent* c) {
  if (c && HasPropByName(c, "DataField")) SetStrPropByName(c, "DataField", "");
}

}  // namespace

void HideAmountFields(TComponent& FormatForm, bool HideCost, bool HideSale) {
  using Columns = std::span<const char* const>;
  for (auto [hide, columns] : {std::pair{HideCost, Columns(kCostColumns)}, std::pair{HideSale, Columns(kSaleColumns)}}) {
    if (!hide) continue;
    for (const char* column : columns) Unbind(FormatForm.FindComponent(AnsiString("txt") + column));
    // A stored or redesigned layout may bind other texts to these columns.
    for (int i = 0; i < FormatForm.ComponentCount(); ++i) {
      TComponent* c = FormatForm.Components(i);
      if (HasPropByName(c, "DataField") && IsOneOf(GetStrPropByName(c, "DataField"), columns)) Unbind(c);
    }
  }
}
