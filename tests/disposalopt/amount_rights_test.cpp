// Amounts a run does not print: the data texts of the cost and sale amounts
// lose their data field, the named ones of the layout and any other text a
// stored layout binds to those columns.
#include <gtest/gtest.h>

#include <map>

#include "disposal/fxmr19_amount_rights.h"
#include "platform/report/labels.h"

namespace {

// A format form's components: the layout's named texts and two texts of a
// redesigned layout.
class AmountFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TComponent>(nullptr);
    for (const char* column : {"TC005", "TC006", "TC007", "TC008", "TC010", "TC035", "TC050", "TC051", "TC052",
                               "TC053", "TC054", "TC021", "TC022"})
      Text(std::string("txt") + column, column);
    Text("QRDBText7", "tc006");       // a cost column under another name
    Text("QRDBText8", "TC022");       // a sale column under another name
    Text("txtTC008Copy", "TC013");    // another column
  }
  void TearDown() override { form->Free(); }
  void Text(const std::string& name, const char* column) {
    auto* t = Create<TQRDBText>(form);
    t->SetName(name);
    t->SetDataField(column);
  }
  std::map<std::string, std::string> Bound() const {
    std::map<std::string, std::string> out;
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* t = dynamic_cast<TQRDBText*>(form->Components(i))) out[t->Name()] = t->DataField();
    return out;
  }
  TComponent* form = nullptr;
};

TEST_F(AmountFieldsTest, CostAmountsAndSaleAmountsGoByTheirOwnRight) {
  auto all = Bound();
  HideAmountFields(*form, false, false);
  EXPECT_EQ(Bound(), all);

  // A named text of the layout goes whatever column a redesign gave it.
  dynamic_cast<TQRDBText*>(form->FindComponent("txtTC054"))->SetDataField("TC005");
  all = Bound();
  HideAmountFields(*form, true, false);
  auto cost = Bound();
  for (const char* name : {"txtTC006", "txtTC007", "txtTC008", "txtTC010", "txtTC035", "txtTC050", "txtTC051",
                           "txtTC052", "txtTC053", "txtTC054", "QRDBText7"})
    EXPECT_EQ(cost[name], "") << name;
  for (const char* name : {"txtTC005", "txtTC021", "txtTC022", "QRDBText8", "txtTC008Copy"})
    EXPECT_EQ(cost[name], all[name]) << name;

  HideAmountFields(*form, false, true);
  auto sale = Bound();
  for (const char* name : {"txtTC021", "txtTC022", "QRDBText8"}) EXPECT_EQ(sale[name], "") << name;
  EXPECT_EQ(sale["txtTC005"], "TC005");
  EXPECT_EQ(sale["txtTC008Copy"], "TC013");
}

}  // namespace
