/*
 * Maps upper-cased class names to resource texts, process-wide. The map keeps the caller's
 * pointer, not a copy, so the text must outlive every lookup; registering a class again replaces
 * its text.
 */
#include "platform/classes/form_resources.h"

#include <map>

namespace {
std::map<AnsiString, const char*, std::less<>>& Registry() {
  static std::map<AnsiString, const char*, std::less<>> registry;
  return registry;
}
}  // namespace

bool RegisterFormResource(const char* className, const char* utf8Text) {
  Registry()[rtl::UpperCase(className)] = utf8Text;
  return true;
}

const char* FindFormResource(std::string_view className) {
  auto it = Registry().find(rtl::UpperCase(className));
  return it == Registry().end() ? nullptr : it->second;
}
