// Property access by name: reading and writing the published properties of any
// object without knowing its class. A property is found by its name in the
// published properties of the object's class and its ancestors, ignoring case.
// Nothing here raises for a missing property: a nil object, an empty name, a
// property that is absent, of another kind, or without getter or setter gives
// the answer in the comments (and a setter then changes nothing).
#pragma once

#include <cstdint>

#include "platform/classes/events.h"
#include "platform/rtl/strings.h"

class TObject;

// Text properties; absent: "".
AnsiString GetStrPropByName(TObject* Obj, const AnsiString& Name);
void SetStrPropByName(TObject* Obj, const AnsiString& Name, const AnsiString& Value);

// Ordinal properties (integers, enumerations, Booleans, sets, colours) as a
// 32-bit integer; absent: 0.
int32_t GetOrdPropByName(TObject* Obj, const AnsiString& Name);
void SetOrdPropByName(TObject* Obj, const AnsiString& Name, int32_t Value);

// Event properties: the handler's (code, object) pair; absent: the nil pair.
// Setting the nil pair clears the event.
TMethod GetMethodPropByName(TObject* Obj, const AnsiString& Name);
void SetMethodPropByName(TObject* Obj, const AnsiString& Name, const TMethod& Method);

// True when the object's class publishes a property of that name.
bool HasPropByName(TObject* Obj, const AnsiString& Name);
