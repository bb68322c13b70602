/*
 * Parse reads the rules line by line into a policy, and LookupRows later searches the lookup rules
 * in the order they were written. A bad line raises, so no partly read policy gets out. Among
 * lookup rules the earlier match wins, but a later ShowInputDay or GetPhrase line replaces an
 * earlier one.
 */
#include "peers/manager/f2_policy.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"

namespace manager {
namespace {

std::vector<AnsiString> Words(const AnsiString& s) {
  std::vector<AnsiString> words;
  std::istringstream in(s);
  for (AnsiString w; in >> w;) words.push_back(w);
  return words;
}

bool IsDate8(const AnsiString& s) { return s.size() == 8 && s.find_first_not_of("0123456789") == AnsiString::npos; }

// "rows 2,0" gives {2, 0}, keeping order and duplicates. A single unreadable item rejects the
// whole list.
std::optional<std::vector<int>> RowList(const AnsiString& answer) {
  if (rtl::SameText(answer, "first row")) return std::vector<int>{0};
  if (!rtl::StartsText("rows ", answer)) return std::nullopt;
  std::vector<int> rows;
  std::istringstream in(answer.substr(5));
  for (AnsiString item; std::getline(in, item, ',');) {
    int64_t n;
    // The upper bound also keeps the cast to int within range.
    if (!rtl::TryStrToInt64(item, n) || n < 0 || n > 1000000) return std::nullopt;
    rows.push_back(static_cast<int>(n));
  }
  if (rows.empty()) return std::nullopt;
  return rows;
}

bool Matches(const AnsiString& pattern, const AnsiString& value) {
  return pattern == "*" || rtl::SameText(pattern, rtl::Trim(value));
}

}  // namespace

TF2Policy TF2Policy::Parse(std::string_view utf8Rules) {
  TF2Policy policy;
  std::istringstream in{std::string(utf8Rules)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank and comment lines are skipped, so the number in an error is the line's
    // place in the text.
    ++number;
    AnsiString text = rtl::Trim(line);
    if (text.empty() || text[0] == '#') continue;
    // The first "=>" divides the rule, so a phrase may itself contain another.
    size_t arrow = text.find("=>");
    // It throws on every call, so the code after a failed check can rely on what was checked, such
    // as *rows below.
    auto fail = [&](const char* why) {
      throw EOleException("F2 policy line " + rtl::IntToStr(number) + ": " + why + ": " + text);
    };
    if (arrow == AnsiString::npos) fail("no \"=>\"");
    std::vector<AnsiString> left = Words(text.substr(0, arrow));
    AnsiString answer = rtl::Trim(text.substr(arrow + 2));
    bool cancel = rtl::SameText(answer, "cancel");
    if (left.size() == 1 && rtl::SameText(left[0], "ShowInputDay")) {
      if (!cancel && !IsDate8(answer)) fail("the date window answers cancel or a date YYYYMMDD");
      policy.inputDay_ = cancel ? AnsiString() : answer;
    } else if (left.size() == 1 && rtl::SameText(left[0], "GetPhrase")) {
      // The rules are UTF-8 but the phrase is answered in GB2312, so it is converted once here.
      policy.phrase_ = cancel ? AnsiString() : rtl::FromUtf8(answer, rtl::CP_GB2312);
    } else if (left.size() == 2) {
      // Any two words on the left make a lookup rule, even if the first is ShowInputDay.
      LookupRule rule{left[0], left[1], true, {}};
      if (!cancel) {
        auto rows = RowList(answer);
        if (!rows) fail("a lookup answers cancel, first row or rows i,j");
        rule.cancel = false;
        rule.rows = *rows;
      }
      policy.lookups_.push_back(std::move(rule));
    } else {
      fail("a rule names a lookup and its kind, ShowInputDay or GetPhrase");
    }
  }
  return policy;
}

TF2Policy TF2Policy::FromEnvironment() {
  const char* path = std::getenv("KV_MANAGER_F2_SCRIPT");
  if (!path || !*path) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EOleException(std::string("Cannot read the F2 policy file ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

std::optional<std::vector<int>> TF2Policy::LookupRows(const AnsiString& name, const AnsiString& kind) const {
  // A rule "* * => cancel" placed first hides all the rules after it, so specific rules belong
  // above general ones.
  for (const auto& rule : lookups_)
    if (Matches(rule.name, name) && Matches(rule.kind, kind)) {
      // The caller gets the same answer for a cancelling rule as for no matching rule.
      if (rule.cancel) return std::nullopt;
      return rule.rows;
    }
  return std::nullopt;
}

}  // namespace manager
