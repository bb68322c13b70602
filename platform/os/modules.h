// Shared libraries loaded at run time, by full path only: a bare name or a
// relative path is refused (no search path, never the current folder).
#pragma once

#include "platform/rtl/strings.h"

namespace os {

using TModuleHandle = void*;

// Loads the library named by a path text of the system (mapped by MapPath);
// nullptr when the path is not absolute or the library cannot be loaded (the
// reason is then in LastModuleError).
TModuleHandle LoadModule(std::string_view path);
// The address of an exported symbol; nullptr when missing.
void* GetModuleSymbol(TModuleHandle module, std::string_view name);
void FreeModule(TModuleHandle module);
// The reason of the last failure of LoadModule or GetModuleSymbol in this thread.
AnsiString LastModuleError();

// The full file name of the module (library or program) that holds `address`;
// empty when no module holds it. A plug-in passes the address of one of its own
// functions to learn its own file name.
AnsiString ModuleFileNameOf(const void* address);

}  // namespace os
