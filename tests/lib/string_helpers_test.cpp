/*
 * Checks the text helpers mostly through tables of inputs and expected results: picking, counting
 * and cutting separated pieces, padding, repeated replacement, the local host check and dialog
 * button captions. The calls are independent of each other, and table rows print their input when
 * they fail. Several rows pin results that a plainer algorithm would not give, so a rewrite of a
 * helper has to reproduce them.
 */
#include <gtest/gtest.h>

#include "lib/string_helpers.h"
#include "platform/rtl/codepage.h"

// Pieces count from 1, and a position outside the text gives "". An empty separator never splits,
// so the whole text is piece 1.
TEST(StringHelpers, GetToken) {
  struct Case {
    const char* s;
    const char* sep;
    int n;
    const char* token;
  } cases[] = {
      {"a,b,", ",", 3, ""}, {"a,b", ",", 3, ""},  {"abc", ",", 1, "abc"}, {"a,b", ",", 0, ""},
      {"a,b", ",", -1, ""}, {"a,b", ",", 2, "b"}, {"a;;b", ";;", 2, "b"}, {"a,,b", ",", 2, ""},
      {"", ",", 1, ""},     {"abc", "", 1, "abc"}, {"abc", "", 2, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetToken(c.s, c.sep, c.n), c.token) << c.s << " " << c.n;
}

// The count is the hits plus one, and 0 for an empty text. In "a|||b" the separator "||" is found
// at offsets 1 and 2, which gives 3. With "x#", overwriting the start of each hit with "#" turns
// "xxx#" into "xx##", "x###" and "####": three hits, so 4.
TEST(StringHelpers, TokenCountCountsTheMarkingSearch) {
  struct Case {
    const char* s;
    const char* sep;
    int count;
  } cases[] = {
      {"", ",", 0},
      {"abc", ",", 1},
      {"a,,b", ",", 3},
      {"a|||b", "||", 3},  // overlapping occurrences count
      {"a#b#c", "#", 3},   // marked with "*"
      {"x##y", "##", 2},   // a "#"-run separator ends (marked with "*")
      {"a#;b#;c", "#;", 3},
      {"#####", "##", 5},
      {"xxx#", "x#", 4},   // marks make new hits: the count of the marking search
      {"abc", "", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TokenCount(c.s, c.sep), c.count) << c.s << " " << c.sep;
}

TEST(StringHelpers, CutTokenPadAndZeroPad) {
  AnsiString s = "one;two;three", head;
  CutToken(s, ";", head);
  EXPECT_EQ(head, "one");
  EXPECT_EQ(s, "two;three");
  s = "last";
  // Without a separator the whole text moves to the head and the rest becomes empty, so a loop
  // that cuts until the rest is empty ends.
  CutToken(s, ";", head);
  EXPECT_EQ(head, "last");
  EXPECT_EQ(s, "");
  // The third argument is a character code: 48 is "0", and the default pads with blanks. The width
  // is a minimum, so longer texts are not cut.
  EXPECT_EQ(PadLeft("7", 3, 48), "007");
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadLeft("abcd", 3, 48), "abcd");
  EXPECT_EQ(PadLeft("ab", -1), "ab");
  EXPECT_EQ(ZeroPadInt(3, 5), "005");
  EXPECT_EQ(ZeroPadInt(3, 1234), "1234");
  // The width counts digits without the sign: 5 becomes "005" and the minus goes in front.
  EXPECT_EQ(ZeroPadInt(3, -5), "-005");
  EXPECT_EQ(ZeroPadInt(0, 0), "0");
  // This value has no positive int64_t counterpart, so an implementation that simply negates it
  // would overflow.
  EXPECT_EQ(ZeroPadInt(2, INT64_MIN), "-9223372036854775808");
}

// "aaa" becomes "aa" and then "a", where a single pass would stop at "aa". Repeating "ab" to
// "bbaa" would create a new "ab" each time, so "aab" stops after one pass at "abbaa".
TEST(StringHelpers, ReplaceAllTextRepeatsFromTheBeginning) {
  struct Case {
    const char* s;
    const char* oldText;
    const char* newText;
    bool trim;
    const char* result;
  } cases[] = {
      {"aaa", "aa", "a", false, "a"},
      {"abc", "b", "B", false, "abc"},  // equal ignoring case: nothing replaced
      {"a  b", "  ", " ", false, "a b"},
      {"  x.y  ", ".", "", true, "xy"},
      {"\t x \r\n", "q", "z", true, "x"},
      {"T.A, T.B", "T.", "A.", false, "A.A, A.B"},
      {"abc", "", "x", false, "abc"},
      // New contains Old: each occurrence of the given text replaced once.
      {"FXMTC.TC001 and FXMTC.TC002", "FXMTC.", "XFXMTC.", false, "XFXMTC.TC001 and XFXMTC.TC002"},
      {"ab", "b", "bb", false, "abb"},
      // A replacement that would grow the text without end: the single pass too.
      {"aab", "ab", "bbaa", false, "abbaa"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceAllText(c.s, c.oldText, c.newText, c.trim), c.result) << c.s << " " << c.oldText;
}

TEST(StringHelpers, LocalHostAndButtonCaptions) {
  EXPECT_TRUE(IsLocalHost("127.0.0.1"));
  EXPECT_FALSE(IsLocalHost("localhost"));
  EXPECT_FALSE(IsLocalHost(" 127.0.0.1"));
  struct Case {
    const char* name;
    const char* caption;
  } cases[] = {
      {"Yes", "是(&Y)"},     {"No", "否(&N)"},       {"OK", "确定"},          {"Cancel", "取消"},
      {"Abort", "中断(&A)"}, {"Retry", "重试(&R)"},  {"Ignore", "忽略(&I)"}, {"All", "全部(&A)"},
      {"NoToAll", "全否(&o)"}, {"YesToAll", "全是(&A)"}, {"Help", "帮助(&H)"},
  };
  for (const auto& c : cases) EXPECT_EQ(DlgButtonCaption(c.name), GB(c.caption)) << c.name;
  // Names match by exact case, and a name without a caption comes back as it was given.
  EXPECT_EQ(DlgButtonCaption("yes"), "yes");
  EXPECT_EQ(DlgButtonCaption("Close"), "Close");
}
