/*
 * Converts between a TDataPacket and the nested Variant arrays that carry it. Both directions pass
 * each value through CoercePacketValue, so rows hold the variant type of their field's kind
 * whichever way they travel. Decoding checks the outer shape and the tag first, then the fields,
 * then the rows, because a row can be checked only against a complete field list. Failures surface
 * as EDatabaseError, with the field and row added where a single value does not convert.
 */
#include "platform/db/data_packet.h"

namespace {

constexpr const char* kFormatTag = "KVDP/1";

[[noreturn]] void Invalid(const AnsiString& why) { throw EDatabaseError("Invalid data packet: " + why); }

// Matches the codes of TPacketFieldKind; a new kind must extend this range as well as the two
// switches below.
bool ValidKind(int code) { return code >= 1 && code <= 7; }

// Picks the narrower type when the value fits: 2147483647 stays a 32-bit integer, 2147483648
// becomes a 64-bit one.
Variant Fit(int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return Variant(static_cast<int>(v));
  return Variant(static_cast<long long>(v));
}

// Checks shape and bounds before indexing, so a short or non-array element is reported as an
// invalid packet. Extra elements are not rejected.
const Variant& Element(const Variant& array, int i, const char* what) {
  if (!array.IsArray() || array.DimCount() != 1) Invalid(AnsiString(what) + " is no one-dimensional array");
  if (i < array.LowBound() || i > array.HighBound()) Invalid(AnsiString(what) + " is too short");
  return array[i];
}

}  // namespace

AnsiString PacketFieldKindName(TPacketFieldKind kind) {
  switch (kind) {
    case TPacketFieldKind::String: return "String";
    case TPacketFieldKind::Integer: return "Integer";
    case TPacketFieldKind::Float: return "Float";
    case TPacketFieldKind::Currency: return "Currency";
    case TPacketFieldKind::Date: return "Date";
    case TPacketFieldKind::Boolean: return "Boolean";
    case TPacketFieldKind::Memo: return "Memo";
  }
  // Reached only by a value cast to the enum from outside its codes.
  return "Unknown";
}

Variant CoercePacketValue(const Variant& value, TPacketFieldKind kind) {
  const Variant& v = value.Deref();
  if (v.IsEmptyOrNull()) return Variant::Null();
  // Arrays and object references are refused before the switch, so its conversions see only plain
  // values.
  if (v.IsArray() || v.BaseType() == varDispatch || v.BaseType() == varUnknown)
    throw EDatabaseError("A " + Variant::TypeName(v.VarType()) + " value cannot be held by a " +
                         PacketFieldKindName(kind) + " field");
  switch (kind) {
    case TPacketFieldKind::String:
    case TPacketFieldKind::Memo:
      // A value that is already a string is returned as it is; numbers, dates and the like are
      // turned into text.
      return v.BaseType() == varString ? v : Variant(v.AsString());
    case TPacketFieldKind::Integer: return Fit(v.AsInt64());
    case TPacketFieldKind::Float: return Variant(v.AsDouble());
    case TPacketFieldKind::Currency: return Variant(v.AsCurrency());
    case TPacketFieldKind::Date: return Variant::FromDate(v.AsDate());
    case TPacketFieldKind::Boolean: return Variant(v.AsBoolean());
  }
  throw EDatabaseError("Unknown field kind");
}

Variant EncodeDataPacket(const TDataPacket& packet) {
  std::vector<Variant> fields;
  fields.reserve(packet.fields.size());
  for (const auto& f : packet.fields)
    fields.push_back(Variant::ArrayOf({Variant(f.name), Variant(static_cast<int>(f.kind)), Variant(f.size)}));
  std::vector<Variant> rows;
  rows.reserve(packet.rows.size());
  for (size_t r = 0; r < packet.rows.size(); ++r) {
    const auto& row = packet.rows[r];
    // The widths must agree before the loop below, which uses the same index for the row and the
    // field list.
    if (row.size() != packet.fields.size())
      throw EDatabaseError("Row " + rtl::IntToStr(int64_t(r)) + " has " + rtl::IntToStr(int64_t(row.size())) +
                           " values for " + rtl::IntToStr(int64_t(packet.fields.size())) + " fields");
    std::vector<Variant> values;
    values.reserve(row.size());
    for (size_t c = 0; c < row.size(); ++c) {
      try {
        values.push_back(CoercePacketValue(row[c], packet.fields[c].kind));
      } catch (const Exception& e) {
        // The conversion error knows neither column nor row, so both are added here; row numbers
        // count from 0.
        throw EDatabaseError("Field " + packet.fields[c].name + ", row " + rtl::IntToStr(int64_t(r)) + ": " +
                             e.Message());
      }
    }
    rows.push_back(Variant::ArrayOf(values));
  }
  return Variant::ArrayOf({Variant(kFormatTag), Variant::ArrayOf(fields), Variant::ArrayOf(rows)});
}

TDataPacket DecodeDataPacket(const Variant& value) {
  const Variant& v = value.Deref();
  if (!v.IsArray() || v.DimCount() != 1 || v.LowBound() != 0 || v.HighBound() != 2)
    Invalid("not an array of three elements");
  const Variant& tag = v[0];
  // The string test comes first, so a tag of another type is refused without being converted to
  // text.
  if (!tag.IsString() || tag.AsString() != kFormatTag) Invalid("unknown format tag");
  TDataPacket packet;
  const Variant& fields = v[1];
  if (!fields.IsArray() || fields.DimCount() != 1) Invalid("the field list is no one-dimensional array");
  for (int i = fields.LowBound(); i <= fields.HighBound(); ++i) {
    const Variant& f = fields[i];
    const Variant& name = Element(f, 0, "a field definition");
    const Variant& kind = Element(f, 1, "a field definition");
    const Variant& size = Element(f, 2, "a field definition");
    if (!name.IsString() || name.AsString().empty()) Invalid("field " + rtl::IntToStr(i) + " has no name");
    if (!kind.IsOrdinal() || !ValidKind(kind.AsInteger())) Invalid("field " + name.AsString() + " has an unknown kind");
    // The range is tested on the 64-bit value before AsInteger narrows it; a size of 3000000000 is
    // refused here.
    if (!size.IsOrdinal() || size.AsInt64() < 0 || size.AsInt64() > INT32_MAX)
      Invalid("field " + name.AsString() + " has a bad size");
    packet.fields.push_back({name.AsString(), static_cast<TPacketFieldKind>(kind.AsInteger()), size.AsInteger()});
  }
  const Variant& rows = v[2];
  if (!rows.IsArray() || rows.DimCount() != 1) Invalid("the row list is no one-dimensional array");
  packet.rows.reserve(rows.HighBound() - rows.LowBound() + 1);
  for (int r = rows.LowBound(); r <= rows.HighBound(); ++r) {
    const Variant& row = rows[r];
    // The width comes from the row's own bounds: 0 to 4 makes five values, which needs five
    // fields.
    if (!row.IsArray() || row.DimCount() != 1 ||
        row.HighBound() - row.LowBound() + 1 != static_cast<int>(packet.fields.size()))
      Invalid("row " + rtl::IntToStr(r) + " does not hold one value per field");
    std::vector<Variant> values;
    values.reserve(packet.fields.size());
    for (size_t c = 0; c < packet.fields.size(); ++c) {
      try {
        // Columns are counted from the row's lower bound, so in a row that starts at 1, column 0
        // is read from element 1.
        values.push_back(CoercePacketValue(row[row.LowBound() + static_cast<int>(c)], packet.fields[c].kind));
      } catch (const Exception& e) {
        Invalid("field " + packet.fields[c].name + ", row " + rtl::IntToStr(r) + ": " + e.Message());
      }
    }
    packet.rows.push_back(std::move(values));
  }
  return packet;
}
