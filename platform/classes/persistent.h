// TPersistent: objects that can be assigned to one another and whose
// published properties are streamed in form resources and stored layouts.
#pragma once

#include "platform/classes/typeinfo.h"

class TFiler;

class TPersistent : public TObject {
  KV_CLASS(TPersistent, TObject)
 public:
  // Copies source into this object; raises EConvertError ("Cannot assign a
  // TX to a TY") when neither side knows how.
  virtual void Assign(const TPersistent* source);
  virtual AnsiString GetNamePath() const { return ClassName(); }
  // Streaming hook: data stored beside the published properties without being
  // published itself, such as a bitmap's pixels ("Glyph.Data = {...}"); see filer.h.
  virtual void DefineProperties(TFiler& filer) {}

 protected:
  virtual bool AssignTo(TPersistent* dest) const;
};
