// Layout design entry and exit, the paper-size query, the printer set-up and
// saving a condition scheme, through the option form's seams with stand-ins
// for the format form and the dialogs.
#include "platform/forms/application.h"
#include "platform/rtl/codepage.h"
#include "voucher/vr_opt_seams.h"
#include "voucher_fixture.h"

namespace {

// Format forms as plain forms owned by the option form. The option form only
// carries the pointer between the calls, so the stand-in's forms travel as
// TfrmVRBaseFmt pointers and are turned back here.
class StandInFormatForms : public IVRFormatForms {
 public:
  std::vector<std::string> calls;
  TForm* last = nullptr;

  TfrmVRBaseFmt* Create(TfrmVRBaseOpt& Owner, const AnsiString& FormatName) override {
    calls.push_back("Create " + FormatName);
    last = ::Create<TForm>(&Owner);
    return reinterpret_cast<TfrmVRBaseFmt*>(last);
  }
  void PrepareDesign(TfrmVRBaseOpt& Owner, TfrmVRBaseFmt& Form) override {
    calls.push_back(std::string("PrepareDesign extension ") + (Owner.ExtensionColumns ? "on" : "off"));
    EXPECT_EQ(&Form, reinterpret_cast<TfrmVRBaseFmt*>(last));
  }
  void ShowModeless(TfrmVRBaseFmt& Form) override {
    calls.push_back("Show");
    Of(Form).Show();
  }
  void StartDesigner(TfrmVRBaseFmt&, bool Active) override {
    calls.push_back(Active ? "StartDesigner on" : "StartDesigner off");
  }
  void Close(TfrmVRBaseFmt& Form) override {
    calls.push_back("Close");
    Of(Form).Hide();
  }
  TVRPageInfo PageInfo(TfrmVRBaseFmt&) override {
    calls.push_back("PageInfo");
    return TVRPageInfo{9, 297, 210.5, 0};
  }
  void Free(TfrmVRBaseFmt* Form) override {
    calls.push_back("Free");
    Of(*Form).Free();
  }

 private:
  static TForm& Of(TfrmVRBaseFmt& f) { return *reinterpret_cast<TForm*>(&f); }
};

class SeamTest : public VoucherOptTest {
 protected:
  void SetUp() override {
    VoucherOptTest::SetUp();
    bound = SetVRFormatForms(&forms);
  }
  void TearDown() override {
    VoucherOptTest::TearDown();
    SetVRFormatForms(bound);
    SetVRPrinterSetup(nullptr);
    SetVRSchemeDialog(nullptr);
  }
  StandInFormatForms forms;
  IVRFormatForms* bound = nullptr;  // the plug-in's own, given back afterwards
};

TEST_F(SeamTest, DesignStartsOnAFormatFormAndEndsThroughTheController) {
  TfrmFxmTest* f = Open();
  f->cboFormStyleName->SetText("Plain");
  f->btnDesign->Click();
  ASSERT_NE(f->DesignForm, nullptr);
  EXPECT_FALSE(f->Enabled());
  EXPECT_EQ(forms.calls, (std::vector<std::string>{"Create Plain", "PrepareDesign extension on", "Show",
                                                   "StartDesigner on"}));
  // The extension columns start from the current conditions without grouping or order.
  EXPECT_EQ(f->SQLGroupBy, " Group By  ");
  EXPECT_EQ(f->SQLOrderBy, " Order by  ");

  forms.calls.clear();
  controller->CloseDesigner();
  EXPECT_EQ(f->DesignForm, nullptr);
  EXPECT_TRUE(f->Enabled());
  EXPECT_EQ(forms.calls, (std::vector<std::string>{"Close"}));
  controller->CloseDesigner();  // nothing open: nothing happens
  EXPECT_EQ(forms.calls.size(), 1u);
}

TEST_F(SeamTest, ClosingTheOptionFormStopsARunningDesigner) {
  TfrmFxmTest* f = Open();
  f->StartDesign();
  forms.calls.clear();
  controller->FreeForm();
  EXPECT_EQ(forms.calls, (std::vector<std::string>{"StartDesigner off"}));
}

TEST_F(SeamTest, ThePaperSizeQueryNamesPaperLengthWidthAndUnit) {
  TfrmFxmTest* f = Open();
  f->cboFormStyleName->SetText("Plain");
  f->btnPaperSize->Click();
  EXPECT_EQ(forms.calls, (std::vector<std::string>{"Create Plain", "PageInfo", "Free"}));
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0], GB("纸张：A4  长：297  宽：210.5  单位：MM"));
}

TEST_F(SeamTest, ThePrinterChosenInTheDialogIsKeptWhenConfirmed) {
  TfrmFxmTest* f = Open();
  f->btnPrintSetup->Click();  // no dialog bound
  EXPECT_EQ(f->PrinterIndex, -1);
  int offered = -2;
  bool confirm = true;
  SetVRPrinterSetup([&](int& index) {
    offered = index;
    index = 2;
    return confirm;
  });
  f->btnPrintSetup->Click();
  EXPECT_EQ(offered, -1);
  EXPECT_EQ(f->PrinterIndex, 2);
  confirm = false;
  f->btnPrintSetup->Click();
  EXPECT_EQ(offered, 2);
  EXPECT_EQ(f->PrinterIndex, 2);
}

TEST_F(SeamTest, ASchemeIsSavedUnderTheNameTheDialogGives) {
  TfrmFxmTest* f = Open();
  int refreshes = f->refreshes;
  Variant answer = Variant::ArrayOf({"Mine", "", true});
  SetVRSchemeDialog([&](const AnsiString& dateFields, TfrmBaseGene& form, int mode) {
    EXPECT_EQ(dateFields, "edPrintDate");
    EXPECT_EQ(&form, f);
    EXPECT_EQ(mode, 1);
    return answer;
  });
  f->btnInsert->Click();
  ASSERT_EQ(f->saved.size(), 1u);
  EXPECT_EQ(f->saved[0].spec, f->SchemeSpec);
  EXPECT_EQ(f->saved[0].name, "Mine");
  EXPECT_TRUE(f->saved[0].replace);
  EXPECT_EQ(f->refreshes, refreshes + 1);

  answer = Variant::ArrayOf({"", "", false});  // cancelled
  f->btnInsert->Click();
  EXPECT_EQ(f->saved.size(), 1u);
}

}  // namespace
