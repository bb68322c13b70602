/*
 * Sorts dataset field types into the four kinds that masks and expressions distinguish; a type not
 * listed, such as a memo, counts as text.
 */
#include "platform/report/field_kinds.h"

namespace report {

TQRFieldKind FieldKindOf(TFieldType type) {
  switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD: return TQRFieldKind::Number;
    case ftDate:
    case ftTime:
    case ftDateTime: return TQRFieldKind::Date;
    case ftBoolean: return TQRFieldKind::Boolean;
    default: return TQRFieldKind::Text;
  }
}

}  // namespace report
