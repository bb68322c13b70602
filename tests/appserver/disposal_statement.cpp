/*
 * Builds the long report query that the server tests run, from fixed select, from, join and order
 * parts and the caller's conditions. Part leaves one blank at the end of each piece, so that
 * keywords of neighbouring pieces cannot run together. The conditions go in as they are, without
 * quoting or checking, so a caller must pass complete SQL terms.
 */
#include <vector>

#include "disposal_statement.h"
#include "platform/rtl/strings.h"

namespace testing_support {
namespace {

// The setters trim their part and end it with one blank.
std::string Part(const std::string& s) { return rtl::Trim(s) + " "; }

}  // namespace

std::string DisposalStatement(const std::vector<std::string>& conditions) {
  std::string select = Part(
      "SELECT FXMTC.CREATOR AS CREATOR ,TC001,TC002,TC003,TC004,TC005,TC006,TC007,TC008,TC010,TC011+'-'+TC012 AS "
      "TC011T,TC023+'-'+TC024 AS TC023T,TC013,TC015,TC017,TC018,TC019,TC020,TC021,TC022,MQ002,FXMMB.MB002,FXMMB.MB003,"
      "FXMMB.MB011,FXMTD.TD001,FXMTD.TD003,BZNME.ME002 AS BZNME002,FXMTD.TD004,BZNMV.MV002 AS BZNMV002,FXMTD.TD005,"
      "FXMTD.TD008,TC027,TC032,TC035  ,TC016,TC028,TC025,TC031,A.MA003 AS MA003,B.MF002 AS MF002C1,C.MF002 AS MF002C2");
  // Header and detail table both have these UDF columns; the suffixes M and D keep their names
  // apart in the result.
  select = Part(select +
                " ,FXMTC.UDF01 AS UDF01M, FXMTC.UDF02 AS UDF02M, FXMTC.UDF03 AS UDF03M, FXMTC.UDF04 AS UDF04M, "
                "FXMTC.UDF05 AS UDF05M, FXMTC.UDF06 AS UDF06M, " +
                " FXMTC.UDF51 AS UDF51M, FXMTC.UDF52 AS UDF52M, FXMTC.UDF53 AS UDF53M, FXMTC.UDF54 AS UDF54M, "
                "FXMTC.UDF55 AS UDF55M, FXMTC.UDF56 AS UDF56M, " +
                " FXMTD.UDF01 AS UDF01D, FXMTD.UDF02 AS UDF02D, FXMTD.UDF03 AS UDF03D, FXMTD.UDF04 AS UDF04D, "
                "FXMTD.UDF05 AS UDF05D, FXMTD.UDF06 AS UDF06D, " +
                " FXMTD.UDF51 AS UDF51D, FXMTD.UDF52 AS UDF52D, FXMTD.UDF53 AS UDF53D, FXMTD.UDF54 AS UDF54D, "
                "FXMTD.UDF55 AS UDF55D, FXMTD.UDF56 AS UDF56D ");
  select = Part(select + ",TC047,TC048,TC050,TC054,TC051,TC052,TC053");
  select = Part(select + ",TCK04,TCK05,TCK06,TCK07,TCK08,TCK09 ");
  std::string from = Part(" FROM $$FXMTC AS FXMTC");
  // LEFT JOIN keeps a voucher that has no detail line, with Null in the detail fields. GRVMF is
  // joined twice, as B for TC028 and as C for CREATOR, hence the two aliases.
  std::string join = Part(
      " LEFT JOIN $$FXMTD AS FXMTD ON TC001=TD001 AND TC002=TD002  LEFT JOIN $$BZNMQ AS BZNMQ ON TC001=MQ001  LEFT "
      "JOIN $$FXMMB AS FXMMB ON TC004=MB001  LEFT JOIN $$BZNME AS BZNME ON TD003=ME001  LEFT JOIN $$BZNMV AS BZNMV ON "
      "TD004=MV001  LEFT JOIN $$HLWMA AS A ON TC017=A.MA001 LEFT JOIN $$GRVMF AS B ON TC028=B.MF001 LEFT JOIN $$GRVMF "
      "AS C ON FXMTC.CREATOR=C.MF001");
  // The constant 1=1 lets every condition start with "and", and leaves a valid clause when there
  // is none. With "(TC001='C401')" the result is "WHERE (1=1  and (TC001='C401'))"; substr(6)
  // drops the leading "WHERE ", which is why the trim must come first.
  std::string where = " WHERE 1=1 ";
  for (const auto& c : conditions) where += " and " + c;
  // CompleteSQL brackets the condition after its keyword ("WHERE (...)").
  where = rtl::Trim(where);
  where = "WHERE (" + where.substr(6) + ")";
  std::string order = Part(" ORDER BY TC001,TC002,TD003,TD004");
  return select + from + join + Part(where) + order;
}

}  // namespace testing_support
