// The disposal voucher's report statement, golden: for each set of inputs
// (dialect, conditions on the form or a voucher key) the five parts the
// statement builder sets and the statement CompleteSQL joins from them.
#include <functional>

#include "disposal_fixture.h"
#include "platform/forms/extctrls.h"
#include "ui/controls/select_panel.h"

namespace {

// Dialect 0: the select part as the setters leave it after the four steps.
const char* const kSelect0 =
    "SELECT FXMTC.CREATOR AS CREATOR ,TC001,TC002,TC003,TC004,TC005,TC006,TC007,TC008,TC010,TC011+'-'+TC012 AS "
    "TC011T,TC023+'-'+TC024 AS TC023T,TC013,TC015,TC017,TC018,TC019,TC020,TC021,TC022,MQ002,FXMMB.MB002,FXMMB.MB003,"
    "FXMMB.MB011,FXMTD.TD001,FXMTD.TD003,BZNME.ME002 AS BZNME002,FXMTD.TD004,BZNMV.MV002 AS BZNMV002,FXMTD.TD005,"
    "FXMTD.TD008,TC027,TC032,TC035  ,TC016,TC028,TC025,TC031,A.MA003 AS MA003,B.MF002 AS MF002C1,C.MF002 AS MF002C2  "
    ",FXMTC.UDF01 AS UDF01M, FXMTC.UDF02 AS UDF02M, FXMTC.UDF03 AS UDF03M, FXMTC.UDF04 AS UDF04M, FXMTC.UDF05 AS "
    "UDF05M, FXMTC.UDF06 AS UDF06M,  FXMTC.UDF51 AS UDF51M, FXMTC.UDF52 AS UDF52M, FXMTC.UDF53 AS UDF53M, FXMTC.UDF54 "
    "AS UDF54M, FXMTC.UDF55 AS UDF55M, FXMTC.UDF56 AS UDF56M,  FXMTD.UDF01 AS UDF01D, FXMTD.UDF02 AS UDF02D, "
    "FXMTD.UDF03 AS UDF03D, FXMTD.UDF04 AS UDF04D, FXMTD.UDF05 AS UDF05D, FXMTD.UDF06 AS UDF06D,  FXMTD.UDF51 AS "
    "UDF51D, FXMTD.UDF52 AS UDF52D, FXMTD.UDF53 AS UDF53D, FXMTD.UDF54 AS UDF54D, FXMTD.UDF55 AS UDF55D, FXMTD.UDF56 "
    "AS UDF56D ,TC047,TC048,TC050,TC054,TC051,TC052,TC053 ,TCK04,TCK05,TCK06,TCK07,TCK08,TCK09 ";
// The $$ before a table name is still there in the finished statement, because the test compares
// it with these texts unchanged.
const char* const kFrom0 = "FROM $$FXMTC AS FXMTC ";
// Left joins keep a voucher that has no lines or no matching name row. GRVMF is joined twice, as B
// for TC028 and as C for the voucher's CREATOR, and so the select part needs the two names MF002C1
// and MF002C2.
const char* const kJoin0 =
    "LEFT JOIN $$FXMTD AS FXMTD ON TC001=TD001 AND TC002=TD002  LEFT JOIN $$BZNMQ AS BZNMQ ON TC001=MQ001  LEFT JOIN "
    "$$FXMMB AS FXMMB ON TC004=MB001  LEFT JOIN $$BZNME AS BZNME ON TD003=ME001  LEFT JOIN $$BZNMV AS BZNMV ON "
    "TD004=MV001  LEFT JOIN $$HLWMA AS A ON TC017=A.MA001 LEFT JOIN $$GRVMF AS B ON TC028=B.MF001 LEFT JOIN $$GRVMF AS "
    "C ON FXMTC.CREATOR=C.MF001 ";
// Dialect 1.
const char* const kSelect1 =
    "SELECT TC001,TC002,TC003,TC004,TC005,TC006,TC007,TC008,TC010,TC011||'-'||TC012 AS TC011T,TC023||'-'||TC024 AS "
    "TC023T,TC013,TC015,TC017,TC018,TC019,TC020,TC021,TC022,MQ002,MB002,MB003,MB011,TD001,TD003,ME002 AS BZNME002,"
    "TD004,MV002 AS BZNMV002,TD005,TD008,TC027,TC032,TC035 ";
// The tables stand in a comma list without AS, and their join conditions go into the where part.
// HLWMA and GRVMF are absent, which fits kSelect1: it has no MA003 and no MF002 column.
const char* const kFrom1 =
    "FROM $$FXMTC FXMTC,$$FXMTD FXMTD,$$BZNMQ BZNMQ,$$FXMMB FXMMB,$$BZNME BZNME,  $$BZNMV BZNMV ";
// The (+) marks the side that may be missing, so these conditions keep the same vouchers as a left
// join would.
const char* const kJoins1 =
    "TC001=TD001(+) AND TC002=TD002(+) AND TC001=MQ001(+) AND TC004=MB001(+)  AND TD003=ME001(+) AND TD004=MV001(+)";
// Shared by every dialect tested here, even the one that sets no select part. Ordering by voucher
// first and then by TD003 and TD004 keeps the lines of a voucher together.
const char* const kOrderBy = "ORDER BY TC001,TC002,TD003,TD004 ";

using Setup = std::function<void(TfrmFxmr19&)>;

// Both status boxes stay at their defaults, which is why the expected texts carry TC015='Y' and
// TC016= 0 beside the type.
void TypeOnly(TfrmFxmr19& f) { f.edtTC001->SetText("C401"); }

void AllStatuses(TfrmFxmr19& f) {
  TypeOnly(f);
  f.cboTC015->SetItemIndex(3);  // 全部
  f.cboTC016->SetItemIndex(2);  // 全部
}

// Every condition given: a number range, both date ranges, an asset list, a
// customer range, not approved and printed.
void EveryCondition(TfrmFxmr19& f) {
  TypeOnly(f);
  f.splTC002->BeginEdit->SetText("20240301001");
  f.splTC002->FinalEdit->SetText("20240301002");
  // The slashes go as well as the order: 2024/03/31 and 2024/03/01 come out as Between '20240301'
  // and '20240331'.
  f.splTC003->BeginEdit->SetText("2024/03/31");  // backwards: stored ascending
  f.splTC003->FinalEdit->SetText("2024/03/01");
  // The panel now takes its list instead of its range, and the two rows become IN ('A0001',
  // 'A0006').
  f.splTC004->SetUserChoice(false);
  f.splTC004->ValueList->AddRow({"A0001"});
  f.splTC004->ValueList->AddRow({"A0006"});
  // Equal ends collapse to a plain comparison, TC017='K002', where different ends, as in TC002,
  // give a Between.
  f.splTC017->BeginEdit->SetText("K002");
  f.splTC017->FinalEdit->SetText("K002");
  f.cboTC015->SetItemIndex(1);  // 未审核
  f.cboTC016->SetItemIndex(0);  // 已打印
  // The other end stays empty, so the condition is one-sided: TC027>= '20240302'.
  f.splTC027->BeginEdit->SetText("2024/03/02");
}

// A voucher type holding a quote (as a scheme could load it).
void QuotedType(TfrmFxmr19& f) {
  // This must come first, because it also sets the type to C401, which the next line replaces.
  // With both statuses at "all", the type is the only condition left to look at.
  AllStatuses(f);
  f.edtTC001->SetText("C4'1");
}

// The inputs of one statement with its where part at two stages. Blanks count in both texts: the
// one that ends the where part moves behind the closing bracket, so "(TC016= 0 ) " becomes
// "(TC016= 0 )) ".
struct Case {
  const char* what;
  int dialect;
  Setup setup;  // mode 0 when set, else mode 1 with the key
  Variant key;
  const char* where;          // as the statement builder leaves it
  const char* completeWhere;  // after CompleteSQL: bracketed, with the user's row-level condition
  const char* user = "796";   // LIMITED has a row-level condition
  bool sending = false;       // sending by fax, vouchers not yet sent
};

TEST_F(DisposalFormTest, StatementPartsAndStatementsInBothDialects) {
  const Case cases[] = {
      {"only a voucher type: the defaults approved and not printed", 0, TypeOnly, {},
       "WHERE 1=1  and (TC001='C401') and (TC015='Y') and (TC016= 0 ) ",
       "WHERE (1=1  and (TC001='C401') and (TC015='Y') and (TC016= 0 )) "},
      {"both statuses \"all\": no approval or print condition", 0, AllStatuses, {},
       "WHERE 1=1  and (TC001='C401') ", "WHERE (1=1  and (TC001='C401')) "},
      {"every condition", 0, EveryCondition, {},
       "WHERE 1=1  and (TC001='C401') and  (TC002 Between '20240301001' and '20240301002')  and  (TC003 Between "
       "'20240301' and '20240331')  and (TC004 IN ('A0001', 'A0006')) and  (TC017='K002')  and (TC015='N') and "
       "(TC016<> 0 ) and  (TC027>= '20240302') ",
       "WHERE (1=1  and (TC001='C401') and  (TC002 Between '20240301001' and '20240301002')  and  (TC003 Between "
       "'20240301' and '20240331')  and (TC004 IN ('A0001', 'A0006')) and  (TC017='K002')  and (TC015='N') and "
       "(TC016<> 0 ) and  (TC027>= '20240302')) "},
      {"a quote in the voucher type is doubled", 0, QuotedType, {}, "WHERE 1=1  and (TC001='C4''1') ",
       "WHERE (1=1  and (TC001='C4''1')) "},
      {"voucher key: type and number only", 0, nullptr, Variant::ArrayOf({"C401", "20240301001"}),
       "WHERE 1=1  and (TC001='C401') and (TC002='20240301001') ",
       "WHERE (1=1  and (TC001='C401') and (TC002='20240301001')) "},
      {"voucher key: an empty type does not restrict", 0, nullptr, Variant::ArrayOf({"", "20240301001"}),
       "WHERE 1=1  and (TC002='20240301001') ", "WHERE (1=1  and (TC002='20240301001')) "},
      {"voucher key: quotes from the host are doubled", 0, nullptr, Variant::ArrayOf({"C401", "X' OR '1'='1"}),
       "WHERE 1=1  and (TC001='C401') and (TC002='X'' OR ''1''=''1') ",
       "WHERE (1=1  and (TC001='C401') and (TC002='X'' OR ''1''=''1')) "},
      {"dialect 1, only a voucher type", 1, TypeOnly, {},
       "WHERE TC001=TD001(+) AND TC002=TD002(+) AND TC001=MQ001(+) AND TC004=MB001(+)  AND TD003=ME001(+) AND "
       "TD004=MV001(+)  and (TC001='C401') and (TC015='Y') and (TC016= 0 ) ",
       "WHERE (TC001=TD001(+) AND TC002=TD002(+) AND TC001=MQ001(+) AND TC004=MB001(+)  AND TD003=ME001(+) AND "
       "TD004=MV001(+)  and (TC001='C401') and (TC015='Y') and (TC016= 0 )) "},
      {"dialect 1, voucher key", 1, nullptr, Variant::ArrayOf({"C403", "20240315001"}),
       "WHERE TC001=TD001(+) AND TC002=TD002(+) AND TC001=MQ001(+) AND TC004=MB001(+)  AND TD003=ME001(+) AND "
       "TD004=MV001(+)  and (TC001='C403') and (TC002='20240315001') ",
       "WHERE (TC001=TD001(+) AND TC002=TD002(+) AND TC001=MQ001(+) AND TC004=MB001(+)  AND TD003=ME001(+) AND "
       "TD004=MV001(+)  and (TC001='C403') and (TC002='20240315001')) "},
      {"sending: the send status joins the conditions", 0, TypeOnly, {},
       "WHERE 1=1  and (TC001='C401') and (TC015='Y') and (TC016= 0 ) ",
       "WHERE (1=1  and (TC001='C401') and (TC015='Y') and (TC016= 0 )  and (TC033=0)) ", "796", true},
      {"sending, voucher key: no send status", 0, nullptr, Variant::ArrayOf({"C401", "20240301001"}),
       "WHERE 1=1  and (TC001='C401') and (TC002='20240301001') ",
       "WHERE (1=1  and (TC001='C401') and (TC002='20240301001')) ", "796", true},
      {"the user's row-level condition follows", 0, TypeOnly, {},
       "WHERE 1=1  and (TC001='C401') and (TC015='Y') and (TC016= 0 ) ",
       "WHERE (1=1  and (TC001='C401') and (TC015='Y') and (TC016= 0 )) and (FXMTC.TC015<>'V') ", "LIMITED"},
      {"voucher key, with the row-level condition", 0, nullptr, Variant::ArrayOf({"C401", "20240301001"}),
       "WHERE 1=1  and (TC001='C401') and (TC002='20240301001') ",
       "WHERE (1=1  and (TC001='C401') and (TC002='20240301001')) and (FXMTC.TC015<>'V') ", "LIMITED"},
      {"another dialect: no part, the conditions alone", 2, TypeOnly, {},
       " Where (TC001='C401') and (TC015='Y') and (TC016= 0 ) ",
       "Where ((TC001='C401') and (TC015='Y') and (TC016= 0 )) "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.user);
    ASSERT_NE(form, nullptr);
    // Must be set before BuildSQL, which chooses the texts of the parts by it.
    form->SQLType = static_cast<uint8_t>(c.dialect);
    if (c.sending) {
      form->rgSendType->SetItemIndex(1);
      // The handler is called directly, and the check after it makes sure the form is in fax mode
      // before a statement is built. The send condition TC033=0 is expected only in completeWhere,
      // since CompleteSQL adds it and BuildSQL does not.
      form->rgSendTypeClick(form->rgSendType);
      ASSERT_EQ(form->SendMode, smFax);
      form->edtFaxEmailData->SetText("021-5550100");  // the typed fax number
    }
    Variant sql;
    if (c.setup) {
      c.setup(*form);
      // Gathers the form's conditions into RunArrays, whose element 2 feeds BuildSQL in mode 0. If
      // it refuses, there is nothing valid to build from, so the test stops with the form's
      // messages.
      ASSERT_TRUE(form->CollectRunArrays()) << form->MsgTexts;
      form->BuildSQL(0, form->RunArrays[2], sql);
    } else {
      // The key replaces the form's conditions altogether. The default statuses are still set on
      // the form, yet no TC015 or TC016 condition appears in these cases.
      form->BuildSQL(1, c.key, sql);
    }
    // Checked before CompleteSQL runs, because this text is the where part without brackets, send
    // status or row-level condition.
    EXPECT_EQ(form->SQLWhere, c.where);
    form->CompleteSQL(sql);
    const AnsiString statement = VarToStr(sql);
    // Any dialect other than 0 and 1 expects an empty select and from part, so its statement
    // begins directly with "Where ((".
    const AnsiString select = c.dialect == 0 ? kSelect0 : c.dialect == 1 ? kSelect1 : "";
    const AnsiString from = c.dialect == 0 ? kFrom0 : c.dialect == 1 ? kFrom1 : "";
    // Dialect 1 leaves the join part alone: it stays empty.
    const AnsiString join = c.dialect == 0 ? kJoin0 : "";
    EXPECT_EQ(form->SQLSelect, select);
    EXPECT_EQ(form->SQLFrom, from);
    EXPECT_EQ(form->SQLJoin, join);
    EXPECT_EQ(form->SQLOrderBy, kOrderBy);
    EXPECT_EQ(form->SQLGroupBy, "");
    // Nothing is put between the parts, so each text has to bring its own closing blank. The group
    // part is empty and therefore left out of the sum.
    EXPECT_EQ(statement, select + from + join + c.completeWhere + kOrderBy);
    TearDown();
    SetUp();
  }
}

// The pieces of the where part spelled once more, so that a change in one of
// the texts above shows here too.
TEST_F(DisposalFormTest, DialectOneJoinsSitInTheWherePart) {
  Open();
  form->SQLType = 1;
  // The returned statement is not needed. The call is made for the parts it leaves in SQLSelect
  // and SQLWhere.
  StatementOfKey(Variant::ArrayOf({"C401", ""}));
  // These four names stand for column groups that only the dialect 0 select part has.
  EXPECT_EQ(form->SQLSelect.find("CREATOR"), AnsiString::npos);
  EXPECT_EQ(form->SQLSelect.find("UDF"), AnsiString::npos);
  EXPECT_EQ(form->SQLSelect.find("TC047"), AnsiString::npos);
  EXPECT_EQ(form->SQLSelect.find("TCK04"), AnsiString::npos);
  // Searched for rather than compared whole, because the WHERE stands before the joins and the
  // voucher type's condition after them.
  EXPECT_NE(form->SQLWhere.find(kJoins1), AnsiString::npos);
}

}  // namespace
