// Required fields on a voucher option form: the list and its flags, the
// required-field colour and the recorded colours, the check before a run or a
// design, the focus on the empty field, the buttons' own handlers, and the
// check of the scheme save.
#include "lib/property_access.h"
#include "platform/forms/application.h"
#include "platform/forms/buttons.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"
#include "scheme_form_fixture.h"
#include "ui/controls/ext_page_control.h"

namespace {

constexpr TColor kRequired = 11534335;

AnsiString Required() { return GB("必须输入的栏位不可为空白，请输入！"); }

class RequiredFieldsTest : public SchemeFormTest {
 protected:
  void SetUp() override {
    SchemeFormTest::SetUp();
    f = OpenSchemeForm();
    plain = f->edtCode->Color();
    f->pgOption->SetActivePage(f->tsOption2);
  }
  // Presses OK; true when the report ran.
  bool RunsOnOk() {
    int before = f->runs;
    f->btnOk->Click();
    return f->runs > before;
  }
  TfrmFxmScheme* f = nullptr;
  TColor plain = 0;
};

TEST_F(RequiredFieldsTest, AnEmptyRequiredFieldStopsTheRunAndGetsTheFocus) {
  f->SetRequiredFields(" edtCode ");
  EXPECT_EQ(f->RequiredFields, "edtCode");
  EXPECT_EQ(f->edtCode->Color(), kRequired);
  EXPECT_FALSE(RunsOnOk());
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Required()});
  EXPECT_EQ(f->pgOption->ActivePage(), f->tsOption1);
  EXPECT_EQ(f->ActiveControl(), f->edtCode);
  EXPECT_TRUE(f->CheckFailed);
  // Blanks count as empty.
  f->edtCode->SetText("   ");
  EXPECT_FALSE(RunsOnOk());
  ShownTexts();
  f->edtCode->SetText("C401");
  EXPECT_TRUE(RunsOnOk());
  EXPECT_FALSE(f->CheckFailed);
  EXPECT_TRUE(ShownTexts().empty());

  // The design button is checked too (its own handler runs past the check).
  f->edtCode->SetText("");
  f->btnDesign->Click();
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Required()});
}

TEST_F(RequiredFieldsTest, TheListNamesFieldsWithTheirCheckAndThePanelPartsToColour) {
  struct Case {
    const char* list;
    bool blocks;
    TColor code, begin, final, rows;
  } cases[] = {
      {"edtCode", true, kRequired, 0, 0, 0},
      {"edtCode;N", false, kRequired, 0, 0, 0},
      {"edtCode;n", false, kRequired, 0, 0, 0},
      {"edtCode;1", false, kRequired, 0, 0, 0},   // a whole number other than -1 switches the check off
      {"edtCode;-1", true, kRequired, 0, 0, 0},
      {"edtCode;yes", true, kRequired, 0, 0, 0},  // no number: checked
      {"splDate;;2", true, 0, 0, kRequired, 0},
      {"splDate;;1", true, 0, kRequired, 0, 0},
      {"splDate;;3", true, 0, 0, 0, kRequired},
      {"splDate;;9", true, 0, kRequired, kRequired, kRequired},  // outside 0 to 3: all
      {"splDate;N;x", false, 0, kRequired, kRequired, kRequired},
      {"missing, edtCode;N", false, kRequired, 0, 0, 0},
      {"missing", false, 0, 0, 0, 0},
  };
  const TColor edits = f->splDate->BeginEdit->Color(), list = f->splDate->ValueList->Color();
  for (const Case& c : cases) {
    f->SetRequiredFields(c.list);
    EXPECT_EQ(f->edtCode->Color(), c.code ? c.code : plain) << c.list;
    EXPECT_EQ(f->splDate->BeginEdit->Color(), c.begin ? c.begin : edits) << c.list;
    EXPECT_EQ(f->splDate->FinalEdit->Color(), c.final ? c.final : edits) << c.list;
    EXPECT_EQ(f->splDate->ValueList->Color(), c.rows ? c.rows : list) << c.list;
    EXPECT_EQ(RunsOnOk(), !c.blocks) << c.list;
    ShownTexts();
  }
}

TEST_F(RequiredFieldsTest, PanelsAndMaskedEditsAreEmptyByWhatTheyShow) {
  // A range panel with only its start filled is empty; the focus goes to its start.
  f->SetRequiredFields("splDate");
  f->splDate->BeginEdit->SetText("2024/01/01");
  EXPECT_FALSE(RunsOnOk());
  EXPECT_EQ(f->ActiveControl(), f->splDate->BeginEdit);
  f->splDate->FinalEdit->SetText("2024/01/31");
  EXPECT_TRUE(RunsOnOk());
  // A list panel is filled by one row; empty, its list gets the focus.
  f->SetRequiredFields("splCode");
  EXPECT_FALSE(RunsOnOk());
  EXPECT_EQ(f->ActiveControl(), f->splCode->ValueList);
  f->splCode->ValueList->AddRow({"A01"});
  EXPECT_TRUE(RunsOnOk());
  // A date edit showing only its mask's blanks and separators is empty.
  f->SetRequiredFields("edDate");
  f->edDate->SetEditMask(f->GetDateEditMask());
  f->edDate->SetText("");
  ASSERT_EQ(f->edDate->Text(), "    /  /  ");
  EXPECT_FALSE(RunsOnOk());
  f->edDate->SetText("2024/03/10");
  EXPECT_TRUE(RunsOnOk());
  EXPECT_EQ(ShownTexts(), (std::vector<AnsiString>{Required(), Required(), Required()}));
}

TEST_F(RequiredFieldsTest, ANewListPutsBackTheColoursAndTheButtonsOwnHandlers) {
  const TMethod ownOk = GetMethodPropByName(f->btnOk, "OnClick");
  const TMethod ownDesign = GetMethodPropByName(f->btnDesign, "OnClick");
  ASSERT_TRUE(ownOk.Assigned());
  // The colours were recorded at set-up, the panels' by their parts.
  EXPECT_EQ(f->SavedColors->Values("edtCode"), rtl::IntToStr(plain));
  EXPECT_EQ(f->SavedColors->Values("splDate.edFinal"), rtl::IntToStr(f->splDate->FinalEdit->Color()));
  EXPECT_NE(f->SavedColors->IndexOfName("splDate.ListBox"), -1);
  EXPECT_EQ(f->SavedColors->IndexOfName("tsOption1"), -1);  // containers are walked, not recorded

  f->SetRequiredFields("edtCode, edDate");
  EXPECT_EQ(GetMethodPropByName(f->btnOk, "OnClick"), static_cast<const TMethod&>(f->OnRequiredExit));
  const int code = f->SavedButtonHandlers->IndexOf("btnOk.OnClick.Code");
  ASSERT_NE(code, -1);
  EXPECT_EQ(static_cast<void*>(f->SavedButtonHandlers->Objects(code)), ownOk.Code);
  EXPECT_NE(f->SavedButtonHandlers->IndexOf("btnDesign.OnClick.Data"), -1);
  f->SetRequiredFields("splDate;;2");
  EXPECT_EQ(f->edtCode->Color(), plain);
  EXPECT_EQ(f->edDate->Color(), plain);
  EXPECT_EQ(f->splDate->FinalEdit->Color(), kRequired);
  EXPECT_FALSE(RunsOnOk());
  ShownTexts();
  // Hooked again and again, the buttons keep the handler they had first.
  f->SetRequiredFields("");
  EXPECT_EQ(GetMethodPropByName(f->btnOk, "OnClick"), ownOk);
  EXPECT_EQ(GetMethodPropByName(f->btnDesign, "OnClick"), ownDesign);
  EXPECT_NE(f->splDate->FinalEdit->Color(), kRequired);
  EXPECT_TRUE(RunsOnOk());
}

TEST_F(RequiredFieldsTest, AHookedButtonWithoutAHandlerOfItsOwnOnlyChecks) {
  auto* query = Create<TButton>(f);
  query->SetName("btnQuery");
  query->SetParent(f->Panel1);
  f->SetRequiredFields("edtCode");
  EXPECT_EQ(GetMethodPropByName(query, "OnClick"), static_cast<const TMethod&>(f->OnRequiredExit));
  query->Click();
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Required()});
  f->edtCode->SetText("C401");
  query->Click();
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_FALSE(f->CheckFailed);
}

TEST_F(RequiredFieldsTest, APeriodButtonHeldDownIsReleasedWhenTheCheckFails) {
  auto* period = Create<TSpeedButton>(f);
  period->SetName("btnPeriod");
  period->SetParent(f->Panel1);
  period->SetGroupIndex(1);
  period->SetAllowAllUp(true);
  period->SetDown(true);
  f->SetRequiredFields("edtCode");
  TTabSheet* last = f->pgOption->Pages(f->pgOption->PageCount() - 1);
  ASSERT_NE(last, f->tsOption1);
  period->Click();
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Required()});
  EXPECT_FALSE(period->Down());
  EXPECT_FALSE(last->TabVisible());
  // Released, a click of the period button checks nothing.
  period->Click();
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(RequiredFieldsTest, ASchemeSaveWaitsForTheFieldBeingLeftNotForAnEarlierRun) {
  f->SetRequiredFields("edtCode");
  EXPECT_FALSE(RunsOnOk());  // the run's check failed and left the focus in edtCode
  ShownTexts();
  driver.When("frmGeneCondition").Click("btnCancel");
  ClickControl(f->btnInsert);
  EXPECT_TRUE(driver.AllRulesRan());  // the dialog came up

  // A date that does not pass its check when it is left stops the save silently.
  f->edDate->SetFocus();
  f->edDate->SetText("2024/13/45");
  driver.When("frmGeneCondition").Click("btnCancel");
  ClickControl(f->btnInsert);
  EXPECT_FALSE(driver.AllRulesRan());
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{GB("日期格式错误，请重新输入！")});
  EXPECT_EQ(f->ActiveControl(), f->edDate);
}

}  // namespace
