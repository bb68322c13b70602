/*
 * Turns the argument list into a HostOptions in one left-to-right pass. Options that take a value
 * pull the next argument through a shared helper, which moves the loop index on. An empty optional
 * means success and a text means failure, when the output may already be partly filled. The
 * required options are checked after the loop, so their place on the line does not matter.
 */
#include "peers/host/host_options.h"

#include <cstdlib>
#include <sstream>

namespace {
// Empty items between commas are kept, but a trailing comma adds none: "A,,C" gives three items
// and "A,B," gives two.
std::vector<std::string> SplitComma(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(item);
  return out;
}

bool ToInt(const std::string& s, int& v) {
  char* end = nullptr;
  long x = std::strtol(s.c_str(), &end, 10);
  // strtol also stops at the end of an empty text, hence the separate test. "12a" is refused
  // because end points at the "a", and v then stays untouched.
  if (s.empty() || *end) return false;
  v = static_cast<int>(x);
  return true;
}
}  // namespace

const char* HostUsage() {
  return "usage: orvasto --plugin PATH --params USER,COMPANY,DB[,WINDOW]\n"
         "               [--modeless] [--preset MODE] [--command 5|6|11 [--arg VALUE]...]\n"
         "               [--free-on-destroy] [--install DIR [--server HOST:PORT]]\n"
         "  --arg: an integer, true or false, [A,B,...] for an array of texts (a voucher key), or a text\n";
}

std::optional<std::string> ParseHostOptions(int argc, char** argv, HostOptions& out) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      (void)name;
      // The next argument is taken as it stands, even when it starts with dashes.
      return std::string(argv[++i]);
    };
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--plugin") {
      auto v = value("--plugin");
      if (!v) return "--plugin needs a path";
      out.plugin = *v;
    } else if (a == "--params") {
      auto v = value("--params");
      if (!v) return "--params needs USER,COMPANY,DB";
      out.params = SplitComma(*v);
    } else if (a == "--modeless") {
      out.modal = false;
    } else if (a == "--preset") {
      auto v = value("--preset");
      int mode;
      if (!v || !ToInt(*v, mode)) return "--preset needs a mode number";
      out.presetMode = mode;
    } else if (a == "--command") {
      auto v = value("--command");
      int cmd;
      if (!v || !ToInt(*v, cmd)) return "--command needs a command number";
      out.command = cmd;
    } else if (a == "--arg") {
      auto v = value("--arg");
      if (!v) return "--arg needs a value";
      out.commandArgs.push_back(*v);
    } else if (a == "--install") {
      auto v = value("--install");
      if (!v) return "--install needs a folder";
      out.install = *v;
    } else if (a == "--server") {
      auto v = value("--server");
      if (!v || v->find(':') == std::string::npos) return "--server needs HOST:PORT";
      out.server = *v;
    } else if (a == "--type") {
      auto v = value("--type");
      // The first "=" splits, so "Edit1=a=b" types "a=b" into Edit1 and "Edit1=" types an empty
      // text.
      size_t eq = v ? v->find('=') : std::string::npos;
      if (!v || eq == std::string::npos || eq == 0) return "--type needs CONTROL=TEXT";
      out.typed.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (a == "--free-on-destroy") {
      out.freeInDestroyNotify = true;
    } else {
      return "unknown argument: " + a;
    }
  }
  // Asking for help waives both required options.
  if (!out.help && out.plugin.empty()) return "--plugin is required";
  if (!out.help && out.params.size() < 3) return "--params needs USER,COMPANY,DB";
  return std::nullopt;
}
