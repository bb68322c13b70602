// TQREvaluator: the report library's expression evaluator, used by group
// bands (their Expression), TQRExpr controls and report handlers.
//
// An expression is made of
//   - field references: "ClientDataSet1.TC001" (a dataset of DataSets by its
//     component name, then the field) or a bare field name (the datasets are
//     searched in order);
//   - text literals in single or double quotes (a doubled quote stands for
//     itself) and number literals ("12", "0.5");
//   - operators, loosest first: OR; AND; NOT; = <> < > <= >=; + -; * /; unary -.
//     "+" adds two numbers and joins anything else as text; the others take
//     numbers (comparisons also texts, by their bytes; AND, OR, NOT Booleans);
//   - the functions IF(c, a, b), STR(n), UPPER(s), COPY(s, index, count)
//     (1-based, bytes), FORMATNUMERIC(mask, n) (number_mask.h), DATE and TIME
//     (today and now in the regional short formats), TRUE, FALSE, the report
//     values PAGENUMBER, COLUMNNUMBER and REPORTTITLE, and the aggregates
//     SUM(n) and COUNT, which sum or count the rows UpdateAggregates was
//     called on since the last ResetAggregates;
//   - names of the report's function list, which stand for their own expression.
// Names compare ignoring case. A syntax error, an unknown name or operands of
// the wrong kind raise EQRExpressionError naming the expression.
#pragma once

#include <memory>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/report/report_types.h"

enum TQREvResultType : uint8_t { resInt, resDouble, resString, resBool };

struct TQREvResult {
  TQREvResultType Kind = resString;
  int64_t IntResult = 0;
  double DblResult = 0;
  AnsiString StrResult;
  bool BooResult = false;

  static TQREvResult Int(int64_t v);
  static TQREvResult Dbl(double v);
  static TQREvResult Str(AnsiString v);
  static TQREvResult Bool(bool v);
  bool IsNumber() const { return Kind == resInt || Kind == resDouble; }
  double AsNumber() const;  // numbers only
  // The value as printed: integers in decimal, floats by FloatToStr, Booleans "True"/"False".
  AnsiString AsString() const;
  friend bool operator==(const TQREvResult&, const TQREvResult&) = default;
};

// What expressions ask of the running report.
class TQREvReportContext {
 public:
  virtual ~TQREvReportContext() = default;
  virtual int PageNumber() const = 0;
  virtual int ColumnNumber() const = 0;
  virtual AnsiString ReportTitle() const = 0;
  // The expression of a name of the report's function list; false when the name is none of them.
  virtual bool FunctionExpression(std::string_view name, AnsiString& expression) const { return false; }
};

namespace report {
struct TExprNode;
class TExprEvaluation;
}

class TQREvaluator {
 public:
  TQREvaluator();
  ~TQREvaluator();
  TQREvaluator(const TQREvaluator&) = delete;
  TQREvaluator& operator=(const TQREvaluator&) = delete;

  // The datasets that field references name.
  const std::vector<TDataSet*>& DataSets() const { return dataSets_; }
  void SetDataSets(std::vector<TDataSet*> dataSets);
  void SetContext(const TQREvReportContext* context) { context_ = context; }

  // Parses the expression (raises EQRExpressionError for a syntax error).
  void Prepare(const AnsiString& expression);
  void Unprepare();
  bool Prepared() const { return root_ != nullptr; }
  const AnsiString& Expression() const { return expression_; }

  // The value on the datasets' current rows.
  TQREvResult Value();
  bool HasAggregates() const;
  void UpdateAggregates();
  void ResetAggregates();

  // Prepares, evaluates and unprepares in one call.
  static TQREvResult Evaluate(const AnsiString& expression, std::vector<TDataSet*> dataSets,
                              const TQREvReportContext* context = nullptr);

 private:
  AnsiString expression_;
  std::vector<TDataSet*> dataSets_;
  const TQREvReportContext* context_ = nullptr;
  std::unique_ptr<report::TExprNode> root_;
  std::unique_ptr<report::TExprEvaluation> evaluation_;
};
