/*
 * Writes a tree as form text by collecting finished lines and joining them at the end. Objects,
 * properties and values recurse with the indent as their only position, and each value receives
 * the head, such as "Caption =", that its first line must start with. Keeping the lines apart lets
 * a closing bracket be added to the last line written, whatever nested value produced it.
 */
#include "platform/classes/form_text_writer.h"

#include <charconv>

#include "platform/rtl/codepage.h"

namespace {

constexpr size_t kPieceBytes = 64;   // bytes of text per line
constexpr size_t kBinaryBytes = 32;  // bytes of binary data per line

// List elements come with an empty head, and this keeps a stray blank from their start.
AnsiString Join(const AnsiString& head, const AnsiString& rest) { return head.empty() ? rest : head + " " + rest; }

AnsiString FloatText(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  AnsiString s(buf, r.ptr);
  // to_chars gives the shortest digits that read back to the same double, so 3 comes out as "3".
  // The added ".0" makes the reader return a float again instead of an integer.
  if (s.find_first_of(".eE") == AnsiString::npos) s += ".0";
  return s;
}

class Writer {
 public:
  explicit Writer(int codePage) : codePage_(codePage) {}

  void Object(const TFormObject& obj, int indent) {
    AnsiString head = TFormObject::HeaderWord(obj.header);
    head += " " + (obj.name.empty() ? obj.className : obj.name + ": " + obj.className);
    Line(indent, head);
    for (const auto& p : obj.properties) Property(p, indent + 1);
    for (const auto& c : obj.children) Object(c, indent + 1);
    Line(indent, "end");
  }

  AnsiString Text() const {
    AnsiString out;
    for (const auto& l : lines_) out += l + "\r\n";
    return out;
  }

 private:
  void Line(int indent, const AnsiString& text) { lines_.push_back(AnsiString(indent * 2, ' ') + text); }
  // Needs at least one line; the callers have always written the opening bracket before.
  void AppendToLast(const char* s) { lines_.back() += s; }

  void Property(const TFormProperty& p, int indent) { Value(p.path + " =", p.value, indent); }

  // Writes a value after `head` (the start of its first line; empty inside lists).
  void Value(const AnsiString& head, const TFormValue& v, int indent) {
    using K = TFormValue::Kind;
    switch (v.kind) {
      case K::Integer: return Line(indent, Join(head, rtl::IntToStr(v.integer)));
      case K::Float: return Line(indent, Join(head, FloatText(v.real)));
      case K::Ident: return Line(indent, Join(head, v.text));
      case K::Set: {
        AnsiString s = "[";
        for (size_t i = 0; i < v.names.size(); ++i) s += (i ? ", " : "") + v.names[i];
        return Line(indent, Join(head, s + "]"));
      }
      case K::String: return String(head, v.text, indent);
      case K::List:
        if (v.list.empty()) return Line(indent, Join(head, "()"));
        Line(indent, Join(head, "("));
        for (const auto& e : v.list) Value({}, e, indent + 1);
        // The bracket goes behind the last element, not on a line of its own: the list 'a' 'b'
        // ends with the line 'b').
        return AppendToLast(")");
      case K::Collection:
        if (v.items.empty()) return Line(indent, Join(head, "<>"));
        Line(indent, Join(head, "<"));
        for (const auto& item : v.items) {
          Line(indent + 1, "item");
          for (const auto& p : item.properties) Property(p, indent + 2);
          Line(indent + 1, "end");
        }
        return AppendToLast(">");
      case K::Binary: return Binary(head, v.text, indent);
    }
  }

  void String(const AnsiString& head, const std::string& bytes, int indent) {
    std::vector<AnsiString> pieces;
    size_t i = 0;
    // The loop runs at least once, so an empty text still yields one piece, ''.
    do {
      size_t n = 0;
      while (i + n < bytes.size()) {
        bool lead = rtl::IsLeadByte(static_cast<unsigned char>(bytes[i + n]), codePage_);
        // A lead byte is counted together with its trail byte. After 63 bytes a double-byte
        // character would make 65, so the piece ends at 63 and the character opens the next. A
        // lead byte at the very end of the text counts as one.
        size_t step = (lead && i + n + 1 < bytes.size()) ? 2 : 1;
        if (n + step > kPieceBytes) break;
        n += step;
      }
      // The limit applies to the bytes of the text; quotes and # codes can make the written line
      // longer.
      pieces.push_back(FormTextString(std::string_view(bytes).substr(i, n)));
      i += n;
    } while (i < bytes.size());
    if (pieces.size() == 1) return Line(indent, Join(head, pieces[0]));
    int pieceIndent = indent;
    // A text in several pieces leaves the head alone on its line and goes one level deeper. In a
    // list there is no head, so the pieces stay at the indent of the element.
    if (!head.empty()) {
      Line(indent, head);
      ++pieceIndent;
    }
    // Each piece but the last ends in " +", which tells the reader that the next line continues
    // the same text rather than starting another list element.
    for (size_t k = 0; k < pieces.size(); ++k) Line(pieceIndent, pieces[k] + (k + 1 < pieces.size() ? " +" : ""));
  }

  void Binary(const AnsiString& head, const std::string& bytes, int indent) {
    if (bytes.empty()) return Line(indent, Join(head, "{}"));
    Line(indent, Join(head, "{"));
    static const char* hex = "0123456789ABCDEF";
    for (size_t i = 0; i < bytes.size(); i += kBinaryBytes) {
      AnsiString l;
      for (size_t k = i; k < bytes.size() && k < i + kBinaryBytes; ++k) {
        auto b = static_cast<unsigned char>(bytes[k]);
        l += hex[b >> 4];
        l += hex[b & 15];
      }
      Line(indent + 1, l);
    }
    AppendToLast("}");
  }

  int codePage_;
  std::vector<AnsiString> lines_;
};

}  // namespace

AnsiString FormTextString(std::string_view bytes) {
  if (bytes.empty()) return "''";
  AnsiString out;
  // Tracks whether a quote is open, so that runs of printable bytes share one pair: a, CR, LF, b
  // becomes 'a'#13#10'b'.
  bool quoted = false;
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    // The byte is tested unsigned; as a signed char, values from 128 up would be negative and
    // count as control characters.
    if (b >= ' ' && b != 127) {
      if (!quoted) out += '\'';
      quoted = true;
      out += c;
      if (c == '\'') out += '\'';
    } else {
      if (quoted) out += '\'';
      quoted = false;
      out += "#" + rtl::IntToStr(b);
    }
  }
  if (quoted) out += '\'';
  return out;
}

AnsiString FormatFormText(const TFormObject& tree, int codePage) {
  Writer w(codePage ? codePage : rtl::SystemCodePage());
  w.Object(tree, 0);
  return w.Text();
}
