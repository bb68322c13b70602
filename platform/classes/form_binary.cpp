/*
 * Packs a form tree into a compact byte stream and rebuilds it; the text conversions pass through
 * the same tree. Encoder and Decoder mirror each other: fields carry no tags, so both must handle
 * them in the same order, and a change to one needs the same change in the other. Decoder moves a
 * single position forward, checks each length, kind and depth before using it, and throws
 * EParserError at the first misfit.
 */
#include "platform/classes/form_binary.h"

#include <cmath>
#include <cstring>

#include "platform/classes/form_text_reader.h"
#include "platform/classes/form_text_writer.h"

namespace {

// A brace list has no terminating zero, so sizeof gives exactly the five bytes written and
// compared.
constexpr char kMagic[] = {'K', 'V', 'F', 'B', 1};
// Bounds the decoder's recursion, and with it the stack. Objects and values share the count: a
// property of the root has its value at depth 1, and the elements of a list there are at depth 2.
constexpr int kMaxDepth = 64;

class Encoder {
 public:
  std::string out;

  void Object(const TFormObject& o) {
    // The enumerator's number goes into the stream, as does the value kind's below, so reordering
    // either enum would change the meaning of stored data.
    Byte(static_cast<uint8_t>(o.header));
    Str(o.name);
    Str(o.className);
    Var(static_cast<uint64_t>(o.line));
    Var(static_cast<uint64_t>(o.endLine));
    Var(o.properties.size());
    for (const auto& p : o.properties) Property(p);
    Var(o.children.size());
    for (const auto& c : o.children) Object(c);
  }

 private:
  void Byte(uint8_t b) { out += static_cast<char>(b); }
  void Var(uint64_t v) {
    // Seven bits go into each byte, lowest first, and the top bit says that more follow: 300
    // becomes AC 02. Testing at the end lets 0 still take one byte.
    do {
      uint8_t b = v & 0x7F;
      v >>= 7;
      Byte(v ? (b | 0x80) : b);
    } while (v);
  }
  void Str(std::string_view s) {
    Var(s.size());
    out += s;
  }
  void Property(const TFormProperty& p) {
    Str(p.path);
    Var(static_cast<uint64_t>(p.line));
    Var(static_cast<uint64_t>(p.lastLine));
    Value(p.value);
  }
  void Value(const TFormValue& v) {
    using K = TFormValue::Kind;
    Byte(static_cast<uint8_t>(v.kind));
    switch (v.kind) {
      // The sign moves to bit 0 so that small negative numbers stay short: -1 becomes 1, 1 becomes
      // 2 and -3 becomes 5. Shifting the unsigned form avoids signed overflow.
      case K::Integer: Var((static_cast<uint64_t>(v.integer) << 1) ^ static_cast<uint64_t>(v.integer >> 63)); break;
      case K::Float: {
        uint64_t bits;
        std::memcpy(&bits, &v.real, sizeof bits);
        // Written lowest byte first by shifting, so the stream does not depend on the machine's
        // byte order.
        for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
        break;
      }
      case K::String:
      case K::Ident:
      case K::Binary: Str(v.text); break;
      case K::Set:
        Var(v.names.size());
        for (const auto& n : v.names) Str(n);
        break;
      case K::List:
        Var(v.list.size());
        for (const auto& e : v.list) Value(e);
        break;
      case K::Collection:
        Var(v.items.size());
        for (const auto& item : v.items) {
          Var(static_cast<uint64_t>(item.line));
          Var(item.properties.size());
          for (const auto& p : item.properties) Property(p);
        }
        break;
    }
  }
};

class Decoder {
 public:
  explicit Decoder(std::string_view in) : in_(in) {}

  TFormObject Top() {
    // The size is tested first so that memcmp does not read past a short input.
    if (in_.size() < sizeof kMagic || std::memcmp(in_.data(), kMagic, sizeof kMagic) != 0) Bad("unknown signature");
    pos_ = sizeof kMagic;
    TFormObject o = Object(0);
    if (pos_ != in_.size()) Bad("bytes after the end");
    return o;
  }

 private:
  [[noreturn]] static void Bad(const char* why) { throw EParserError(AnsiString("Invalid stream format: ") + why); }
  uint8_t Byte() {
    if (pos_ >= in_.size()) Bad("truncated");
    return static_cast<uint8_t>(in_[pos_++]);
  }
  uint64_t Var() {
    uint64_t v = 0;
    // The shifts run from 0 to 63, so a number takes at most ten bytes; one that still continues
    // after that is refused.
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b = Byte();
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    Bad("bad number");
  }
  int Line() {
    uint64_t v = Var();
    if (v > 0x7FFFFFFF) Bad("bad line number");
    return static_cast<int>(v);
  }
  // A count of elements that each take at least one byte.
  size_t Count() {
    uint64_t n = Var();
    // pos_ never exceeds the size, so the subtraction cannot wrap. With 10 bytes left a count of
    // 11 fails here, before a loop starts or Str takes its bytes.
    if (n > in_.size() - pos_) Bad("count beyond the end");
    return static_cast<size_t>(n);
  }
  std::string Str() {
    size_t n = Count();
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  void Enter(int depth) {
    if (depth > kMaxDepth) Bad("nesting too deep");
  }

  TFormObject Object(int depth) {
    Enter(depth);
    TFormObject o;
    uint8_t h = Byte();
    // Checked before the cast so that the enum holds a known header. One added after Inline would
    // be refused until this bound moves; the kind check in Value works the same way.
    if (h > static_cast<uint8_t>(TFormObject::Header::Inline)) Bad("unknown header");
    o.header = static_cast<TFormObject::Header>(h);
    o.name = Str();
    o.className = Str();
    if (o.className.empty()) Bad("no class name");
    o.line = Line();
    o.endLine = Line();
    // Count runs once, in the loop's initialiser, and the elements follow it directly in the
    // stream.
    for (size_t n = Count(); n > 0; --n) o.properties.push_back(Property(depth));
    for (size_t n = Count(); n > 0; --n) o.children.push_back(Object(depth + 1));
    return o;
  }

  TFormProperty Property(int depth) {
    TFormProperty p;
    p.path = Str();
    if (p.path.empty()) Bad("no property name");
    p.line = Line();
    p.lastLine = Line();
    p.value = Value(depth + 1);
    return p;
  }

  TFormValue Value(int depth) {
    Enter(depth);
    using K = TFormValue::Kind;
    uint8_t k = Byte();
    if (k > static_cast<uint8_t>(K::Binary)) Bad("unknown value kind");
    TFormValue v;
    v.kind = static_cast<K>(k);
    switch (v.kind) {
      case K::Integer: {
        uint64_t z = Var();
        // Undoes the encoder's sign folding: 5 gives 2 with all bits flipped, which is -3.
        v.integer = static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
        break;
      }
      case K::Float: {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(Byte()) << (8 * i);
        std::memcpy(&v.real, &bits, sizeof bits);
        // Any eight bytes form some double, so infinities and NaN have to be refused here.
        if (!std::isfinite(v.real)) Bad("number not finite");
        break;
      }
      case K::String:
      case K::Ident:
      case K::Binary: v.text = Str(); break;
      case K::Set:
        for (size_t n = Count(); n > 0; --n) v.names.push_back(Str());
        break;
      case K::List:
        for (size_t n = Count(); n > 0; --n) v.list.push_back(Value(depth + 1));
        break;
      case K::Collection:
        for (size_t n = Count(); n > 0; --n) {
          TFormItem item;
          item.line = Line();
          for (size_t m = Count(); m > 0; --m) item.properties.push_back(Property(depth + 1));
          v.items.push_back(std::move(item));
        }
        break;
    }
    return v;
  }

  std::string_view in_;
  size_t pos_ = 0;
};

}  // namespace

std::string EncodeFormBinary(const TFormObject& tree) {
  Encoder e;
  e.out.assign(kMagic, sizeof kMagic);
  e.Object(tree);
  return e.out;
}

TFormObject DecodeFormBinary(std::string_view binary) { return Decoder(binary).Top(); }

std::string ObjectTextToBinary(std::string_view text, int codePage) {
  return EncodeFormBinary(ParseFormText(text, codePage));
}

AnsiString ObjectBinaryToText(std::string_view binary, int codePage) {
  return FormatFormText(DecodeFormBinary(binary), codePage);
}
