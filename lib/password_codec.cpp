/*
 * Codes a password byte by byte and reads it back. EncodeSQLSa rotates right and DecodeSQLSa
 * rotates left by the same 1-based position, so both must count alike.
 */
#include "lib/password_codec.h"

#include "lib/alert_log.h"
#include "platform/rtl/codepage.h"

uint8_t RotateRight8(uint8_t Value, int Count) {
  // Brings negative counts into 0 to 7 as well: -1 becomes 7.
  int n = ((Count % 8) + 8) % 8;
  // For n = 0 the second shift is also 0, and the cast drops bits shifted above the byte.
  return static_cast<uint8_t>((Value >> n) | (Value << ((8 - n) % 8)));
}

uint8_t RotateLeft8(uint8_t Value, int Count) {
  int n = ((Count % 8) + 8) % 8;
  return static_cast<uint8_t>((Value << n) | (Value >> ((8 - n) % 8)));
}

AnsiString EncodeSQLSa(const AnsiString& Plain) {
  static const char hex[] = "0123456789abcdef";
  const AnsiString text = Plain.empty() ? AnsiString(kEmptyPasswordSentinel) : Plain;
  AnsiString out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "A" (0x41) in position 1 becomes 0xA0, written "a0".
    uint8_t b = RotateRight8(static_cast<uint8_t>(text[i]), static_cast<int>(i + 1));
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

AnsiString DecodeSQLSa(const AnsiString& Stored) {
  try {
    AnsiString plain;
    for (size_t k = 1; Stored.size() >= 2 * k; ++k) {
      int hi = HexDigit(Stored[2 * k - 2]);
      int lo = HexDigit(Stored[2 * k - 1]);
      if (hi < 0 || lo < 0) throw EConvertError("Stored password holds a pair that is no hexadecimal number");
      plain += static_cast<char>(RotateLeft8(static_cast<uint8_t>(hi * 16 + lo), static_cast<int>(k)));
    }
    return plain == kEmptyPasswordSentinel ? AnsiString() : plain;
  } catch (const EConvertError& e) {
    WriteErrorReport(&e, EncodeSQLSa("DecodeSQLSa"), GB("解析 Sa 时发生错误!"));
    // Failure comes back as ordinary text, so callers must compare with this sentinel to notice
    // it.
    return kPasswordErrorSentinel;
  }
}
