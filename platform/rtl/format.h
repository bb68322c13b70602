// Format in the runtime's own syntax: "%" [index ":"] ["-"] [width] ["." precision]
// type, with types d u x e f g n m s p and "%%". Arguments are variants; a
// directive that does not fit its argument raises EConvertError ("Format '...'
// invalid or incompatible with argument"). Never printf on outside text.
#pragma once

#include <vector>

#include "platform/rtl/variant.h"

namespace rtl {
AnsiString Format(std::string_view format, const std::vector<Variant>& args);
}
