/*
 * Pins down how row conditions written against table names become SQL conditions that tolerate
 * outer joins. FindTableAlias reads the alias from the text behind a table name;
 * BuildJoinNullWhere looks up the listed tables in a FROM text, puts the alias found there into
 * the condition and adds an is-null branch, so that a row without a partner in a LEFT JOIN is
 * kept. Rights builds the list these tests pass in. Results are compared as literal text, so the
 * blanks and brackets of the generated SQL count too.
 */
#include <gtest/gtest.h>

#include "lib/sql_table_rights.h"

namespace {

// Element 0 holds the number of entries, and an entry is a table name, a blank and the condition.
// The count is taken from the arguments, so lists with a wrong count have to be built with ArrayOf
// directly.
Variant Rights(std::initializer_list<Variant> entries) {
  std::vector<Variant> items{Variant(static_cast<int>(entries.size()))};
  items.insert(items.end(), entries.begin(), entries.end());
  return Variant::ArrayOf(items);
}

}  // namespace

// An alias counts when the text ends after it or goes on with ON, a join or a WITH hint. In the
// other cases the table name itself is the answer: " A B" has a second plain word, " A, B" a
// comma, and " WHERE" starts with a keyword.
TEST(FindTableAlias, ReadsTheAliasAfterTheTable) {
  struct Case {
    const char* rest;
    const char* alias;
  } cases[] = {
      {" A LEFT JOIN $$FXMTD B ON A.TC001=B.TD001", "A"},
      {" a", "A"},  // upper-cased
      {" a ON a.TC001=1", "A"},
      {" b INNER JOIN", "B"},
      {" b WITH(NOLOCK)", "B"},
      {" as x LEFT JOIN $$FXMTD", "x"},  // as written
      {"  AS   FXMTC  LEFT JOIN", "FXMTC"},
      {" WHERE TC001='A'", "FXMTC"},
      {" left join $$FXMTD", "FXMTC"},
      {" WITH(NOLOCK) LEFT JOIN", "FXMTC"},
      {" A, B", "FXMTC"},  // a comma list: no alias
      {" A B", "FXMTC"},
      {" FXMTC,$$FXMTD FXMTD", "FXMTC"},
      {"", "FXMTC"},
      {"   ", "FXMTC"},
  };
  for (const auto& c : cases) EXPECT_EQ(FindTableAlias("FXMTC", c.rest), c.alias) << "'" << c.rest << "'";
}

TEST(BuildJoinNullWhere, WidensEachConditionUnderItsAlias) {
  // The FROM text of the disposal voucher's statement with its joins.
  const AnsiString from =
      " $$FXMTC AS FXMTC  LEFT JOIN $$FXMTD AS FXMTD ON TC001=TD001 AND TC002=TD002  LEFT JOIN $$BZNMQ AS "
      "BZNMQ ON TC001=MQ001  LEFT JOIN $$HLWMA AS A ON TC017=A.MA001 LEFT JOIN $$GRVMF AS B ON TC028=B.MF001 "
      "LEFT JOIN $$GRVMF AS C ON FXMTC.CREATOR=C.MF001 ";
  // HLWMA is named twice in its condition and both places become A. GRVMF is joined as B and C, so
  // its one entry yields two parts, while CMSMB is not in the FROM text and adds nothing.
  Variant rights = Rights({"FXMTC FXMTC.TC004 IN ('A', 'B')", "HLWMA HLWMA.MA005='X' and HLWMA.MA006<>'Y'",
                           "GRVMF GRVMF.MF003='G1'", "CMSMB CMSMB.MB001='1'"});
  // In these results the column tested for null is the table name's last two letters with 001, so
  // HLWMA gives A.MA001.
  EXPECT_EQ(BuildJoinNullWhere(rights, "ERPDB", from, ""),
            "(( FXMTC.TC004 IN ('A', 'B') ) or (FXMTC.TC001 is null)) and "
            "(( A.MA005='X' and A.MA006<>'Y' ) or (A.MA001 is null)) and "
            "(( B.MF003='G1' ) or (B.MF001 is null)) and "
            "(( C.MF003='G1' ) or (C.MF001 is null))");
}

// The prefix must start a word, so MYERPDB..FXMTC is no match for ERPDB. The table name must end
// there as well, which rules out FXMTCX.
TEST(BuildJoinNullWhere, PrefixLineBreaksAndAliasForms) {
  struct Case {
    const char* what;
    const char* prefix;
    const char* from;
    const char* result;
  } cases[] = {
      {"database prefix", "ERPDB", "ERPDB..FXMTC A LEFT JOIN ERPDB..FXMTD B ON A.TC001=B.TD001",
       "(( A.TC004='1' ) or (A.TC001 is null))"},
      {"prefix ending in ..", "ERPDB..", " ERPDB..FXMTC A ", "(( A.TC004='1' ) or (A.TC001 is null))"},
      {"other database", "ERPDB", " MYERPDB..FXMTC A ", ""},
      {"$$ wins over the prefix", "ERPDB", " $$FXMTC A ", "(( A.TC004='1' ) or (A.TC001 is null))"},
      {"line breaks are blanks", "", "$$FXMTC\r\nA\r\nLEFT JOIN $$FXMTD B", "(( A.TC004='1' ) or (A.TC001 is null))"},
      {"comma list keeps the table name", "", " $$FXMTC FXMTC,$$FXMTD FXMTD WHERE",
       "(( FXMTC.TC004='1' ) or (FXMTC.TC001 is null))"},
      {"no alias", "", " $$FXMTC WHERE TC001='A'", "(( FXMTC.TC004='1' ) or (FXMTC.TC001 is null))"},
      {"alias holding the table name", "", " $$FXMTC XFXMTC WHERE", "(( XFXMTC.TC004='1' ) or (XFXMTC.TC001 is null))"},
      {"table not in the text", "", " $$FXMTD B ", ""},
      {"a longer name is another table", "", " $$FXMTCX B ", ""},
  };
  Variant rights = Rights({"FXMTC FXMTC.TC004='1'"});
  for (const auto& c : cases) EXPECT_EQ(BuildJoinNullWhere(rights, c.prefix, c.from, ""), c.result) << c.what;
}

// The order of the entries matters, because the search goes on behind the last table found. In the
// third case FXMT is found at the join, which uses up the earlier FXMTC, so the second entry adds
// no part.
TEST(BuildJoinNullWhere, TablesAreFoundInOrderAndWhole) {
  // Joined twice: one part per alias.
  EXPECT_EQ(BuildJoinNullWhere(Rights({"FXMTC FXMTC.TC004='X'"}), "",
                               " $$FXMTC A LEFT JOIN $$FXMTC B ON A.TC001=B.TC001", ""),
            "(( A.TC004='X' ) or (A.TC001 is null)) and (( B.TC004='X' ) or (B.TC001 is null))");
  // The FROM text is consumed: FXMTC stands only before FXMTD, found first.
  EXPECT_EQ(BuildJoinNullWhere(Rights({"FXMTD FXMTD.TD005='1'", "FXMTC FXMTC.TC005='2'"}), "",
                               " $$FXMTC A LEFT JOIN $$FXMTD B ON A.TC001=B.TD001", ""),
            "(( B.TD005='1' ) or (B.TD001 is null))");
  // A table whose name begins another table's name is found only where it stands itself.
  EXPECT_EQ(BuildJoinNullWhere(Rights({"FXMT FXMT.MT005='1'", "FXMTC FXMTC.TC005='2'"}), "",
                               " $$FXMTC A LEFT JOIN $$FXMT B ON A.TC001=B.MT001", ""),
            "(( B.MT005='1' ) or (B.MT001 is null))");
}

TEST(BuildJoinNullWhere, ExcludedAliasesAndMalformedLists) {
  const AnsiString from = " $$FXMTC A LEFT JOIN $$FXMTC B ON A.TC001=B.TC001";
  Variant rights = Rights({"FXMTC FXMTC.TC004='X'"});
  // Excluded aliases are separated by semicolons. Q matches no alias and does no harm; A drops the
  // first part without leaving a stray "and".
  EXPECT_EQ(BuildJoinNullWhere(rights, "", from, "Q;A"), "(( B.TC004='X' ) or (B.TC001 is null))");
  EXPECT_EQ(BuildJoinNullWhere(rights, "", from, "A;B"), "");

  const char* both = "(( A.TC004='X' ) or (A.TC001 is null)) and (( B.TC004='X' ) or (B.TC001 is null))";
  // The count says 3 but one entry follows, so reading has to stop at the end of the array.
  Variant overCounted = Variant::ArrayOf({3, "FXMTC FXMTC.TC004='X'"});
  Variant withBlanks = Variant::ArrayOf({3, "", Variant::Null(), "FXMTC FXMTC.TC004='X'"});
  struct Case {
    const char* what;
    Variant list;
    const char* result;
  } cases[] = {
      {"count above the entries", overCounted, both},
      {"empty entries", withBlanks, both},
      {"count below the entries", Variant::ArrayOf({0, "FXMTC FXMTC.TC004='X'"}), ""},
      {"count as text", Variant::ArrayOf({"1", "FXMTC FXMTC.TC004='X'"}), both},
      {"no count", Variant::ArrayOf({Variant(), "FXMTC FXMTC.TC004='X'"}), ""},
      {"empty list", Variant::ArrayOf({0}), ""},
      {"Empty", Variant(), ""},
      {"Null", Variant::Null(), ""},
      {"no array", "FXMTC FXMTC.TC004='X'", ""},
  };
  // The count also limits what is read: 0 hides the entry behind it, while the text "1" works as a
  // number.
  for (const auto& c : cases) EXPECT_EQ(BuildJoinNullWhere(c.list, "", from, ""), c.result) << c.what;
}
