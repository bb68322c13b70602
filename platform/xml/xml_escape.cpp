/*
 * Escapes text in one pass over the input, so the ampersands it writes are not escaped again.
 */
#include "platform/xml/xml_escape.h"

namespace xml {

AnsiString EscapeText(std::string_view text) {
  AnsiString out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\t':
      case '\n':
      case '\r':
        out += c;
        break;
      default:
        // Where char is signed, a byte such as 0xB0 is negative and would become a blank without
        // the cast.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
  return out;
}

}  // namespace xml
