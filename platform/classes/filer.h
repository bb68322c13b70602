// TFiler: what a persistent object's DefineProperties sees while it is written
// or read. An object declares data that is stored with it but not published,
// for example a bitmap its pixels:
//
//   void TBitmap::DefineProperties(TFiler& filer) {
//     filer.DefineBinaryProperty("Data", [this](const std::string& b) { LoadData(b); },
//                                [this] { return SaveData(); }, !Empty());
//   }
//
// The form text writes it as "Glyph.Data = { 0A1B... }". While writing, the
// data is stored when hasData is set and it differs from the ancestor's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/strings.h"

class TObject;

class TFiler {
 public:
  virtual ~TFiler() = default;
  virtual void DefineBinaryProperty(const AnsiString& name, std::function<void(const std::string&)> read,
                                    std::function<std::string()> write, bool hasData) = 0;
};

// One binary property an object defined.
struct TDefinedProperty {
  AnsiString name;
  std::function<void(const std::string&)> read;
  std::function<std::string()> write;
  bool hasData = false;
};

// The binary properties obj defines (none for objects that are no TPersistent).
std::vector<TDefinedProperty> DefinedProperties(TObject* obj);
