/*
 * Converts between dataset field definitions and packet fields, and packs records or a change log
 * into Variants built on data packets. EncodeDelta writes three parallel lists, the update kinds,
 * the original rows and the new rows, in which one index stands for one change. DecodeDelta takes
 * the same shape apart and checks it before giving it back.
 */
#include "platform/db/packet_fields.h"

#include "platform/db/field_values.h"

namespace {

constexpr const char* kDeltaTag = "KVDL/1";

[[noreturn]] void Invalid(const AnsiString& why) { throw EDatabaseError("Invalid delta packet: " + why); }

TDataPacket EmptyPacket(const std::vector<TFieldDef>& defs) {
  TDataPacket p;
  for (const auto& d : defs) p.fields.push_back(PacketFieldOfDef(d));
  return p;
}

}  // namespace

// Only a String keeps its size. The way back through PacketFieldOfDef is not exact for every type:
// ftBCD travels as Currency and returns as ftCurrency, and ftFmtMemo returns as ftMemo.
TFieldDef FieldDefOfPacket(const TPacketField& f) {
  switch (f.kind) {
    case TPacketFieldKind::String: return {f.name, ftString, f.size};
    case TPacketFieldKind::Integer: return {f.name, ftInteger, 0};
    case TPacketFieldKind::Float: return {f.name, ftFloat, 0};
    case TPacketFieldKind::Currency: return {f.name, ftCurrency, 0};
    case TPacketFieldKind::Date: return {f.name, ftDateTime, 0};
    case TPacketFieldKind::Boolean: return {f.name, ftBoolean, 0};
    case TPacketFieldKind::Memo: return {f.name, ftMemo, 0};
  }
  throw EDatabaseError("Unknown field kind of field " + f.name);
}

TPacketField PacketFieldOfDef(const TFieldDef& d) {
  TPacketField f{d.Name, TPacketFieldKind::String, 0};
  // The memo types are tested before IsTextFieldType, so they become Memo with size 0 whatever
  // that test says of them. A type that matches no branch raises.
  if (d.DataType == ftMemo || d.DataType == ftFmtMemo) f.kind = TPacketFieldKind::Memo;
  else if (IsTextFieldType(d.DataType)) f = {d.Name, TPacketFieldKind::String, d.Size};
  else if (IsIntegerFieldType(d.DataType)) f.kind = TPacketFieldKind::Integer;
  else if (d.DataType == ftFloat) f.kind = TPacketFieldKind::Float;
  else if (d.DataType == ftCurrency || d.DataType == ftBCD) f.kind = TPacketFieldKind::Currency;
  else if (IsDateFieldType(d.DataType)) f.kind = TPacketFieldKind::Date;
  else if (d.DataType == ftBoolean) f.kind = TPacketFieldKind::Boolean;
  else throw EDatabaseError("Field " + d.Name + " of type " + FieldTypeName(d.DataType) + " has no packet kind");
  return f;
}

Variant EncodeRecords(const std::vector<TFieldDef>& defs, const std::vector<const std::vector<Variant>*>& rows) {
  TDataPacket p = EmptyPacket(defs);
  p.rows.reserve(rows.size());
  for (const auto* r : rows) p.rows.push_back(*r);
  return EncodeDataPacket(p);
}

Variant EncodeDelta(const std::vector<TFieldDef>& defs, const std::vector<TChange>& changes,
                    const std::function<const std::vector<Variant>&(int64_t rowId)>& currentValues) {
  TDataPacket originals = EmptyPacket(defs), values = EmptyPacket(defs);
  std::vector<Variant> kinds;
  const size_t width = defs.size();
  for (const TChange& c : changes) {
    kinds.emplace_back(static_cast<int>(c.Kind));
    // An insert has no original, so its row is filled with one Null per field: with three fields,
    // {Null, Null, Null}. For other kinds an empty row is added and replaced on the next line.
    // Either way each change adds exactly one row, which keeps the lists parallel.
    originals.rows.emplace_back(c.Kind == ukInsert ? width : 0, Variant::Null());
    if (c.Kind != ukInsert) originals.rows.back() = c.Original;
    values.rows.emplace_back(c.Kind == ukDelete ? width : 0, Variant::Null());
    // The callback is not asked for a deleted record, so it need not be able to find that row id.
    if (c.Kind != ukDelete) values.rows.back() = currentValues(c.RowId);
  }
  std::vector<Variant> delta;
  delta.reserve(4);
  delta.push_back(Variant(kDeltaTag));
  delta.push_back(Variant::ArrayOf(kinds));
  delta.push_back(EncodeDataPacket(originals));
  delta.push_back(EncodeDataPacket(values));
  return Variant::ArrayOf(delta);
}

TDelta DecodeDelta(const Variant& value) {
  const Variant& v = value.Deref();
  if (!v.IsArray() || v.DimCount() != 1 || v.LowBound() != 0 || v.HighBound() != 3)
    Invalid("not an array of four elements");
  if (!v[0].IsString() || v[0].AsString() != kDeltaTag) Invalid("unknown format tag");
  const Variant& kinds = v[1];
  if (!kinds.IsArray() || kinds.DimCount() != 1) Invalid("the update kinds are no one-dimensional array");
  TDelta d;
  for (const Variant& k : kinds.Elements()) {
    // The range is checked on the 64-bit value before the cast, so a number such as 3 raises and
    // does not turn into an enum value with no meaning.
    if (!k.IsOrdinal() || k.AsInt64() < ukModify || k.AsInt64() > ukDelete) Invalid("unknown update kind");
    d.kinds.push_back(static_cast<TUpdateKind>(k.AsInteger()));
  }
  d.originals = DecodeDataPacket(v[2]);
  d.values = DecodeDataPacket(v[3]);
  if (d.originals.fields != d.values.fields) Invalid("the two packets have different fields");
  // Once this holds, an index into kinds is also valid in both row lists.
  if (d.originals.rows.size() != d.kinds.size() || d.values.rows.size() != d.kinds.size())
    Invalid("the packets do not hold one row per change");
  return d;
}
