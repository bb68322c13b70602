// The form-text reader: form text (bytes in a code page) to its tree.
//
//   object Name: TClass | object TClass | inherited Name: TClass | inline Name: TClass
//     Path = Value          (properties first, Path may be dotted: Font.Name)
//     ...child objects...
//   end
//
// Values: integers (-12, $FF), numbers (1.5, 2E3), texts ('It''s' #13#10 'x',
// pieces joined by + across lines), identifiers (True, alClient, clBtnFace,
// method and component names), sets [a, b], lists ( 'a' 'b' ), collections
// < item ... end >, binary data { 0A1B }. Keywords ignore case; line breaks are
// blanks, so trimmed lines read the same.
//
// #nnn below 256 is that byte; above, the Unicode character converted to the
// text's code page.
#pragma once

#include "platform/classes/form_tree.h"

// Raises EParserError "Line n: ..." for text that is not one well-formed object.
// codePage 0 means the system code page.
TFormObject ParseFormText(std::string_view text, int codePage = 0);
