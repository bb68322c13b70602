// The format form's use of its option form's services on the real
// application server and manager: the manager's counter, free SQL on the
// server, and the data fetch over "Provider1".
#include "platform/db/client_dataset.h"
#include "platform/db/socket_connection.h"
#include "reportrun/run_voucher.h"

namespace {

class OwnerServices : public VoucherOptTest {
 protected:
  void SetUp() override {
    VoucherOptTest::SetUp();
    ResetLog();
    opt = Open<TfrmFxmRun>();
    ASSERT_NE(opt, nullptr);
    fmt = CreateFormatFormOf(TfrmFxmRunFmt::StaticClass(), opt, kNewFormat);
    fmt->BindData();
  }
  TfrmFxmRun* opt = nullptr;
  TfrmVRBaseFmt* fmt = nullptr;  // freed with the option form
};

TEST_F(OwnerServices, TheManagersCounterAnswersThroughTheOptionForm) {
  Variant answer;
  fmt->GetCounter("SimpleSql",
                  Variant::ArrayOf({"select col.length from syscolumns col inner join sysobjects obj on "
                                    "obj.id=col.id where obj.name = 'WARRANT' AND col.name ='NT002'",
                                    "length"}),
                  answer);
  ASSERT_TRUE(answer.IsArray());
  EXPECT_EQ(answer[0][0].AsInteger(), 20);
  EXPECT_THROW(fmt->GetCounter("NoSuchCommand", Variant::ArrayOf({""}), answer), Exception);
}

TEST_F(OwnerServices, FreeSQLRunsOnTheOptionFormsServer) {
  AnsiString sql = "SELECT TC002 FROM $$FXMTC WHERE TC001='C401'";
  EXPECT_EQ(fmt->ExecServerSQL(sql), 4);
  AnsiString bad = "SELECT TC999 FROM $$FXMTC";
  EXPECT_THROW(fmt->ExecServerSQL(bad), Exception);  // the server's failure reaches the caller
}

TEST_F(OwnerServices, TheVoucherDataComeOverProvider1) {
  EXPECT_EQ(fmt->OpenData(Variant("SELECT TC001,TC002 FROM $$FXMTC WHERE TC001='C402' ORDER BY TC002")), 1);
  EXPECT_EQ(fmt->ClientDataSet1->RemoteServer(), opt->MainMidas);
  ASSERT_EQ(fmt->ClientDataSet1->RecordCount(), 2);
  EXPECT_EQ(fmt->ClientDataSet1->FieldByName("TC002")->AsString(), "20240310001");
  EXPECT_EQ(fmt->OpenData(Variant("SELECT TC001 FROM $$FXMTC WHERE TC001='Z999'")), 0);
  EXPECT_FALSE(fmt->ClientDataSet1->Active());
  EXPECT_EQ(fmt->OpenData(Variant("SELECT TC999 FROM $$FXMTC")), -1);
}

}  // namespace
