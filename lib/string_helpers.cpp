/*
 * Splits, counts, pads and replaces text, working on bytes rather than characters. TokenCount and
 * ReplaceAllText change a copy of the text while they search it, and step back far enough after
 * each change to find an occurrence that reaches into the changed place.
 */
#include "lib/string_helpers.h"

#include "platform/rtl/codepage.h"

// Fields count from 1. An empty field and a missing one look alike: for "a,,b" both field 2 and
// field 4 are empty.
AnsiString GetToken(const AnsiString& S, const AnsiString& Sep, int N) {
  if (N < 1) return {};
  if (Sep.empty()) return N == 1 ? S : AnsiString();
  size_t start = 0;
  for (int field = 1;; ++field) {
    size_t hit = S.find(Sep, start);
    if (field == N) return S.substr(start, hit == AnsiString::npos ? AnsiString::npos : hit - start);
    if (hit == AnsiString::npos) return {};
    start = hit + Sep.size();
  }
}

int TokenCount(const AnsiString& S, const AnsiString& Sep) {
  if (S.empty()) return 0;
  if (Sep.empty()) return 1;
  // The mark must differ from the first character of Sep, or a hit could be found again in the
  // same place. Overlapping occurrences count as well: "aaa" with "aa" gives 3.
  const char mark = Sep[0] == '#' ? '*' : '#';
  AnsiString text = S;
  int count = 0;
  size_t from = 0;
  while (true) {
    ++count;
    size_t hit = text.find(Sep, from);
    if (hit == AnsiString::npos) break;
    text[hit] = mark;
    // Only occurrences that cover the marked character can be new, and none
    // lies before the hit: the next search may start where they could begin.
    from = hit + 1 >= Sep.size() ? hit + 1 - Sep.size() : 0;
  }
  return count;
}

void CutToken(AnsiString& S, const AnsiString& Sep, AnsiString& Head) {
  // An empty separator counts as not found, so Head takes everything and S ends up empty; a loop
  // that runs until S is empty therefore ends.
  size_t hit = Sep.empty() ? AnsiString::npos : S.find(Sep);
  if (hit == AnsiString::npos) {
    Head = S;
    S.clear();
    return;
  }
  Head = S.substr(0, hit);
  S.erase(0, hit + Sep.size());
}

AnsiString PadLeft(const AnsiString& S, int Width, int PadChar) {
  // Text already wide enough comes back whole, never cut; a negative Width also ends here.
  if (Width <= static_cast<int>(S.size())) return S;
  return AnsiString(static_cast<size_t>(Width) - S.size(), static_cast<char>(PadChar & 0xFF)) + S;
}

AnsiString ZeroPadInt(int Width, int64_t Value) {
  // Negating as unsigned gives the right magnitude even for the smallest int64_t, where signed
  // negation would overflow.
  uint64_t magnitude = Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
  AnsiString digits = std::to_string(magnitude);
  // Width counts digits without the sign: width 4 and -7 give "-0007".
  if (Width > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(Width) - digits.size(), '0');
  return Value < 0 ? "-" + digits : digits;
}

namespace {

AnsiString ReplaceOnce(const AnsiString& S, const AnsiString& Old, const AnsiString& New) {
  return rtl::StringReplace(S, Old, New, true, false);
}

}  // namespace

AnsiString ReplaceAllText(const AnsiString& S, const AnsiString& Old, const AnsiString& New, bool Trim) {
  AnsiString text = S;
  // The comparison ignores case, so a replacement that would change only the case leaves the text
  // alone.
  if (!Old.empty() && !rtl::SameText(Old, New)) {
    // If New contains Old, searching the result again would never end, so a single pass is made.
    if (New.find(Old) != AnsiString::npos) {
      text = ReplaceOnce(S, Old, New);
    } else {
      // Replacements can form new occurrences with the text around them and keep it growing. Past
      // this limit the partial result is dropped and S is replaced in a single pass.
      const size_t limit = 64 * (S.size() + New.size()) + 65536;
      size_t from = 0;
      while (true) {
        size_t hit = text.find(Old, from);
        if (hit == AnsiString::npos) break;
        // The result is searched again: replacing two blanks by one turns three blanks into two
        // and then into one.
        text.replace(hit, Old.size(), New);
        if (text.size() > limit) {
          text = ReplaceOnce(S, Old, New);
          break;
        }
        // Text before hit - |Old| + 1 is unchanged and held no occurrence.
        from = hit + 1 >= Old.size() ? hit + 1 - Old.size() : 0;
      }
    }
  }
  return Trim ? rtl::Trim(text) : text;
}

bool IsLocalHost(const AnsiString& Address) { return Address == "127.0.0.1"; }

AnsiString DlgButtonCaption(const AnsiString& Name) {
  static const struct {
    const char* name;
    const char* caption;
  } captions[] = {
      {"Yes", "是(&Y)"},       {"No", "否(&N)"},         {"OK", "确定"},           {"Cancel", "取消"},
      {"Abort", "中断(&A)"},   {"Retry", "重试(&R)"},    {"Ignore", "忽略(&I)"},   {"All", "全部(&A)"},
      {"NoToAll", "全否(&o)"}, {"YesToAll", "全是(&A)"}, {"Help", "帮助(&H)"},
  };
  for (const auto& c : captions)
    if (Name == c.name) return GB(c.caption);
  // Names match exactly, case included; an unknown one is returned unchanged as its own caption.
  return Name;
}
