/*
 * Turns form text into a tree in one pass, without building a token list. The lexer holds one
 * decoded token ahead; the recursive-descent parser peeks at it to choose a rule and takes it to
 * move on. Objects, properties and values call one another, passing a depth that bounds the
 * recursion. Line numbers travel in the tokens, because by the time the parser uses a token the
 * lexer has already moved to the next. Every syntax error ends in Fail, which throws, so a partly
 * built tree is not returned.
 */
#include "platform/classes/form_text_reader.h"

#include <charconv>

#include "platform/rtl/codepage.h"

namespace {

// Objects and values share this count: the top object is depth 0, its property values and child
// objects depth 1. Depth 64 is still accepted, 65 fails, which keeps hostile or broken input from
// exhausting the stack.
constexpr int kMaxDepth = 64;  // nesting of objects and values

enum class Tok { End, Ident, Integer, Float, String, Binary, Symbol };

struct Token {
  Tok kind = Tok::End;
  std::string text;  // Ident name, String bytes, Binary bytes, Symbol character
  int64_t integer = 0;
  double real = 0;
  int line = 1;     // where the token starts
  int endLine = 1;  // where it ends (binary data may span lines)
};

bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
// Returns -1 for a character that is no hex digit, which also ends the digit loops at the end of
// the text, where At gives a zero character.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void Fail(int line, const AnsiString& what) {
  throw EParserError("Line " + rtl::IntToStr(line) + ": " + what);
}

AnsiString Describe(const Token& t) {
  switch (t.kind) {
    case Tok::End: return "the end of the text";
    case Tok::Ident: return "'" + t.text + "'";
    case Tok::Integer:
    case Tok::Float: return "a number";
    case Tok::String: return "a text";
    case Tok::Binary: return "binary data";
    case Tok::Symbol: return "'" + t.text + "'";
  }
  return "something else";
}

class Lexer {
 public:
  // The first token is read here, so a lexical error at the start of the text is thrown from the
  // constructor.
  Lexer(std::string_view s, int codePage) : s_(s), codePage_(codePage) { Advance(); }

  const Token& Peek() const { return cur_; }
  // Reading ahead means that a lexical error in the following token is raised while the current
  // one is being taken.
  Token Next() {
    Token t = std::move(cur_);
    Advance();
    return t;
  }

 private:
  // The zero character past the end belongs to no token, so scanning loops and two-character
  // lookahead need no bounds checks of their own.
  char At(size_t i) const { return i < s_.size() ? s_[i] : '\0'; }
  bool AtEnd() const { return pos_ >= s_.size(); }

  void SkipBlanks() {
    while (!AtEnd() && static_cast<unsigned char>(s_[pos_]) <= ' ') {
      // CR LF counts once, at the LF; a CR without an LF after it counts by itself.
      if (s_[pos_] == '\n' || (s_[pos_] == '\r' && At(pos_ + 1) != '\n')) ++line_;
      ++pos_;
    }
  }

  void Advance() {
    SkipBlanks();
    // The token is reset only after the blanks are skipped, so its line is where it starts and no
    // text is left over from the token before.
    cur_ = Token{};
    cur_.line = cur_.endLine = line_;
    if (AtEnd()) return;
    char c = s_[pos_];
    if (IsIdentStart(c)) return ReadIdent();
    // A minus sign belongs to the number and must touch the digit or '$' after it; standing alone
    // it is an invalid character.
    if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(At(pos_ + 1)) || At(pos_ + 1) == '$'))) return ReadNumber();
    if (c == '\'' || c == '#') return ReadString();
    if (c == '{') return ReadBinary();
    if (std::string_view("=:[],()<>+").find(c) != std::string_view::npos) {
      cur_.kind = Tok::Symbol;
      cur_.text = std::string(1, c);
      ++pos_;
      return;
    }
    Fail(line_, "invalid character (code " + rtl::IntToStr(static_cast<unsigned char>(c)) + ")");
  }

  void ReadIdent() {
    size_t start = pos_;
    while (true) {
      while (IsIdentChar(At(pos_))) ++pos_;
      // A dot is taken only when a name follows it, so Font.Name is one token, while the dot in
      // "Font." is left behind and fails as the next token.
      if (At(pos_) == '.' && IsIdentStart(At(pos_ + 1))) {
        ++pos_;
        continue;
      }
      break;
    }
    cur_.kind = Tok::Ident;
    cur_.text = std::string(s_.substr(start, pos_ - start));
  }

  void ReadNumber() {
    size_t start = pos_;
    bool neg = false;
    if (At(pos_) == '-') {
      neg = true;
      ++pos_;
    }
    if (At(pos_) == '$') {
      ++pos_;
      size_t digits = pos_;
      uint64_t v = 0;
      while (HexValue(At(pos_)) >= 0) {
        // Sixteen hex digits fill the 64 bits of v; a seventeenth would push the top digit out
        // unnoticed. Leading zeros count as digits too.
        if (pos_ - digits >= 16) Fail(line_, "number out of range");
        v = v * 16 + HexValue(At(pos_));
        ++pos_;
      }
      // Rejects a '$' without digits and a number that runs into a name, such as $1G.
      if (pos_ == digits || IsIdentChar(At(pos_))) Fail(line_, "invalid number");
      cur_.kind = Tok::Integer;
      // The digits are a bit pattern, so sixteen F digits give -1, while $FF gives 255 and -$10
      // gives -16.
      cur_.integer = neg ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
      return;
    }
    bool isFloat = false;
    while (IsDigit(At(pos_))) ++pos_;
    // The point needs a digit after it; "1." stops before the point and is refused by the check
    // below.
    if (At(pos_) == '.' && IsDigit(At(pos_ + 1))) {
      isFloat = true;
      ++pos_;
      while (IsDigit(At(pos_))) ++pos_;
    }
    // The exponent is taken only when a digit surely follows. The step of 2 passes the 'e' and
    // either the sign or the first digit: in 2E3 it passes "E3", in 2E+3 it passes "E+" and the
    // loop takes the 3.
    if ((At(pos_) == 'e' || At(pos_) == 'E') &&
        (IsDigit(At(pos_ + 1)) || ((At(pos_ + 1) == '+' || At(pos_ + 1) == '-') && IsDigit(At(pos_ + 2))))) {
      isFloat = true;
      pos_ += 2;
      while (IsDigit(At(pos_))) ++pos_;
    }
    if (IsIdentChar(At(pos_)) || At(pos_) == '.') Fail(line_, "invalid number");
    // The slice includes the minus sign, which from_chars accepts itself, so the lowest 64-bit
    // integer can be read without negating a value that does not fit.
    std::string_view num = s_.substr(start, pos_ - start);
    const char* first = num.data();
    const char* last = num.data() + num.size();
    if (isFloat) {
      cur_.kind = Tok::Float;
      auto r = std::from_chars(first, last, cur_.real);
      // Out-of-range values are refused rather than clamped. Comparing with last makes sure that
      // the whole slice was used.
      if (r.ec != std::errc() || r.ptr != last) Fail(line_, "number out of range");
    } else {
      cur_.kind = Tok::Integer;
      auto r = std::from_chars(first, last, cur_.integer);
      if (r.ec != std::errc() || r.ptr != last) Fail(line_, "number out of range");
    }
  }

  // Quoted pieces and #codes written without blanks between them make one text.
  void ReadString() {
    cur_.kind = Tok::String;
    while (true) {
      char c = At(pos_);
      if (c == '\'') {
        ++pos_;
        while (true) {
          // A quoted piece cannot cross a line end; longer texts are joined with '+' by the
          // parser.
          if (AtEnd() || s_[pos_] == '\r' || s_[pos_] == '\n') Fail(line_, "unterminated text");
          if (s_[pos_] == '\'') {
            // Two quotes in a row stand for one and keep the piece open: 'It''s' gives It's.
            if (At(pos_ + 1) == '\'') {
              cur_.text += '\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          cur_.text += s_[pos_++];
        }
      } else if (c == '#') {
        ++pos_;
        uint32_t code = 0;
        size_t digits = pos_;
        if (At(pos_) == '$') {
          ++pos_;
          // The mark moves past the '$', so that "#$" without digits is caught below just as a
          // bare "#" is.
          digits = pos_;
          while (HexValue(At(pos_)) >= 0) {
            code = code * 16 + HexValue(At(pos_++));
            // Checked after each digit, so code cannot wrap round in 32 bits however many digits
            // follow.
            if (code > 0x10FFFF) Fail(line_, "character code out of range");
          }
        } else {
          while (IsDigit(At(pos_))) {
            code = code * 10 + (At(pos_++) - '0');
            if (code > 0x10FFFF) Fail(line_, "character code out of range");
          }
        }
        if (pos_ == digits) Fail(line_, "character code expected after '#'");
        AppendCode(code);
      } else {
        break;
      }
    }
  }

  void AppendCode(uint32_t code) {
    // Small codes are raw bytes and skip the conversion, so a double-byte character can also be
    // written as two codes.
    if (code < 256) {
      cur_.text += static_cast<char>(code);
      return;
    }
    // Surrogate halves are no characters by themselves; the pairs are built below from codes above
    // $FFFF.
    if (code >= 0xD800 && code <= 0xDFFF) Fail(line_, "character code out of range");
    std::u16string w;
    if (code > 0xFFFF) {
      // Splits the code into a UTF-16 pair. For $1F600 the remainder is $F600: its upper bits $3D
      // give $D83D, its lower ten bits $200 give $DE00.
      code -= 0x10000;
      w += static_cast<char16_t>(0xD800 + (code >> 10));
      w += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      w += static_cast<char16_t>(code);
    }
    try {
      cur_.text += rtl::WideToAnsi(w, codePage_);
    } catch (const Exception& e) {
      Fail(line_, e.Message());
    }
  }

  void ReadBinary() {
    cur_.kind = Tok::Binary;
    ++pos_;
    // Holds the first digit of a byte until the second arrives, -1 when none is waiting. Blanks
    // are skipped between single digits, so a pair may even be split over two lines.
    int high = -1;
    while (true) {
      SkipBlanks();
      if (AtEnd()) Fail(line_, "'}' expected at the end of binary data");
      char c = s_[pos_++];
      if (c == '}') break;
      int v = HexValue(c);
      if (v < 0) Fail(line_, "invalid character in binary data");
      if (high < 0) {
        high = v;
      } else {
        cur_.text += static_cast<char>(high * 16 + v);
        high = -1;
      }
    }
    // A digit still waiting at the brace means half a byte, which is refused instead of padded.
    if (high >= 0) Fail(line_, "odd number of digits in binary data");
    cur_.endLine = line_;
  }

  std::string_view s_;
  int codePage_;
  size_t pos_ = 0;
  int line_ = 1;
  Token cur_;
};

// Only identifier tokens match, so a quoted 'end' in a text is not taken for the keyword.
bool IsWord(const Token& t, std::string_view w) { return t.kind == Tok::Ident && rtl::SameText(t.text, w); }
bool IsSymbol(const Token& t, char c) { return t.kind == Tok::Symbol && t.text[0] == c; }
bool IsHeaderWord(const Token& t) { return IsWord(t, "object") || IsWord(t, "inherited") || IsWord(t, "inline"); }

class Parser {
 public:
  Parser(std::string_view text, int codePage) : lex_(text, codePage) {}

  TFormObject Top() {
    TFormObject obj = Object(0);
    if (lex_.Peek().kind != Tok::End) Fail(lex_.Peek().line, "end of text expected after the final 'end', found " + Describe(lex_.Peek()));
    return obj;
  }

 private:
  // The parser takes its tokens through here, so that last_ stays the end line of the latest one;
  // Property depends on it.
  Token Take() {
    Token t = lex_.Next();
    last_ = t.endLine;
    return t;
  }
  [[noreturn]] void Expected(const AnsiString& what) {
    const Token& t = lex_.Peek();
    if (t.kind == Tok::End) Fail(t.line, "unexpected end of the text, " + what + " expected");
    Fail(t.line, what + " expected, found " + Describe(t));
  }
  AnsiString Ident(const char* what) {
    if (lex_.Peek().kind != Tok::Ident) Expected(what);
    return Take().text;
  }
  void Symbol(char c) {
    if (!IsSymbol(lex_.Peek(), c)) Expected(AnsiString("'") + c + "'");
    Take();
  }
  void Enter(int depth) {
    if (depth > kMaxDepth) Fail(lex_.Peek().line, "nesting too deep");
  }

  TFormObject Object(int depth) {
    Enter(depth);
    TFormObject obj;
    // A reference into the lexer, not a copy: the next Take overwrites it, so it may be read only
    // before that.
    const Token& h = lex_.Peek();
    if (IsWord(h, "object")) obj.header = TFormObject::Header::Object;
    else if (IsWord(h, "inherited")) obj.header = TFormObject::Header::Inherited;
    else if (IsWord(h, "inline")) obj.header = TFormObject::Header::Inline;
    else Expected("'object' or 'inherited'");
    obj.line = Take().line;
    // Without a colon the first identifier was the class and the name stays empty; which one it
    // was is known only after peeking at the next token.
    AnsiString first = Ident("a component name or class name");
    if (IsSymbol(lex_.Peek(), ':')) {
      Take();
      obj.name = first;
      obj.className = Ident("a class name");
    } else {
      obj.className = first;
    }
    // Properties end at the first header word or "end", so those words cannot name a property
    // here. Once the children have begun, another property fails with "'end' expected".
    while (lex_.Peek().kind == Tok::Ident && !IsHeaderWord(lex_.Peek()) && !IsWord(lex_.Peek(), "end"))
      obj.properties.push_back(Property(depth));
    while (IsHeaderWord(lex_.Peek())) obj.children.push_back(Object(depth + 1));
    if (!IsWord(lex_.Peek(), "end")) Expected("'end'");
    obj.endLine = Take().line;
    return obj;
  }

  TFormProperty Property(int depth) {
    TFormProperty p;
    p.line = lex_.Peek().line;
    // Taken without checking the kind, because both callers loop only while an identifier is next.
    p.path = Take().text;
    Symbol('=');
    p.value = Value(depth + 1);
    // Uses the last token taken, not the one now peeked at, which may already stand lines further
    // down.
    p.lastLine = last_;
    return p;
  }

  TFormValue Value(int depth) {
    Enter(depth);
    const Token& t = lex_.Peek();
    switch (t.kind) {
      case Tok::Integer: return TFormValue::Int(Take().integer);
      case Tok::Float: return TFormValue::Float(Take().real);
      case Tok::Binary: return TFormValue::Binary(Take().text);
      case Tok::Ident: return TFormValue::Ident(Take().text);
      case Tok::String: {
        std::string s = Take().text;
        // Pieces joined by '+' become one value, so the tree does not show how a long text was
        // cut: 'ab' + #13 is three bytes.
        while (IsSymbol(lex_.Peek(), '+')) {
          Take();
          if (lex_.Peek().kind != Tok::String) Expected("a text after '+'");
          s += Take().text;
        }
        return TFormValue::Str(std::move(s));
      }
      case Tok::Symbol:
        if (IsSymbol(t, '[')) return SetValue();
        if (IsSymbol(t, '(')) return ListValue(depth);
        if (IsSymbol(t, '<')) return CollectionValue(depth);
        break;
      case Tok::End: break;
    }
    // Reached by the end of the text and by symbols that start no value, such as '=' or ')'.
    Expected("a property value");
  }

  TFormValue SetValue() {
    Take();
    std::vector<AnsiString> names;
    // An empty set is allowed, but after a comma another name must follow, so [a, ] fails.
    if (!IsSymbol(lex_.Peek(), ']')) {
      names.push_back(Ident("a set element"));
      while (IsSymbol(lex_.Peek(), ',')) {
        Take();
        names.push_back(Ident("a set element"));
      }
    }
    Symbol(']');
    return TFormValue::Set(std::move(names));
  }

  TFormValue ListValue(int depth) {
    Take();
    std::vector<TFormValue> list;
    // List elements have no separator; each value simply ends where the next begins. The end of
    // the text is tested first so that the message names the missing bracket.
    while (!IsSymbol(lex_.Peek(), ')')) {
      if (lex_.Peek().kind == Tok::End) Expected("')'");
      list.push_back(Value(depth + 1));
    }
    Take();
    return TFormValue::List(std::move(list));
  }

  TFormValue CollectionValue(int depth) {
    Take();
    std::vector<TFormItem> items;
    while (IsWord(lex_.Peek(), "item")) {
      TFormItem item;
      item.line = Take().line;
      while (lex_.Peek().kind == Tok::Ident && !IsWord(lex_.Peek(), "end")) item.properties.push_back(Property(depth));
      if (!IsWord(lex_.Peek(), "end")) Expected("'end' of the collection item");
      Take();
      items.push_back(std::move(item));
    }
    Symbol('>');
    return TFormValue::Collection(std::move(items));
  }

  Lexer lex_;
  int last_ = 1;
};

}  // namespace

TFormObject ParseFormText(std::string_view text, int codePage) {
  Parser p(text, codePage ? codePage : rtl::SystemCodePage());
  return p.Top();
}
