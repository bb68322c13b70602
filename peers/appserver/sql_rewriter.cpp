/*
 * Turns a dialect-0 statement into text for the embedded database by editing its token list
 * instead of building a tree. The constructor tokenizes the text, lists the tokens that are not
 * trivia and pairs the brackets; Run then replaces table names and walks the operands by recursive
 * descent. The walk only records edits in before_, replace_ and after_, which Run merges with the
 * original tokens at the end, so spacing and comments survive. Positions in the walk index sig_,
 * whereas the edit lists are indexed by token, hence the sig_[...] lookups.
 */
#include "peers/appserver/sql_rewriter.h"

#include <optional>

#include "peers/appserver/sql_tokens.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"

namespace tallyqs {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// Words that end an operand: clause keywords and the operators spelt as words.
bool IsReserved(const SqlToken& t) {
  // LEFT and RIGHT stand here as join words; CanStart makes the exception for their use as
  // functions.
  static constexpr std::string_view kWords[] = {
      "SELECT", "FROM",   "WHERE", "AND",   "OR",     "NOT",    "AS",     "ON",        "JOIN",    "INNER",
      "OUTER",  "LEFT",   "RIGHT", "FULL",  "CROSS",  "GROUP",  "BY",     "ORDER",     "HAVING",  "UNION",
      "ALL",    "DISTINCT", "TOP", "INTO",  "VALUES", "INSERT", "UPDATE", "DELETE",    "SET",     "IN",
      "IS",     "LIKE",   "BETWEEN", "EXISTS", "WHEN", "THEN",  "ELSE",   "END",       "ASC",     "DESC",
      "LIMIT",  "OFFSET", "ESCAPE", "COLLATE", "WITH", "EXCEPT", "INTERSECT", "NATURAL", "USING",  "CASE"};
  if (t.kind != SqlTokenKind::Word) return false;
  for (auto w : kWords)
    if (rtl::SameText(t.text, w)) return true;
  return false;
}

bool IsPunct(const SqlToken& t, char c) { return t.kind == SqlTokenKind::Punctuation && t.text.size() == 1 && t.text[0] == c; }
bool IsOp(const SqlToken& t, std::string_view op) { return t.kind == SqlTokenKind::Operator && t.text == op; }

class Rewriter {
 public:
  // Only a reference to the options is kept, so they must outlive the object. An unterminated
  // literal or comment sets broken_, which keeps Run from rewriting any "+".
  Rewriter(std::string_view sql, const TRewriteOptions& options) : options_(options), tokens_(TokenizeSql(sql)) {
    for (size_t i = 0; i < tokens_.size(); ++i) {
      if (tokens_[i].unterminated) broken_ = true;
      if (!IsTrivia(tokens_[i])) sig_.push_back(i);
    }
    before_.resize(tokens_.size());
    after_.resize(tokens_.size());
    replace_.resize(tokens_.size());
    MatchBrackets();
  }

  std::string Run() {
    // This runs even for a broken statement. The first two characters, "$$", are cut off: with the
    // prefix "C1_", "$$ORDERS" becomes "C1_ORDERS".
    for (size_t i = 0; i < tokens_.size(); ++i)
      if (tokens_[i].kind == SqlTokenKind::TableName)
        replace_[i] = options_.tablePrefix + std::string(tokens_[i].text.substr(2));
    if (!broken_) Sequence(0, sig_.size(), 0);
    std::string out;
    for (size_t i = 0; i < tokens_.size(); ++i) {
      out += before_[i];
      if (replace_[i]) out += *replace_[i];
      else out.append(tokens_[i].text);
      out += after_[i];
    }
    return out;
  }

 private:
  const SqlToken& At(size_t p) const { return tokens_[sig_[p]]; }

  // For each "(" its ")" and for each CASE its END (positions in sig_).
  void MatchBrackets() {
    // Brackets and CASE share one stack, so they must nest properly. In "(CASE a)" the ")" meets
    // CASE on top of the stack and marks the statement broken.
    match_.assign(sig_.size(), kNone);
    std::vector<size_t> stack;
    for (size_t p = 0; p < sig_.size(); ++p) {
      const SqlToken& t = At(p);
      if (IsPunct(t, '(') || IsWord(t, "CASE")) {
        stack.push_back(p);
      } else if (IsPunct(t, ')') || IsWord(t, "END")) {
        bool paren = IsPunct(t, ')');
        // True when opener and closer are of the same kind, both round brackets or CASE with END.
        // An END without its CASE on top is simply ignored.
        if (!stack.empty() && IsPunct(At(stack.back()), '(') == paren) {
          match_[stack.back()] = p;
          stack.pop_back();
        } else if (paren) {
          broken_ = true;  // unbalanced: leave the statement alone
        }
      }
    }
    if (!stack.empty()) broken_ = true;
  }

  // Bounds the recursion so that deeply nested input raises an error instead of exhausting the
  // stack; at the default of 256, depth 257 raises.
  void Enter(int depth) const {
    if (depth > options_.maxDepth) throw EDatabaseError("Statement nested too deeply");
  }

  // Processes [p, limit): every operand chain found at this level, and the
  // inside of brackets that are no operand (IN (...), VALUES (...)).
  void Sequence(size_t p, size_t limit, int depth) {
    Enter(depth);
    while (p < limit) {
      // Keywords, commas and comparison operators start no operand and are stepped over one by
      // one, which splits the statement into independent chains.
      if (CanStart(p, limit)) {
        p = Additive(p, limit, depth);
      } else if (IsPunct(At(p), '(') && match_[p] != kNone) {
        Sequence(p + 1, match_[p], depth + 1);
        p = match_[p] + 1;
      } else {
        ++p;
      }
    }
  }

  // Tells whether an operand begins at p. Additive, Term, Factor and Primary rely on it having
  // been true, since they use match_[p] without testing it again.
  bool CanStart(size_t p, size_t limit) const {
    if (p >= limit) return false;
    const SqlToken& t = At(p);
    switch (t.kind) {
      case SqlTokenKind::Number:
      case SqlTokenKind::String:
      case SqlTokenKind::QuotedName:
      case SqlTokenKind::TableName: return true;
      case SqlTokenKind::Word:
        if (IsWord(t, "CASE")) return match_[p] != kNone;
        // "LEFT(name, 2)" is a function call and thus an operand, while the LEFT of "LEFT JOIN" is
        // not.
        if ((IsWord(t, "LEFT") || IsWord(t, "RIGHT")) && p + 1 < limit && IsPunct(At(p + 1), '(')) return true;
        return !IsReserved(t);
      case SqlTokenKind::Punctuation:
        if (IsPunct(t, '?')) return true;
        return IsPunct(t, '(') && match_[p] != kNone && match_[p] < limit;
      case SqlTokenKind::Operator:
        return (IsOp(t, "-") || IsOp(t, "+") || IsOp(t, "~")) && CanStart(p + 1, limit);
      default: return false;
    }
  }

  // term (("+" | "-") term)*, rewritten when it holds a "+" and is not made
  // of number literals only.
  size_t Additive(size_t p, size_t limit, int depth) {
    struct Link {
      size_t op;       // the "+" or "-"
      size_t termEnd;  // last token of the term after it
    };
    size_t start = p;
    size_t end = Term(p, limit, depth);
    std::vector<Link> pluses;
    // An operator with no operand after it ends the chain and stays in the text as it is.
    while (end < limit && (IsOp(At(end), "+") || IsOp(At(end), "-")) && CanStart(end + 1, limit)) {
      size_t op = end;
      end = Term(end + 1, limit, depth);
      // Only "+" is recorded; a "-" stays in the text and becomes part of the first argument of
      // the next call.
      if (IsOp(At(op), "+")) pluses.push_back({op, end - 1});
    }
    // The test covers the whole chain: "1 + 2" stays, but "1 + 2 + a" becomes kv_plus(kv_plus(1 ,
    // 2) , a).
    if (pluses.empty() || NumbersOnly(start, end)) return end;
    // a + b - c + d  ->  kv_plus(kv_plus(a , b) - c , d): a left fold, as "+" binds.
    std::string open;
    for (size_t i = 0; i < pluses.size(); ++i) open += std::string(kPlusFunction) + "(";
    before_[sig_[start]] = open + before_[sig_[start]];
    for (const auto& l : pluses) {
      replace_[sig_[l.op]] = ",";
      after_[sig_[l.termEnd]] += ")";
    }
    return end;
  }

  // Products are consumed as one unit, so "a + b * c" becomes kv_plus(a , b * c) and
  // multiplication keeps its precedence.
  size_t Term(size_t p, size_t limit, int depth) {
    size_t end = Factor(p, limit, depth);
    while (end < limit && (IsOp(At(end), "*") || IsOp(At(end), "/") || IsOp(At(end), "%")) && CanStart(end + 1, limit))
      end = Factor(end + 1, limit, depth);
    return end;
  }

  size_t Factor(size_t p, size_t limit, int depth) {
    Enter(depth);
    // Each sign adds a level, so a long run of signs also meets the depth limit.
    if (At(p).kind == SqlTokenKind::Operator) return Factor(p + 1, limit, depth + 1);  // unary sign (CanStart checked)
    return Primary(p, limit, depth);
  }

  size_t Primary(size_t p, size_t limit, int depth) {
    const SqlToken& t = At(p);
    if (IsPunct(t, '(') || IsWord(t, "CASE")) {
      // The inside is processed as a sequence of its own, so its chains are rewritten whether or
      // not the surrounding chain is.
      Sequence(p + 1, match_[p], depth + 1);
      return match_[p] + 1;
    }
    if (t.kind != SqlTokenKind::Word && t.kind != SqlTokenKind::TableName && t.kind != SqlTokenKind::QuotedName)
      return p + 1;
    // A name, possibly qualified (alias.column, alias.*), possibly a function call.
    size_t end = p + 1;
    // Each round takes a dot and the name or "*" after it, so "a.b.c" is one operand.
    while (end + 1 < limit && IsPunct(At(end), '.') &&
           (At(end + 1).kind == SqlTokenKind::Word || At(end + 1).kind == SqlTokenKind::QuotedName ||
            IsOp(At(end + 1), "*")))
      end += 2;
    if (end < limit && IsPunct(At(end), '(') && match_[end] != kNone && match_[end] < limit) {
      // Arguments are handled separately: "UPPER(a + b)" becomes UPPER(kv_plus(a , b)).
      Sequence(end + 1, match_[end], depth + 1);
      end = match_[end] + 1;
    }
    return end;
  }

  // Every token of [p, end) a number literal, an arithmetic operator or a bracket.
  bool NumbersOnly(size_t p, size_t end) const {
    // Brackets are allowed, so "(1 + 2) + 3" stays as it is; a "~", a parameter or a string makes
    // the answer false.
    for (; p < end; ++p) {
      const SqlToken& t = At(p);
      bool ok = t.kind == SqlTokenKind::Number || IsPunct(t, '(') || IsPunct(t, ')') ||
                (t.kind == SqlTokenKind::Operator &&
                 (t.text == "+" || t.text == "-" || t.text == "*" || t.text == "/" || t.text == "%"));
      if (!ok) return false;
    }
    return true;
  }

  const TRewriteOptions& options_;
  std::vector<SqlToken> tokens_;
  std::vector<size_t> sig_;    // positions of the meaningful tokens
  std::vector<size_t> match_;  // bracket partners, by position in sig_
  std::vector<std::string> before_, after_;
  std::vector<std::optional<std::string>> replace_;
  bool broken_ = false;
};

}  // namespace

std::string RewriteDialect0(std::string_view sql, const TRewriteOptions& options) {
  return Rewriter(sql, options).Run();
}

}  // namespace tallyqs
