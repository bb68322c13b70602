/*
 * Checks the packet format in both directions and the rules that choose a field's kind.
 * EncodeDataPacket turns a TDataPacket into a nested Variant array, and DecodeDataPacket turns
 * that back and refuses one that breaks the format. FieldFromDeclaredType reads kind and size from
 * a column's SQL type, while PacketFromResult also looks at the values held. These tests work on
 * values in memory and need no server or database.
 */
#include <gtest/gtest.h>

#include "peers/appserver/packet_builder.h"
#include "platform/db/data_packet.h"
#include "platform/rtl/codepage.h"

using namespace tallyqs;

TEST(DataPacket, EncodesAndDecodesFieldsAndRowsOfEveryKind) {
  TDataPacket p;
  p.fields = {{"TC001", TPacketFieldKind::String, 4},  {"TC016", TPacketFieldKind::Integer, 0},
              {"TC020", TPacketFieldKind::Float, 0},   {"TC006", TPacketFieldKind::Currency, 0},
              {"DAY", TPacketFieldKind::Date, 0},      {"OK", TPacketFieldKind::Boolean, 0},
              {"NT004", TPacketFieldKind::Memo, 0}};
  // Several values deliberately differ in type from their field, such as the text "7" for an
  // Integer, 2 for a Float and 1 for a Boolean. The type checks below show that they come back in
  // the field's own type.
  p.rows = {{Variant("C401"), Variant(3), Variant(1.5), Variant(12000.5), Variant(45352.0), Variant(1),
             Variant(GB("第一行\r\n第二行"))},
            {Variant::Null(), Variant("7"), Variant(2), Variant(Currency{5}), Variant::Null(), Variant(false),
             Variant()}};
  Variant v = EncodeDataPacket(p);
  TDataPacket back = DecodeDataPacket(v);
  EXPECT_EQ(back.fields, p.fields);
  ASSERT_EQ(back.rows.size(), 2u);
  const auto& r0 = back.rows[0];
  EXPECT_EQ(r0[0].VarType(), varString);
  EXPECT_EQ(r0[1].VarType(), varInteger);
  EXPECT_EQ(r0[2].VarType(), varDouble);
  EXPECT_EQ(r0[3].VarType(), varCurrency);
  // Currency is held as an integer scaled by 10,000, so 12000.5 becomes 120005000.
  EXPECT_EQ(r0[3].AsCurrency().scaled, 120005000);
  EXPECT_EQ(r0[4].VarType(), varDate);
  EXPECT_EQ(r0[5].VarType(), varBoolean);
  EXPECT_EQ(r0[6].AsString(), GB("第一行\r\n第二行"));
  const auto& r1 = back.rows[1];
  EXPECT_TRUE(r1[0].IsNull());
  EXPECT_EQ(r1[1].AsInteger(), 7);
  EXPECT_TRUE(r1[6].IsNull());  // Empty is stored as Null
  // Element 0 is the format marker, 1 the field definitions and 2 the rows; [1][0][0] is therefore
  // the first field's name.
  EXPECT_EQ(v[0].AsString(), "KVDP/1");
  EXPECT_EQ(v[1][0][0].AsString(), "TC001");
}

TEST(DataPacket, RefusesMalformedPackets) {
  TDataPacket p;
  p.fields = {{"A", TPacketFieldKind::Integer, 0}};
  p.rows = {{Variant(1)}};
  Variant good = EncodeDataPacket(p);
  auto refused = [](Variant v) { EXPECT_THROW(DecodeDataPacket(v), EDatabaseError); };
  refused(Variant(1));
  refused(Variant::ArrayOf({Variant("KVDP/9"), good[1], good[2]}));
  Variant badKind = good;
  // Each case spoils one thing: here the first field's kind, then the length of a row, then the
  // type of a value.
  badKind[1][0][1] = 99;
  refused(badKind);
  Variant shortRow = good;
  shortRow[2][0] = Variant::ArrayOf(std::vector<Variant>{});
  refused(shortRow);
  Variant notNumber = good;
  notNumber[2][0][0] = "abc";
  refused(notNumber);
  // The encoder checks too: two values for one field must fail before a packet exists.
  p.rows = {{Variant(1), Variant(2)}};
  EXPECT_THROW(EncodeDataPacket(p), EDatabaseError);
}

TEST(DataPacket, DeclaredColumnTypesGiveKindsAndSizes) {
  // Currency holds four decimals, so NUMERIC(16,2) and DECIMAL(6,4) fit it while NUMERIC(12,6) has
  // to become Float. Only the character types carry a size, and the lower-case char(4) shows that
  // case is ignored.
  struct Case {
    const char* declared;
    TPacketFieldKind kind;
    int size;
  } cases[] = {{"VARCHAR(11)", TPacketFieldKind::String, 11}, {"char(4)", TPacketFieldKind::String, 4},
               {"TEXT", TPacketFieldKind::Memo, 0},          {"INTEGER", TPacketFieldKind::Integer, 0},
               {"NUMERIC(16,2)", TPacketFieldKind::Currency, 0}, {"NUMERIC(12,6)", TPacketFieldKind::Float, 0},
               {"DECIMAL(6,4)", TPacketFieldKind::Currency, 0}, {"REAL", TPacketFieldKind::Float, 0},
               {"BOOLEAN", TPacketFieldKind::Boolean, 0},     {"DATETIME", TPacketFieldKind::Date, 0}};
  for (const auto& c : cases) {
    TDeclaredField f = FieldFromDeclaredType(c.declared);
    EXPECT_TRUE(f.known) << c.declared;
    EXPECT_EQ(f.kind, c.kind) << c.declared;
    EXPECT_EQ(f.size, c.size) << c.declared;
  }
  EXPECT_FALSE(FieldFromDeclaredType("").known);
}

TEST(DataPacket, ExpressionColumnsTakeTheirKindFromTheValues) {
  TSqlResult r;
  r.returnsRows = true;
  r.columns = {{"TC011T", ""}, {"N", ""}, {"F", ""}, {"NIL", ""}, {"TC002", "VARCHAR(4)"}};
  // N holds whole numbers only and stays Integer, one 1.5 makes F a Float, and NIL with nothing
  // but Nulls falls back to String. The size of TC011T is its longest text: 4 + 1 + 8 = 13
  // characters.
  r.rows = {{Variant("3101-00012345"), Variant(1), Variant(1.5), Variant::Null(), Variant("longer than 4")},
            {Variant::Null(), Variant(2), Variant(2), Variant::Null(), Variant("x")}};
  TDataPacket p = PacketFromResult(r);
  EXPECT_EQ(p.fields[0].kind, TPacketFieldKind::String);
  EXPECT_EQ(p.fields[0].size, 13);
  EXPECT_EQ(p.fields[1].kind, TPacketFieldKind::Integer);
  EXPECT_EQ(p.fields[2].kind, TPacketFieldKind::Float);
  EXPECT_EQ(p.fields[3].kind, TPacketFieldKind::String);
  EXPECT_EQ(p.fields[4].size, 13);  // widened to the longest value held
  // The integer 2 is converted, so that the values of a Float column share one type.
  EXPECT_EQ(p.rows[1][2].VarType(), varDouble);
}
