// Set-up of a voucher option form against the real application server: the
// login, rights, dialect and data rights, the company lines, the client
// configuration and the program information.
#include "lib/date_helpers.h"
#include "platform/db/socket_connection.h"
#include "platform/forms/application.h"
#include "platform/forms/extctrls.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "voucher_fixture.h"

namespace {

TEST_F(VoucherOptTest, SetupConnectsAndKeepsRightsDialectAndDataRights) {
  TfrmFxmTest* f = Open();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ProgramID, "FXMR19");
  EXPECT_EQ(f->SQLType, 0);
  // The form's own server session is logged in with the program and the main table.
  ASSERT_TRUE(f->PowerData.IsArray());
  EXPECT_EQ(VarToStr(f->PowerData[1]).substr(0, 7), "FXMR19,");
  EXPECT_EQ(VarToStr(f->PowerData[3]), "ADMIN");
  EXPECT_EQ(f->RightsText, "YYYYYYYY");
  EXPECT_EQ(f->UserGroup, "ADMIN");
  EXPECT_NO_THROW(f->AppServer.Call("RunFreeSQL", {Variant("SELECT 1 FROM $$FXMTC")}));
}

TEST_F(VoucherOptTest, CompanyLinesHoldTheCompanyRowInColumnOrder) {
  TfrmFxmTest* f = Open();
  ASSERT_EQ(f->CompanyLines->Count(), 7);
  EXPECT_EQ((*f->CompanyLines)[0], "QVTest60");
  EXPECT_EQ((*f->CompanyLines)[1], GB("示范股份有限公司"));
  EXPECT_EQ((*f->CompanyLines)[2], "Demo Co., Ltd.");
  EXPECT_EQ((*f->CompanyLines)[6], "310115000000001");
}

TEST_F(VoucherOptTest, ProgramInformationCountsTheSendStatusAndShowsTodayInTheDateStyle) {
  TfrmFxmTest* f = Open();
  EXPECT_EQ(f->ServiceFlags & 7, 7);
  EXPECT_EQ(f->BaseConditionCount, 2);
  EXPECT_EQ(f->ConditionCount, 3);  // one condition, the send status, the print date
  EXPECT_EQ(f->cboDateType->Items()->Count(), 5);
  EXPECT_EQ(f->cboDateType->ItemIndex(), 0);
  EXPECT_EQ(f->edPrintDate->Text(), DateToStyledText(1, "/", rtl::Date()));
  EXPECT_TRUE(f->ExtensionColumns);
  EXPECT_EQ(f->PrinterIndex, -1);
  EXPECT_EQ(f->MainMidas->ServerName(), "Tallyqs.Class1");
  EXPECT_TRUE(f->tsFEP->TabVisible());
}

TEST_F(VoucherOptTest, ASecondSetupChangesNothing) {
  TfrmFxmTest* f = Open();
  AnsiString spec = f->SchemeSpec;
  EXPECT_EQ(controller->OpenForm(Variant::ArrayOf({"796", "QVTest60", "QVTest60"})), -1);
  EXPECT_EQ(f->CompanyLines->Count(), 7);
  EXPECT_EQ(f->SchemeSpec, spec);
}

class ConfiguredVoucherOptTest : public VoucherOptTest {
 protected:
  void SetUp() override {
    VoucherEnv env;
    env.clientComponents = "TabuloDataPath= C_DATA\\Tabulo \r\nSQLBuilderEnabled=0\r\n";
    env.sysOptions = "Sys001=1\nSys002=/\nKVR002=x\nSys026=2\nSys042=N\n";
    Prepare(env);
  }
};

TEST_F(ConfiguredVoucherOptTest, ClientConfigurationAndSystemOptionsShapeTheForm) {
  TfrmFxmTest* f = Open();
  EXPECT_EQ(f->TabuloDataPath, "C_DATA\\Tabulo\\");
  EXPECT_FALSE(f->SQLBuilderEnabled);
  EXPECT_FALSE(f->ExtensionColumns);
  // Sys026 "2": only the three Gregorian styles.
  ASSERT_EQ(f->cboDateType->Items()->Count(), 3);
  EXPECT_EQ((*f->cboDateType->Items())[2], GB("公历 DDMMYYYY"));
  // Sys042 "N": no send page, so every run prints.
  EXPECT_FALSE(f->tsFEP->TabVisible());
  EXPECT_FALSE(f->tsFEP->Visible());
  EXPECT_EQ(f->SendMode, smPrint);
}

TEST_F(VoucherOptTest, RightsEnableDesignDeleteAndPrint) {
  struct Case {
    const char* user;
    bool design, remove, print;
  };
  for (const Case& c : {Case{"796", true, true, true},        // YYYYYYYY
                        Case{"LIMITED", false, false, true},  // YNNYYYNY
                        Case{"SHORT", true, true, false},     // YYYYY: position 6 missing
                        Case{"NORIGHT", false, false, false}}) {
    SCOPED_TRACE(c.user);
    TfrmVRBaseOpt* f = Open(c.user);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->btnDesign->Enabled(), c.design);
    EXPECT_EQ(f->btnDelFormStype->Enabled(), c.remove);
    EXPECT_EQ(f->btnOk->Enabled(), c.print);
    EXPECT_EQ(f->btnPreview->Enabled(), c.print);
    TearDown();
    Prepare(VoucherEnv{});
  }
}

TEST_F(VoucherOptTest, SchemeControlsAreTheVisibleOptionControlsInTabOrder) {
  TfrmFxmTest* f = Open();
  // Memos, a hidden edit, the system page and the send page are left out; the
  // edit inside the panel is found.
  EXPECT_EQ(f->SchemeSpec, "cboKind.itemindex;edtCode.text;chkFlag.checked;edtInner.text;");
  EXPECT_TRUE(f->pnlCondition->Visible());
}

TEST_F(VoucherOptTest, AFormWithoutOptionControlsHidesTheSchemePane) {
  TfrmFxmBare* f = Open<TfrmFxmBare>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->SchemeSpec, "");
  EXPECT_FALSE(f->pnlCondition->Visible());
}

TEST_F(VoucherOptTest, ShowingWidensTheFormAndPlacesTheDeleteButton) {
  TfrmFxmTest* f = Open();
  f->Show();
  EXPECT_GE(f->Width(), 655);
  f->pgOption->SelectPage(f->tsOption2);
  EXPECT_GE(f->Width(), 708);
  EXPECT_EQ(f->btnDelFormStype->Left(), f->cboFormStyleName->Left() + f->cboFormStyleName->Width() + 2);
  EXPECT_EQ(f->btnDelFormStype->Top(), f->cboFormStyleName->Top());
}

}  // namespace
