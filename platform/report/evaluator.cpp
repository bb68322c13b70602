/*
 * Computes report expressions by walking a parsed tree. TQREvaluator owns the tree and creates a
 * TExprEvaluation when first needed, which holds the datasets and the report context for the walk.
 * Name lookups and running totals are stored in the tree nodes themselves, so they last from one
 * row to the next. Prepare must come before Value; for SUM and COUNT, UpdateAggregates is to run
 * once for each row, and Value then only reads the totals. Errors leave as EQRExpressionError with
 * the expression's text in front.
 */
#include "platform/report/evaluator.h"

#include <cmath>

#include "platform/os/regional_settings.h"
#include "platform/report/expression_tree.h"
#include "platform/report/number_mask.h"
#include "platform/report/field_kinds.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numbers.h"

// Like the three factories below, this sets Kind together with the one field that Kind selects;
// the other fields hold no result.
TQREvResult TQREvResult::Int(int64_t v) {
  TQREvResult r;
  r.Kind = resInt;
  r.IntResult = v;
  return r;
}
TQREvResult TQREvResult::Dbl(double v) {
  TQREvResult r;
  r.Kind = resDouble;
  r.DblResult = v;
  return r;
}
TQREvResult TQREvResult::Str(AnsiString v) {
  TQREvResult r;
  r.Kind = resString;
  r.StrResult = std::move(v);
  return r;
}
TQREvResult TQREvResult::Bool(bool v) {
  TQREvResult r;
  r.Kind = resBool;
  r.BooResult = v;
  return r;
}

// Text and Booleans count as 0, so code that must refuse them tests IsNumber() first.
double TQREvResult::AsNumber() const {
  return Kind == resInt ? static_cast<double>(IntResult) : Kind == resDouble ? DblResult : 0.0;
}

AnsiString TQREvResult::AsString() const {
  switch (Kind) {
    case resInt: return rtl::IntToStr(IntResult);
    case resDouble: return rtl::FloatToStr(DblResult);
    case resBool: return BooResult ? "True" : "False";
    case resString: return StrResult;
  }
  return StrResult;
}

namespace report {

// One evaluation run: the datasets and the report's own
// functions, with the names already resolved.
class TExprEvaluation {
 public:
  // `expression` is the one errors name; `where` says which report function
  // (of that expression) the failing part belongs to.
  TExprEvaluation(const AnsiString& expression, const std::vector<TDataSet*>& dataSets,
                  const TQREvReportContext* context, std::vector<AnsiString> chain = {}, AnsiString where = {})
      : expression_(expression),
        where_(std::move(where)),
        dataSets_(dataSets),
        context_(context),
        chain_(std::move(chain)) {}

  // Walks the tree from the top down, computing the operands before the operator. The node is not
  // const because looking up a name stores the result in it.
  TQREvResult Eval(TExprNode& n) {
    switch (n.Op) {
      case TExprOp::Literal: return n.Literal;
      case TExprOp::Name: return EvalName(n);
      case TExprOp::Call: return EvalCall(n);
      case TExprOp::Neg: {
        TQREvResult v = Eval(*n.Args[0]);
        if (v.Kind == resInt) return TQREvResult::Int(-v.IntResult);
        if (v.Kind == resDouble) return TQREvResult::Dbl(-v.DblResult);
        Fail("\"-\" needs a number, not " + Describe(v));
      }
      case TExprOp::Not: return TQREvResult::Bool(!Boolean(Eval(*n.Args[0]), "NOT"));
      case TExprOp::And: {
        // Both sides are evaluated even when the left one decides, so a wrong operand is reported
        // on every row: False AND 5 raises an error instead of giving False.
        bool a = Boolean(Eval(*n.Args[0]), "AND");
        return TQREvResult::Bool(Boolean(Eval(*n.Args[1]), "AND") && a);
      }
      case TExprOp::Or: {
        // As with AND, the right side is checked even when the left is True.
        bool a = Boolean(Eval(*n.Args[0]), "OR");
        return TQREvResult::Bool(Boolean(Eval(*n.Args[1]), "OR") || a);
      }
      case TExprOp::Add: {
        TQREvResult a = Eval(*n.Args[0]), b = Eval(*n.Args[1]);
        // Anything but two numbers is joined as text: 'No ' + 5 gives "No 5", and True + 1 gives
        // "True1".
        if (a.IsNumber() && b.IsNumber()) return Arith(TExprOp::Add, a, b);
        return TQREvResult::Str(a.AsString() + b.AsString());
      }
      case TExprOp::Sub:
      case TExprOp::Mul:
      case TExprOp::Div: {
        TQREvResult a = Eval(*n.Args[0]), b = Eval(*n.Args[1]);
        const char* sign = n.Op == TExprOp::Sub ? "-" : n.Op == TExprOp::Mul ? "*" : "/";
        if (!a.IsNumber() || !b.IsNumber())
          Fail(AnsiString("\"") + sign + "\" needs numbers, not " + Describe(a) + " and " + Describe(b));
        return Arith(n.Op, a, b);
      }
      default: return Compare(n.Op, Eval(*n.Args[0]), Eval(*n.Args[1]));
    }
  }

  // Adds the current row to the totals in the tree. Unlike Eval it visits all arguments, so in
  // IF(c, SUM(a), SUM(b)) both sums grow, whichever one is shown. The walk stops at a SUM or COUNT
  // node.
  void Update(TExprNode& n) {
    if (n.Op == TExprOp::Call && n.Func == TExprFunc::Sum) {
      TQREvResult v = Eval(*n.Args[0]);
      if (!v.IsNumber()) Fail("SUM needs a number, not " + Describe(v));
      // From an integer 0 the total stays an integer while the values are integers, and becomes a
      // double with the first fraction: 0, 2, then 3.5 after adding 1.5.
      n.Total = Arith(TExprOp::Add, n.Total, v);
      return;
    }
    if ((n.Op == TExprOp::Name || n.Op == TExprOp::Call) && n.Func == TExprFunc::Count) {
      ++n.Rows;
      return;
    }
    for (auto& a : n.Args) Update(*a);
  }

  // Being noreturn, it can end a function that must return a value. where_ is empty for the main
  // expression and names the report function for a nested one.
  [[noreturn]] void Fail(const AnsiString& reason) const {
    throw EQRExpressionError("Error in expression \"" + expression_ + "\": " + where_ + reason);
  }

 private:
  static AnsiString Describe(const TQREvResult& v) {
    switch (v.Kind) {
      case resInt:
      case resDouble: return "the number " + v.AsString();
      case resBool: return "the Boolean " + v.AsString();
      case resString: return "the text '" + v.StrResult + "'";
    }
    return {};
  }

  bool Boolean(const TQREvResult& v, const char* op) const {
    if (v.Kind != resBool) Fail(AnsiString(op) + " needs Booleans, not " + Describe(v));
    return v.BooResult;
  }

  TQREvResult Arith(TExprOp op, const TQREvResult& a, const TQREvResult& b) const {
    if (op == TExprOp::Div) {
      // Division gives a double even for two integers, so 7 / 2 is 3.5; zero is refused before
      // dividing.
      if (b.AsNumber() == 0) Fail("division by zero");
      return TQREvResult::Dbl(a.AsNumber() / b.AsNumber());
    }
    if (a.Kind == resInt && b.Kind == resInt) {
      int64_t r = 0;
      // Integer results are exact as long as they fit 64 bits. On overflow the code falls through
      // and computes in doubles: 9223372036854775807 + 1 gives about 9.22E18 instead of wrapping
      // round.
      bool overflow = op == TExprOp::Add   ? __builtin_add_overflow(a.IntResult, b.IntResult, &r)
                      : op == TExprOp::Sub ? __builtin_sub_overflow(a.IntResult, b.IntResult, &r)
                                           : __builtin_mul_overflow(a.IntResult, b.IntResult, &r);
      if (!overflow) return TQREvResult::Int(r);
    }
    double x = a.AsNumber(), y = b.AsNumber();
    return TQREvResult::Dbl(op == TExprOp::Add ? x + y : op == TExprOp::Sub ? x - y : x * y);
  }

  // Reduces both operands to -1, 0 or 1 first, so that one switch serves all six operators.
  TQREvResult Compare(TExprOp op, const TQREvResult& a, const TQREvResult& b) const {
    int c;
    if (a.IsNumber() && b.IsNumber()) {
      double x = a.AsNumber(), y = b.AsNumber();
      c = x < y ? -1 : x > y ? 1 : 0;
    } else if (a.Kind == resBool && b.Kind == resBool) {
      // False sorts before True, as 0 - 1 is -1.
      c = static_cast<int>(a.BooResult) - static_cast<int>(b.BooResult);
    } else {
      // Mixed kinds are compared as text: the number 10 is less than the text '9', because "1"
      // sorts before "9".
      AnsiString x = a.AsString(), y = b.AsString();
      c = x.compare(y);
      c = c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    switch (op) {
      case TExprOp::Eq: return TQREvResult::Bool(c == 0);
      case TExprOp::Ne: return TQREvResult::Bool(c != 0);
      case TExprOp::Lt: return TQREvResult::Bool(c < 0);
      case TExprOp::Gt: return TQREvResult::Bool(c > 0);
      case TExprOp::Le: return TQREvResult::Bool(c <= 0);
      default: return TQREvResult::Bool(c >= 0);
    }
  }

  // A field's value as expressions see it.
  TQREvResult FieldValue(int set, const AnsiString& name) const {
    // set is a position that Resolve has found. The dataset may have been closed since then, so it
    // is tested again, and the field is looked up by name for each value instead of keeping a
    // pointer to it.
    TDataSet* ds = dataSets_[static_cast<size_t>(set)];
    if (!ds->Active()) Fail("the dataset " + ds->Name() + " is not open");
    TField* f = ds->FindField(name);
    if (!f) Fail("the dataset " + ds->Name() + " has no field " + name);
    Variant v = f->Value();
    bool empty = v.IsEmptyOrNull();
    switch (FieldKindOf(f->DataType())) {
      case TQRFieldKind::Number:
        // An empty number counts as 0, so a sum goes on over rows without a value. In the same way
        // an empty Boolean is False and any other empty field is an empty text.
        if (empty) return TQREvResult::Int(0);
        if (v.IsOrdinal()) return TQREvResult::Int(v.AsInt64());
        return TQREvResult::Dbl(v.AsDouble());
      case TQRFieldKind::Boolean: return TQREvResult::Bool(!empty && f->AsBoolean());
      case TQRFieldKind::Text:
      // Dates share the way of text fields, so expressions see the date as written by AsString.
      case TQRFieldKind::Date: break;
    }
    return TQREvResult::Str(empty ? AnsiString() : f->AsString());
  }

  // Binds a name to a dataset and field, once for each node. A name with a dot must be a field and
  // fails otherwise; a name without one may still be a function, so the result is then just false.
  bool Resolve(TExprNode& n) {
    if (n.Set >= 0) return true;
    // Split at the first dot: "Orders.Total" is the field Total of the dataset Orders.
    size_t dot = n.Name.find('.');
    if (dot != std::string::npos) {
      AnsiString set = n.Name.substr(0, dot), field = n.Name.substr(dot + 1);
      for (size_t i = 0; i < dataSets_.size(); ++i) {
        TDataSet* ds = dataSets_[i];
        if (!ds || !rtl::SameText(ds->Name(), set)) continue;
        if (!ds->Active()) Fail("the dataset " + set + " is not open");
        if (!ds->FindField(field)) Fail("the dataset " + set + " has no field " + field);
        n.Set = static_cast<int>(i);
        n.Field = field;
        return true;
      }
      Fail("unknown dataset " + set + " in " + n.Name);
    }
    // The first open dataset in list order that has the field wins. The choice stays in the node,
    // so opening an earlier dataset later does not change it until ForgetNames.
    for (size_t i = 0; i < dataSets_.size(); ++i)
      if (dataSets_[i] && dataSets_[i]->Active() && dataSets_[i]->FindField(n.Name)) {
        n.Set = static_cast<int>(i);
        n.Field = n.Name;
        return true;
      }
    return false;
  }

  // The order of the tests sets which meaning wins: a field first, then a built-in function, then
  // a function of the report. A field named Date therefore hides the function DATE.
  TQREvResult EvalName(TExprNode& n) {
    if (Resolve(n)) return FieldValue(n.Set, n.Field);
    if (n.Func != TExprFunc::None) return EvalCall(n);
    AnsiString expression;
    if (context_ && context_->FunctionExpression(n.Name, expression)) {
      // Stops endless recursion: when A uses B and B uses A, the chain holds A and B as A comes up
      // again, and the evaluation fails.
      for (const AnsiString& outer : chain_)
        if (rtl::SameText(outer, n.Name)) Fail("the report function " + n.Name + " refers to itself");
      // Starts with the outer where_, because the inner evaluation puts only its own in front of
      // an error. The message thus lists the functions from the outside in.
      AnsiString where = where_ + "in the report function " + n.Name + " (" + expression + "): ";
      std::unique_ptr<TExprNode> tree;
      try {
        tree = ParseExpression(expression);
      } catch (const EQRExpressionError& e) {
        // Fail adds where_ itself, so it is left out of this text.
        Fail("in the report function " + n.Name + " (" + expression + "): " + e.Message());
      }
      std::vector<AnsiString> chain = chain_;
      chain.push_back(n.Name);
      // Keeps the outer expression's text, so errors name the expression that was prepared and not
      // the function's own. The parsed tree lives for this call only, so its names are looked up
      // anew each time.
      TExprEvaluation inner(expression_, dataSets_, context_, std::move(chain), where);
      return inner.Eval(*tree);
    }
    Fail("unknown field or name " + n.Name);
  }

  // The context is null outside a report run; what names the function that needs it in the
  // message.
  const TQREvReportContext& Context(const char* what) const {
    if (!context_) Fail(AnsiString(what) + " is known only while a report runs");
    return *context_;
  }

  TQREvResult EvalCall(TExprNode& n) {
    switch (n.Func) {
      case TExprFunc::If: {
        bool c = Boolean(Eval(*n.Args[0]), "IF");
        // Only the chosen branch is evaluated, so IF(n = 0, 0, 10 / n) does not divide by zero.
        return Eval(*n.Args[c ? 1 : 2]);
      }
      case TExprFunc::Str: {
        TQREvResult v = Eval(*n.Args[0]);
        if (!v.IsNumber()) Fail("STR needs a number, not " + Describe(v));
        return TQREvResult::Str(v.AsString());
      }
      case TExprFunc::Upper: return TQREvResult::Str(rtl::UpperCase(Eval(*n.Args[0]).AsString()));
      case TExprFunc::Copy: {
        AnsiString s = Eval(*n.Args[0]).AsString();
        TQREvResult from = Eval(*n.Args[1]), count = Eval(*n.Args[2]);
        if (!from.IsNumber() || !count.IsNumber()) Fail("COPY needs a text, a position and a count");
        // The casts cut off fractions, so a position of 2.9 is taken as 2.
        return TQREvResult::Str(rtl::Copy(s, static_cast<int>(from.AsNumber()), static_cast<int>(count.AsNumber())));
      }
      case TExprFunc::FormatNumeric: {
        AnsiString mask = Eval(*n.Args[0]).AsString();
        TQREvResult v = Eval(*n.Args[1]);
        if (!v.IsNumber()) Fail("FORMATNUMERIC needs a number, not " + Describe(v));
        return TQREvResult::Str(FormatNumberMask(mask, v.AsNumber()));
      }
      case TExprFunc::Date: return TQREvResult::Str(rtl::FormatDateTime("ddddd", rtl::Date(), os::RegionalSettings()));
      case TExprFunc::Time: return TQREvResult::Str(rtl::FormatDateTime("tt", rtl::Now(), os::RegionalSettings()));
      case TExprFunc::True: return TQREvResult::Bool(true);
      case TExprFunc::False: return TQREvResult::Bool(false);
      case TExprFunc::PageNumber: return TQREvResult::Int(Context("PAGENUMBER").PageNumber());
      case TExprFunc::ColumnNumber: return TQREvResult::Int(Context("COLUMNNUMBER").ColumnNumber());
      case TExprFunc::ReportTitle: return TQREvResult::Str(Context("REPORTTITLE").ReportTitle());
      // The argument is not evaluated here; the total holds the rows that Update has seen so far.
      case TExprFunc::Sum: return n.Total;
      case TExprFunc::Count: return TQREvResult::Int(n.Rows);
      case TExprFunc::None: break;
    }
    Fail("unknown function " + n.Name);
  }

  AnsiString expression_;
  AnsiString where_;
  // A copy of the list but not of the datasets, which must live as long as this object is used.
  std::vector<TDataSet*> dataSets_;
  const TQREvReportContext* context_;
  std::vector<AnsiString> chain_;  // the report functions being evaluated, outermost first
};

namespace {

bool HasAggregate(const TExprNode& n) {
  if (n.Func == TExprFunc::Sum || n.Func == TExprFunc::Count) return true;
  for (const auto& a : n.Args)
    if (HasAggregate(*a)) return true;
  return false;
}

void ResetTotals(TExprNode& n) {
  // The integer kind matters: starting from a double would make sums of integers doubles too.
  n.Total = TQREvResult::Int(0);
  n.Rows = 0;
  for (auto& a : n.Args) ResetTotals(*a);
}

void ForgetNames(TExprNode& n) {
  // A negative position is what makes Resolve search again.
  n.Set = -1;
  for (auto& a : n.Args) ForgetNames(*a);
}

}  // namespace
}  // namespace report

using report::TExprEvaluation;

TQREvaluator::TQREvaluator() = default;
TQREvaluator::~TQREvaluator() = default;

void TQREvaluator::SetDataSets(std::vector<TDataSet*> dataSets) {
  dataSets_ = std::move(dataSets);
  // The old evaluation holds the former list, and the nodes hold positions in it, so both must be
  // dropped. The totals in the tree are kept.
  evaluation_.reset();
  if (root_) report::ForgetNames(*root_);
}

void TQREvaluator::Prepare(const AnsiString& expression) {
  // Comes first, so after a failed parse the evaluator is unprepared and does not go on with the
  // former expression.
  Unprepare();
  try {
    root_ = report::ParseExpression(expression);
  } catch (const EQRExpressionError& e) {
    throw EQRExpressionError("Error in expression \"" + expression + "\": " + e.Message());
  }
  expression_ = expression;
}

void TQREvaluator::Unprepare() {
  root_.reset();
  evaluation_.reset();
  expression_.clear();
}

TQREvResult TQREvaluator::Value() {
  if (!root_) throw EQRExpressionError("The expression evaluator is not prepared");
  // Made only now, so datasets and a context set after Prepare are still picked up.
  if (!evaluation_) evaluation_ = std::make_unique<TExprEvaluation>(expression_, dataSets_, context_);
  try {
    return evaluation_->Eval(*root_);
  } catch (const EQRExpressionError&) {
    // These errors already name the expression and pass unchanged; the handler below gives other
    // exceptions, such as those of a dataset, the same form.
    throw;
  } catch (const Exception& e) {
    evaluation_->Fail(e.Message());
  }
}

bool TQREvaluator::HasAggregates() const { return root_ && report::HasAggregate(*root_); }

void TQREvaluator::UpdateAggregates() {
  // Without an expression there is nothing to add up, so this is no error, unlike in Value.
  if (!root_) return;
  if (!evaluation_) evaluation_ = std::make_unique<TExprEvaluation>(expression_, dataSets_, context_);
  // A second call on the same row would count that row twice.
  evaluation_->Update(*root_);
}

void TQREvaluator::ResetAggregates() {
  if (root_) report::ResetTotals(*root_);
}

TQREvResult TQREvaluator::Evaluate(const AnsiString& expression, std::vector<TDataSet*> dataSets,
                                   const TQREvReportContext* context) {
  // A local evaluator, so no names or totals carry over between calls.
  TQREvaluator e;
  e.SetDataSets(std::move(dataSets));
  e.SetContext(context);
  e.Prepare(expression);
  return e.Value();
}
