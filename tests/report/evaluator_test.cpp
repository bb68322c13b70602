// The expression evaluator: a table of expressions and their values on a row,
// then the errors, each naming its expression.
#include <gtest/gtest.h>

#include "platform/report/evaluator.h"
#include "platform/report/number_mask.h"
#include "platform/rtl/datetime.h"
#include "report/report_data.h"

namespace {

// Gives the evaluator constant report values, so the table below can name its results: PAGENUMBER
// is 4, COLUMNNUMBER 1 and REPORTTITLE "Disposals".
class Context : public TQREvReportContext {
 public:
  int PageNumber() const override { return 4; }
  int ColumnNumber() const override { return 1; }
  AnsiString ReportTitle() const override { return "Disposals"; }
  // Stands for the report's own function list. A known name, in upper or lower case, hands back an
  // expression text that the evaluator still has to work out: NETVALUE becomes "Cost -
  // Depreciation", 1200 - 450 = 750 on the test row. False leaves the text untouched and means
  // that the name is not in the list.
  bool FunctionExpression(std::string_view name, AnsiString& expression) const override {
    if (rtl::SameText(name, "NETVALUE")) {
      expression = "Cost - Depreciation";
      return true;
    }
    // The text names LOOP again, so expanding it would never end. The error table expects this to
    // be noticed and reported as "refers to itself".
    if (rtl::SameText(name, "LOOP")) {
      expression = "LOOP + 1";
      return true;
    }
    return false;
  }
};

class Evaluator : public ::testing::Test {
 protected:
  using K = TPacketFieldKind;
  // One row serves all the tests. Empty and Remark are null to show how missing numbers and texts
  // count, and TC002 has leading zeros, which would be lost if joining took it for a number.
  // Changing a value here changes the expected results below.
  TClientDataSet* ds = MakeDataSet(nullptr, "ClientDataSet1",
                                   {{"TC001", K::String, 4},
                                    {"TC002", K::String, 11},
                                    {"Cost", K::Integer, 0},
                                    {"Depreciation", K::Integer, 0},
                                    {"Rate", K::Float, 0},
                                    {"Empty", K::Float, 0},
                                    {"Done", K::Boolean, 0},
                                    {"Remark", K::String, 20}},
                                   {{Variant("A1"), Variant("0007"), Variant(1200), Variant(450), Variant(0.05),
                                     Variant::Null(), Variant(true), Variant::Null()}});
  // A second dataset, so that a bare name has more than one place to be found; Name exists only
  // here.
  TClientDataSet* other = MakeDataSet(nullptr, "Customers", {{"Name", K::String, 20}}, {{Variant("Acme")}});
  Context context;
  // Both datasets are made without an owner, so nothing else frees them.
  void TearDown() override {
    ds->Free();
    other->Free();
  }
  TQREvResult Eval(const AnsiString& e) { return TQREvaluator::Evaluate(e, {ds, other}, &context); }
};

TEST_F(Evaluator, ValuesOfExpressions) {
  struct Case {
    const char* expression;
    TQREvResult expected;
  };
  // The expected values fix the kind of result as well as its amount. Sums and products of
  // integers stay integers, while a division gives a double even when it comes out even, as in
  // 1200 / 4. The last case adds 1 to the largest 64-bit integer and expects a double instead of a
  // wrapped negative number.
  const Case cases[] = {
      {"ClientDataSet1.TC001+ClientDataSet1.TC002", TQREvResult::Str("A10007")},
      {"clientdataset1.tc001 + ' / ' + TC002", TQREvResult::Str("A1 / 0007")},
      {"Customers.Name", TQREvResult::Str("Acme")},
      {"Name", TQREvResult::Str("Acme")},  // a bare name is looked for in every dataset
      {"Cost + Depreciation", TQREvResult::Int(1650)},
      {"Cost - Depreciation * 2", TQREvResult::Int(300)},
      {"(Cost - Depreciation) * 2", TQREvResult::Int(1500)},
      {"Cost / 4", TQREvResult::Dbl(300)},
      {"Rate * 100", TQREvResult::Dbl(5)},
      {"-Cost + 1", TQREvResult::Int(-1199)},
      {"TC001 + Cost", TQREvResult::Str("A11200")},  // text joins
      {"'It''s ' + \"quoted\"", TQREvResult::Str("It's quoted")},
      {"Empty + 1", TQREvResult::Int(1)},  // an empty number counts as 0
      {"Remark + 'x'", TQREvResult::Str("x")},
      {"Cost > Depreciation", TQREvResult::Bool(true)},
      {"TC002 = '0007'", TQREvResult::Bool(true)},
      {"TC001 <> 'A1'", TQREvResult::Bool(false)},
      {"Cost >= 1200 AND NOT Done", TQREvResult::Bool(false)},
      {"Cost < 0 OR Done", TQREvResult::Bool(true)},
      {"'abc' < 'abd'", TQREvResult::Bool(true)},
      {"IF(Cost > 1000, 'big', 'small')", TQREvResult::Str("big")},
      {"STR(Cost / 8)", TQREvResult::Str("150")},
      {"STR(Rate)", TQREvResult::Str("0.05")},
      {"UPPER('ab' + TC001)", TQREvResult::Str("ABA1")},
      {"COPY('voucher', 2, 3)", TQREvResult::Str("ouc")},
      {"FORMATNUMERIC('#,##0.00', Cost * 1000)", TQREvResult::Str("1,200,000.00")},
      {"PAGENUMBER", TQREvResult::Int(4)},
      {"'Page ' + STR(PAGENUMBER)", TQREvResult::Str("Page 4")},
      {"REPORTTITLE", TQREvResult::Str("Disposals")},
      {"COLUMNNUMBER", TQREvResult::Int(1)},
      {"NETVALUE", TQREvResult::Int(750)},  // a function of the report's list
      {"TRUE", TQREvResult::Bool(true)},
      {"9223372036854775807 + 1", TQREvResult::Dbl(9223372036854775808.0)},
  };
  for (const Case& c : cases) {
    // All cases share one check, so only this trace tells which expression failed.
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(Eval(c.expression), c.expected);
  }
}

TEST_F(Evaluator, DateAndTimeFollowTheRegionalFormats) {
  // DATE and TIME read the clock, so it is held at one moment. The single-digit month, day, minute
  // and second show that the formats pad with zeros.
  rtl::SetClock([] { return rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(14, 7, 9, 0); });
  EXPECT_EQ(Eval("DATE").AsString(), "2024/03/05");
  EXPECT_EQ(Eval("TIME").AsString(), "14:07:09");
  // The clock is shared by the whole program, so the fixed time is taken away again. The checks
  // above are EXPECTs, which let the test run on to this line even when they fail.
  rtl::SetClock({});
}

TEST_F(Evaluator, ErrorsNameTheExpression) {
  // Each pair is an expression and a piece of the message it must give. Some depend on the row:
  // Depreciation is 450, so the divisor in the division case is 0, and Cost is an integer, which
  // AND does not accept.
  const char* bad[][2] = {
      {"", "the expression is empty"},
      {"Cost +", "ends too early"},
      {"(Cost", "\")\" is missing"},
      {"Cost Depreciation", "unexpected \"Depreciation\""},
      {"'open", "not closed"},
      {"Cost # 2", "unexpected character \"#\""},
      {"NOSUCH(1)", "unknown function NOSUCH"},
      {"COPY('a', 1)", "COPY takes 3 argument(s), not 2"},
      {"Nothing", "unknown field or name Nothing"},
      {"Missing.TC001", "unknown dataset Missing"},
      {"ClientDataSet1.TC999", "has no field TC999"},
      {"TC001 - 1", "\"-\" needs numbers, not the text 'A1' and the number 1"},
      {"Cost / (Depreciation - 450)", "division by zero"},
      {"Cost AND Done", "AND needs Booleans"},
      {"IF(TC001, 1, 2)", "IF needs Booleans"},
      {"STR(TC001)", "STR needs a number"},
      {"LOOP", "refers to itself"},
  };
  for (const auto& [expression, reason] : bad) {
    SCOPED_TRACE(expression);
    try {
      Eval(expression);
      // Reached only when Eval returned a value. It records the failure and lets the remaining
      // expressions run.
      ADD_FAILURE() << "no error";
    } catch (const EQRExpressionError& e) {
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // message begins with the expression in quotes, even for the empty one.
      EXPECT_EQ(e.Message().rfind("Error in expression \"" + AnsiString(expression) + "\": ", 0), 0u) << e.Message();
      EXPECT_NE(e.Message().find(reason), std::string::npos) << e.Message();
    }
  }
}

TEST_F(Evaluator, AClosedDatasetIsAnError) {
  // The same field gives a value in the table above, so closing the dataset is the only
  // difference.
  ds->Close();
  EXPECT_THROW(Eval("ClientDataSet1.TC001"), EQRExpressionError);
}

TEST_F(Evaluator, TotalsCountTheRowsTheyAreUpdatedOn) {
  // Totals need an evaluator object, because the sums have to be kept between calls; the static
  // Evaluate used by Eval has no place for them.
  TQREvaluator e;
  e.SetDataSets({ds});
  e.Prepare("SUM(Cost) + COUNT * 1000");
  EXPECT_TRUE(e.HasAggregates());
  EXPECT_EQ(e.Value(), TQREvResult::Int(0));
  // The dataset does not move between the two updates, so the same row counts twice: SUM is 2400
  // and COUNT is 2, together 4400.
  e.UpdateAggregates();
  e.UpdateAggregates();
  EXPECT_EQ(e.Value(), TQREvResult::Int(2 * 1200 + 2000));
  e.ResetAggregates();
  EXPECT_EQ(e.Value(), TQREvResult::Int(0));
  // Preparing again replaces the expression, and with it the answer about aggregates.
  e.Prepare("Cost");
  EXPECT_FALSE(e.HasAggregates());
  // An evaluator that was never given an expression has no value to return, not even 0.
  EXPECT_THROW(TQREvaluator().Value(), EQRExpressionError);
}

TEST_F(Evaluator, ReportValuesNeedARunningReport) {
  // No context is passed here, so there is no report to ask, although the same expression gives 4
  // in the table.
  EXPECT_THROW(TQREvaluator::Evaluate("PAGENUMBER", {ds}), EQRExpressionError);
}

TEST(NumberMask, FormatsLikeTheRuntime) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  };
  // As a binary double 2.675 lies just below the half, so rounding the stored value would give
  // 2.67; 2.68 needs the decimal digits. With several sections the second takes negative values
  // and writes its own sign, here the brackets. A value that rounds to zero takes the third
  // section, as 0.001 does, and -0.001 loses its minus sign.
  const Case cases[] = {
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0.00", 0, "0.00"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"0.00", 2.675, "2.68"},  // halves away from zero on the decimal digits
      {"0.00", 0.125, "0.13"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"#.##", 0.5, ".5"},
      {"#,##0.##", 1000, "1,000"},
      {"000", 7, "007"},
      {"0.0##", 1.23456, "1.235"},
      {"0.0##", 1.2, "1.2"},
      {"#,##0.00;(#,##0.00)", -5, "(5.00)"},
      {"0.00;-0.00;'zero'", 0.001, "zero"},
      {"'NT$'#,##0", 1500, "NT$1,500"},
      {"0.00E+00", 12345, "1.23E+04"},
      {"0.0E-0", 0.00012, "1.2E-4"},
      {"", 0.1, "0.1"},
      {"0.00", -0.001, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
    EXPECT_EQ(report::FormatNumberMask(c.mask, c.value), c.text);
  }
}

}  // namespace
