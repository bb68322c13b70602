// After the data of a run has been found: the voucher type's settings handed
// to the standard layout, and the amounts the user may not see taken from the
// layout; and a host command that prints one voucher, from its voucher-type
// settings to the hand-over.
#include <optional>

#include "disposal_fixture.h"
#include "platform/db/client_dataset.h"
#include "platform/report/labels.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/bit_check_box.h"
#include "voucher/vr_base_fmt.h"
#include "voucher/vr_layout_handover.h"

namespace {

// A format form of the tests that fetches its statement over "Provider1" and
// previews nothing; it holds the layout's cost and sale texts.
class TfrmFxmr19TestFmt : public TfrmVRBaseFmt {
  KV_CLASS(TfrmFxmr19TestFmt, TfrmVRBaseFmt)
 public:
  explicit TfrmFxmr19TestFmt(TComponent* owner) : TfrmVRBaseFmt(owner) {
    for (const char* column : {"TC005", "TC006", "TC021"}) {
      auto* t = Create<TQRDBText>(this);
      t->SetName(AnsiString("txt") + column);
      t->SetDataField(column);
    }
  }
  static inline std::vector<AnsiString> statements;
  static inline std::vector<AnsiString> bound;  // the data fields of the three texts at the preview
  int OpenData(const Variant& SQL) override {
    statements.push_back(VarToStr(SQL));
    ClientDataSet1->Close();
    ClientDataSet1->DataRequest(SQL);
    ClientDataSet1->Open();
    return ClientDataSet1->RecordCount() > 0 ? 1 : 0;
  }
  bool PreviewReport() override {
    bound.clear();
    for (const char* name : {"txtTC005", "txtTC006", "txtTC021"})
      bound.push_back(dynamic_cast<TQRDBText*>(FindComponent(name))->DataField());
    return true;
  }
};

KV_REGISTER_CLASS(TfrmFxmr19TestFmt) {}

// The standard layout's side of the hand-over, recording what it received.
class HandOverTest : public DisposalFormTest {
 protected:
  void SetUp() override {
    DisposalFormTest::SetUp();
    saved_ = SetVRLayoutHandOver([this](TfrmVRBaseFmt& Form, const TVRLayoutSettings& S) {
      if (!standardLayout) return false;
      received = S;
      receivedBy = &Form;
      return true;
    });
    TfrmFxmr19TestFmt::statements.clear();
  }
  void TearDown() override {
    SetVRLayoutHandOver(saved_);
    DisposalFormTest::TearDown();
  }
  TfrmVRBaseFmt* NewFormatForm() { return CreateFormatFormOf(TfrmFxmr19TestFmt::StaticClass(), form, ""); }
  AnsiString DataField(TfrmVRBaseFmt* f, const char* name) {
    return dynamic_cast<TQRDBText*>(f->FindComponent(name))->DataField();
  }

  bool standardLayout = true;
  std::optional<TVRLayoutSettings> received;
  TfrmVRBaseFmt* receivedBy = nullptr;

 private:
  TVRLayoutHandOver saved_;
};

TEST_F(HandOverTest, TheVoucherTypesSettingsGoToTheLayout) {
  Open();
  form->Show();
  EnterVoucherType("C403");
  form->edPrintDate->SetText("2024/03/20");
  form->edtNote3->SetText(GB("另加一行"));
  TfrmVRBaseFmt* f = NewFormatForm();
  form->AfterDataFound(f);
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(receivedBy, f);
  EXPECT_EQ(received->VoucherType, "C403");
  EXPECT_FALSE(received->WorkflowSignOff);
  EXPECT_EQ(received->ProgramID, "FXMR19");
  EXPECT_EQ(received->VoucherTitle, GB("固定资产处分单"));
  EXPECT_EQ(received->PrintDate, "20240320");
  EXPECT_TRUE(received->NoteEverySheet);
  EXPECT_TRUE(received->SignOffEverySheet);
  EXPECT_TRUE(received->TotalsEverySheet);
  EXPECT_EQ(received->NoteLines,
            (std::array<AnsiString, 3>{GB("资产处分须经总经理核准"), GB("处分收入应及时入账"), GB("另加一行")}));
  EXPECT_EQ(received->SignOffLines, (std::array<AnsiString, 3>{GB("总经理："), GB("财务经理："), GB("经办人：")}));
  f->Free();
}

TEST_F(HandOverTest, TheWorkflowSignOffIdAsksForTheWorkflowRecords) {
  Open();
  for (const char* id : {"SANCTR", "sanctr", "S01"}) {
    SCOPED_TRACE(id);
    form->edtSignInID->SetText(id);
    TfrmVRBaseFmt* f = NewFormatForm();
    form->AfterDataFound(f);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->WorkflowSignOff, AnsiString(id) == "SANCTR");
    f->Free();
  }
  // A format form that is no standard layout receives nothing.
  received.reset();
  standardLayout = false;
  TfrmVRBaseFmt* f = NewFormatForm();
  form->AfterDataFound(f);
  EXPECT_FALSE(received.has_value());
  f->Free();
}

TEST_F(HandOverTest, CostAndSaleAmountsPrintOnlyWithTheirRights) {
  struct Case {
    const char* user;
    bool costSwitch;  // as the user or a loaded scheme left chkMoneyRight
    const char* cost;
    const char* sale;
  } cases[] = {
      {"796", true, "TC006", "TC021"},
      {"796", false, "", "TC021"},      // the user switched cost amounts off
      {"LIMITED", true, "", "TC021"},   // no cost right: a ticked switch does not count
      {"SHORT", false, "", ""},         // neither right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + (c.costSwitch ? " switch on" : " switch off"));
    Open(c.user);
    form->chkMoneyRight->SetChecked(c.costSwitch);
    TfrmVRBaseFmt* f = NewFormatForm();
    form->AfterDataFound(f);
    EXPECT_EQ(DataField(f, "txtTC005"), "TC005");
    EXPECT_EQ(DataField(f, "txtTC006"), c.cost);
    EXPECT_EQ(DataField(f, "txtTC021"), c.sale);
    f->Free();
    TearDown();
    SetUp();
  }
}

// Host command 6 through the controller: the voucher type's settings by the
// query of any document kind, the voucher's statement, the hand-over.
TEST_F(HandOverTest, AHostPrintOfOneVoucherRunsWithItsVoucherTypesSettings) {
  Open("LIMITED");
  form->SetFormatClass(TfrmFxmr19TestFmt::StaticClass());
  EXPECT_EQ(controller->ExecuteCommand(6, Variant::ArrayOf({true, Variant::ArrayOf({"C401", "20240301001"})})), 0);
  EXPECT_EQ(Queries("BZNMQ"), std::vector<std::string>{"08:C401,<empty>"});
  ASSERT_EQ(TfrmFxmr19TestFmt::statements.size(), 1u);
  const AnsiString& sql = TfrmFxmr19TestFmt::statements[0];
  // The voucher's conditions, the row-level and (after the WHERE) the per-table rights.
  EXPECT_NE(sql.find("(1=1  and (TC001='C401') and (TC002='20240301001')) and (FXMTC.TC015<>'V')"),
            AnsiString::npos)
      << sql;
  EXPECT_NE(sql.find("WHERE (( FXMTC.TC001 IN ('C401','C403') )"), AnsiString::npos) << sql;
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received->VoucherType, "C401");
  EXPECT_EQ(received->VoucherTitle, GB("固定资产出售单"));
  EXPECT_EQ(received->NoteLines[0], GB("本单一式三联"));
  // LIMITED lacks the cost right but has the second one.
  EXPECT_EQ(TfrmFxmr19TestFmt::bound, (std::vector<AnsiString>{"TC005", "", "TC021"}));

  // A voucher type the table does not hold: no run.
  TfrmFxmr19TestFmt::statements.clear();
  EXPECT_EQ(controller->ExecuteCommand(6, Variant::ArrayOf({true, Variant::ArrayOf({"C499", "20240315001"})})), -1);
  EXPECT_TRUE(TfrmFxmr19TestFmt::statements.empty());
}

}  // namespace
