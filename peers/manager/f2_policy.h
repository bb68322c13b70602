// How the stand-in answers the host's modal windows (lookup, date and phrase
// windows), where a person would choose. Without rules every window is
// cancelled. Rules are lines of UTF-8 text ("#" starts a comment line):
//
//   <lookup name> <kind> => cancel | first row | rows <i>,<j>...
//   ShowInputDay => cancel | <YYYYMMDD>
//   GetPhrase => <text>
//
// A lookup rule's name or kind may be "*" (any); the first matching rule
// counts. Row numbers count from 0 in the lookup's rows; a single-choice
// window answers only the first of them that exists.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/rtl/strings.h"

namespace manager {

class TF2Policy {
 public:
  // Raises EOleException naming the line of a rule it cannot read.
  static TF2Policy Parse(std::string_view utf8Rules);
  // The rules of the file named by KV_MANAGER_F2_SCRIPT; none without it.
  static TF2Policy FromEnvironment();

  // The rows a lookup window picks; nothing when it is cancelled.
  std::optional<std::vector<int>> LookupRows(const AnsiString& name, const AnsiString& kind) const;
  // The date the date window answers ("YYYYMMDD"), empty when cancelled.
  const AnsiString& InputDay() const { return inputDay_; }
  // The phrase the phrase window answers (GB2312), empty when cancelled.
  const AnsiString& Phrase() const { return phrase_; }

 private:
  struct LookupRule {
    AnsiString name, kind;
    bool cancel = true;
    std::vector<int> rows;
  };
  std::vector<LookupRule> lookups_;
  AnsiString inputDay_, phrase_;
};

}  // namespace manager
