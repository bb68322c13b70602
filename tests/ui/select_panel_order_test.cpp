// Range ordering when the focus leaves a selection panel, and the panel's exit.
#include "panel_fixture.h"
#include "platform/forms/input.h"
#include "platform/rtl/datetime.h"

namespace {

// Use it with panel already set, since the handler reads both edits through that pointer. An entry
// joins the two texts with a bar: "A|B", or "|" when both are empty.
struct TExits {
  std::vector<AnsiString> seen;  // the range texts as the exit handler sees them
  TSelectPanel* panel;
  void Exit(TObject*) { seen.push_back(panel->BeginEdit->Text() + "|" + panel->FinalEdit->Text()); }
};

TEST_F(PanelTest, TabbingInsideThePanelDoesNotExitItLeavingExitsItOnce) {
  TExits exits{{}, panel};
  panel->OnExit = TNotifyEvent::Of<&TExits::Exit>(&exits);
  // The focus goes from the first edit to the second by Tab and back by a direct call. Both moves
  // stay inside the panel, so nothing may be recorded yet.
  panel->BeginEdit->SetFocus();
  PressKey(panel->BeginEdit, VK_TAB);
  EXPECT_EQ(form->ActiveControl(), panel->FinalEdit);
  panel->BeginEdit->SetFocus();
  EXPECT_TRUE(exits.seen.empty());
  other->SetFocus();  // both edits empty: the exit runs all the same
  EXPECT_EQ(exits.seen, std::vector<AnsiString>{"|"});
  // From the value list out of the panel, once more.
  panel->SetStyle(sp_Discrete);
  // The focus comes from the edit outside, so the panel is entered anew and can be left a second
  // time. The style is changed first because the list is hidden in the range style.
  panel->ValueList->SetFocus();
  PressKey(panel->ValueList, VK_TAB);
  EXPECT_EQ(exits.seen.size(), 2u);
}

// One row: the panel's settings, the two texts put in and the two texts expected after the focus
// has left.
struct OrderCase {
  TValueType type;
  TDateType dateType;
  const char* mask;
  bool useDiscard, autoChange;
  const char *start, *end, *wantStart, *wantEnd;
};

// The ordering is not called directly. A row sets up the panel, fills both edits, moves the focus
// in and then out to the other edit; leaving orders the range and then runs OnExit.
TEST_F(PanelTest, LeavingThePanelPutsTheRangeInOrder) {
  // The value type decides how texts compare. "10" and "9" swap as numbers, though as text "10"
  // comes first. "2005/03" counts as 1 March and so goes behind "2005/02/15". An empty final text
  // does not pull a string range round: "A" and "" stay. The float row rewrites its texts as well:
  // "007.5" becomes "7.5" and "x" becomes "0.0", which then goes first. With autoChange off, or
  // for vt_OtherMask, the texts stay where they are.
  const OrderCase cases[] = {
      {vt_String, dt_NoneCare, "", false, true, "B", "A", "A", "B"},
      {vt_String, dt_NoneCare, "", false, true, "a", "B", "B", "a"},  // character codes: lower case after
      {vt_String, dt_NoneCare, "", false, true, "A", "", "A", ""},
      {vt_String, dt_NoneCare, "", false, true, " B ", " A", "A", "B"},  // trimmed first
      {vt_String, dt_NoneCare, "!cccc;1; ", false, true, " B", " A", " A  ", " B  "},  // "!" keeps blanks
      {vt_Time, dt_NoneCare, "", false, true, "12:30", "08:00", "08:00", "12:30"},
      {vt_Number, dt_NoneCare, "", false, true, "10", "9", "9", "10"},
      {vt_Number, dt_NoneCare, "", false, true, "x", "-1", "-1", "x"},  // x counts as 0
      {vt_Date, dt_YYYYMMDD, "", false, true, "2005/03/01", "2005/01/31", "2005/01/31", "2005/03/01"},
      {vt_Date, dt_YYYYMMDD, "", false, true, "2005/03", "2005/02/15", "2005/02/15", "2005/03"},
      {vt_Date, dt_YYYYMMDD, "", false, true, "2005/03/01", "abc", "abc", "2005/03/01"},  // no date first
      {vt_Date, dt_YYYYMMDD, "", false, true, "abc", "2005/03/01", "abc", "2005/03/01"},
      {vt_Date, dt_YYYYMMDD, "", false, false, "2005/03/01", "2005/01/31", "2005/03/01", "2005/01/31"},
      {vt_Date, dt_NoneCare, "", false, true, "2005/03/01", "2004/12/31", "2004/12/31", "2005/03/01"},
      {vt_Date, dt_DDMMYYYY, "", false, true, "01/03/2005", "31/01/2005", "31/01/2005", "01/03/2005"},
      {vt_Date, dt_YYMMDD, "", false, true, "94/03/01", "93/12/31", "93/12/31", "94/03/01"},
      {vt_Date, dt_YYYYMMDD, "9999/99/99;1; ", false, true, "", "2005/01/31", "    /  /  ", "2005/01/31"},
      {vt_String, dt_NoneCare, "9999/99/99;1; ", false, true, "2005/03/01", "", "2005/03/01", "    /  /  "},
      {vt_String, dt_NoneCare, "", true, true, "Z", "-", "Z", "-"},  // the discard text stays
      {vt_String, dt_NoneCare, "", false, true, "Z", "-", "-", "Z"},
      {vt_Float, dt_NoneCare, "", false, true, "1.50", "-0.25", "-0.25", "1.50"},
      {vt_Float, dt_NoneCare, "", false, true, "007.5", "x", "0.0", "7.5"},
      {vt_OtherMask, dt_NoneCare, "", false, true, "B", "A", "B", "A"},
  };
  TExits exits{{}, panel};
  panel->OnExit = TNotifyEvent::Of<&TExits::Exit>(&exits);
  // The discard text is the same for the whole table; the useDiscard column decides whether it has
  // a meaning. Without it "-" is an ordinary character, and with code 45 it sorts before "Z" with
  // 90.
  panel->SetDiscard("-");
  for (const OrderCase& c : cases) {
    // The panel is shared by the rows, so each pass sets the five settings again and inherits none
    // from the row before. The mask goes in before the texts because it shapes them: an empty text
    // reads back as "    /  /  ".
    panel->SetEditMask(c.mask);
    panel->SetValueType(c.type);
    panel->SetDateType(c.dateType);
    panel->SetUseDiscard(c.useDiscard);
    panel->SetAutoChangeDateSite(c.autoChange);
    panel->BeginEdit->SetText(c.start);
    panel->FinalEdit->SetText(c.end);
    panel->BeginEdit->SetFocus();
    other->SetFocus();
    const AnsiString label = AnsiString(c.start) + " to " + c.end;
    EXPECT_EQ(panel->BeginEdit->Text(), c.wantStart) << label;
    EXPECT_EQ(panel->FinalEdit->Text(), c.wantEnd) << label;
    // The exit handler sees the ordered texts.
    EXPECT_EQ(exits.seen.back(), AnsiString(c.wantStart) + "|" + c.wantEnd) << label;
  }
  // One exit for each row: exchanging the texts while leaving must not raise a second one.
  EXPECT_EQ(exits.seen.size(), std::size(cases));
}

TEST_F(PanelTest, RangeTextsAreReadAsDatesByTheirType) {
  // A text without a day means the first of the month. Short years count from 1911: 94 + 1911 =
  // 2005, written with two digits or with three. The separator must be the panel's DateSign, so
  // "20050301" is no date, and neither is a well-formed text when the sign is empty. A day the
  // month does not have, such as 30 February, is refused and not moved into March.
  struct Case {
    TDateType type;
    const char* sign;
    const char* text;
    int year, month, day;  // year 0: no date
  } cases[] = {
      {dt_YYYYMMDD, "/", "2005/03/01", 2005, 3, 1},
      {dt_YYYYMMDD, "/", "2005/03", 2005, 3, 1},
      {dt_YYYYMMDD, "/", " 2005 / 3 / 1 ", 2005, 3, 1},
      {dt_YYYYMMDD, "/", "2005/02/30", 0, 0, 0},
      {dt_YYYYMMDD, "/", "2005/01/02/03", 0, 0, 0},
      {dt_YYYYMMDD, "/", "20050301", 0, 0, 0},
      {dt_YYYYMMDD, "/", "2005/0a/01", 0, 0, 0},
      {dt_YYYYMMDD, "/", "", 0, 0, 0},
      {dt_YYYYMMDD, "", "2005/03/01", 0, 0, 0},
      {dt_YYYYMMDD, "-", "2005-03-01", 2005, 3, 1},
      {dt_MMDDYYYY, "/", "03/2005", 2005, 3, 1},
      {dt_MMDDYYYY, "/", "03/15/2005", 2005, 3, 15},
      {dt_DDMMYYYY, "/", "03/2005", 2005, 3, 1},
      {dt_DDMMYYYY, "/", "15/03/2005", 2005, 3, 15},
      {dt_YYMMDD, "/", "94/01/02", 2005, 1, 2},
      {dt_YYYMMDD, "/", "094/01/02", 2005, 1, 2},
  };
  for (const Case& c : cases) {
    panel->SetDateType(c.type);
    panel->SetDateSign(c.sign);
    std::optional<TDateTime> d = panel->DateTextToDate(c.text);
    if (c.year == 0) {
      EXPECT_FALSE(d) << c.text;
      continue;
    }
    // This has to stop the test, because the value is dereferenced below.
    ASSERT_TRUE(d) << c.text;
    int y, m, day;
    rtl::DecodeDate(*d, y, m, day);
    // Year, month and day are packed into one number, 2005/03/01 as 20050301, so that a failure
    // shows the whole date at once.
    EXPECT_EQ(y * 10000 + m * 100 + day, c.year * 10000 + c.month * 100 + c.day) << c.text;
  }
  // The blank text of the edit mask is no date.
  panel->SetDateType(dt_YYYYMMDD);
  panel->SetDateSign("/");
  panel->SetEditMask("9999/99/99;1; ");
  EXPECT_FALSE(panel->DateTextToDate("    /  /  "));
}

}  // namespace
