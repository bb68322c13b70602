/*
 * Turns command-line texts into a Variant array, choosing each element's type from the look of its
 * text.
 */
#include "peers/host/command_params.h"

#include <cstdlib>

#include "platform/rtl/codepage.h"

namespace {

Variant Text(const std::string& utf8) { return Variant(rtl::FromUtf8(utf8, rtl::SystemCodePage())); }

Variant TextArray(const std::string& list) {
  std::vector<Variant> items;
  size_t start = 0;
  // The text after the last comma always counts, even when empty: "C401," gives two items, and an
  // empty list gives one empty text.
  for (size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
    items.push_back(Text(list.substr(start, comma - start)));
  items.push_back(Text(list.substr(start)));
  return Variant::ArrayOf(items);
}

Variant Param(const std::string& arg) {
  char* end = nullptr;
  long v = std::strtol(arg.c_str(), &end, 10);
  // The number must fill the whole text, so "12a" stays a text and "007" becomes 7. The empty text
  // needs its own test, as strtol stops at its end too.
  if (!arg.empty() && !*end) return Variant(static_cast<int>(v));
  if (rtl::SameText(arg, "true")) return Variant(true);
  if (rtl::SameText(arg, "false")) return Variant(false);
  if (arg.size() >= 2 && arg.front() == '[' && arg.back() == ']') return TextArray(arg.substr(1, arg.size() - 2));
  return Text(arg);
}

}  // namespace

Variant HostCommandParams(const std::vector<std::string>& args) {
  // The upper bound is inclusive, so no arguments means bounds 0 to -1.
  Variant p = Variant::CreateArray(0, static_cast<int>(args.size()) - 1);
  for (size_t i = 0; i < args.size(); ++i) p[static_cast<int>(i)] = Param(args[i]);
  return p;
}
