// The conditions the report run adds to a statement, as golden texts: one
// more where condition, the send status, the user's row-level condition and
// the per-table data rights after each FROM.
#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "support/test_install.h"
#include "voucher/vr_base_opt.h"

namespace {

struct Case {
  const char* input;
  const char* expected;
};

class StatementRights : public ::testing::Test {
 protected:
  void SetUp() override {
    opt = static_cast<TfrmVRBaseOpt*>(TfrmVRBaseOpt::StaticClass()->Create(nullptr));
    opt->DBName = "QVTest60";
    opt->MainTable = "FXMTC";
    SetRights("", "Y");
  }
  void TearDown() override {
    opt->Free();
    Application->ProcessMessages();
  }
  // The application server's data-rights answer: a row-level condition, the
  // per-table switch and two per-table conditions.
  void SetRights(const AnsiString& row, const AnsiString& perTable) {
    opt->PowerData = Variant::ArrayOf(
        {row, "FXMR19,Y,Y,YYYYYYYY,796,QVTest60", "", "ADMIN", perTable,
         Variant::ArrayOf({2, "FXMTC FXMTC.TC001 IN ('C401','C403')", "HLWMA HLWMA.MA001<>'K003'"})});
  }
  AnsiString TableRights(const AnsiString& sql) {
    AnsiString out;
    opt->ApplyTableRights(sql, out);
    return out;
  }
  TestInstall install;
  TfrmVRBaseOpt* opt = nullptr;
};

TEST_F(StatementRights, PartSetters) {
  struct SetterCase {
    void (TfrmVRBaseOpt::*set)(const AnsiString&);
    AnsiString TfrmVRBaseOpt::*part;
    const char* input;
    const char* expected;
  } cases[] = {
      {&TfrmVRBaseOpt::SetSQLSelect, &TfrmVRBaseOpt::SQLSelect, "TC001,TC002", "Select TC001,TC002 "},
      {&TfrmVRBaseOpt::SetSQLSelect, &TfrmVRBaseOpt::SQLSelect, "  select TC001 ", "select TC001 "},
      {&TfrmVRBaseOpt::SetSQLSelect, &TfrmVRBaseOpt::SQLSelect, "SELECTX", "Select SELECTX "},
      {&TfrmVRBaseOpt::SetSQLSelect, &TfrmVRBaseOpt::SQLSelect, "", "Select  "},
      {&TfrmVRBaseOpt::SetSQLFrom, &TfrmVRBaseOpt::SQLFrom, " FROM $$FXMTC AS FXMTC", "FROM $$FXMTC AS FXMTC "},
      {&TfrmVRBaseOpt::SetSQLFrom, &TfrmVRBaseOpt::SQLFrom, "$$FXMTC", " From $$FXMTC "},
      {&TfrmVRBaseOpt::SetSQLFrom, &TfrmVRBaseOpt::SQLFrom, "", " From  "},
      {&TfrmVRBaseOpt::SetSQLWhere, &TfrmVRBaseOpt::SQLWhere, " WHERE 1=1 ", "WHERE 1=1 "},
      {&TfrmVRBaseOpt::SetSQLWhere, &TfrmVRBaseOpt::SQLWhere, "(TC001='C401')", " Where (TC001='C401') "},
      {&TfrmVRBaseOpt::SetSQLWhere, &TfrmVRBaseOpt::SQLWhere, "", " Where  "},
      {&TfrmVRBaseOpt::SetSQLGroupBy, &TfrmVRBaseOpt::SQLGroupBy, "group by TC001", "group by TC001 "},
      {&TfrmVRBaseOpt::SetSQLGroupBy, &TfrmVRBaseOpt::SQLGroupBy, "TC001", " Group By TC001 "},
      {&TfrmVRBaseOpt::SetSQLOrderBy, &TfrmVRBaseOpt::SQLOrderBy, " ORDER BY TC001,TC002", "ORDER BY TC001,TC002 "},
      {&TfrmVRBaseOpt::SetSQLOrderBy, &TfrmVRBaseOpt::SQLOrderBy, "TC001", " Order by TC001 "},
      {&TfrmVRBaseOpt::SetSQLJoin, &TfrmVRBaseOpt::SQLJoin, " LEFT JOIN $$FXMTD AS FXMTD ON TC001=TD001 ",
       "LEFT JOIN $$FXMTD AS FXMTD ON TC001=TD001 "},
      {&TfrmVRBaseOpt::SetSQLJoin, &TfrmVRBaseOpt::SQLJoin, "", " "},
  };
  for (const auto& c : cases) {
    (opt->*c.set)(c.input);
    EXPECT_EQ(opt->*c.part, c.expected) << c.input;
  }
}

TEST_F(StatementRights, AppendWhereCondition) {
  struct AppendCase {
    const char *where, *column, *condition, *expectedWhere, *expectedPart;
  } cases[] = {
      {"", "TC001", "='C401'", "(TC001='C401')", "(TC001='C401')"},
      {" WHERE 1=1 ", "TC015", "='Y'", " WHERE 1=1  and (TC015='Y')", "(TC015='Y')"},
      {" WHERE 1=1 ", "TC033", "<>0", " WHERE 1=1  and (TC033<>0)", "(TC033<>0)"},
      {" WHERE 1=1 ", "TC033", "", " WHERE 1=1 ", "untouched"},  // send status 全部
      {" WHERE 1=1 ", "", "='Y'", " WHERE 1=1 ", "untouched"},
  };
  for (const auto& c : cases) {
    AnsiString where = c.where, part = "untouched";
    opt->AppendWhereCondition(where, c.column, c.condition, part);
    EXPECT_EQ(where, c.expectedWhere) << c.where << c.column << c.condition;
    EXPECT_EQ(part, c.expectedPart);
  }
}

TEST_F(StatementRights, RowLevelCondition) {
  const char* row = "FXMTC.TC015<>'V'";
  struct RowCase {
    const char *where, *row, *mainTable, *expected;
  } cases[] = {
      {"WHERE TC001='C401'", row, "FXMTC", "WHERE (TC001='C401') and (FXMTC.TC015<>'V') "},
      {"WHERE TC001='C401'", "", "FXMTC", "WHERE (TC001='C401') "},
      {"  Where TC001='C401' and TC015='Y' ", row, "FXMTC", "Where (TC001='C401' and TC015='Y') and (FXMTC.TC015<>'V') "},
      {"TC001='C401'", row, "FXMTC", " Where (TC001='C401') and (FXMTC.TC015<>'V') "},
      {"TC001='C401'", "", "FXMTC", " Where (TC001='C401') "},
      {"", row, "FXMTC", "Where FXMTC.TC015<>'V' "},
      {"", "", "FXMTC", ""},
      // The bare keyword that SetSQLWhere makes of an empty text holds no condition.
      {" Where  ", row, "FXMTC", "Where FXMTC.TC015<>'V' "},
      {" Where  ", "", "FXMTC", ""},
      // Without a main table only the where part itself is kept.
      {" WHERE TC001='C401' ", row, "  ", "WHERE TC001='C401' "},
      {" Where  ", row, "", ""},
  };
  for (const auto& c : cases) {
    SetRights(c.row, "N");
    opt->AddRightsCondition(c.where, c.mainTable);
    EXPECT_EQ(opt->SQLWhere, c.expected) << "[" << c.where << "] [" << c.row << "] [" << c.mainTable << "]";
  }
}

TEST_F(StatementRights, CompletionAddsTheSendStatusWhenSending) {
  struct SendCase {
    TVRSendMode mode;
    const char *status, *where, *expected;
  } cases[] = {
      {smEmail, "=0", " WHERE 1=1 ", "WHERE (1=1  and (TC033=0)) "},
      {smFax, "<>0", " WHERE 1=1 ", "WHERE (1=1  and (TC033<>0)) "},
      {smEmail, "", " WHERE 1=1 ", "WHERE (1=1) "},
      {smPrint, "=0", " WHERE 1=1 ", "WHERE (1=1) "},
      {smEmail, "=0", "", "Where ((TC033=0)) "},
  };
  opt->SendCountColumn = "TC033";
  for (const auto& c : cases) {
    opt->SendMode = c.mode;
    opt->SendStatusValue = c.status;
    opt->SetSQLWhere(c.where);
    Variant sql;
    opt->CompleteSQL(sql);
    EXPECT_EQ(opt->SQLWhere, c.expected) << c.mode << " " << c.status << " [" << c.where << "]";
    EXPECT_TRUE(sql.IsEmpty());  // the voucher program joins the parts
  }
}

TEST_F(StatementRights, PerTableConditionsAfterEachFrom) {
  const Case cases[] = {
      // One FROM with joins and a WHERE: the condition right after the keyword, ahead of the old one.
      {"SELECT TC001 FROM $$FXMTC AS FXMTC LEFT JOIN $$HLWMA AS A ON TC017=A.MA001 WHERE (TC001='C401')",
       "SELECT TC001 FROM  $$FXMTC AS FXMTC LEFT JOIN $$HLWMA AS A ON TC017=A.MA001  WHERE "
       "(( FXMTC.TC001 IN ('C401','C403') ) or (FXMTC.TC001 is null)) and (( A.MA001<>'K003' ) or "
       "(A.MA001 is null)) AND   (TC001='C401')"},
      // The last FROM without WHERE and without ORDER: the condition at the end.
      {"SELECT TC001 FROM $$FXMTC AS FXMTC",
       "SELECT TC001 FROM  $$FXMTC AS FXMTC WHERE (( FXMTC.TC001 IN ('C401','C403') ) or (FXMTC.TC001 is null))"},
      // ... and with ORDER: before the order clause, however the keyword is written.
      {"SELECT TC001 FROM $$FXMTC AS FXMTC ORDER BY TC001",
       "SELECT TC001 FROM $$FXMTC AS FXMTC  WHERE (( FXMTC.TC001 IN ('C401','C403') ) or (FXMTC.TC001 is null)) "
       "ORDER BY TC001"},
      {"SELECT TC001 FROM $$FXMTC AS FXMTC Order by TC001",
       "SELECT TC001 FROM $$FXMTC AS FXMTC  WHERE (( FXMTC.TC001 IN ('C401','C403') ) or (FXMTC.TC001 is null)) "
       "Order by TC001"},
      // A sub-select in FROM: the inner tables get their condition after the
      // inner WHERE; the rest, the outer WHERE included, is copied unchanged.
      {"SELECT * FROM (SELECT TC001 FROM $$FXMTC AS FXMTC WHERE TC015='Y') T WHERE T.TC001='C401'",
       "SELECT * FROM (SELECT TC001 FROM  $$FXMTC AS FXMTC  WHERE (( FXMTC.TC001 IN ('C401','C403') ) or "
       "(FXMTC.TC001 is null)) AND   TC015='Y') T WHERE T.TC001='C401'"},
      // A FROM naming no table of the rights list gains only the keyword's blanks.
      {"SELECT MQ002 FROM $$BZNMQ AS BZNMQ WHERE MQ001='C401'",
       "SELECT MQ002 FROM  $$BZNMQ AS BZNMQ  WHERE   MQ001='C401'"},
      // Without "$$" the tables are the database's: QVTest60..FXMTC.
      {"SELECT TC001 FROM QVTest60..FXMTC WHERE TC001='C401'",
       "SELECT TC001 FROM  QVTest60..FXMTC  WHERE (( FXMTC.TC001 IN ('C401','C403') ) or (FXMTC.TC001 is null)) "
       "AND   TC001='C401'"},
  };
  for (const auto& c : cases) EXPECT_EQ(TableRights(c.input), c.expected) << c.input;
}

TEST_F(StatementRights, WithoutPerTableRightsTheStatementStaysAsItIs) {
  const char* sql = "SELECT TC001 FROM $$FXMTC AS FXMTC WHERE (TC001='C401')";
  for (const char* flag : {"N", "", "y"}) {
    SetRights("", flag);
    EXPECT_EQ(TableRights(sql), sql) << flag;
  }
  opt->PowerData = Variant();  // no application server
  EXPECT_EQ(TableRights(sql), sql);
}

}  // namespace
