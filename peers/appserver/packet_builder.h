// A query's rows as a data packet: field kinds and sizes from the declared
// column types, or from the values where a column is an expression.
#pragma once

#include "peers/appserver/sql_backend.h"
#include "platform/db/data_packet.h"

namespace tallyqs {

// The kind and size a declared column type gives; nothing for an empty or
// unknown declaration.
struct TDeclaredField {
  bool known = false;
  TPacketFieldKind kind = TPacketFieldKind::String;
  int size = 0;
};
TDeclaredField FieldFromDeclaredType(const AnsiString& declared);

TDataPacket PacketFromResult(const TSqlResult& result);

}  // namespace tallyqs
