// A tokeniser for the SQL that clients send: literals, quoted names and
// comments are whole tokens, so that rewriting never touches their inside.
// Every byte of the input belongs to exactly one token, in order, so the
// tokens put together give the statement back unchanged.
#pragma once

#include <string_view>
#include <vector>

namespace tallyqs {

enum class SqlTokenKind {
  Space,        // blanks and line breaks
  Comment,      // -- to the end of the line, or /* ... */
  Word,         // an identifier or a keyword
  TableName,    // "$$" followed by a name: a table of the connected company
  QuotedName,   // "name", [name] or `name`
  Number,       // 12, 1.5, .5, 1E-3
  String,       // 'text' with '' inside, also N'text' and X'text'
  Operator,     // + - * / % = < > <> != <= >= || & | ^ ~ !
  Punctuation,  // ( ) , ; . ?
};

struct SqlToken {
  SqlTokenKind kind;
  std::string_view text;
  bool unterminated = false;  // a literal, quoted name or comment without its end
};

std::vector<SqlToken> TokenizeSql(std::string_view sql);

// Space and comments carry no meaning.
inline bool IsTrivia(const SqlToken& t) { return t.kind == SqlTokenKind::Space || t.kind == SqlTokenKind::Comment; }
// A word, compared ignoring ASCII case.
bool IsWord(const SqlToken& t, std::string_view word);

}  // namespace tallyqs
