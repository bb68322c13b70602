// The data packet: a provider's answer (field definitions and rows) carried as
// one Variant, so that it crosses the server boundary like every other value
// and a client dataset can open it.
//
// Layout of the Variant (all arrays zero-based):
//   [0] the format tag "KVDP/1"
//   [1] the fields: one array [name, kind, size] per field, kind a
//       TPacketFieldKind code, size the declared width in bytes of a string
//       field (0 for the other kinds)
//   [2] the rows: one array per row holding one value per field, in field
//       order; Null is a missing value
// Values have one variant type per kind: String and Memo varString (bytes in
// the database code page), Integer varInteger or varInt64, Float varDouble,
// Currency varCurrency, Date varDate, Boolean varBoolean.
#pragma once

#include <vector>

#include "platform/rtl/variant.h"

enum class TPacketFieldKind : int {
  String = 1,
  Integer = 2,
  Float = 3,
  Currency = 4,
  Date = 5,
  Boolean = 6,
  Memo = 7,
};

struct TPacketField {
  AnsiString name;
  TPacketFieldKind kind = TPacketFieldKind::String;
  int size = 0;
  bool operator==(const TPacketField&) const = default;
};

struct TDataPacket {
  std::vector<TPacketField> fields;
  std::vector<std::vector<Variant>> rows;
};

// The packet as a Variant. Values are brought to their kind's variant type;
// one that does not convert raises EDatabaseError naming field and row.
Variant EncodeDataPacket(const TDataPacket& packet);
// The packet back from a Variant; a malformed one raises EDatabaseError
// ("Invalid data packet: ...").
TDataPacket DecodeDataPacket(const Variant& packet);

// The value brought to the variant type of a field kind (Null stays Null).
Variant CoercePacketValue(const Variant& value, TPacketFieldKind kind);
// The kind's name as the packet documentation spells it ("String", "Memo"...).
AnsiString PacketFieldKindName(TPacketFieldKind kind);
