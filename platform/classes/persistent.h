// TPersistent: objects that can be assigned to one another and whose
// published properties are streamed in form resources and stored layouts.
#pragma once

#include "platform/classes/typeinfo.h"

class TPersistent : public TObject {
  KV_CLASS(TPersistent, TObject)
 public:
  // Copies source into this object; raises EConvertError ("Cannot assign a
  // TX to a TY") when neither side knows how.
  virtual void Assign(const TPersistent* source);
  virtual AnsiString GetNamePath() const { return ClassName(); }

 protected:
  virtual bool AssignTo(TPersistent* dest) const;
};
