// The stored-password codec of the host's server configuration: each byte
// rotated by its position (1, 2, ...; modulo 8) and written as two hexadecimal
// digits. It has no key: it hides nothing from anyone who has the file, and no
// part of a password, coded or plain, is ever written to a log.
#pragma once

#include <cstdint>

#include "platform/rtl/strings.h"

inline constexpr const char* kEmptyPasswordSentinel = "KV_Say_NoPassWord_ThePassWordIsEmpty";
inline constexpr const char* kPasswordErrorSentinel = "KV_Say_Password_Error";

uint8_t RotateRight8(uint8_t Value, int Count);
uint8_t RotateLeft8(uint8_t Value, int Count);

// An empty Plain is coded as the empty-password sentinel; lower-case digits.
AnsiString EncodeSQLSa(const AnsiString& Plain);
// The plain password ("" for the coded sentinel). A pair that is no hexadecimal
// number gives kPasswordErrorSentinel and an exception report (which names the
// fault, never the text). A single character left over at the end is ignored.
AnsiString DecodeSQLSa(const AnsiString& Stored);
