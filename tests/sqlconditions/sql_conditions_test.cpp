/*
 * Pins down the SQL text that condition values turn into. ConditionKind tells lists and ranges
 * from other values by the marker in their first element, and BuildConditionWhere writes the
 * matching condition and appends it to a Where text. The tests compare exact strings, blanks
 * included, and feed in empty, malformed and quoted values. Most go through PartFor, which starts
 * from an empty Where; the later tests check how several fields join.
 */
#include <gtest/gtest.h>

#include "lib/sql_conditions.h"

namespace {

// The marker is the first element of the array and must be its whole text: "\x05x" is no list
// marker.
const Variant kRange("\x04");
const Variant kList("\x05");

Variant Range(const Variant& from, const Variant& to) { return Variant::ArrayOf({kRange, from, to}); }
Variant Row(std::initializer_list<Variant> items) { return Variant::ArrayOf(items); }

// A condition value of a value kind and the condition it gives.
struct KindCase {
  const char* what;
  Variant cond;
  int kind;
  const char* part;
};

// The condition BuildConditionWhere makes for TC002 on an empty Where.
AnsiString PartFor(const Variant& cond, int kind) {
  // The old text in part shows that the builder replaces it even when it has nothing to write.
  AnsiString where, part = "stale";
  BuildConditionWhere(where, "TC002", cond, part, kind);
  // An empty condition must leave Where empty too, with no dangling keyword.
  EXPECT_EQ(where, part.empty() ? "" : "Where " + part);
  return part;
}

}  // namespace

TEST(ConditionKind, TellsListsAndRangesByTheirMarker) {
  // This array runs from 1 to 2. Its marker sits in element 1, and as there is no element 0 it
  // counts as neither list nor range.
  Variant lowBoundOne = Variant::CreateArray(1, 2);
  lowBoundOne[1] = kList;
  struct Case {
    const char* what;
    Variant cond;
    // 1 is a list, 0 a marked range and -1 anything else, including an array of two values without
    // a marker.
    int kind;
  } cases[] = {
      {"list", Row({kList, "A"}), 1},
      {"empty list", Row({kList}), 1},
      {"wide list marker", Row({Variant(u"\x05"), "A"}), 1},
      {"range", Range("1", "2"), 0},
      {"pair", Row({"1", "2"}), -1},
      {"marker and more", Row({"\x05x"}), -1},
      {"array without element 0", lowBoundOne, -1},
      {"empty array", Variant::CreateArray(0, -1), -1},
      {"nested marker", Row({Row({kList})}), -1},
      {"marker text alone", kList, -1},
      {"scalar", "001", -1},
      {"Empty", Variant(), -1},
      {"Null", Variant::Null(), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ConditionKind(c.cond), c.kind) << c.what;
}

TEST(BuildConditionWhere, RangesPairsAndScalarsOfTextValues) {
  // A range with its upper element left out reads as one with an empty upper value.
  Variant shortRange = Row({kRange, "001"});
  struct Case {
    const char* what;
    Variant cond;
    // Bounds are used in the order given and never swapped, and equal ones become "=". An upper
    // bound alone also lets in NULL, a lower one does not. A single value acts as a lower bound,
    // and a quote inside a value is doubled: O'Neil becomes 'O''Neil'.
    const char* part;
  } cases[] = {
      {"between", Range("001", "009"), " (TC002 Between '001' and '009') "},
      {"typed backwards stays", Range("009", "001"), " (TC002 Between '009' and '001') "},
      {"equal", Range("001", "001"), " (TC002='001') "},
      {"equal is exact text", Range("a", "A"), " (TC002 Between 'a' and 'A') "},
      {"only lower", Range("001", ""), " (TC002>= '001')"},
      {"only upper", Range("", "009"), " (TC002<= '009' OR TC002 IS NULL )"},
      {"Null lower", Range(Variant::Null(), "009"), " (TC002<= '009' OR TC002 IS NULL )"},
      {"neither", Range("", ""), ""},
      {"upper outside the array", shortRange, " (TC002>= '001')"},
      {"marker alone", Row({kRange}), ""},
      {"blanks are values", Range(" ", ""), " (TC002>= ' ')"},
      {"nested array reads empty", Range(Row({"x"}), "009"), " (TC002<= '009' OR TC002 IS NULL )"},
      {"pair", Row({"001", "009"}), " (TC002 Between '001' and '009') "},
      {"pair of one", Row({"001"}), " (TC002>= '001')"},
      {"scalar", "001", " (TC002>= '001')"},
      {"scalar number", 7, " (TC002>= '7')"},
      {"wide scalar", Variant(u"A1"), " (TC002>= 'A1')"},
      {"empty text", "", ""},
      {"Empty", Variant(), ""},
      {"Null", Variant::Null(), ""},
      {"quotes doubled", Range("O'Neil", "it''s"), " (TC002 Between 'O''Neil' and 'it''''s') "},
      {"quote in a scalar", "x' OR '1'='1", " (TC002>= 'x'' OR ''1''=''1')"},
  };
  for (const auto& c : cases) EXPECT_EQ(PartFor(c.cond, 1), c.part) << c.what;
}

// Kinds 2 and 3 write the number without quotes and otherwise as typed, so "+3" and ".5" stay.
// Trimming comes before the comparison: "5" and " 5" are equal, and blanks alone count as no
// value, while for text a blank is a value.
TEST(BuildConditionWhere, NumericValuesAreTrimmedAndUnquoted) {
  KindCase cases[] = {
      {"between", Range(" 1 ", "9"), 2, " (TC002 Between 1 and 9) "},
      {"equal after trimming", Range("5", " 5"), 3, " (TC002=5) "},
      {"only lower", Range("1", "  "), 2, " (TC002>=1)"},
      {"only upper", Range("", "-9"), 3, " (TC002<=-9 OR TC002 IS NULL )"},
      {"number variants", Range(1, 2.5), 2, " (TC002 Between 1 and 2.5) "},
      {"pair", Row({"+3", ".5"}), 2, " (TC002 Between +3 and .5) "},
      {"scalar", "1e3", 3, " (TC002>=1e3)"},
      {"exponent", Range("1E-3", "5."), 2, " (TC002 Between 1E-3 and 5.) "},
      {"blanks only", Range(" ", " "), 2, ""},
      {"Null", Variant::Null(), 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PartFor(c.cond, c.kind), c.part) << c.what;
}

TEST(BuildConditionWhere, NumericKindsRefuseWhatIsNoNumber) {
  // Numbers go into the statement without quotes, so text that is not wholly a plain decimal
  // number has to raise. That includes hexadecimal, a decimal comma and a number with more text
  // behind it.
  const char* refused[] = {"abc", "1; DROP TABLE FXMTC", "1 OR 1=1", "0x10", "1e", "--1", "NaN",
                           "1,5", "1.2.3", "+", ".", "1 2", "'1'"};
  for (const char* text : refused) {
    // The bad text is tried as a single value, as either bound and in an unmarked pair, since each
    // bound has to be checked.
    for (const Variant& cond : {Variant(text), Range(text, "2"), Range("1", text), Row({"1", text})}) {
      AnsiString where = "Where (TC001='A')", part = "stale";
      EXPECT_THROW(BuildConditionWhere(where, "TC002", cond, part, 2), ESqlValueError) << text;
      // The exception must come before Where is touched, while part has already been emptied.
      EXPECT_EQ(where, "Where (TC001='A')") << text;
      EXPECT_EQ(part, "") << text;
    }
  }
  AnsiString where, part;
  try {
    BuildRangeWhere(where, "TC010", Variant("12a"), part, false, 3);
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.ClassName(), "ESqlValueError");
    EXPECT_EQ(e.Message(), "Condition on TC010: '12a' is not a valid number");
  }
  // A date variant has a date text, which is no number.
  EXPECT_THROW(BuildRangeWhere(where, "TC003", Variant::FromDate(38412), part, false, 2), ESqlValueError);
}

// List values are quoted for each kind tried, numbers too. Empty ones are left out, and a row
// stands for its first element. If nothing remains there is no condition at all, as an empty IN ()
// would not be valid SQL in many databases.
TEST(BuildConditionWhere, ListsQuoteTheirValues) {
  KindCase cases[] = {
      {"values with an empty one", Row({kList, "A", "", "B"}), 1, "(TC002 IN ('A', 'B'))"},
      {"rows use their caption", Row({kList, Row({"c1", "sub"}), Row({"c2"})}), 1, "(TC002 IN ('c1', 'c2'))"},
      {"only empty values", Row({kList, "", Variant::Null(), Variant()}), 1, ""},
      {"no rows", Row({kList}), 1, ""},
      {"empty row", Row({kList, Variant::CreateArray(0, -1), "B"}), 1, "(TC002 IN ('B'))"},
      {"nested row in a row", Row({kList, Row({Row({"x"})}), "B"}), 1, "(TC002 IN ('B'))"},
      {"quotes doubled", Row({kList, "O'Neil"}), 1, "(TC002 IN ('O''Neil'))"},
      {"numbers quoted too", Row({kList, 5, "6"}), 2, "(TC002 IN ('5', '6'))"},
      {"text kind 3 quoted", Row({kList, "x y"}), 3, "(TC002 IN ('x y'))"},
  };
  for (const auto& c : cases) EXPECT_EQ(PartFor(c.cond, c.kind), c.part) << c.what;

  AnsiString where, part;
  // A single value that is no array is treated as a list of one.
  BuildListWhere(where, "TC004", Variant("A01"), part);
  EXPECT_EQ(where, "Where (TC004 IN ('A01'))");
  BuildListWhere(where, "TC004", Variant::Null(), part);
  EXPECT_EQ(part, "");
  // Null clears part but leaves the condition built before in Where.
  EXPECT_EQ(where, "Where (TC004 IN ('A01'))");
}

TEST(BuildConditionWhere, OtherValueKindsBuildNothing) {
  // For kinds other than 1 to 3, ranges, lists, single values and pairs alike add nothing, yet
  // part is still cleared.
  for (int kind : {0, 4, -1}) {
    for (const Variant& cond : {Range("1", "2"), Row({kList, "A"}), Variant("1"), Row({"1", "2"})}) {
      AnsiString where = "Where (TC001='A')", part = "stale";
      BuildConditionWhere(where, "TC002", cond, part, kind);
      EXPECT_EQ(where, "Where (TC001='A')") << kind;
      EXPECT_EQ(part, "") << kind;
    }
  }
  AnsiString where, part;
  BuildRangeWhere(where, "TC002", Range("1", "2"), part, true, 0);
  EXPECT_EQ(where, "");
}

TEST(BuildConditionWhere, FieldsAppendToOneWhere) {
  AnsiString where, part;
  BuildConditionWhere(where, "TC002", Range("001", "009"), part, 1);
  // The two blanks are expected: one follows the keyword and one begins the range text. A list
  // text begins without one.
  EXPECT_EQ(where, "Where  (TC002 Between '001' and '009') ");
  BuildConditionWhere(where, "TC003", Range("20050131", "20050301"), part, 1);
  EXPECT_EQ(part, " (TC003 Between '20050131' and '20050301') ");
  BuildConditionWhere(where, "TC004", Range("", ""), part, 1);  // nothing for this field
  EXPECT_EQ(part, "");
  // Where gathers all fields while part holds just the latest. The empty TC004 before this added
  // nothing, so only one "and" stands between TC003 and TC017.
  BuildConditionWhere(where, "TC017", Row({kList, Row({"C01", "Name"}), Row({"C02", "Other"})}), part, 1);
  EXPECT_EQ(where,
            "Where  (TC002 Between '001' and '009')  and  (TC003 Between '20050131' and '20050301')  and "
            "(TC017 IN ('C01', 'C02'))");

  // After the voucher type's own condition, as the voucher's statement builds it.
  where = "(TC001='A1')";
  // Where need not begin with the keyword: any text already there gets " and " and the new
  // condition.
  BuildConditionWhere(where, "TC027", Range("20240101", ""), part, 1);
  EXPECT_EQ(where, "(TC001='A1') and  (TC027>= '20240101')");
}

TEST(BuildConditionWhere, ReadsByReferenceValues) {
  Variant cond = Range("1", "1");
  AnsiString where, part;
  // The range is reached through a reference, which has to be followed before its marker and
  // bounds can be read.
  BuildConditionWhere(where, "TC002", Variant::ByRef(cond), part, 1);
  EXPECT_EQ(part, " (TC002='1') ");
}
