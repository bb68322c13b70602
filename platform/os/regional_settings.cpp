/*
 * Holds one TFormatSettings for the whole process, created on first use. Callers get a reference
 * to that object, so a change made through it shows everywhere.
 */
#include "platform/os/regional_settings.h"

#include <cstdlib>

namespace os {
namespace {

TFormatSettings FromEnvironment() {
  TFormatSettings fs;
  auto text = [](const char* name, AnsiString& into) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset and leaves the default.
    if (v && *v) into = v;
  };
  auto character = [](const char* name, char& into) {
    const char* v = std::getenv(name);
    if (v && *v) into = v[0];
  };
  character("KV_DATE_SEPARATOR", fs.DateSeparator);
  character("KV_TIME_SEPARATOR", fs.TimeSeparator);
  text("KV_SHORT_DATE_FORMAT", fs.ShortDateFormat);
  text("KV_LONG_TIME_FORMAT", fs.LongTimeFormat);
  return fs;
}

TFormatSettings& Settings() {
  static TFormatSettings settings = FromEnvironment();
  return settings;
}

}  // namespace

TFormatSettings& RegionalSettings() { return Settings(); }

// Assigns into the same object, so references handed out earlier stay valid and see the new
// values.
void ResetRegionalSettings() { Settings() = FromEnvironment(); }

}  // namespace os
