/*
 * Checks that the rewriter turns "+" into kv_plus calls and replaces the "$$" of table names with
 * a prefix, and that the result has the right meaning on SQLite. Several tests compare the
 * rewritten text itself through Rewrite. Evaluate goes further and runs a rewritten SELECT against
 * a one-row table in memory. The last test works on the tokenizer alone, whose tokens must add up
 * to the statement they came from.
 */
#include <gtest/gtest.h>

#include "peers/appserver/sql_rewriter.h"
#include "peers/appserver/sql_tokens.h"
#include "peers/appserver/sqlite_backend.h"
#include "platform/rtl/codepage.h"

using namespace tallyqs;

namespace {

struct Case {
  const char* input;
  const char* expected;
};

// With the default empty prefix the mark simply disappears, so $$FXMTC becomes FXMTC.
std::string Rewrite(std::string_view sql, std::string prefix = "") { return RewriteDialect0(sql, {prefix}); }

// The value the rewritten statement gives on the embedded database.
Variant Evaluate(std::string_view expression) {
  // Each call opens its own in-memory database, so no expression depends on what an earlier one
  // did.
  TSqliteBackend db(":memory:", TSqliteBackend::Mode::ReadWriteCreate);
  db.RunScript("CREATE TABLE T (TXT VARCHAR(10), NUM INTEGER, AMT NUMERIC(10,2), NIL VARCHAR(4));"
               "INSERT INTO T VALUES ('ab', 40, 1.25, NULL)");
  // The expression passes through the rewriter before it runs: TXT + '-' + TXT reaches the
  // database as kv_plus(kv_plus(TXT , '-') , TXT).
  return db.Run(Rewrite("SELECT " + std::string(expression) + " FROM T")).rows.at(0).at(0);
}

}  // namespace

TEST(SqlRewriter, RewritesPlusAndTablePrefixesOnlyOutsideLiterals) {
  // A comma takes the place of the plus sign and the blanks around it stay, hence "'a' , 'b'" in
  // some expected texts. 1+2 is left alone because both sides are numbers, while N+1 is wrapped
  // because the text does not tell what N holds.
  const Case cases[] = {
      // concatenation with literals and columns
      {"SELECT TC011+'-'+TC012 AS TC011T FROM $$FXMTC", "SELECT kv_plus(kv_plus(TC011,'-'),TC012) AS TC011T FROM FXMTC"},
      {"SELECT A.MA003 + ' ' + B.MF002 FROM $$HLWMA AS A", "SELECT kv_plus(kv_plus(A.MA003 , ' ') , B.MF002) FROM HLWMA AS A"},
      {"WHERE X = 'a' + 'b'", "WHERE X = kv_plus('a' , 'b')"},
      // "+" between numbers stays addition
      {"SELECT 1+2, -1 + 2.5E1, (3+4)*5", "SELECT 1+2, -1 + 2.5E1, (3+4)*5"},
      // precedence: * binds first, - and + fold from the left
      {"SELECT TC006+TC007*2", "SELECT kv_plus(TC006,TC007*2)"},
      {"SELECT A - B + C", "SELECT kv_plus(A - B , C)"},
      {"SELECT A + B - C + D", "SELECT kv_plus(kv_plus(A , B) - C , D)"},
      {"SELECT (A+B)*C", "SELECT (kv_plus(A,B))*C"},
      {"SELECT -A + B", "SELECT kv_plus(-A , B)"},
      // operands that are calls, sub-selects and CASE expressions
      {"SELECT COUNT(*)+1, F(A+B, C)", "SELECT kv_plus(COUNT(*),1), F(kv_plus(A,B), C)"},
      {"SELECT (SELECT MAX(X) FROM $$T)+'x'", "SELECT kv_plus((SELECT MAX(X) FROM T),'x')"},
      {"SELECT CASE WHEN A=1 THEN 'y'+B ELSE 'n' END + 'z'",
       "SELECT kv_plus(CASE WHEN A=1 THEN kv_plus('y',B) ELSE 'n' END , 'z')"},
      {"WHERE TC001 IN ('C4'+'01', 'C402') AND TC016 BETWEEN N+1 AND 9",
       "WHERE TC001 IN (kv_plus('C4','01'), 'C402') AND TC016 BETWEEN kv_plus(N,1) AND 9"},
      // strings, names and comments containing "+" or "$$" are untouched
      {"SELECT 'a+b', 'it''s + $$FXMTC', \"x+y\", [p+q] FROM $$FXMTC",
       "SELECT 'a+b', 'it''s + $$FXMTC', \"x+y\", [p+q] FROM FXMTC"},
      {"SELECT 1 -- $$FXMTC + 'x'\n+ 2 /* a+b $$X */", "SELECT 1 -- $$FXMTC + 'x'\n+ 2 /* a+b $$X */"},
      {"SELECT N'wide'+'x'", "SELECT kv_plus(N'wide','x')"},
      // dialect 1 texts pass unchanged apart from the prefix
      {"SELECT TC011||'-'||TC012 FROM $$FXMTC FXMTC WHERE TC001=TD001(+)",
       "SELECT TC011||'-'||TC012 FROM FXMTC FXMTC WHERE TC001=TD001(+)"},
      // what the rewriter does not understand it leaves alone
      {"SELECT 'open + end", "SELECT 'open + end"},
      {"SELECT (A + B", "SELECT (A + B"},
  };
  // EXPECT lets the loop go on after a mismatch, and the printed input tells which case failed.
  for (const auto& c : cases) EXPECT_EQ(Rewrite(c.input), c.expected) << c.input;
}

TEST(SqlRewriter, MapsTheTablePrefixToTheConfiguredText) {
  // Only names marked with "$$" take the prefix; the alias FXMTC has no mark and keeps its name.
  EXPECT_EQ(Rewrite("SELECT * FROM $$FXMTC AS FXMTC LEFT JOIN $$FXMTD ON 1=1", "C796_"),
            "SELECT * FROM C796_FXMTC AS FXMTC LEFT JOIN C796_FXMTD ON 1=1");
  EXPECT_EQ(Rewrite("INSERT INTO $$GRVTA (TA001) VALUES ('$$GRVTA')", "main."),
            "INSERT INTO main.GRVTA (TA001) VALUES ('$$GRVTA')");
  EXPECT_EQ(Rewrite("SELECT $$ FROM X"), "SELECT $$ FROM X");  // no name after it: no table
}

TEST(SqlRewriter, GB2312TextsInLiteralsStayByteForByte) {
  // Both bytes of a GB2312 character lie above 0x7F, so none can pass for a quote or a plus. The
  // ASCII plus between the two words is inside the literal and must stay as well.
  AnsiString sql = "SELECT '" + GB("资产+处分") + "' + TC013 FROM $$FXMTC";
  EXPECT_EQ(Rewrite(sql), "SELECT kv_plus('" + GB("资产+处分") + "' , TC013) FROM FXMTC");
}

TEST(SqlRewriter, DeepNestingIsRefusedNotOverflowed) {
  std::string deep(100000, '(');
  // The parentheses are balanced, so depth alone causes the refusal. Unlimited recursion over
  // 100000 levels could exhaust the stack and end the whole test run.
  deep = "SELECT " + deep + "1" + std::string(100000, ')');
  EXPECT_THROW(Rewrite(deep), EDatabaseError);
}

TEST(SqlRewriter, PlusHasTheDialectsMeaningOnTheDatabase) {
  EXPECT_EQ(Evaluate("TXT + '-' + TXT").AsString(), "ab-ab");
  EXPECT_EQ(Evaluate("NUM + 2").AsInteger(), 42);
  EXPECT_DOUBLE_EQ(Evaluate("AMT + NUM").AsDouble(), 41.25);
  EXPECT_EQ(Evaluate("'12' + NUM").AsInteger(), 52);  // a text beside a number counts as a number
  EXPECT_TRUE(Evaluate("TXT + NIL").IsNull());
  EXPECT_TRUE(Evaluate("NIL + 1").IsNull());
  EXPECT_EQ(Evaluate("'" + GB("资产") + "' + TXT").AsString(), GB("资产") + "ab");
  try {
    // The message has to quote the text that is not a number, here 'ab'; FAIL is reached only if
    // nothing was thrown.
    Evaluate("TXT + 1");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().find("'ab'"), std::string::npos) << e.Message();
  }
  // The literal is the largest signed 64-bit integer, so adding 40 must raise an error and not
  // wrap round.
  EXPECT_THROW(Evaluate("9223372036854775807 + NUM"), EDatabaseError);
}

TEST(SqlTokens, PuttingTheTokensTogetherGivesTheStatementBack) {
  const char* sql = "SELECT a.b, 'x''y', [n m], \"q\"\"r\", 1.5e3, .5 -- c\n/* d */ FROM $$T WHERE x<>1 AND y>=2;";
  std::string joined;
  for (const auto& t : TokenizeSql(sql)) joined.append(t.text);
  EXPECT_EQ(joined, sql);
  auto tokens = TokenizeSql("$$FXMTC 'a");
  // The three tokens are the table name, the blank and the literal that is never closed.
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].kind, SqlTokenKind::TableName);
  EXPECT_TRUE(tokens[2].unterminated);
}
