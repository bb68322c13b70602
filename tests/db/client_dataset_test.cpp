// A client dataset opened from a data packet: the cursor, fields of every
// kind, Locate, bookmarks, editing with its change log, and indexes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/packet_fields.h"
#include "platform/rtl/datetime.h"
#include "sample_data.h"

using namespace dbtest;

namespace {

// Opens client datasets from an encoded sample packet and checks them one concern at a time, with
// no provider or connection behind them. Each test builds its own dataset, so edits in one don't
// reach another; the deleter here destroys a component through Free, also when a failed assertion
// leaves the test early. Within a test the steps share one cursor, one state and one change log,
// so the expected record numbers and counts rest on the calls above them. The sample records stand
// in the order A01, b02, B03, C04.
struct Freer {
  void operator()(TObject* o) const { o->Free(); }
};
using DataSetPtr = std::unique_ptr<TClientDataSet, Freer>;

DataSetPtr Sample() { return DataSetPtr(OpenSample()); }

// Returns the message so that a test can compare its wording. An exception of another type passes
// through and fails the test; a call that throws nothing gives a text that matches none of the
// expected messages.
AnsiString DatabaseMessage(const std::function<void()>& f) {
  try {
    f();
  } catch (const EDatabaseError& e) {
    return e.Message();
  }
  return "(no EDatabaseError)";
}

}  // namespace

TEST(ClientDataSet, CursorMovesWithTheRuntimesEofAndBofRules) {
  auto ds = Sample();
  EXPECT_TRUE(ds->Active());
  EXPECT_EQ(ds->State(), dsBrowse);
  EXPECT_EQ(ds->RecordCount(), 4);
  EXPECT_TRUE(ds->Bof());
  EXPECT_FALSE(ds->Eof());
  EXPECT_EQ(ds->RecNo(), 1);

  ds->Next();
  EXPECT_FALSE(ds->Bof());
  EXPECT_EQ(ds->RecNo(), 2);
  // Last sets Eof at once while the cursor still stands on C04, so the last record stays readable
  // with Eof true.
  ds->Last();
  EXPECT_TRUE(ds->Eof());
  EXPECT_EQ(ds->FieldByName("CODE")->AsString(), "C04");
  ds->Next();  // past the last: stays there
  EXPECT_TRUE(ds->Eof());
  EXPECT_EQ(ds->RecNo(), 4);
  ds->Prior();
  EXPECT_FALSE(ds->Eof());
  EXPECT_EQ(ds->RecNo(), 3);

  ds->First();
  ds->Prior();
  EXPECT_TRUE(ds->Bof());
  EXPECT_EQ(ds->RecNo(), 1);
  // MoveBy returns the distance really moved: from record 1 of 4 only 3 steps are possible, so 10
  // gives 3 and sets Eof. Backwards the result is negative: from 4 to 2 gives -2.
  EXPECT_EQ(ds->MoveBy(10), 3);
  EXPECT_TRUE(ds->Eof());
  EXPECT_EQ(ds->MoveBy(-2), -2);
  EXPECT_EQ(ds->RecNo(), 2);
  ds->SetRecNo(4);
  EXPECT_EQ(ds->FieldByName("CODE")->AsString(), "C04");

  EXPECT_EQ(Column(ds.get(), "CODE"), (std::vector<AnsiString>{"A01", "b02", "B03", "C04"}));

  // An empty packet opens an empty dataset.
  TDataPacket empty = SamplePacket();
  empty.rows.clear();
  // SetData replaces the records of a dataset that is already open. With no record to stand on,
  // RecNo is -1 and Bof and Eof hold together, yet the fields remain and read as Null.
  ds->SetData(EncodeDataPacket(empty));
  EXPECT_TRUE(ds->Active());
  EXPECT_TRUE(ds->IsEmpty());
  EXPECT_TRUE(ds->Bof() && ds->Eof());
  EXPECT_EQ(ds->RecNo(), -1);
  EXPECT_EQ(ds->FieldCount(), 8);
  EXPECT_TRUE(ds->FieldByName("CODE")->IsNull());
  ds->Next();
  EXPECT_TRUE(ds->Eof());
}

TEST(ClientDataSet, FieldsHaveTheKindsOfThePacket) {
  auto ds = Sample();
  struct Case {
    const char* field;
    const char* className;
    TFieldType type;
    AnsiString text;
  };
  const Case cases[] = {
      {"CODE", "TStringField", ftString, "A01"},    {"QTY", "TIntegerField", ftInteger, "3"},
      {"PRICE", "TFloatField", ftFloat, "1.5"},     {"AMOUNT", "TCurrencyField", ftCurrency, "4.5"},
      {"DAY", "TDateTimeField", ftDateTime, "2024/03/01"}, {"DONE", "TBooleanField", ftBoolean, "True"},
      {"NOTE", "TMemoField", ftMemo, "first"},
  };
  for (const Case& c : cases) {
    TField* f = ds->FieldByName(c.field);
    EXPECT_EQ(f->ClassName(), c.className) << c.field;
    EXPECT_EQ(f->DataType(), c.type) << c.field;
    EXPECT_EQ(f->AsString(), c.text) << c.field;
    EXPECT_EQ(f->DataSet(), ds.get());
  }
  // Field names are found whatever their case.
  EXPECT_EQ(ds->FieldByName("code")->Size(), 10);
  EXPECT_EQ(ds->FieldByName("NAME")->Index(), 1);
  EXPECT_EQ(ds->FieldByName("NAME")->DisplayLabel(), "NAME");
  EXPECT_EQ(ds->FieldByName("QTY")->AsInteger(), 3);
  EXPECT_DOUBLE_EQ(ds->FieldByName("QTY")->AsFloat(), 3.0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("AMOUNT")->AsFloat(), 4.5);
  // A currency is kept as a whole number of ten-thousandths, so 4.5 is 45000.
  EXPECT_EQ(ds->FieldByName("AMOUNT")->AsCurrency().scaled, 45000);
  EXPECT_EQ(ds->FieldByName("DAY")->AsDateTime(), rtl::EncodeDate(2024, 3, 1));
  EXPECT_TRUE(ds->FieldByName("DONE")->AsBoolean());
  ds->Next();
  // The text carries the time only when there is one: the first record's day showed as 2024/03/01
  // alone.
  EXPECT_EQ(ds->FieldByName("DAY")->AsString(), "2024/03/02 10:30:00");
  EXPECT_TRUE(ds->FieldByName("NOTE")->IsNull());

  // A record of Nulls reads as the empty values.
  ds->Next();
  EXPECT_TRUE(ds->FieldByName("QTY")->IsNull());
  EXPECT_EQ(ds->FieldByName("QTY")->AsString(), "");
  EXPECT_EQ(ds->FieldByName("QTY")->AsInteger(), 0);
  EXPECT_EQ(ds->FieldByName("DAY")->AsDateTime(), 0.0);
  EXPECT_FALSE(ds->FieldByName("DONE")->AsBoolean());

  // FindField answers a missing name with nullptr, FieldByName with an exception whose message
  // starts with the dataset's name.
  EXPECT_EQ(ds->FindField("MISSING"), nullptr);
  EXPECT_EQ(DatabaseMessage([&] { ds->FieldByName("MISSING"); }), "Sample: Field 'MISSING' not found");
  EXPECT_THROW(ds->FieldByName("NAME")->AsInteger(), EConvertError);
}

TEST(ClientDataSet, LocateOnOneAndTwoKeyFields) {
  auto ds = Sample();
  EXPECT_TRUE(ds->Locate("CODE", Variant("B03")));
  EXPECT_EQ(ds->RecNo(), 3);
  // Case matters unless asked otherwise; a miss stays where it was.
  EXPECT_FALSE(ds->Locate("CODE", Variant("B02")));
  EXPECT_EQ(ds->RecNo(), 3);
  EXPECT_TRUE(ds->Locate("code", Variant("B02"), loCaseInsensitive));
  EXPECT_EQ(ds->FieldByName("CODE")->AsString(), "b02");

  // Two fields: "BETA" matches two names, the quantity decides.
  EXPECT_TRUE(ds->Locate("NAME;QTY", Variant::ArrayOf({Variant("BETA"), Variant(1)}), loCaseInsensitive));
  EXPECT_EQ(ds->FieldByName("CODE")->AsString(), "b02");
  // A Null key matches a Null field: B03 has no quantity, so it is found and not b02, whose
  // quantity is 1. The blank after the semicolon doesn't count.
  EXPECT_TRUE(ds->Locate("NAME; QTY", Variant::ArrayOf({Variant("beta"), Variant::Null()}), loCaseInsensitive));
  EXPECT_EQ(ds->FieldByName("CODE")->AsString(), "B03");
  // With case counting, "Beta" fits B03 alone, and its quantity isn't 1; both fields must match in
  // the same record.
  EXPECT_FALSE(ds->Locate("NAME;QTY", Variant::ArrayOf({Variant("Beta"), Variant(1)})));
  // A key of another kind is read as the field's kind; a one-element array is one value.
  EXPECT_TRUE(ds->Locate("QTY", Variant("7")));
  EXPECT_EQ(ds->RecNo(), 4);
  EXPECT_TRUE(ds->Locate("CODE", Variant::ArrayOf({Variant("A01")})));
  EXPECT_EQ(ds->RecNo(), 1);

  EXPECT_TRUE(ds->Locate("NAME", Variant("gam"), loCaseInsensitive | loPartialKey));
  EXPECT_EQ(ds->RecNo(), 4);
  // loPartialKey alone still compares case, so "gam" doesn't begin "Gamma".
  EXPECT_FALSE(ds->Locate("NAME", Variant("gam"), loPartialKey));

  // A miss returns false, but a key that can't be compared throws: one value for two fields, an
  // unknown field, or a text that is no number for an integer field.
  EXPECT_THROW(ds->Locate("NAME;QTY", Variant("Beta")), EDatabaseError);
  EXPECT_THROW(ds->Locate("NOSUCH", Variant("x")), EDatabaseError);
  EXPECT_THROW(ds->Locate("QTY", Variant("seven")), EConvertError);
}

TEST(ClientDataSet, BookmarksFollowTheirRecord) {
  auto ds = Sample();
  ds->SetRecNo(3);
  TBookmark b = ds->GetBookmark();
  ASSERT_TRUE(b.Assigned());
  ds->First();
  ds->Delete();  // the records before it move up
  // The bookmark holds the record and not its position: B03 was third and is now second, while
  // position 3 would give C04.
  ds->GotoBookmark(b);
  EXPECT_EQ(ds->FieldByName("CODE")->AsString(), "B03");
  EXPECT_EQ(ds->RecNo(), 2);
  EXPECT_TRUE(ds->BookmarkValid(b));
  ds->Delete();
  EXPECT_FALSE(ds->BookmarkValid(b));
  EXPECT_THROW(ds->GotoBookmark(b), EDatabaseError);
  ds->FreeBookmark(b);
  EXPECT_FALSE(b.Assigned());
}

TEST(ClientDataSet, EditPostCancelDeleteAndTheChangeLog) {
  auto ds = Sample();
  // Kept to compare with the data after CancelUpdates at the end of the log's checks.
  Variant fetched = ds->Data();
  TField* name = ds->FieldByName("NAME");
  EXPECT_EQ(DatabaseMessage([&] { name->SetAsString("x"); }), "Sample: Dataset not in edit or insert mode");

  ds->Edit();
  EXPECT_EQ(ds->State(), dsEdit);
  name->SetAsString("Alpha 2");
  EXPECT_EQ(name->AsString(), "Alpha 2");
  ds->Cancel();
  EXPECT_EQ(name->AsString(), "Alpha");
  EXPECT_EQ(ds->ChangeCount(), 0);

  ds->Edit();
  name->SetAsString("Alpha 2");
  ds->Post();
  EXPECT_EQ(ds->State(), dsBrowse);
  EXPECT_EQ(ds->ChangeCount(), 1);
  ds->Edit();
  ds->FieldByName("QTY")->SetAsInteger(30);
  ds->Next();  // moving posts the modified record
  EXPECT_EQ(ds->State(), dsBrowse);
  ds->First();
  EXPECT_EQ(ds->FieldByName("QTY")->AsInteger(), 30);
  EXPECT_EQ(ds->ChangeCount(), 1);  // one record, changed twice

  ds->Append();
  // A record being inserted has no number until it is posted; then it is the fifth.
  EXPECT_EQ(ds->RecNo(), -1);
  ds->FieldByName("CODE")->SetAsString("D05");
  ds->Post();
  EXPECT_EQ(ds->RecordCount(), 5);
  EXPECT_EQ(ds->RecNo(), 5);
  EXPECT_EQ(ds->ChangeCount(), 2);
  // The log's second entry was the insertion of D05, so deleting that record takes the count from
  // 2 back to 1, leaving the change to A01.
  ds->Delete();  // an inserted record leaves the log
  EXPECT_EQ(ds->ChangeCount(), 1);
  EXPECT_EQ(ds->RecordCount(), 4);
  ds->SetRecNo(2);
  ds->Delete();
  // After a delete the cursor stands on the record that followed, here B03 in place of b02.
  EXPECT_EQ(ds->FieldByName("CODE")->AsString(), "B03");
  EXPECT_EQ(ds->ChangeCount(), 2);

  // Each entry pairs the values before and after. A01 was posted twice but has one entry, from
  // "Alpha" as fetched to the latest name and quantity; a deleted record has its old values and
  // Nulls for the new ones.
  TDelta delta = DecodeDelta(ds->Delta());
  ASSERT_EQ(delta.kinds, (std::vector<TUpdateKind>{ukModify, ukDelete}));
  EXPECT_EQ(delta.originals.rows[0][1], Variant("Alpha"));  // as fetched
  EXPECT_EQ(delta.values.rows[0][1], Variant("Alpha 2"));
  EXPECT_EQ(delta.values.rows[0][2], Variant(30));
  EXPECT_EQ(delta.originals.rows[1][0], Variant("b02"));
  EXPECT_TRUE(delta.values.rows[1][0].IsNull());

  ds->CancelUpdates();
  EXPECT_EQ(ds->ChangeCount(), 0);
  EXPECT_EQ(ds->Data(), fetched);  // the records as fetched, in their order

  // Edit on an empty dataset inserts; Delete on it is refused.
  ds->First();
  while (!ds->IsEmpty()) ds->Delete();
  EXPECT_THROW(ds->Delete(), EDatabaseError);
  ds->Edit();
  EXPECT_EQ(ds->State(), dsInsert);
  // Cancel discards the record that Edit began, so the dataset is empty again.
  ds->Cancel();
  EXPECT_TRUE(ds->IsEmpty());
}

TEST(ClientDataSet, CancelUpdatesPutsDeletedRecordsBackInPlace) {
  auto ds = Sample();
  Variant fetched = ds->Data();
  ds->SetRecNo(2);
  ds->Insert();  // before b02
  ds->FieldByName("CODE")->SetAsString("NEW");
  ds->Post();
  EXPECT_EQ(Column(ds.get(), "CODE"), (std::vector<AnsiString>{"A01", "NEW", "b02", "B03", "C04"}));
  ds->SetRecNo(3);
  ds->Delete();  // b02, whose successor is B03
  ds->SetRecNo(1);
  ds->Delete();  // A01, whose successor is NEW
  ds->Locate("CODE", Variant("NEW"));
  ds->Delete();  // NEW never reached the provider
  EXPECT_EQ(Column(ds.get(), "CODE"), (std::vector<AnsiString>{"B03", "C04"}));
  EXPECT_EQ(ds->ChangeCount(), 2);
  // Both deleted records must return to their places although A01's successor, NEW, is gone for
  // good: B03, C04 becomes A01, b02, B03, C04 again.
  ds->CancelUpdates();
  EXPECT_EQ(ds->Data(), fetched);
}

TEST(ClientDataSet, IndexKeepsRecordsInKeyOrder) {
  auto ds = Sample();
  ds->IndexDefs()->AddIndexDef("Index1", "NAME;CODE");
  // The options are a set packed into an integer, one bit for each option at the position of its
  // enum value.
  ds->IndexDefs()->AddIndexDef("ByName", "NAME", int64_t{1} << ixCaseInsensitive | int64_t{1} << ixDescending);
  ds->SetIndexName("Index1");
  // Without ixCaseInsensitive capitals sort before small letters, so "beta" comes after "Gamma".
  EXPECT_EQ(Column(ds.get(), "NAME"), (std::vector<AnsiString>{"Alpha", "Beta", "Gamma", "beta"}));

  // A posted record moves to its place and stays the current one.
  ds->Locate("CODE", Variant("C04"));
  ds->Edit();
  ds->FieldByName("NAME")->SetAsString("Aaron");
  ds->Post();
  EXPECT_EQ(ds->RecNo(), 1);
  EXPECT_EQ(ds->FieldByName("CODE")->AsString(), "C04");

  ds->SetIndexName("ByName");
  // Equal keys keep their order.
  EXPECT_EQ(Column(ds.get(), "CODE"), (std::vector<AnsiString>{"B03", "b02", "A01", "C04"}));
  ds->SetIndexFieldNames("QTY");  // Null first
  EXPECT_EQ(Column(ds.get(), "CODE"), (std::vector<AnsiString>{"B03", "b02", "A01", "C04"}));
  // Ordering by field names replaces the named index, so IndexName is emptied.
  EXPECT_EQ(ds->IndexName(), "");

  // A refused index leaves the one in force: the field names and the record order are as before.
  EXPECT_THROW(ds->SetIndexName("NoSuchIndex"), EDatabaseError);
  EXPECT_EQ(ds->IndexFieldNames(), "QTY");
  EXPECT_THROW(ds->SetIndexFieldNames("QTY;NOSUCH"), EDatabaseError);
  EXPECT_EQ(Column(ds.get(), "CODE"), (std::vector<AnsiString>{"B03", "b02", "A01", "C04"}));

  // An unknown index named before opening makes the open fail.
  auto closed = DataSetPtr(Create<TClientDataSet>(nullptr));
  closed->SetIndexName("Index1");
  // While the dataset is closed there is nothing to check the name against, so setting it succeeds
  // and the error comes with the data.
  EXPECT_THROW(closed->SetData(EncodeDataPacket(SamplePacket())), EDatabaseError);
  EXPECT_FALSE(closed->Active());
}

TEST(ClientDataSet, ClosingDropsTheRecordsAndDynamicFields) {
  auto ds = Sample();
  ds->Edit();
  ds->FieldByName("NAME")->SetAsString("lost");
  // Moving to another record posts an edit, but closing doesn't.
  ds->Close();  // an unposted edit is dropped
  EXPECT_EQ(ds->FieldCount(), 0);
  EXPECT_EQ(ds->RecordCount(), 0);
  EXPECT_TRUE(ds->Data().IsNull());
  // Close gave up the packet too, so Open has nothing to read from until SetData is called again.
  EXPECT_EQ(DatabaseMessage([&] { ds->Open(); }), "Sample: Missing data provider or data packet");
  EXPECT_THROW(ds->SetData(Variant("no packet")), EDatabaseError);
  EXPECT_FALSE(ds->Active());
}

TEST(ClientDataSet, PersistentFieldsBindToTheirColumns) {
  auto owner = std::unique_ptr<TComponent, Freer>(Create<TComponent>(nullptr));
  auto* ds = Create<TClientDataSet>(owner.get());
  auto* name = Create<TStringField>(owner.get());
  name->SetName("ClientDataSet1NAME");
  name->SetFieldName("NAME");
  name->SetDisplayLabel("Name");
  name->SetDataSet(ds);
  // The field is owned by the owner but has the dataset as its parent, which is why GetChildren
  // lists it for that owner.
  EXPECT_EQ(name->GetParentComponent(), ds);
  EXPECT_EQ(ds->GetChildren(owner.get()), std::vector<TComponent*>{name});

  ds->SetData(EncodeDataPacket(SamplePacket()));
  EXPECT_EQ(ds->FieldCount(), 1);  // only the persistent fields
  EXPECT_EQ(ds->FieldByName("NAME"), name);
  EXPECT_EQ(name->AsString(), "Alpha");
  ds->Close();
  // Closing removes fields the dataset made itself; a persistent one stays with its label and
  // reads as Null.
  EXPECT_EQ(ds->FieldCount(), 1);
  EXPECT_EQ(name->DisplayLabel(), "Name");
  EXPECT_TRUE(name->IsNull());

  auto* qty = Create<TStringField>(owner.get());
  qty->SetFieldName("QTY");  // an integer column
  qty->SetDataSet(ds);
  // A persistent field must agree with its column in name and kind. Either mismatch fails the
  // whole open and leaves the dataset closed, which is what lets the field name be changed next.
  EXPECT_THROW(ds->SetData(EncodeDataPacket(SamplePacket())), EDatabaseError);
  qty->SetFieldName("NOSUCH");
  EXPECT_THROW(ds->SetData(EncodeDataPacket(SamplePacket())), EDatabaseError);
  EXPECT_FALSE(ds->Active());
  qty->Free();
  ds->SetData(EncodeDataPacket(SamplePacket()));
  EXPECT_THROW(name->SetFieldName("CODE"), EDatabaseError);  // not while open

  // Freeing the dataset detaches the field, which its owner frees later.
  ds->Free();  // the field outlives its dataset
  EXPECT_EQ(name->DataSet(), nullptr);
  EXPECT_TRUE(name->IsNull());
}
