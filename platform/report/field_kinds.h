// How the report library reads a dataset's field: as text, a number, a date
// or a Boolean (expressions add numbers and join texts by it; masks format
// numbers and dates by it).
#pragma once

#include "platform/db/field.h"

enum class TQRFieldKind { Text, Number, Date, Boolean };

namespace report {
TQRFieldKind FieldKindOf(TFieldType type);
}  // namespace report
