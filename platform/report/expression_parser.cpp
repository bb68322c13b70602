// The expression grammar, loosest binding first:
//   or := and {OR and};  and := not {AND not};  not := NOT not | cmp;
//   cmp := sum [(= | <> | < | > | <= | >=) sum];  sum := term {(+ | -) term};
//   term := unary {(* | /) unary};  unary := - unary | primary;
//   primary := number | text | name [( args )] | ( or ).
#include <cctype>

#include "platform/report/expression_tree.h"
#include "platform/rtl/numbers.h"

namespace report {
namespace {

// The argument count is exact, as no entry has optional arguments; a count of zero also lets the
// name stand without parentheses.
struct FunctionEntry {
  const char* name;
  TExprFunc func;
  int arguments;
};

constexpr FunctionEntry kFunctions[] = {
    {"IF", TExprFunc::If, 3},
    {"STR", TExprFunc::Str, 1},
    {"UPPER", TExprFunc::Upper, 1},
    {"COPY", TExprFunc::Copy, 3},
    {"FORMATNUMERIC", TExprFunc::FormatNumeric, 2},
    {"DATE", TExprFunc::Date, 0},
    {"TIME", TExprFunc::Time, 0},
    {"TRUE", TExprFunc::True, 0},
    {"FALSE", TExprFunc::False, 0},
    {"PAGENUMBER", TExprFunc::PageNumber, 0},
    {"COLUMNNUMBER", TExprFunc::ColumnNumber, 0},
    {"REPORTTITLE", TExprFunc::ReportTitle, 0},
    {"SUM", TExprFunc::Sum, 1},
    {"COUNT", TExprFunc::Count, 0},
};

enum class Tok { End, Number, Text, Name, LParen, RParen, Comma, Plus, Minus, Star, Slash,
                 Eq, Ne, Lt, Gt, Le, Ge, And, Or, Not };

// Text holds the source characters, except for a text literal, where the quotes are gone and
// doubled ones are merged. The offset counts from zero, so messages add 1.
struct Token {
  Tok kind = Tok::End;
  AnsiString text;
  size_t at = 0;
};

// Bytes from 0x80 up count as letters, so names in a multi-byte encoding stay whole.
bool NameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
// The dot belongs to the name, which makes "ClientDataSet1.TC001" a single token.
bool NamePart(unsigned char c) { return NameStart(c) || std::isdigit(c) || c == '.'; }

[[noreturn]] void Fail(const AnsiString& reason) { throw EQRExpressionError(reason); }

// Recursive descent with one token of lookahead: each grammar method starts with tok_ on its first
// token and leaves it on the first token it did not use. The text is only viewed, so it must
// outlive the parser.
class Parser {
 public:
  // The first token is read here, so a bad first character raises from the constructor.
  explicit Parser(std::string_view text) : s_(text) { Advance(); }

  std::unique_ptr<TExprNode> Parse() {
    if (tok_.kind == Tok::End) Fail("the expression is empty");
    auto node = Or();
    // Whatever the grammar did not take is an error: "1 2" stops after the 1 and fails at position
    // 3.
    if (tok_.kind != Tok::End) Fail("unexpected \"" + tok_.text + "\" at position " + rtl::IntToStr(tok_.at + 1));
    return node;
  }

 private:
  void Advance() {
    while (pos_ < s_.size() && static_cast<unsigned char>(s_[pos_]) <= ' ') ++pos_;
    tok_ = Token{};
    tok_.at = pos_;
    if (pos_ >= s_.size()) return;
    unsigned char c = static_cast<unsigned char>(s_[pos_]);
    auto single = [&](Tok k) {
      tok_.kind = k;
      tok_.text = AnsiString(1, static_cast<char>(c));
      ++pos_;
    };
    // A dot starts a number only before a digit, as in ".5". The scan takes any run of digits and
    // dots, so "1.2.3" becomes one token and Primary decides whether it converts.
    if (std::isdigit(c) || (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
      size_t start = pos_;
      while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
      tok_.kind = Tok::Number;
      tok_.text = AnsiString(s_.substr(start, pos_ - start));
      return;
    }
    if (c == '\'' || c == '"') {
      char quote = static_cast<char>(c);
      ++pos_;
      AnsiString text;
      for (;;) {
        if (pos_ >= s_.size()) Fail("a text literal is not closed");
        if (s_[pos_] == quote) {
          // Two quotes in a row add one and continue: 'it''s' yields it's. The other kind of quote
          // is an ordinary character here.
          if (pos_ + 1 < s_.size() && s_[pos_ + 1] == quote) {
            text += quote;
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        text += s_[pos_++];
      }
      tok_.kind = Tok::Text;
      tok_.text = text;
      return;
    }
    if (NameStart(c)) {
      size_t start = pos_;
      while (pos_ < s_.size() && NamePart(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      tok_.text = AnsiString(s_.substr(start, pos_ - start));
      AnsiString upper = rtl::UpperCase(tok_.text);
      // The whole word is compared, so ORDER stays a name although it begins with OR.
      tok_.kind = upper == "AND" ? Tok::And : upper == "OR" ? Tok::Or : upper == "NOT" ? Tok::Not : Tok::Name;
      return;
    }
    char next = pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0';
    switch (c) {
      case '(': single(Tok::LParen); return;
      case ')': single(Tok::RParen); return;
      case ',': single(Tok::Comma); return;
      case '+': single(Tok::Plus); return;
      case '-': single(Tok::Minus); return;
      case '*': single(Tok::Star); return;
      case '/': single(Tok::Slash); return;
      case '=': single(Tok::Eq); return;
      case '<':
        // Two-character operators are tested first; otherwise "<=" would become Lt and Eq, and the
        // right operand would start with "=".
        if (next == '>') { tok_ = {Tok::Ne, "<>", pos_}; pos_ += 2; return; }
        if (next == '=') { tok_ = {Tok::Le, "<=", pos_}; pos_ += 2; return; }
        single(Tok::Lt);
        return;
      case '>':
        if (next == '=') { tok_ = {Tok::Ge, ">=", pos_}; pos_ += 2; return; }
        single(Tok::Gt);
        return;
      default:
        Fail("unexpected character \"" + AnsiString(1, static_cast<char>(c)) + "\" at position " +
             rtl::IntToStr(pos_ + 1));
    }
  }

  static std::unique_ptr<TExprNode> Binary(TExprOp op, std::unique_ptr<TExprNode> a, std::unique_ptr<TExprNode> b) {
    auto n = std::make_unique<TExprNode>();
    n->Op = op;
    n->Args.push_back(std::move(a));
    n->Args.push_back(std::move(b));
    return n;
  }

  std::unique_ptr<TExprNode> Or() {
    auto left = And();
    while (tok_.kind == Tok::Or) {
      Advance();
      left = Binary(TExprOp::Or, std::move(left), And());
    }
    return left;
  }

  std::unique_ptr<TExprNode> And() {
    auto left = Not();
    while (tok_.kind == Tok::And) {
      Advance();
      left = Binary(TExprOp::And, std::move(left), Not());
    }
    return left;
  }

  // NOT binds looser than a comparison, so NOT a = b negates the result of a = b. The recursion
  // accepts NOT NOT a.
  std::unique_ptr<TExprNode> Not() {
    if (tok_.kind == Tok::Not) {
      Advance();
      auto n = std::make_unique<TExprNode>();
      n->Op = TExprOp::Not;
      n->Args.push_back(Not());
      return n;
    }
    return Compare();
  }

  // Takes at most one comparison: in "1 < 2 < 3" the second "<" is left over, and Parse rejects it
  // at position 7.
  std::unique_ptr<TExprNode> Compare() {
    auto left = Sum();
    TExprOp op;
    switch (tok_.kind) {
      case Tok::Eq: op = TExprOp::Eq; break;
      case Tok::Ne: op = TExprOp::Ne; break;
      case Tok::Lt: op = TExprOp::Lt; break;
      case Tok::Gt: op = TExprOp::Gt; break;
      case Tok::Le: op = TExprOp::Le; break;
      case Tok::Ge: op = TExprOp::Ge; break;
      default: return left;
    }
    Advance();
    return Binary(op, std::move(left), Sum());
  }

  std::unique_ptr<TExprNode> Sum() {
    auto left = Term();
    while (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
      // The operator is noted before Advance overwrites the token.
      TExprOp op = tok_.kind == Tok::Plus ? TExprOp::Add : TExprOp::Sub;
      Advance();
      // The tree so far becomes the left operand, which groups from the left: 10 - 4 - 3 is (10 -
      // 4) - 3 = 3, not 9.
      left = Binary(op, std::move(left), Term());
    }
    return left;
  }

  std::unique_ptr<TExprNode> Term() {
    auto left = Unary();
    while (tok_.kind == Tok::Star || tok_.kind == Tok::Slash) {
      TExprOp op = tok_.kind == Tok::Star ? TExprOp::Mul : TExprOp::Div;
      Advance();
      left = Binary(op, std::move(left), Unary());
    }
    return left;
  }

  // The sign is never part of a number token. It binds tighter than * and /, so -2 * 3 is (-2) *
  // 3, and 2 * -3 is accepted too.
  std::unique_ptr<TExprNode> Unary() {
    if (tok_.kind == Tok::Minus) {
      Advance();
      auto n = std::make_unique<TExprNode>();
      n->Op = TExprOp::Neg;
      n->Args.push_back(Unary());
      return n;
    }
    return Primary();
  }

  std::unique_ptr<TExprNode> Primary() {
    auto n = std::make_unique<TExprNode>();
    switch (tok_.kind) {
      case Tok::Number: {
        int64_t i;
        double d;
        // "12" becomes an integer and "12.0" a double; digits that TryStrToInt64 refuses are also
        // tried as a double.
        if (tok_.text.find('.') == std::string::npos && rtl::TryStrToInt64(tok_.text, i))
          n->Literal = TQREvResult::Int(i);
        else if (rtl::TryStrToFloat(tok_.text, d))
          n->Literal = TQREvResult::Dbl(d);
        else
          Fail("\"" + tok_.text + "\" is not a number");
        Advance();
        return n;
      }
      case Tok::Text:
        n->Literal = TQREvResult::Str(tok_.text);
        Advance();
        return n;
      case Tok::LParen: {
        Advance();
        auto inner = Or();
        Expect(Tok::RParen, ")");
        // Parentheses leave no node of their own; they only shape the tree.
        return inner;
      }
      case Tok::Name: {
        n->Name = tok_.text;
        size_t at = tok_.at;
        Advance();
        int arguments = -1;
        TExprFunc f = FindFunction(n->Name, arguments);
        if (tok_.kind != Tok::LParen) {
          n->Op = TExprOp::Name;  // a field, a function without arguments or a report function
          // A function that needs arguments but has no parenthesis after it is marked None, so a
          // field called COPY can still be referenced by its bare name.
          n->Func = arguments == 0 ? f : TExprFunc::None;
          return n;
        }
        // Only built-in functions may be followed by a parenthesis; a name of the report's
        // function list is refused here.
        if (arguments < 0) Fail("unknown function " + n->Name + " at position " + rtl::IntToStr(at + 1));
        Advance();
        n->Op = TExprOp::Call;
        n->Func = f;
        if (tok_.kind != Tok::RParen) {
          n->Args.push_back(Or());
          while (tok_.kind == Tok::Comma) {
            Advance();
            n->Args.push_back(Or());
          }
        }
        Expect(Tok::RParen, ")");
        // Checked after the whole list is parsed, so a finished Call node has exactly the
        // arguments its function needs. COUNT() passes with none and becomes a Call, while plain
        // COUNT becomes a Name node with the same Func.
        if (static_cast<int>(n->Args.size()) != arguments)
          Fail(rtl::UpperCase(n->Name) + " takes " + rtl::IntToStr(arguments) + " argument(s), not " +
               rtl::IntToStr(n->Args.size()));
        return n;
      }
      case Tok::End: Fail("the expression ends too early");
      default: Fail("unexpected \"" + tok_.text + "\" at position " + rtl::IntToStr(tok_.at + 1));
    }
  }

  // Requires the given token and steps past it.
  void Expect(Tok kind, const char* what) {
    if (tok_.kind != kind) {
      if (tok_.kind == Tok::End) Fail(AnsiString("\"") + what + "\" is missing at the end");
      Fail(AnsiString("\"") + what + "\" expected at position " + rtl::IntToStr(tok_.at + 1));
    }
    Advance();
  }

  std::string_view s_;
  size_t pos_ = 0;
  Token tok_;
};

}  // namespace

// Sets the argument count on both outcomes, so callers can tell an unknown name (-1) from a
// function without arguments (0).
TExprFunc FindFunction(std::string_view name, int& arguments) {
  for (const auto& f : kFunctions)
    if (rtl::SameText(name, f.name)) {
      arguments = f.arguments;
      return f.func;
    }
  arguments = -1;
  return TExprFunc::None;
}

// The nodes hold their own copies of names and literals, so the tree does not depend on the text
// afterwards.
std::unique_ptr<TExprNode> ParseExpression(std::string_view text) { return Parser(text).Parse(); }

}  // namespace report
