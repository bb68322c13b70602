// Setting a property of a component by its path ("Font.Name", "Caption") from
// a text, as form-language files and the form base do.
#pragma once

#include "platform/classes/object.h"
#include "platform/rtl/strings.h"

// True when the path names a published property and the text could be set.
bool TrySetPropertyByPath(TObject* obj, const AnsiString& path, const AnsiString& value);
