// Outside text made safe for the XML texts the system writes itself
// (requests and answers between the plug-in and the application server).
#pragma once

#include "platform/rtl/strings.h"

namespace xml {

// Text as the content of an element or the value of an attribute between
// single or double quotes: "&", "<", ">", "'" and '"' become entity
// references, and the control characters XML does not allow (those below 32
// but tab, line feed and carriage return) become blanks. The text keeps its
// code page: no byte of a double-byte character of GB2312 or BIG5 is one of
// these characters.
AnsiString EscapeText(std::string_view text);

}  // namespace xml
