// ApplyUpdates sends the change log to the provider as a delta and keeps
// what the provider refused. The application server has no ApplyUpdates
// member (no part of the plug-in writes through a provider), so the provider
// here is a small one of the test's own that keeps a table keyed by CODE and
// speaks the member as docs/datasets.md defines it.
#include <gtest/gtest.h>

#include <map>

#include "platform/db/client_dataset.h"
#include "platform/db/packet_fields.h"
#include "platform/db/socket_connection.h"
#include "platform/rtl/dispatch.h"
#include "sample_data.h"

using namespace dbtest;

namespace {

// Applies a delta to its rows; a new NAME "REFUSE" is refused.
class TableProvider {
 public:
  TableProvider() : packet_(SamplePacket()) {
    object_ = std::make_shared<TDispatchTable>("TestProvider");
    object_->Method("GetRecords", [this](std::vector<Variant>&) { return EncodeDataPacket(packet_); });
    object_->Method("ApplyUpdates", [this](std::vector<Variant>& a) { return Apply(a); });
  }
  Variant Object() const { return Variant(DispatchPtr(object_)); }
  TDelta lastDelta;
  int lastMaxErrors = 0;
  std::vector<AnsiString> Codes() const {
    std::vector<AnsiString> out;
    for (const auto& r : packet_.rows) out.push_back(r[0].AsString());
    return out;
  }
  AnsiString NameOf(const char* code) const {
    for (const auto& r : packet_.rows)
      if (r[0].AsString() == code) return r[1].AsString();
    return "(none)";
  }

 private:
  Variant Apply(std::vector<Variant>& a) {
    lastDelta = DecodeDelta(DispatchArg(a, 1, "ApplyUpdates"));
    lastMaxErrors = DispatchArg(a, 2, "ApplyUpdates").AsInteger();
    std::vector<std::vector<Variant>> rows = packet_.rows;
    std::vector<Variant> refused;
    for (size_t i = 0; i < lastDelta.kinds.size(); ++i) {
      const auto& values = lastDelta.values.rows[i];
      auto at = [&](const Variant& code) {
        for (size_t r = 0; r < rows.size(); ++r)
          if (rows[r][0] == code) return static_cast<int>(r);
        return -1;
      };
      if (lastDelta.kinds[i] != ukDelete && values[1] == Variant("REFUSE")) {
        refused.push_back(Variant::ArrayOf({Variant(static_cast<int>(i)), Variant("refused by the test")}));
        continue;
      }
      int r = at(lastDelta.kinds[i] == ukInsert ? values[0] : lastDelta.originals.rows[i][0]);
      if (lastDelta.kinds[i] == ukInsert) rows.push_back(values);
      else if (lastDelta.kinds[i] == ukModify) rows[static_cast<size_t>(r)] = values;
      else rows.erase(rows.begin() + r);
    }
    a[3].Deref() = Variant(static_cast<int>(refused.size()));
    if (lastMaxErrors < 0 || static_cast<int>(refused.size()) <= lastMaxErrors) packet_.rows = rows;  // else: rolled back
    return Variant::ArrayOf(refused);
  }
  TDataPacket packet_;
  std::shared_ptr<TDispatchTable> object_;
};

class ApplyUpdates : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = Create<TComponent>(nullptr);
    connection_ = Create<TSocketConnection>(form_);  // carrying the provider's object, as in the local case
    connection_->SetAppServer(provider_.Object());
    data_ = Create<TClientDataSet>(form_);
    data_->SetRemoteServer(connection_);
    data_->SetProviderName("pvdTest");
    data_->Open();
  }
  void TearDown() override { form_->Free(); }

  void SetName(const char* code, const char* name) {
    ASSERT_TRUE(data_->Locate("CODE", Variant(code)));
    data_->Edit();
    data_->FieldByName("NAME")->SetAsString(name);
    data_->Post();
  }

  TableProvider provider_;
  TComponent* form_ = nullptr;
  TSocketConnection* connection_ = nullptr;
  TClientDataSet* data_ = nullptr;
};

}  // namespace

TEST_F(ApplyUpdates, SendsTheChangeLogAndKeepsTheRefusedChanges) {
  SetName("A01", "Alpha 2");
  SetName("b02", "REFUSE");
  data_->Append();
  data_->FieldByName("CODE")->SetAsString("D05");
  data_->FieldByName("NAME")->SetAsString("Delta");
  data_->Post();
  ASSERT_TRUE(data_->Locate("CODE", Variant("C04")));
  data_->Delete();
  ASSERT_EQ(data_->ChangeCount(), 4);

  EXPECT_EQ(data_->ApplyUpdates(-1), 1);
  EXPECT_EQ(provider_.lastMaxErrors, -1);
  EXPECT_EQ(provider_.lastDelta.kinds, (std::vector<TUpdateKind>{ukModify, ukModify, ukInsert, ukDelete}));
  EXPECT_EQ(provider_.lastDelta.originals.rows[0][1], Variant("Alpha"));
  EXPECT_EQ(provider_.Codes(), (std::vector<AnsiString>{"A01", "b02", "B03", "D05"}));
  EXPECT_EQ(provider_.NameOf("A01"), "Alpha 2");
  EXPECT_EQ(provider_.NameOf("b02"), "beta");

  // Only the refused change is left; it can be undone, and then the rows are the provider's.
  EXPECT_EQ(data_->ChangeCount(), 1);
  EXPECT_THROW(data_->Refresh(), EDatabaseError);
  data_->CancelUpdates();
  EXPECT_EQ(Column(data_, "NAME"), (std::vector<AnsiString>{"Alpha 2", "beta", "Beta", "Delta"}));
  data_->SetRecNo(2);
  data_->Refresh();
  EXPECT_EQ(data_->RecNo(), 2);
  EXPECT_EQ(Column(data_, "CODE"), provider_.Codes());
  EXPECT_EQ(data_->ApplyUpdates(0), 0);  // nothing to send
}

TEST_F(ApplyUpdates, OverTheErrorLimitNothingIsMerged) {
  SetName("A01", "Alpha 2");
  SetName("b02", "REFUSE");
  EXPECT_EQ(data_->ApplyUpdates(0), 1);
  EXPECT_EQ(data_->ChangeCount(), 2);  // the provider rolled back: everything stays
  EXPECT_EQ(provider_.NameOf("A01"), "Alpha");

  // A pending edit is posted before the log is sent.
  ASSERT_TRUE(data_->Locate("CODE", Variant("b02")));
  data_->Edit();
  data_->FieldByName("NAME")->SetAsString("beta 2");
  EXPECT_EQ(data_->ApplyUpdates(0), 0);
  EXPECT_EQ(data_->ChangeCount(), 0);
  EXPECT_EQ(provider_.NameOf("b02"), "beta 2");
}
