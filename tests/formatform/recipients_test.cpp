// Send recipients registered while pages are generated: by the voucher's
// own key and address fields, or by the address typed on the option form.
#include "formatform/fmt_fixture.h"
#include "platform/db/client_dataset.h"
#include "platform/db/data_packet.h"

namespace {

class Recipients : public FormatFormTest {
 protected:
  void SetUp() override {
    FormatFormTest::SetUp();
    opt->SendCountColumn = "TC033";
    opt->edtFaxEmailData->SetText("desk@example.com");
  }
  // The voucher data: one row per customer with its key and fax number.
  void OpenCustomers() {
    TDataPacket packet;
    packet.fields = {{"TC017", TPacketFieldKind::String, 10}, {"MA010", TPacketFieldKind::String, 20}};
    packet.rows = {{Variant("K001"), Variant("021-5550101")}, {Variant("K002"), Variant("021-5550102")}};
    fmt->ClientDataSet1->SetData(EncodeDataPacket(packet));
  }
  AnsiString Lines() const { return fmt->RecipientPageList->Text(); }
};

TEST_F(Recipients, PrintingRegistersNobody) {
  fmt->SendMode = smPrint;
  fmt->PageCount = 1;
  fmt->RegisterRecipientPage("$$FXMTC", "TC001='C401'");
  EXPECT_EQ(fmt->RecipientPageList->Count(), 0);
}

TEST_F(Recipients, EMailToTheTypedAddressJoinsThePagesOfOneKey) {
  fmt->SendMode = smEmail;
  fmt->PageCount = 3;
  fmt->RegisterRecipientPage("$$FXMTC", "TC001='C401' and TC002='20240301001'");
  fmt->PageCount = 4;
  fmt->RegisterRecipientPage("$$FXMTC", "");
  EXPECT_EQ(Lines(),
            "desk@example.com=desk@example.com||3,$$FXMTC;TC033;TC001='C401' and TC002='20240301001';"
            "4,$$FXMTC;TC033;;\r\n");
  // A key that differs only in letter case is the same recipient.
  fmt->AddRecipientPage("$$FXMTC", "TC033", "", "DESK@example.com", "other@example.com", "", 5);
  EXPECT_EQ(fmt->RecipientPageList->Count(), 1);
  EXPECT_NE(Lines().find("4,$$FXMTC;TC033;;5,$$FXMTC;TC033;;"), AnsiString::npos);
  EXPECT_EQ(Lines().find("other@"), AnsiString::npos);  // the first address stays
}

TEST_F(Recipients, FaxByTheVouchersOwnFields) {
  opt->SendKeyField = "TC017";
  opt->SendAddressField = "MA010";
  OpenCustomers();
  fmt->SendMode = smFax;
  fmt->PageCount = 1;
  fmt->RegisterRecipientPage("$$FXMTC", "TC001='C401'");
  fmt->ClientDataSet1->Next();
  fmt->PageCount = 2;
  fmt->RegisterRecipientPage("$$FXMTC", "TC001='C402'");
  EXPECT_EQ(Lines(),
            "K001=|021-5550101|1,$$FXMTC;TC033;TC001='C401';\r\n"
            "K002=|021-5550102|2,$$FXMTC;TC033;TC001='C402';\r\n");
}

TEST_F(Recipients, AKeyFieldWithoutAddressFieldGivesAnEmptyAddress) {
  opt->SendKeyField = "TC017";
  OpenCustomers();
  fmt->SendMode = smEmail;
  fmt->PageCount = 1;
  fmt->RegisterRecipientPage("$$FXMTC", "");
  EXPECT_EQ(Lines(), "K001=||1,$$FXMTC;TC033;;\r\n");
}

TEST_F(Recipients, SeparatorsThatWouldBreakTheListAreRefused) {
  struct Case {
    const char *key, *email, *fax, *where;
  } cases[] = {
      {"a=b", "x@y", "", ""},   {"a|b", "x@y", "", ""},     {"k", "x@y;z@w", "", ""},
      {"k", "x@y,z@w", "", ""}, {"k", "", "021|5", ""},     {"k", "x@y", "", "TC001='a;b'"},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(fmt->AddRecipientPage("$$FXMTC", "TC033", c.where, c.key, c.email, c.fax, 1), EConvertError)
        << c.key << " " << c.email << " " << c.fax << " " << c.where;
  }
  EXPECT_EQ(fmt->RecipientPageList->Count(), 0);
  // Commas and bars in the condition are kept: the groups are cut at ";".
  fmt->AddRecipientPage("$$FXMTC", "TC033", "TC001 IN ('a','b|c')", "k", "x@y", "", 1);
  EXPECT_EQ(Lines(), "k=x@y||1,$$FXMTC;TC033;TC001 IN ('a','b|c');\r\n");
}

TEST_F(Recipients, TypedAddressesWithASeparatorStopTheRegistration) {
  opt->edtFaxEmailData->SetText("a@x.com;b@x.com");
  fmt->SendMode = smEmail;
  EXPECT_THROW(fmt->RegisterRecipientPage("$$FXMTC", ""), EConvertError);
}

}  // namespace
