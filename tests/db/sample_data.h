// A small data packet with one field of every kind, and a client dataset on it.
#pragma once

#include "platform/db/client_dataset.h"
#include "platform/db/data_packet.h"

namespace dbtest {

// CODE, NAME (strings), QTY (integer), PRICE (float), AMOUNT (currency),
// DAY (date), DONE (Boolean), NOTE (memo); four rows:
//   A01 Alpha 3 1.5  4.5  2024-03-01       True  "first"
//   b02 beta  1 2.25 2.25 2024-03-02 10:30 False Null
//   B03 Beta  Null ...
//   C04 Gamma 7 ...
TDataPacket SamplePacket();
// A dataset owned by nobody, named "Sample", opened on SamplePacket().
TClientDataSet* OpenSample();
// The values of one field over all records, from the first record on.
std::vector<AnsiString> Column(TDataSet* ds, const char* field);

}  // namespace dbtest
