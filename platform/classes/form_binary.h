// The binary component stream: the tree of a component in a compact encoding
// of our own ("KVFB", version 1; see docs/streaming.md), what the runtime's
// in-memory component stream is here. Conversions to and from form text.
//
// Every failure of a conversion raises EParserError, so that a caller can tell
// it from a failure to read the stream into a component (EReadError).
#pragma once

#include "platform/classes/form_tree.h"

std::string EncodeFormBinary(const TFormObject& tree);
TFormObject DecodeFormBinary(std::string_view binary);  // "Invalid stream format" for anything malformed

std::string ObjectTextToBinary(std::string_view text, int codePage = 0);
AnsiString ObjectBinaryToText(std::string_view binary, int codePage = 0);
