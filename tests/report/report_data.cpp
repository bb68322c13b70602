/*
 * Packs field descriptions and rows into a data packet, encodes it and hands it to a client
 * dataset; MakeDataSet first creates and names that dataset, then fills it through FillDataSet.
 */
#include "report/report_data.h"

void FillDataSet(TClientDataSet* ds, std::vector<TPacketField> fields, std::vector<std::vector<Variant>> rows) {
  TDataPacket packet;
  packet.fields = std::move(fields);
  packet.rows = std::move(rows);
  ds->SetData(EncodeDataPacket(packet));
}

TClientDataSet* MakeDataSet(TComponent* owner, const AnsiString& name, std::vector<TPacketField> fields,
                            std::vector<std::vector<Variant>> rows) {
  auto* ds = Create<TClientDataSet>(owner);
  ds->SetName(name);
  FillDataSet(ds, std::move(fields), std::move(rows));
  return ds;
}
