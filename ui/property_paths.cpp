#include "ui/property_paths.h"

#include "platform/classes/property_values.h"

bool TrySetPropertyByPath(TObject* obj, const AnsiString& path, const AnsiString& value) {
  TObject* holder = nullptr;
  const TPropInfo* prop = nullptr;
  if (!rtti::ResolvePath(obj, path, holder, prop)) return false;
  try {
    rtti::SetPropFromText(holder, *prop, value);
    return true;
  } catch (const Exception&) {
    return false;
  }
}
