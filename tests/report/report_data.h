// Datasets for the report tests and benchmarks: client datasets opened on
// rows given here, as a provider would send them in a data packet.
#pragma once

#include <vector>

#include "platform/db/client_dataset.h"
#include "platform/db/data_packet.h"

// A client dataset owned by `owner`, named `name`, opened on the rows.
TClientDataSet* MakeDataSet(TComponent* owner, const AnsiString& name, std::vector<TPacketField> fields,
                            std::vector<std::vector<Variant>> rows);
// Opens the dataset (again) on the rows.
void FillDataSet(TClientDataSet* ds, std::vector<TPacketField> fields, std::vector<std::vector<Variant>> rows);
