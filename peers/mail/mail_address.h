// Mail addresses as the mail stand-in accepts them: one plain address
// "local@domain" of printable ASCII, nothing that could end a header line or an
// SMTP command or open a comment, a quoted part or a group (no CR, LF, other
// control characters, spaces, <>()[]\",;:), local part and domain not empty,
// at most 254 characters.
#pragma once

#include <string>

namespace mail {

bool IsPlainAddress(const std::string& address);

}  // namespace mail
