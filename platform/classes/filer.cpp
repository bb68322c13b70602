/*
 * Runs an object's DefineProperties against a filer that only records, so no data moves until a
 * caller invokes the returned functions. They may refer to the object, which must therefore
 * outlive them. A null object gives an empty list.
 */
#include "platform/classes/filer.h"

#include "platform/classes/persistent.h"

namespace {
class TCollectingFiler : public TFiler {
 public:
  std::vector<TDefinedProperty> found;
  void DefineBinaryProperty(const AnsiString& name, std::function<void(const std::string&)> read,
                            std::function<std::string()> write, bool hasData) override {
    found.push_back({name, std::move(read), std::move(write), hasData});
  }
};
}  // namespace

std::vector<TDefinedProperty> DefinedProperties(TObject* obj) {
  auto* p = dynamic_cast<TPersistent*>(obj);
  if (!p) return {};
  TCollectingFiler filer;
  p->DefineProperties(filer);
  return std::move(filer.found);
}
