/*
 * Builds a fixed packet in memory and opens a client dataset on its encoded form, so dataset tests
 * need neither server nor connection. OpenSample passes through EncodeDataPacket, so what Column
 * reads back has also been through the encoding.
 */
#include "sample_data.h"

#include "platform/rtl/datetime.h"

namespace dbtest {

TDataPacket SamplePacket() {
  using K = TPacketFieldKind;
  TDataPacket p;
  p.fields = {{"CODE", K::String, 10}, {"NAME", K::String, 20}, {"QTY", K::Integer, 0},
              {"PRICE", K::Float, 0},  {"AMOUNT", K::Currency, 0}, {"DAY", K::Date, 0},
              {"DONE", K::Boolean, 0}, {"NOTE", K::Memo, 0}};
  auto day = [](int d, int h = 0, int n = 0) {
    return Variant::FromDate(rtl::EncodeDate(2024, 3, d) + rtl::EncodeTime(h, n, 0, 0));
  };
  Variant null = Variant::Null();
  // Values are matched to fields by position. Currency counts ten-thousandths: 45000 is 4.5, which
  // is 3 times 1.5.
  p.rows = {
      {Variant("A01"), Variant("Alpha"), Variant(3), Variant(1.5), Variant(Currency{45000}), day(1), Variant(true),
       Variant("first")},
      {Variant("b02"), Variant("beta"), Variant(1), Variant(2.25), Variant(Currency{22500}), day(2, 10, 30),
       Variant(false), null},
      {Variant("B03"), Variant("Beta"), null, null, null, null, null, null},
      {Variant("C04"), Variant("Gamma"), Variant(7), Variant(0.1), Variant(Currency{7000}), day(4), Variant(true),
       Variant("last")},
  };
  return p;
}

TClientDataSet* OpenSample() {
  auto* ds = Create<TClientDataSet>(nullptr);
  ds->SetName("Sample");
  ds->SetData(EncodeDataPacket(SamplePacket()));
  return ds;
}

// Leaves the dataset at its end, so a caller that needs a current record must move the cursor
// again.
std::vector<AnsiString> Column(TDataSet* ds, const char* field) {
  std::vector<AnsiString> out;
  for (ds->First(); !ds->Eof(); ds->Next()) out.push_back(ds->FieldByName(field)->AsString());
  return out;
}

}  // namespace dbtest
