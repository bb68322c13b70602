/*
 * Splits SQL text into tokens in one pass from left to right, without judging whether the
 * statement is valid. The tokens cover the input without gaps, spaces and comments included, so
 * joining their texts gives the statement back; the rewriter depends on this. The order of the
 * branches matters, because comments and prefixed literals must be recognised before operators and
 * words.
 */
#include "peers/appserver/sql_tokens.h"

#include "platform/rtl/strings.h"

namespace tallyqs {
namespace {

// Bytes from 0x80 up count as letters, so a UTF-8 name stays in one token.
bool NameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '#' || c == '@' || c >= 0x80; }
// A "$" may continue a name but not start one.
bool NamePart(unsigned char c) { return NameStart(c) || (c >= '0' && c <= '9') || c == '$'; }
bool Digit(unsigned char c) { return c >= '0' && c <= '9'; }

// The end of a literal or quoted name opened at `i` and closed by `close`
// (doubled inside); sets `open` when the input ends first.
size_t QuotedEnd(std::string_view s, size_t i, char close, bool& open) {
  // For 'it''s' the doubled quote at 3 and 4 is skipped and the quote at 6 closes, giving 7, one
  // past the end.
  for (size_t j = i + 1; j < s.size(); ++j) {
    if (s[j] != close) continue;
    if (j + 1 < s.size() && s[j + 1] == close) {
      ++j;
      continue;
    }
    return j + 1;
  }
  open = true;
  return s.size();
}

}  // namespace

// Quoted names are never words, so "case" in double quotes does not open a CASE.
bool IsWord(const SqlToken& t, std::string_view word) { return t.kind == SqlTokenKind::Word && rtl::SameText(t.text, word); }

std::vector<SqlToken> TokenizeSql(std::string_view s) {
  std::vector<SqlToken> out;
  size_t i = 0;
  // Every branch passes an end beyond i, which is what keeps the loop moving.
  auto push = [&](SqlTokenKind kind, size_t end, bool open = false) {
    out.push_back({kind, s.substr(i, end - i), open});
    i = end;
  };
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned char n = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
    bool open = false;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      size_t j = i;
      while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r' || s[j] == '\n' || s[j] == '\f' || s[j] == '\v')) ++j;
      push(SqlTokenKind::Space, j);
    } else if (c == '-' && n == '-') {
      // The line feed is left out of the comment and begins the next Space token.
      size_t j = s.find('\n', i);
      push(SqlTokenKind::Comment, j == std::string_view::npos ? s.size() : j);
    } else if (c == '/' && n == '*') {
      size_t j = s.find("*/", i + 2);
      if (j == std::string_view::npos) push(SqlTokenKind::Comment, s.size(), true);
      else push(SqlTokenKind::Comment, j + 2);
    } else if (c == '\'') {
      size_t j = QuotedEnd(s, i, '\'', open);
      push(SqlTokenKind::String, j, open);
    } else if ((c == 'N' || c == 'n' || c == 'X' || c == 'x') && n == '\'') {
      // The prefix letter stays in the literal's token; the scan for the closing quote starts from
      // the quote at i + 1.
      size_t j = QuotedEnd(s, i + 1, '\'', open);
      push(SqlTokenKind::String, j, open);
    } else if (c == '"' || c == '`') {
      size_t j = QuotedEnd(s, i, static_cast<char>(c), open);
      push(SqlTokenKind::QuotedName, j, open);
    } else if (c == '[') {
      size_t j = QuotedEnd(s, i, ']', open);
      push(SqlTokenKind::QuotedName, j, open);
    } else if (c == '$' && n == '$' && i + 2 < s.size() && NameStart(static_cast<unsigned char>(s[i + 2]))) {
      // Without a name start after "$$", each "$" falls through to the operator branch.
      size_t j = i + 2;
      while (j < s.size() && NamePart(static_cast<unsigned char>(s[j]))) ++j;
      push(SqlTokenKind::TableName, j);
    } else if (NameStart(c)) {
      size_t j = i;
      while (j < s.size() && NamePart(static_cast<unsigned char>(s[j]))) ++j;
      push(SqlTokenKind::Word, j);
    } else if (Digit(c) || (c == '.' && Digit(n))) {
      size_t j = i;
      while (j < s.size() && Digit(static_cast<unsigned char>(s[j]))) ++j;
      // Accepts "1.", "1.5" and, with no digits before the point, ".5".
      if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && Digit(static_cast<unsigned char>(s[j]))) ++j;
      }
      if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        // The exponent is taken only if a digit follows: "1e-5" is one number, while "1e" gives
        // the number "1" and the word "e".
        if (k < s.size() && Digit(static_cast<unsigned char>(s[k]))) {
          j = k;
          while (j < s.size() && Digit(static_cast<unsigned char>(s[j]))) ++j;
        }
      }
      push(SqlTokenKind::Number, j);
    } else if (c == '(' || c == ')' || c == ',' || c == ';' || c == '.' || c == '?') {
      push(SqlTokenKind::Punctuation, i + 1);
    } else {
      static constexpr std::string_view kTwo[] = {"<>", "!=", "<=", ">=", "||", "==", "<<", ">>", "!<", "!>"};
      // A character no branch knows becomes a one-character operator, so scanning does not stop at
      // odd input.
      size_t len = 1;
      for (auto op : kTwo)
        if (s.substr(i, 2) == op) len = 2;
      push(SqlTokenKind::Operator, i + len);
    }
  }
  return out;
}

}  // namespace tallyqs
