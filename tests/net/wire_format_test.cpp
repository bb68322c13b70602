/*
 * Checks the encoding of values and messages in memory, without a socket. Good input is encoded,
 * decoded and compared; then the encoder is shown values it must refuse, and the decoder gets good
 * encodings with single bytes patched. DecodeVariant takes a bare value and DecodeFrame a whole
 * frame, while BuildFrame puts a fitting header around a patched payload so that the payload's own
 * checks are reached. The patches use fixed offsets, so a change of the layout means moving them
 * too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/net/wire_format.h"
#include "platform/rtl/codepage.h"

using namespace net;

namespace {

Variant RoundTrip(const Variant& v, const WireLimits& limits = {}) {
  return DecodeVariant(EncodeVariant(v, limits), limits);
}

std::string Frame(const Message& m) { return EncodeFrame(m, WireLimits{}); }

// Looks for a fragment of the error text as well as the exception type, so a frame refused for
// another reason does not pass. Rewording the decoder's messages can therefore break these tests.
void ExpectRefused(std::string_view frame, const std::string& fragment, const WireLimits& limits = {}) {
  try {
    DecodeFrame(frame, limits);
    ADD_FAILURE() << "accepted a frame that should be refused (" << fragment << ")";
  } catch (const EProtocolError& e) {
    EXPECT_NE(e.Message().find(fragment), std::string::npos) << e.Message();
  }
}

}  // namespace

TEST(WireFormat, EveryVariantKindSurvivesTheRoundTrip) {
  // The integers sit at the ends of their ranges, such as -128 for varShortInt and 65535 for
  // varWord, where a wrong width or sign would show. The text with a zero inside is given its
  // length of 9, since a plain literal would end at the zero.
  const std::vector<Variant> values = {
      Variant(), Variant::Null(), Variant::OfType(varSmallint, -32768), Variant(2147483647),
      Variant(1.5f), Variant(-0.1), Variant(Currency{-123456789}), Variant::FromDate(45352.75),
      Variant(true), Variant(false), Variant(u"宽字符 wide"), Variant(GB("资产处分单")),
      Variant(AnsiString("with\0zero", 9)), Variant::OfType(varShortInt, -128), Variant::OfType(varByte, 255),
      Variant::OfType(varWord, 65535), Variant(4294967295u), Variant(static_cast<long long>(INT64_MIN)),
      Variant::OfType(varError, -2147352572), Variant(AnsiString()), Variant(WideString())};
  for (const auto& v : values) {
    Variant back = RoundTrip(v);
    // The type is compared on its own so that an equal value of another kind is noticed.
    EXPECT_EQ(back.VarType(), v.VarType()) << Variant::TypeName(v.VarType());
    EXPECT_TRUE(back == v) << Variant::TypeName(v.VarType());
  }
}

TEST(WireFormat, ArraysKeepBoundsElementTypesAndNesting) {
  // Rows run from 1 to 2 and columns from -1 to 1, six elements in all. The negative lower bound
  // shows that bounds are carried as signed numbers.
  Variant grid = Variant::CreateArray2(1, 2, -1, 1);
  grid.At(1, -1) = "a";
  grid.At(2, 1) = Variant::ArrayOf({Variant::Null(), Variant(u"x")});
  Variant typed = Variant::CreateArray(5, 7, varInteger);
  typed[6] = 66;
  Variant nested = Variant::ArrayOf({Variant(0), Variant::ArrayOf({Variant::ArrayOf({grid, typed})})});
  Variant empty = Variant::ArrayOf(std::vector<Variant>{});
  for (const Variant& v : {grid, typed, nested, empty}) EXPECT_TRUE(RoundTrip(v) == v);
  Variant back = RoundTrip(grid);
  EXPECT_EQ(back.LowBound(2), -1);
  EXPECT_EQ(back.At(2, 1)[1].AsWideString(), u"x");
  // The array must come back as an array of integers, not as one of general Variants that happen
  // to hold integers.
  EXPECT_EQ(RoundTrip(typed).ArrayElementType(), varInteger);
}

TEST(WireFormat, MessagesRoundTrip) {
  CallMessage call{9, DispatchKind::PropertyPut, "Connect", {Variant::ArrayOf({u"FXMR19", u"796"}), Variant(3)}};
  auto m = std::get<CallMessage>(DecodeFrame(Frame(call), {}));
  EXPECT_EQ(m.callId, 9u);
  EXPECT_EQ(m.kind, DispatchKind::PropertyPut);
  EXPECT_EQ(m.member, "Connect");
  ASSERT_EQ(m.args.size(), 2u);
  EXPECT_TRUE(m.args[0] == call.args[0]);

  // A changed by-reference argument travels as its index and its new value; here argument 1
  // becomes "new".
  ResultMessage result{9, Variant::Null(), {{1, Variant("new")}}};
  auto r = std::get<ResultMessage>(DecodeFrame(Frame(result), {}));
  EXPECT_TRUE(r.result.IsNull());
  ASSERT_EQ(r.changed.size(), 1u);
  EXPECT_EQ(r.changed[0].first, 1);
  EXPECT_EQ(r.changed[0].second.AsString(), "new");

  ErrorMessage error{9, "EOleException", "no such column: TC099", "Tallyqs.Class1", -2147352567};
  auto e = std::get<ErrorMessage>(DecodeFrame(Frame(error), {}));
  EXPECT_EQ(e.message, "no such column: TC099");
  EXPECT_EQ(e.source, "Tallyqs.Class1");
  EXPECT_EQ(e.code, -2147352567);

  EXPECT_EQ(std::get<HelloMessage>(DecodeFrame(Frame(HelloMessage{"Tallyqs.Class1"}), {})).progId, "Tallyqs.Class1");
}

TEST(WireFormat, ValuesThatCannotCrossAreRefusedBeforeSending) {
  auto object = std::make_shared<TDispatchTable>("Local");
  EXPECT_THROW(EncodeVariant(Variant(DispatchPtr(object)), {}), EProtocolError);
  WireLimits small;
  // The limit counts bytes: "12345" has five, and the three UTF-16 units of the wide text take
  // six.
  small.maxStringBytes = 4;
  EXPECT_THROW(EncodeVariant(Variant("12345"), small), EProtocolError);
  EXPECT_THROW(EncodeVariant(Variant(u"abc"), small), EProtocolError);  // 6 bytes of UTF-16
  small.maxDepth = 2;
  // Only arrays count towards the depth. The number inside the second array adds no level, so two
  // nested arrays pass a limit of 2 and a third is refused.
  EXPECT_NO_THROW(EncodeVariant(Variant::ArrayOf({Variant::ArrayOf({1})}), small));
  EXPECT_THROW(EncodeVariant(Variant::ArrayOf({Variant::ArrayOf({Variant::ArrayOf({1})})}), small), EProtocolError);
  WireLimits few;
  few.maxArguments = 1;
  EXPECT_THROW(EncodeFrame(CallMessage{1, DispatchKind::Method, "X", {1, 2}}, few), EProtocolError);
}

TEST(WireFormat, TruncatedFramesAreRefusedAtEveryLength) {
  std::string frame = Frame(CallMessage{1, DispatchKind::Method, "RunFreeSQL",
                                        {Variant(GB("插入")), Variant::ArrayOf({1, Variant(u"w")})}});
  // Cuts the frame at each length from 0 to one byte short, so the cut falls inside the header,
  // the member name and both arguments in turn.
  for (size_t n = 0; n < frame.size(); ++n) EXPECT_THROW(DecodeFrame(frame.substr(0, n), {}), EProtocolError) << n;
  EXPECT_NO_THROW(DecodeFrame(frame, {}));
  ExpectRefused(frame + "x", "bytes after the frame");
}

TEST(WireFormat, MalformedFramesAreRefusedWithAReason) {
  std::string good = Frame(HelloMessage{"Tallyqs.Class1"});
  struct Case {
    size_t at;
    char value;
    const char* reason;
  } cases[] = {
      {0, 'X', "magic"},
      {4, 2, "Unsupported wire-protocol version 2"},
      {5, 9, "unknown frame type 9"},
      {6, 1, "reserved"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps the earlier patches out, so one wrong byte is all the
    // decoder can complain about.
    std::string bad = good;
    bad[c.at] = c.value;
    ExpectRefused(bad, c.reason);
  }
  // A payload that does not end where the message ends.
  std::string payload = EncodePayload(HelloMessage{"A"}, {}) + "zz";
  ExpectRefused(BuildFrame(FrameType::Hello, payload, {}), "left over");
  // An unknown variant type and an impossible Boolean byte inside a call.
  std::string call = EncodePayload(CallMessage{1, DispatchKind::Method, "M", {Variant(true)}}, {});
  std::string unknownType = call, badBool = call;
  unknownType[call.size() - 3] = 0x0E;  // the argument's type code (low byte)
  badBool[call.size() - 1] = 7;
  ExpectRefused(BuildFrame(FrameType::Call, unknownType, {}), "unknown variant type");
  ExpectRefused(BuildFrame(FrameType::Call, badBool, {}), "Boolean byte 7");
  // A value out of range for its integer kind.
  std::string byteValue = EncodeVariant(Variant::OfType(varByte, 255), {});
  byteValue[2] = 0x00;
  byteValue[3] = 0x01;  // 256
  EXPECT_THROW(DecodeVariant(byteValue, {}), EProtocolError);
  // An empty member name and a wrong call kind.
  ExpectRefused(BuildFrame(FrameType::Call, EncodePayload(CallMessage{1, DispatchKind::Method, "", {}}, {}), {}),
                "without member name");
  // The call kind sits at byte 4 of the payload, behind the callId.
  std::string kind = EncodePayload(CallMessage{1, DispatchKind::Method, "M", {}}, {});
  kind[4] = 3;
  ExpectRefused(BuildFrame(FrameType::Call, kind, {}), "unknown call kind 3");
}

TEST(WireFormat, LengthsAndCountsAreBoundedBeforeAllocation) {
  WireLimits limits;
  limits.maxFrameBytes = 64;
  // The frame is built under the default limits, since the smaller limit belongs to the receiver.
  // The 65 bytes are the payload alone; the header is not counted.
  ExpectRefused(BuildFrame(FrameType::Hello, std::string(65, 'a'), WireLimits{}), "frame of 65 bytes (limit 64)",
                limits);
  // A text announcing four gigabytes.
  std::string text = EncodeVariant(Variant("abc"), {});
  // Bytes 2 to 5 hold the length, so it now reads 4294967295.
  text[2] = text[3] = text[4] = text[5] = '\xFF';
  EXPECT_THROW(DecodeVariant(text, {}), EProtocolError);
  // A wide text announcing more units than bytes present.
  std::string wide = EncodeVariant(Variant(u"ab"), {});
  // The count's low byte goes from 2 to 100. That would need 200 bytes where 4 are present.
  wide[2] = 100;
  EXPECT_THROW(DecodeVariant(wide, {}), EProtocolError);
  // An array announcing millions of elements in a few bytes.
  std::string array = EncodeVariant(Variant::ArrayOf({1, 2}), {});
  // An array has its type code at bytes 0 and 1, the number of dimensions at 2, the lower bound at
  // 3 to 6 and the count at 7 to 10. The count becomes 0x003F3F3F, or 4144959.
  array[7] = array[8] = array[9] = '\x3F';
  EXPECT_THROW(DecodeVariant(array, {}), EProtocolError);
  // An array whose bounds would overflow.
  std::string bounds = EncodeVariant(Variant::CreateArray(0x7FFFFFF0, 0x7FFFFFF1), {});
  // The last index would be 2147483632 + 31 = 2147483663, beyond the largest 32-bit integer,
  // 2147483647.
  bounds[7] = 0x20;  // 32 elements from 2^31-16
  EXPECT_THROW(DecodeVariant(bounds, {}), EProtocolError);
  // Two dimensions, one of them empty, the other far beyond the limit.
  std::string flat = EncodeVariant(Variant::CreateArray2(0, -1, 0, 0), {});
  // The first count is 0, so the product of both stays 0 however large the second one is. A check
  // of the total alone would let this through; the counts must be checked one by one.
  flat[15] = flat[16] = flat[17] = flat[18] = '\x7F';  // the second count
  EXPECT_THROW(DecodeVariant(flat, {}), EProtocolError);
  // Three dimensions are not spoken.
  std::string dims = EncodeVariant(Variant::ArrayOf({1}), {});
  dims[2] = 3;
  EXPECT_THROW(DecodeVariant(dims, {}), EProtocolError);
  // Nesting deeper than the limit.
  WireLimits deep;
  deep.maxDepth = 2;
  Variant v = Variant(1);
  for (int i = 0; i < 3; ++i) v = Variant::ArrayOf({v});  // three levels of arrays
  // Encoded under the default limits, so that the depth is first refused when decoding. The same
  // bytes then pass with a limit of 3.
  std::string bytes = EncodeVariant(v, {});
  EXPECT_THROW(DecodeVariant(bytes, deep), EProtocolError);
  deep.maxDepth = 3;
  EXPECT_NO_THROW(DecodeVariant(bytes, deep));
  // Strings and names above their limits.
  WireLimits shortText;
  shortText.maxStringBytes = 2;
  EXPECT_THROW(DecodeVariant(EncodeVariant(Variant("abc"), {}), shortText), EProtocolError);
  WireLimits shortName;
  shortName.maxNameBytes = 3;
  // The object's name in a hello falls under the name limit, not the string limit.
  EXPECT_THROW(DecodeFrame(Frame(HelloMessage{"Tallyqs.Class1"}), shortName), EProtocolError);
  // More arguments than allowed.
  WireLimits fewArgs;
  fewArgs.maxArguments = 1;
  EXPECT_THROW(DecodeFrame(Frame(CallMessage{1, DispatchKind::Method, "M", {1, 2}}), fewArgs), EProtocolError);
}
