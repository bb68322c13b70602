// Data packets (data_packet.h) seen from a dataset: packet fields as field
// definitions, and a dataset's change log as a delta packet.
//
// Delta (what ApplyUpdates sends), a Variant array:
//   [0] the format tag "KVDL/1"
//   [1] one update kind per change: 0 modify, 1 insert, 2 delete
//   [2] a data packet of the changed records' values as fetched, one row per
//       change (all Null for an insert)
//   [3] a data packet of their new values, one row per change (all Null for
//       a delete)
// The two packets have the dataset's fields.
#pragma once

#include <functional>

#include "platform/db/change_log.h"
#include "platform/db/data_packet.h"
#include "platform/db/dataset.h"

TFieldDef FieldDefOfPacket(const TPacketField& f);
TPacketField PacketFieldOfDef(const TFieldDef& d);

// The records as a data packet.
Variant EncodeRecords(const std::vector<TFieldDef>& defs, const std::vector<const std::vector<Variant>*>& rows);

Variant EncodeDelta(const std::vector<TFieldDef>& defs, const std::vector<TChange>& changes,
                    const std::function<const std::vector<Variant>&(int64_t rowId)>& currentValues);

struct TDelta {
  std::vector<TUpdateKind> kinds;
  TDataPacket originals;
  TDataPacket values;
};
// Raises EDatabaseError ("Invalid delta packet: ...") for a malformed delta.
TDelta DecodeDelta(const Variant& delta);
