// The array answer of GetXNData: the sign-off lines printed on each
// voucher's first page from the server's records (titles, names and dates,
// the latest step first), records with missing fields logged, and answers
// of every other shape read without harm.
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "workflow/workflow_fixture.h"

namespace {

// The blanks inside the heads make all three 11 bytes long in GB2312 (4 + 6 + 1, 10 + 1 and 8 + 2
// + 1), so the fields behind them line up in print.
const AnsiString& TitleHead() { return GB("职      称:"); }
const AnsiString& NameHead() { return GB("签核人姓名:"); }
const AnsiString& TimeHead() { return GB("签核  时间:"); }

// A record of a sign-off table: columns 0 to 12, title, name and time set.
std::vector<AnsiString> Record(const AnsiString& title, const AnsiString& name, const AnsiString& time) {
  // The time is column 5, the name column 10 and the title column 12. Columns 0 and 1 hold the
  // keys C402 and 001 whatever entry the record is put in.
  std::vector<AnsiString> r = {"C402", "001", "1", "role", "", time, "Y", "E1", "n", "E1", name, "D", title};
  return r;
}

// The first dimension is the column and the second the record, both from 0. A smaller column count
// cuts the records off on the right; more than 13 would read past the end of a Record.
Variant Table(const std::vector<std::vector<AnsiString>>& records, int columns = 13) {
  Variant t = Variant::CreateArray2(0, columns - 1, 0, static_cast<int>(records.size()) - 1);
  for (size_t r = 0; r < records.size(); ++r)
    for (int c = 0; c < columns; ++c) t.At(c, static_cast<int>(r)) = records[r][c];
  return t;
}

// [N, entries...] with entries [program, key 1, key 2, key 3, key 4, items...].
Variant Entry(std::vector<AnsiString> keys, std::vector<Variant> items) {
  std::vector<Variant> e = {Variant("")};
  // Padding to four keys keeps the items at index 5 onwards. Keys C402 and 001 give ["", C402,
  // 001, "", "", items...].
  keys.resize(4);
  for (const AnsiString& k : keys) e.push_back(k);
  for (const Variant& v : items) e.push_back(v);
  return Variant::ArrayOf(e);
}

Variant Answer(std::vector<Variant> entries) {
  // The count is worked out before the insertion, so it leaves itself out: three entries give [3,
  // e1, e2, e3].
  entries.insert(entries.begin(), Variant(static_cast<int>(entries.size())));
  return Variant::ArrayOf(entries);
}

// The voucher's keys in the same counted form: C402 and 001 become [2, C402, 001].
Variant Keys(std::vector<AnsiString> keys) {
  std::vector<Variant> v = {Variant(static_cast<int>(keys.size()))};
  for (const AnsiString& k : keys) v.push_back(k);
  return Variant::ArrayOf(v);
}

// Element 0 of the result is the flag; the title, name and time lines follow at 1 to 3.
std::vector<AnsiString> Lines(const Variant& r) { return {VarToStr(r[1]), VarToStr(r[2]), VarToStr(r[3])}; }

using ArrayAnswer = WorkflowTest;

// QVTest61 writes dates in style 3 with "-".
TEST_F(ArrayAnswer, EachVouchersFirstPageShowsItsRecordsTheLatestStepFirst) {
  TfrmStdTestFmt* f = RunFetched("C402");
  ASSERT_NE(f, nullptr);
  // Prepare lays out the report, which must happen before the printed lines of a page can be read.
  f->QuickRep1->Prepare();
  EXPECT_EQ(PrintedSignOff(f, 1), (std::vector<AnsiString>{TitleHead() + Field(GB("财务经理")) + Field(GB("采购经理")),
                                                           NameHead() + Field(GB("张三")) + Field(GB("孙八")),
                                                           TimeHead() + Field("12-04-2024") + Field("11-04-2024")}));
  // A step that waits: no time, its title and name all the same.
  EXPECT_EQ(PrintedSignOff(f, 2), (std::vector<AnsiString>{TitleHead() + Field(GB("仓储主管")),
                                                           NameHead() + Field(GB("周九")), TimeHead() + Field("")}));
  // Only the waiting step of the second voucher is logged, with one warning, its two keys and its
  // 13 columns. The first voucher's complete records add no line, which the comparison of the
  // whole log proves.
  std::vector<AnsiString> expected = {GB("Warrning:签核时间为空"), "Key 1=C402", "Key 2=20240410002"};
  const char* columns[] = {"0:关号=C402",
                           "1:支号=20240410002",
                           "2:流水号=1",
                           "3:流程角色=部门主管",
                           "4:收件时间=2024/04/10 11:30:00",
                           "5:签核时间=",
                           "6:签核状态=签核中",
                           "7:收件人ID=E007",
                           "8:收件人姓名=周九",
                           "9:签核人ID=E007",
                           "10:签核人姓名=周九",
                           "11:部门职位代号=D07-01",
                           "12:签核人职称=仓储主管"};
  for (const char* c : columns) expected.push_back(GB(c));
  EXPECT_EQ(Log("Sanctra_ReturnValue"), expected);
}

TEST_F(ArrayAnswer, TwoMatchingRecordsGiveTheSecondInFrontOfTheFirst) {
  TfrmStdTestFmt* f = RunOneVoucher();
  ASSERT_NE(f, nullptr);
  // Setting the answer directly tests the reading alone, with the records in a known order.
  f->SignOffAnswer = Answer(
      {Entry({"C402", "001"}, {Table({Record("T1", "N1", "2024/04/11 10:00:00"), Record("T2", "N2", "2024/04/12")})})});
  // T1 comes first in the table but T2 is printed first, because each record is put in front of
  // those already read. The order follows the position in the table, with no sorting by time.
  Variant r = f->ParseSignOffData(Keys({"C402", "001"}));
  EXPECT_EQ(r[0].AsInteger(), 1);
  EXPECT_EQ(Lines(r),
            (std::vector<AnsiString>{TitleHead() + Field("T2") + Field("T1"), NameHead() + Field("N2") + Field("N1"),
                                     TimeHead() + Field("12-04-2024") + Field("11-04-2024")}));
  // Both records have a time that reads as a date, so nothing is logged.
  EXPECT_EQ(LogFile("Sanctra_ReturnValue"), "");
}

TEST_F(ArrayAnswer, OnlyTheTablesOfTheVouchersFormsCount) {
  TfrmStdTestFmt* f = RunOneVoucher();
  ASSERT_NE(f, nullptr);
  // The title has 23 bytes and is expected in full, without the layout that Field gives the
  // shorter texts.
  AnsiString longTitle = "A title of twenty bytes";
  // Every record carries the keys C402 and 001, even the one under 002. The expected results
  // therefore depend on the keys of the entry and not on the cells.
  f->SignOffAnswer = Answer({
      Entry({"C402", "002"}, {Table({Record("other", "other", "2024/04/01")})}),
      Entry({"C402", "001", "x"}, {Table({Record(longTitle, "N", "2024/04/02")})}),
      Entry({"C402", "001", "y"}, {Table({Record("T", "N", "2026-12-17T08:00")})}),
  });
  struct Case {
    std::vector<AnsiString> keys;
    int flag;
    std::vector<AnsiString> lines;
  };
  // Keys left out match every form: C402 and 001 take both x and y, and y comes first because it
  // was read last. A third key x narrows this to one form. Without a match the flag is 0 and the
  // bare heads remain.
  const Case cases[] = {
      {{"C402", "001"},
       1,  // both forms of the first two keys
       {TitleHead() + Field("T") + longTitle, NameHead() + Field("N") + Field("N"),
        TimeHead() + Field("17-12-2026") + Field("02-04-2024")}},
      {{"C402", "001", "x"}, 1, {TitleHead() + longTitle, NameHead() + Field("N"), TimeHead() + Field("02-04-2024")}},
      {{"C402", "003"}, 0, {TitleHead(), NameHead(), TimeHead()}},
      {{"C402", ""}, 0, {TitleHead(), NameHead(), TimeHead()}},  // no voucher number: nothing read
      {{"C402"}, 0, {TitleHead(), NameHead(), TimeHead()}},
  };
  for (const Case& c : cases) {
    // Names the failing case by its third key, or by its last one when there are fewer than three.
    SCOPED_TRACE(c.keys.size() > 2 ? c.keys[2] : c.keys.back());
    Variant r = f->ParseSignOffData(Keys(c.keys));
    EXPECT_EQ(r[0].AsInteger(), c.flag);
    EXPECT_EQ(Lines(r), c.lines);
  }
  // The time that is no date and time was read by its positions.
  EXPECT_EQ(Log("Sanctra_ReturnValue"),
            std::vector<AnsiString>{GB("Warrning:无法做执行StrToDateTime(mDate),改用固定位数解法!!")});
}

TEST_F(ArrayAnswer, ARecordWithoutTitleNameAndTimeAddsNothingAndIsLogged) {
  TfrmStdTestFmt* f = RunOneVoucher();
  ASSERT_NE(f, nullptr);
  // The first record lacks title, name and time and leaves no column in print. The second lacks
  // only its name, so it keeps its place with an empty field and the three lines stay aligned.
  f->SignOffAnswer = Answer({Entry({"C402", "001"}, {Table({Record("", "", ""), Record("T", "", "2024/04/12")})})});
  Variant r = f->ParseSignOffData(Keys({"C402", "001"}));
  EXPECT_EQ(r[0].AsInteger(), 1);
  EXPECT_EQ(Lines(r), (std::vector<AnsiString>{TitleHead() + Field("T"), NameHead() + Field(""),
                                               TimeHead() + Field("12-04-2024")}));
  std::vector<AnsiString> log = Log("Sanctra_ReturnValue");
  // That makes 29 lines: the warning at 0, the keys at 1 and 2, the first record's columns at 3 to
  // 15 and the second's at 16 to 28. The second record has a time, yet its columns are logged for
  // its missing name.
  ASSERT_EQ(log.size(), 1u + 2 + 13 + 13);  // the empty time, the keys once, the columns of both records
  EXPECT_EQ(log[1], "Key 1=C402");
  EXPECT_EQ(log[3], GB("0:关号=C402"));
  EXPECT_EQ(log[16], GB("0:关号=C402"));
  EXPECT_EQ(log[28], GB("12:签核人职称=T"));
}

// An answer is outside input: whatever its shape, the voucher prints, with
// the records that can be read.
TEST_F(ArrayAnswer, AnswersOfAnyOtherShapeAreReadWithoutHarm) {
  TfrmStdTestFmt* f = RunOneVoucher();
  ASSERT_NE(f, nullptr);
  Variant good = Table({Record("T", "N", "2024/04/12")});
  Variant cellArray = good;
  // The nested array sits in column 12, the title. The case below expects flag 1, so one
  // unreadable cell does not discard its record.
  cellArray.At(12, 0) = Variant::ArrayOf({Variant("nested")});
  struct Case {
    const char* what;
    Variant answer;
    int flag;
  };
  // Flag 1 needs at least one readable table under the voucher's keys. A count of 5 with a single
  // entry still reads that entry, and a bad table is passed over so that the good one behind it
  // counts. Five columns are too few, since the name and title lie at 10 and 12.
  const Case cases[] = {
      {"empty", Variant(), 0},
      {"a text", Variant("[1]"), 0},
      {"no forms", Answer({}), 0},
      {"a count that is no number", Variant::ArrayOf({Variant("x"), Entry({"C402", "001"}, {good})}), 0},
      {"a count beyond the entries", Variant::ArrayOf({Variant(5), Entry({"C402", "001"}, {good})}), 1},
      {"an entry that is no array", Answer({Variant("C402")}), 0},
      {"a one-dimensional table", Answer({Entry({"C402", "001"}, {Variant::ArrayOf({Variant("T")})})}), 0},
      {"a table of five columns", Answer({Entry({"C402", "001"}, {Table({Record("T", "N", "")}, 5)})}), 0},
      {"a bad table before a good one", Answer({Entry({"C402", "001"}, {Variant::ArrayOf({Variant("T")}), good})}), 1},
      {"a cell that is an array", Answer({Entry({"C402", "001"}, {cellArray})}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One form serves all cases, so each answer replaces the one before it while the log keeps
    // growing.
    f->SignOffAnswer = c.answer;
    Variant r = f->ParseSignOffData(Keys({"C402", "001"}));
    EXPECT_EQ(r[0].AsInteger(), c.flag);
  }
  std::string log = LogFile("Sanctra_ReturnValue");
  // Searches the joined log of all cases for the message, so it shows that some table was skipped
  // and not which one.
  EXPECT_NE(log.find("sign-off table skipped"), std::string::npos);
}

}  // namespace
