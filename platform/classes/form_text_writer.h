// The form-text writer: a tree to form text, as the runtime writes it. Two
// blanks of indent per level, lines ended by CR LF. Texts: printable bytes
// (code page bytes included) in quotes with '' for a quote, control
// characters as #nn; a text longer than 64 bytes is cut into pieces (never
// inside a double-byte character) joined by " +" at the ends of the lines.
// String lists are written "( 'a' 'b' )" one item a line, collections
// "< item ... end >", binary data "{ hex }" 32 bytes a line.
#pragma once

#include "platform/classes/form_tree.h"

// codePage (0: the system code page) tells where double-byte characters are.
AnsiString FormatFormText(const TFormObject& tree, int codePage = 0);

// One text as a form-text value on one line ('It''s'#13#10).
AnsiString FormTextString(std::string_view bytes);
