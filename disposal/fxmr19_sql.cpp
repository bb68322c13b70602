// The disposal voucher's report statement, in the application server's two
// SQL dialects: 0 with LEFT JOIN and "+" joining texts, 1 with outer joins
// marked "(+)" and "||". The texts go to the server as they stand here.
#include "disposal/fxmr19_opt.h"
#include "lib/sql_conditions.h"
#include "lib/variant_text.h"

namespace {

// Dialect 0.
constexpr const char* kSelect0 =
    "SELECT FXMTC.CREATOR AS CREATOR ,TC001,TC002,TC003,TC004,TC005,TC006,TC007,TC008,TC010,TC011+'-'+TC012 AS "
    "TC011T,TC023+'-'+TC024 AS TC023T,TC013,TC015,TC017,TC018,TC019,TC020,TC021,TC022,MQ002,FXMMB.MB002,FXMMB.MB003,"
    "FXMMB.MB011,FXMTD.TD001,FXMTD.TD003,BZNME.ME002 AS BZNME002,FXMTD.TD004,BZNMV.MV002 AS BZNMV002,FXMTD.TD005,"
    "FXMTD.TD008,TC027,TC032,TC035  ,TC016,TC028,TC025,TC031,A.MA003 AS MA003,B.MF002 AS MF002C1,C.MF002 AS MF002C2";
// The user fields of the header and of the detail rows.
constexpr const char* kUserFields0 =
    " ,FXMTC.UDF01 AS UDF01M, FXMTC.UDF02 AS UDF02M, FXMTC.UDF03 AS UDF03M, FXMTC.UDF04 AS UDF04M, FXMTC.UDF05 AS "
    "UDF05M, FXMTC.UDF06 AS UDF06M, "
    " FXMTC.UDF51 AS UDF51M, FXMTC.UDF52 AS UDF52M, FXMTC.UDF53 AS UDF53M, FXMTC.UDF54 AS UDF54M, FXMTC.UDF55 AS "
    "UDF55M, FXMTC.UDF56 AS UDF56M, "
    " FXMTD.UDF01 AS UDF01D, FXMTD.UDF02 AS UDF02D, FXMTD.UDF03 AS UDF03D, FXMTD.UDF04 AS UDF04D, FXMTD.UDF05 AS "
    "UDF05D, FXMTD.UDF06 AS UDF06D, "
    " FXMTD.UDF51 AS UDF51D, FXMTD.UDF52 AS UDF52D, FXMTD.UDF53 AS UDF53D, FXMTD.UDF54 AS UDF54D, FXMTD.UDF55 AS "
    "UDF55D, FXMTD.UDF56 AS UDF56D ";
// Tax and sale amounts, then the clearing amounts.
constexpr const char* kTaxColumns0 = ",TC047,TC048,TC050,TC054,TC051,TC052,TC053";
// Like the other added column lists it starts with a comma, so it can only follow a select list
// that already has columns.
constexpr const char* kClearingColumns0 = ",TCK04,TCK05,TCK06,TCK07,TCK08,TCK09 ";
constexpr const char* kFrom0 = " FROM $$FXMTC AS FXMTC";
// Outer joins keep a voucher whose details or master rows are absent. GRVMF is joined twice, as B
// for TC028 and as C for the creator, so its columns need the alias.
constexpr const char* kJoin0 =
    " LEFT JOIN $$FXMTD AS FXMTD ON TC001=TD001 AND TC002=TD002  LEFT JOIN $$BZNMQ AS BZNMQ ON TC001=MQ001  LEFT JOIN "
    "$$FXMMB AS FXMMB ON TC004=MB001  LEFT JOIN $$BZNME AS BZNME ON TD003=ME001  LEFT JOIN $$BZNMV AS BZNMV ON "
    "TD004=MV001  LEFT JOIN $$HLWMA AS A ON TC017=A.MA001 LEFT JOIN $$GRVMF AS B ON TC028=B.MF001 LEFT JOIN $$GRVMF AS "
    "C ON FXMTC.CREATOR=C.MF001";
// An always true condition gives the where part a start, so the statement is valid even when no
// condition is added.
constexpr const char* kWhere0 = " WHERE 1=1 ";

// Dialect 1: fewer columns, the joins in the where part.
constexpr const char* kSelect1 =
    "SELECT TC001,TC002,TC003,TC004,TC005,TC006,TC007,TC008,TC010,TC011||'-'||TC012 AS TC011T,TC023||'-'||TC024 AS "
    "TC023T,TC013,TC015,TC017,TC018,TC019,TC020,TC021,TC022,MQ002,MB002,MB003,MB011,TD001,TD003,ME002 AS BZNME002,"
    "TD004,MV002 AS BZNMV002,TD005,TD008,TC027,TC032,TC035  ";
constexpr const char* kFrom1 =
    " FROM $$FXMTC FXMTC,$$FXMTD FXMTD,$$BZNMQ BZNMQ,$$FXMMB FXMMB,$$BZNME BZNME,  $$BZNMV BZNMV ";
// The (+) marks stand on the joined table's side and keep headers without a match, as LEFT JOIN
// does in dialect 0. These joins must stay in front of the added conditions.
constexpr const char* kWhere1 =
    " WHERE TC001=TD001(+) AND TC002=TD002(+) AND TC001=MQ001(+) AND TC004=MB001(+)  AND TD003=ME001(+) AND "
    "TD004=MV001(+) ";

// Type and number come first so that the rows of one voucher arrive together, followed by its
// details in TD003 and TD004 order.
constexpr const char* kOrderBy = " ORDER BY TC001,TC002,TD003,TD004";

// For the conditions held as ranges or panel values, passed on whole as a Variant. The text
// returned in part is not needed here and is dropped.
void AppendRange(AnsiString& Where, const char* Column, const Variant& Condition) {
  AnsiString part;
  BuildConditionWhere(Where, Column, Condition, part, 1);
}

}  // namespace

// The dialect supplies the columns, tables and the start of the where part; the mode then adds its
// conditions to that same text. With mode 1 and the key C401, 0001, dialect 0 starts from WHERE
// 1=1 and adds TC001='C401' and TC002='0001'.
void TfrmFxmr19::BuildSQL(int Mode, const Variant& Conditions, Variant& SQL) {
  TfrmVROpt::BuildSQL(Mode, Conditions, SQL);
  AnsiString where;
  if (SQLType == 0) BuildDialect0(where);
  else if (SQLType == 1) BuildDialect1(where);
  if (Mode == 0) AppendOptionConditions(where, Conditions);
  else if (Mode == 1) AppendKeyConditions(where, Conditions);
  // Stored only now, because the text is local until both the dialect and the conditions have
  // written to it.
  SetSQLWhere(where);
  SetSQLOrderBy(kOrderBy);
}

void TfrmFxmr19::BuildDialect0(AnsiString& Where) {
  SetSQLSelect(kSelect0);
  // Each call passes the select part read back from SQLSelect plus the next list, so the first
  // call must set the base columns.
  SetSQLSelect(SQLSelect + kUserFields0);
  SetSQLSelect(SQLSelect + kTaxColumns0);
  SetSQLSelect(SQLSelect + kClearingColumns0);
  SetSQLFrom(kFrom0);
  SetSQLJoin(kJoin0);
  Where = kWhere0;
}

void TfrmFxmr19::BuildDialect1(AnsiString& Where) {
  SetSQLSelect(kSelect1);
  SetSQLFrom(kFrom1);
  // The joins are in the where part; the join part is not set.
  Where = kWhere1;
}

// The indexes are the positions the option form fills, counted from 1, and must change together
// with them. Positions 1, 6 and 7 already hold an operator and value: the first approval item
// stores ='Y', which gives TC015='Y'. The others go through AppendRange.
void TfrmFxmr19::AppendOptionConditions(AnsiString& Where, const Variant& Info) {
  AnsiString part;
  AppendWhereCondition(Where, "TC001", VarElementText(Info, 1), part);
  AppendRange(Where, "TC002", Info[2]);
  AppendRange(Where, "TC003", Info[3]);
  AppendRange(Where, "TC004", Info[4]);
  AppendRange(Where, "TC017", Info[5]);
  AppendWhereCondition(Where, "TC015", VarElementText(Info, 6), part);
  AppendWhereCondition(Where, "TC016", VarElementText(Info, 7), part);
  AppendRange(Where, "TC027", Info[8]);
}

// The key counts from 0, unlike the option array. An empty element adds no condition, so a key
// with only a type selects every number of that type.
void TfrmFxmr19::AppendKeyConditions(AnsiString& Where, const Variant& Key) {
  // The key comes from the host: its texts become literals with their quotes doubled.
  const AnsiString type = VarElementText(Key, 0), number = VarElementText(Key, 1);
  AnsiString part;
  if (!type.empty()) AppendWhereCondition(Where, "TC001", "=" + rtl::QuotedStr(type), part);
  if (!number.empty()) AppendWhereCondition(Where, "TC002", "=" + rtl::QuotedStr(number), part);
}

void TfrmFxmr19::CompleteSQL(Variant& SQL) {
  TfrmVROpt::CompleteSQL(SQL);
  // The parts are joined without separators, so each must bring its own spaces: the from part of
  // dialect 0 ends in FXMTC and the join part starts with a blank. This replaces whatever the
  // inherited call left in SQL.
  SQL = SQLSelect + SQLFrom + SQLJoin + SQLWhere + SQLOrderBy;
}
