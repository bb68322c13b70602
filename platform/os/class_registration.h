// Automation class registrations in the registry stand-in: a program ID names
// the shared library that makes its objects and the factory function in it.
//   [HKEY_CLASSES_ROOT\Tallyqs.Class1]
//   Library=/opt/orvasto/lib/tallyqs.so
//   Factory=CreateTallyqsServer
#pragma once

#include "platform/rtl/strings.h"

namespace os {

struct TClassRegistration {
  AnsiString Library;  // full path of the shared library, as registered
  AnsiString Factory;  // exported symbol
};

// False when the program ID has no key, or the key lacks either value.
bool FindClassRegistration(std::string_view progID, TClassRegistration& out);

}  // namespace os
