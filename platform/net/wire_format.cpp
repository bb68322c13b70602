/*
 * Turns messages and variants into bytes and back, all numbers little-endian. EncodeFrame takes
 * the type from the message, has EncodePayload fill a Writer and lets BuildFrame put the header in
 * front; DecodeFrame parses the header, then DecodePayload consumes a Reader from front to back.
 * Variants recurse through Value on both sides, with a depth count that bounds the nesting. Each
 * read must mirror the matching write in order and width, because fields carry no names: a change
 * to one side needs the same change on the other.
 */
#include "platform/net/wire_format.h"

#include <cstring>
#include <limits>

namespace net {
namespace {

constexpr char kMagic[4] = {'K', 'V', 'A', 'W'};

// Bad reports bytes that came in, Unsendable a value that cannot go out. Since neither returns, a
// switch may end in such a call without a return value.
[[noreturn]] void Bad(const AnsiString& why) { throw EProtocolError("Bad frame: " + why); }
[[noreturn]] void Unsendable(const AnsiString& why) { throw EProtocolError("Cannot send: " + why); }

AnsiString Num(int64_t v) { return rtl::IntToStr(v); }

// ---- writing --------------------------------------------------------------

class Writer {
 public:
  explicit Writer(const WireLimits& limits) : limits_(limits) {}

  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U16(uint16_t v) { Raw(v, 2); }
  void U32(uint32_t v) { Raw(v, 4); }
  void I32(int32_t v) { Raw(static_cast<uint32_t>(v), 4); }
  void I64(int64_t v) { Raw(static_cast<uint64_t>(v), 8); }
  void F64(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    Raw(bits, 8);
  }
  void F32(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    Raw(bits, 4);
  }
  void Name(const AnsiString& s) {
    if (s.size() > limits_.maxNameBytes)
      Unsendable("name of " + Num(int64_t(s.size())) + " bytes (limit " + Num(limits_.maxNameBytes) + ")");
    Text(s);
  }
  void Text(std::string_view s) {
    CheckString(s.size());
    U32(static_cast<uint32_t>(s.size()));
    out_.append(s);
  }
  // The prefix counts UTF-16 units while the limit counts bytes: three units write 3, then six
  // bytes.
  void Wide(const WideString& w) {
    CheckString(w.size() * 2);
    U32(static_cast<uint32_t>(w.size()));
    for (char16_t c : w) U16(static_cast<uint16_t>(c));
  }
  void Value(const Variant& value, int depth);
  std::string Take() { return std::move(out_); }

 private:
  // Shifting puts the low byte first whatever the host's byte order: 0x1234 with n = 2 gives 34
  // 12. Signed callers cast to unsigned first, so -1 as I32 becomes four FF bytes.
  void Raw(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  void CheckString(size_t bytes) {
    if (bytes > limits_.maxStringBytes)
      Unsendable("text of " + Num(int64_t(bytes)) + " bytes (limit " + Num(limits_.maxStringBytes) + ")");
  }
  void Scalar(const Variant& v, uint16_t type);

  const WireLimits& limits_;
  std::string out_;
};

bool IsIntegerType(uint16_t t) { return IsIntegerVarType(t); }

// The types that may stand outside an array. A non-integer type added here also needs a case in
// both Scalar methods, or it falls into their default and raises.
bool IsScalarType(uint16_t t) {
  return t == varEmpty || t == varNull || IsIntegerType(t) || t == varSingle || t == varDouble ||
         t == varDate || t == varCurrency || t == varBoolean || t == varOleStr || t == varString;
}

// Writes the value without its type tag, which Value has written once for a scalar or for a whole
// array. Integers of every width take eight bytes; varEmpty and varNull take none, as their tag
// says it all.
void Writer::Scalar(const Variant& v, uint16_t t) {
  if (IsIntegerType(t)) return I64(v.AsInt64());
  switch (t) {
    case varEmpty:
    case varNull: return;
    case varSingle: return F32(static_cast<float>(v.AsDouble()));
    case varDouble:
    case varDate: return F64(v.AsDouble());
    case varCurrency: return I64(v.AsCurrency().scaled);
    case varBoolean: return U8(v.AsBoolean() ? 1 : 0);
    case varOleStr: return Wide(v.AsWideString());
    case varString: return Text(v.AsString());
    default: Unsendable("a variant of type " + Variant::TypeName(t));
  }
}

// Writes the tag, then the body. For an array the body is the number of dimensions, a low bound
// and a count for each dimension, and then the elements.
void Writer::Value(const Variant& value, int depth) {
  const Variant& v = value.Deref();
  uint16_t type = v.VarType();
  if (!v.IsArray()) {
    if (!IsScalarType(type)) Unsendable("a variant of type " + Variant::TypeName(type));
    U16(type);
    return Scalar(v, type);
  }
  // The outermost array has depth 0, so a limit of 32 admits depths 0 to 31.
  if (depth >= limits_.maxDepth) Unsendable("arrays nested deeper than " + Num(limits_.maxDepth));
  uint16_t element = v.ArrayElementType();
  if (element != varVariant && !IsScalarType(element))
    Unsendable("an array of " + Variant::TypeName(element));
  int dims = v.DimCount();
  if (dims < 1 || dims > 2) Unsendable("an array of " + Num(dims) + " dimensions");
  U16(static_cast<uint16_t>(varArray | element));
  U8(static_cast<uint8_t>(dims));
  uint64_t total = 1;
  for (int d = 1; d <= dims; ++d) {
    // The difference is taken in 64 bits because extreme bounds would overflow an int. Bounds 5 to
    // 7 give 3, and 0 to -1 give 0, an empty array.
    uint32_t count = static_cast<uint32_t>(int64_t(v.HighBound(d)) - v.LowBound(d) + 1);
    I32(v.LowBound(d));
    U32(count);
    total *= count;
  }
  if (total > limits_.maxArrayElements)
    Unsendable("an array of " + Num(int64_t(total)) + " elements (limit " + Num(limits_.maxArrayElements) + ")");
  // Elements of a variant array carry their own tag and count as one level deeper. In a typed
  // array only the bodies are written, so an element of another type could be read back with the
  // wrong width; it raises instead.
  auto put = [&](const Variant& item) {
    if (element == varVariant) return Value(item, depth + 1);
    const Variant& e = item.Deref();
    if (e.VarType() != element) Unsendable("an array of " + Variant::TypeName(element) + " holding a " +
                                           Variant::TypeName(e.VarType()));
    Scalar(e, element);
  };
  // Counted loops: a bound at the end of the integer range must not overflow.
  int64_t n1 = int64_t(v.HighBound(1)) - v.LowBound(1) + 1;
  if (dims == 1) {
    for (int64_t i = 0; i < n1; ++i) put(v[static_cast<int>(v.LowBound(1) + i)]);
  } else {
    int64_t n2 = int64_t(v.HighBound(2)) - v.LowBound(2) + 1;
    for (int64_t i = 0; i < n1; ++i)
      for (int64_t j = 0; j < n2; ++j)
        put(v.At(static_cast<int>(v.LowBound(1) + i), static_cast<int>(v.LowBound(2) + j)));
  }
}

// ---- reading --------------------------------------------------------------

class Reader {
 public:
  // Keeps a view of the bytes and a reference to the limits; both must outlive the Reader.
  Reader(std::string_view bytes, const WireLimits& limits) : p_(bytes), limits_(limits) {}

  uint8_t U8() { return static_cast<uint8_t>(Take(1)); }
  uint16_t U16() { return static_cast<uint16_t>(Take(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Take(4)); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int64_t I64() { return static_cast<int64_t>(Take(8)); }
  double F64() {
    uint64_t bits = Take(8);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
  }
  float F32() {
    uint32_t bits = static_cast<uint32_t>(Take(4));
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  AnsiString Name(const char* what) {
    uint32_t n = U32();
    if (n > limits_.maxNameBytes)
      Bad(AnsiString(what) + " of " + Num(n) + " bytes (limit " + Num(limits_.maxNameBytes) + ")");
    return Bytes(n, what);
  }
  AnsiString Text() {
    uint32_t n = U32();
    CheckString(n);
    return Bytes(n, "text");
  }
  // Doubling happens in 64 bits: 0x80000000 units would wrap to 0 in 32 bits and pass both checks.
  // Need runs before the string is sized, so a false count allocates nothing.
  WideString Wide() {
    uint32_t units = U32();
    CheckString(uint64_t(units) * 2);
    Need(uint64_t(units) * 2, "wide text");
    WideString w(units, u'\0');
    for (uint32_t i = 0; i < units; ++i) w[i] = static_cast<char16_t>(U16());
    return w;
  }
  Variant Value(int depth);
  size_t Left() const { return p_.size(); }
  // Called after the last field, so that a payload longer than its message is refused and not
  // quietly cut.
  void End() {
    if (!p_.empty()) Bad(Num(int64_t(p_.size())) + " bytes left over after the message");
  }

 private:
  // Must run before p_ is accessed: indexing and remove_prefix on a string_view do not raise when
  // they go past its end.
  void Need(uint64_t n, const char* what) {
    if (n > p_.size())
      Bad(AnsiString("truncated ") + what + ": " + Num(int64_t(n)) + " bytes needed, " + Num(int64_t(p_.size())) +
          " left");
  }
  // Reads n bytes, at most 8, low byte first: 34 12 gives 0x1234. The cast to unsigned char keeps
  // a byte such as 0x80 from being sign-extended over the higher bits.
  uint64_t Take(int n) {
    Need(n, "number");
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= uint64_t(static_cast<unsigned char>(p_[i])) << (8 * i);
    p_.remove_prefix(n);
    return v;
  }
  AnsiString Bytes(uint32_t n, const char* what) {
    Need(n, what);
    AnsiString s(p_.substr(0, n));
    p_.remove_prefix(n);
    return s;
  }
  void CheckString(uint64_t bytes) {
    if (bytes > limits_.maxStringBytes)
      Bad("text of " + Num(int64_t(bytes)) + " bytes (limit " + Num(limits_.maxStringBytes) + ")");
  }
  Variant Scalar(uint16_t type);
  Variant Array(uint16_t type, int depth);

  std::string_view p_;
  const WireLimits& limits_;
};

// Integers arrive as eight bytes whatever their type, so the value may not fit the type it names:
// 300 tagged varByte raises here. Types without a case accept the whole int64 range.
Variant CheckedInteger(uint16_t type, int64_t v) {
  int64_t lo = INT64_MIN, hi = INT64_MAX;
  switch (type) {
    case varShortInt: lo = INT8_MIN; hi = INT8_MAX; break;
    case varByte: lo = 0; hi = UINT8_MAX; break;
    case varSmallint: lo = INT16_MIN; hi = INT16_MAX; break;
    case varWord: lo = 0; hi = UINT16_MAX; break;
    case varInteger:
    case varError: lo = INT32_MIN; hi = INT32_MAX; break;
    case varLongWord: lo = 0; hi = UINT32_MAX; break;
    default: break;
  }
  if (v < lo || v > hi) Bad("value " + Num(v) + " out of range for " + Variant::TypeName(type));
  return Variant::OfType(type, v);
}

Variant Reader::Scalar(uint16_t t) {
  if (IsIntegerType(t)) return CheckedInteger(t, I64());
  switch (t) {
    case varEmpty: return Variant();
    case varNull: return Variant::Null();
    case varSingle: return Variant(F32());
    case varDouble: return Variant(F64());
    case varDate: return Variant::FromDate(F64());
    case varCurrency: return Variant(Currency{I64()});
    case varBoolean: {
      uint8_t b = U8();
      if (b > 1) Bad("Boolean byte " + Num(b));
      return Variant(b == 1);
    }
    case varOleStr: return Variant(Wide());
    case varString: return Variant(Text());
    default: Bad("unknown variant type $" + Num(t));
  }
}

Variant Reader::Array(uint16_t type, int depth) {
  if (depth >= limits_.maxDepth) Bad("arrays nested deeper than " + Num(limits_.maxDepth));
  uint16_t element = type & ~varArray;
  // Empty and Null elements would take no bytes, so the payload size could not bound their count.
  if (element != varVariant && (!IsScalarType(element) || element == varEmpty || element == varNull))
    Bad("array of unknown element type $" + Num(element));
  uint8_t dims = U8();
  if (dims < 1 || dims > 2) Bad("array of " + Num(dims) + " dimensions");
  int32_t low[2] = {0, 0};
  uint32_t count[2] = {0, 0};
  uint64_t total = 1;
  for (int d = 0; d < dims; ++d) {
    low[d] = I32();
    count[d] = U32();
    if (count[d] > limits_.maxArrayElements)  // each dimension alone, also beside an empty one
      Bad("array dimension of " + Num(count[d]) + " elements (limit " + Num(limits_.maxArrayElements) + ")");
    // The high bound is worked out in 64 bits and must fit an int. Low 2147483647 with count 1
    // passes, with count 2 it raises; low 0 with count 0 gives -1, an empty array.
    int64_t high = int64_t(low[d]) + int64_t(count[d]) - 1;
    if (high > INT32_MAX || high < INT32_MIN) Bad("array bounds overflow");
    total *= count[d];
    // Dimensions that pass alone can fail together: 5000 by 5000 is 25,000,000, above the default
    // 16,777,216.
    if (total > limits_.maxArrayElements)
      Bad("array of more than " + Num(limits_.maxArrayElements) + " elements");
  }
  // Every element takes at least one byte (two for a full variant): a count
  // the payload cannot hold is refused before anything is allocated.
  uint64_t minBytes = element == varVariant ? 2 : element == varBoolean ? 1 : 4;
  // A lower bound only: 4 is the size of a single or of a length prefix, while integers and
  // doubles take 8. Ten integers in 40 bytes pass here and fail at the sixth read, in Need.
  if (total * minBytes > Left()) Bad("array of " + Num(int64_t(total)) + " elements in " + Num(int64_t(Left())) +
                                     " bytes");
  Variant v = dims == 1 ? Variant::CreateArray(low[0], int(int64_t(low[0]) + count[0] - 1), element)
                        : Variant::CreateArray2(low[0], int(int64_t(low[0]) + count[0] - 1), low[1],
                                                int(int64_t(low[1]) + count[1] - 1), element);
  // A nested value goes one level deeper, which is what ends the recursion between Value and
  // Array.
  auto get = [&]() { return element == varVariant ? Value(depth + 1) : Scalar(element); };
  if (dims == 1) {
    for (uint32_t i = 0; i < count[0]; ++i) v[low[0] + int(i)] = get();
  } else {
    for (uint32_t i = 0; i < count[0]; ++i)
      for (uint32_t j = 0; j < count[1]; ++j) v.At(low[0] + int(i), low[1] + int(j)) = get();
  }
  return v;
}

Variant Reader::Value(int depth) {
  uint16_t type = U16();
  if (type & varArray) {
    if (type & varByRef) Bad("by-reference variant on the wire");
    return Array(type, depth);
  }
  if (!IsScalarType(type)) Bad("unknown variant type $" + Num(type));
  return Scalar(type);
}

// The bytes are spelled out in both directions and not cast from DispatchKind, so reordering that
// enum leaves the wire unchanged. This function and KindToByte must stay inverse to each other.
DispatchKind KindFromByte(uint8_t b) {
  switch (b) {
    case 0: return DispatchKind::Method;
    case 1: return DispatchKind::PropertyGet;
    case 2: return DispatchKind::PropertyPut;
    default: Bad("unknown call kind " + Num(b));
  }
}

uint8_t KindToByte(DispatchKind k) {
  switch (k) {
    case DispatchKind::Method: return 0;
    case DispatchKind::PropertyGet: return 1;
    case DispatchKind::PropertyPut: return 2;
  }
  return 0;
}

void PutU32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// Looks at the first 12 bytes and ignores what follows, so it takes a bare header as well as a
// whole frame.
FrameHeader ParseFrameHeader(std::string_view h, const WireLimits& limits) {
  if (h.size() < kFrameHeaderSize) Bad("truncated header: " + Num(int64_t(h.size())) + " of 12 bytes");
  if (std::memcmp(h.data(), kMagic, 4) != 0) Bad("no wire-protocol magic");
  auto byte = [&](size_t i) { return static_cast<unsigned char>(h[i]); };
  if (byte(4) != kProtocolVersion)
    throw EProtocolError("Unsupported wire-protocol version " + Num(byte(4)) + " (this side speaks " +
                         Num(kProtocolVersion) + ")");
  uint8_t type = byte(5);
  if (type < 1 || type > 5) Bad("unknown frame type " + Num(type));
  if (byte(6) != 0 || byte(7) != 0) Bad("reserved header bytes are not zero");
  // Each byte is widened before the shift, as a byte of 0x80 or more moved by 24 would overflow a
  // signed int. Bytes 00 01 00 00 give 256.
  uint32_t size = uint32_t(byte(8)) | uint32_t(byte(9)) << 8 | uint32_t(byte(10)) << 16 | uint32_t(byte(11)) << 24;
  if (size > limits.maxFrameBytes)
    Bad("frame of " + Num(size) + " bytes (limit " + Num(limits.maxFrameBytes) + ")");
  return {static_cast<FrameType>(type), size};
}

std::string BuildFrame(FrameType type, std::string_view payload, const WireLimits& limits) {
  if (payload.size() > limits.maxFrameBytes)
    Unsendable("a message of " + Num(int64_t(payload.size())) + " bytes (limit " + Num(limits.maxFrameBytes) + ")");
  // Zero filling also sets the reserved bytes 6 and 7, which the parser requires to be zero.
  std::string f(kFrameHeaderSize, '\0');
  std::memcpy(f.data(), kMagic, 4);
  f[4] = static_cast<char>(kProtocolVersion);
  f[5] = static_cast<char>(type);
  PutU32(f, 8, static_cast<uint32_t>(payload.size()));
  f.append(payload);
  return f;
}

// The last branch takes whatever is left, so another message type would be framed as Error until
// it gets a branch of its own.
FrameType TypeOf(const Message& m) {
  return std::visit(
      [](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, HelloMessage>) return FrameType::Hello;
        else if constexpr (std::is_same_v<T, WelcomeMessage>) return FrameType::Welcome;
        else if constexpr (std::is_same_v<T, CallMessage>) return FrameType::Call;
        else if constexpr (std::is_same_v<T, ResultMessage>) return FrameType::Result;
        else return FrameType::Error;
      },
      m);
}

std::string EncodePayload(const Message& message, const WireLimits& limits) {
  Writer w(limits);
  std::visit(
      [&](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, HelloMessage>) {
          w.Name(m.progId);
        } else if constexpr (std::is_same_v<T, WelcomeMessage>) {
          w.Name(m.serverName);
        } else if constexpr (std::is_same_v<T, CallMessage>) {
          // Checked before the count is cast to 16 bits; the limit has that width, so a count that
          // passes is written whole.
          if (m.args.size() > limits.maxArguments)
            Unsendable("a call with " + Num(int64_t(m.args.size())) + " arguments (limit " +
                       Num(limits.maxArguments) + ")");
          w.U32(m.callId);
          w.U8(KindToByte(m.kind));
          w.Name(m.member);
          w.U16(static_cast<uint16_t>(m.args.size()));
          for (const auto& a : m.args) w.Value(a, 0);
        } else if constexpr (std::is_same_v<T, ResultMessage>) {
          if (m.changed.size() > limits.maxArguments) Unsendable("too many changed arguments");
          w.U32(m.callId);
          w.Value(m.result, 0);
          w.U16(static_cast<uint16_t>(m.changed.size()));
          for (const auto& [index, value] : m.changed) {
            w.U16(index);
            w.Value(value, 0);
          }
        } else {
          w.U32(m.callId);
          w.Name(m.className);
          w.Text(m.message);
          w.Text(m.source);
          w.I32(m.code);
        }
      },
      message);
  return w.Take();
}

Message DecodePayload(FrameType type, std::string_view payload, const WireLimits& limits) {
  if (payload.size() > limits.maxFrameBytes) Bad("frame above the size limit");
  Reader r(payload, limits);
  Message out;
  switch (type) {
    case FrameType::Hello: out = HelloMessage{r.Name("programmatic identifier")}; break;
    case FrameType::Welcome: out = WelcomeMessage{r.Name("server name")}; break;
    case FrameType::Call: {
      CallMessage m;
      m.callId = r.U32();
      m.kind = KindFromByte(r.U8());
      m.member = r.Name("member name");
      if (m.member.empty()) Bad("call without member name");
      uint16_t argc = r.U16();
      if (argc > limits.maxArguments) Bad(Num(argc) + " arguments (limit " + Num(limits.maxArguments) + ")");
      m.args.reserve(argc);
      for (uint16_t i = 0; i < argc; ++i) m.args.push_back(r.Value(0));
      out = std::move(m);
      break;
    }
    case FrameType::Result: {
      ResultMessage m;
      m.callId = r.U32();
      m.result = r.Value(0);
      uint16_t n = r.U16();
      if (n > limits.maxArguments) Bad(Num(n) + " changed arguments (limit " + Num(limits.maxArguments) + ")");
      for (uint16_t i = 0; i < n; ++i) {
        uint16_t index = r.U16();
        // Checked against the limit alone, since the number of arguments in the original call is
        // not known here. Repeated indexes are kept in the order they arrive.
        if (index >= limits.maxArguments) Bad("changed argument index " + Num(index));
        m.changed.emplace_back(index, r.Value(0));
      }
      out = std::move(m);
      break;
    }
    case FrameType::Error: {
      ErrorMessage m;
      m.callId = r.U32();
      m.className = r.Name("exception class");
      m.message = r.Text();
      m.source = r.Text();
      m.code = r.I32();
      out = std::move(m);
      break;
    }
    default: Bad("unknown frame type " + Num(static_cast<int>(type)));
  }
  // Runs for every message type, so each case has to read all of its fields.
  r.End();
  return out;
}

// Expects exactly one frame. The header is parsed first: that rejects anything shorter than 12
// bytes, so substr cannot go out of range.
Message DecodeFrame(std::string_view frame, const WireLimits& limits) {
  FrameHeader h = ParseFrameHeader(frame, limits);
  std::string_view payload = frame.substr(kFrameHeaderSize);
  if (payload.size() < h.payloadSize)
    Bad("truncated payload: " + Num(h.payloadSize) + " bytes announced, " + Num(int64_t(payload.size())) + " present");
  if (payload.size() > h.payloadSize) Bad(Num(int64_t(payload.size() - h.payloadSize)) + " bytes after the frame");
  return DecodePayload(h.type, payload, limits);
}

// Type and payload come from the same message, so the header cannot disagree with the body.
std::string EncodeFrame(const Message& message, const WireLimits& limits) {
  return BuildFrame(TypeOf(message), EncodePayload(message, limits), limits);
}

// Writes a bare variant without a header: a Boolean is its two-byte tag and one byte more, three
// in all.
std::string EncodeVariant(const Variant& value, const WireLimits& limits) {
  Writer w(limits);
  w.Value(value, 0);
  return w.Take();
}

Variant DecodeVariant(std::string_view bytes, const WireLimits& limits) {
  Reader r(bytes, limits);
  Variant v = r.Value(0);
  r.End();
  return v;
}

}  // namespace net
