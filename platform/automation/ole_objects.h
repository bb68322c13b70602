// Automation objects made by programmatic identifier (CreateOleObject).
//
// A ProgID is resolved, in this order, through the factories registered in
// this process (a host or a test may provide objects of its own) and through
// the registry stand-in's class registrations ([HKEY_CLASSES_ROOT\<ProgID>]
// with the values Library, a full path, and Factory, an exported symbol of
// type TAutomationFactory). Libraries stay loaded for the life of the process.
#pragma once

#include <functional>

#include "platform/rtl/dispatch.h"

// The factory a registered library exports: a new object of that ProgID,
// owned by the caller, or nullptr when the library does not make it.
extern "C" {
typedef IDispatchObject* (*TAutomationFactory)(const char* progId);
}

// Raises EOleException ("Invalid class string") for an unknown ProgID, and
// with the loader's reason when the library or its factory cannot be used.
Variant CreateOleObject(const AnsiString& progId);

void RegisterOleFactory(const AnsiString& progId, std::function<DispatchPtr()> factory);
void UnregisterOleFactory(const AnsiString& progId);
