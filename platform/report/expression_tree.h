// Inside the expression evaluator: the parsed form of an expression.
#pragma once

#include <memory>
#include <vector>

#include "platform/report/evaluator.h"

namespace report {

enum class TExprOp {
  Literal, Name, Call, Neg, Not, And, Or, Add, Sub, Mul, Div, Eq, Ne, Lt, Gt, Le, Ge
};

// The built-in functions.
enum class TExprFunc { None, If, Str, Upper, Copy, FormatNumeric, Date, Time, True, False,
                       PageNumber, ColumnNumber, ReportTitle, Sum, Count };

struct TExprNode {
  TExprOp Op = TExprOp::Literal;
  TQREvResult Literal;
  AnsiString Name;                 // Name: a field reference or a name; Call: the function
  TExprFunc Func = TExprFunc::None;
  std::vector<std::unique_ptr<TExprNode>> Args;

  // A resolved name: the dataset it reads (index into the datasets) and the field.
  int Set = -1;
  AnsiString Field;
  // An aggregate's running value.
  TQREvResult Total = TQREvResult::Int(0);
  int64_t Rows = 0;
};

// The function a name stands for and the number of arguments it takes (-1: the
// name is no built-in function).
TExprFunc FindFunction(std::string_view name, int& arguments);

// Parses an expression; a syntax error raises EQRExpressionError with the reason only.
std::unique_ptr<TExprNode> ParseExpression(std::string_view text);

}  // namespace report
