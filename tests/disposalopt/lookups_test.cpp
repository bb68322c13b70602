// The lookup windows of the disposal form, answered by the manager's window
// policy: the voucher type, the footer and sign-off ids, the asset, customer
// and number panels, the date panels.
#include "disposal_fixture.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/select_panel.h"

namespace {

class DisposalLookupTest : public DisposalFormTest {
 protected:
  void SetUp() override {
    DisposalFormTest::SetUp();
    Open();
    form->Show();
  }
  // The lookup window's condition as the manager received it.
  std::vector<Variant> LookupArgs() const {
    auto calls = log->Of("F2GetData");
    if (calls.empty() || calls.back().args.empty()) return {};
    const Variant& a = calls.back().args[0];
    return {a[0], a[1], a[2], a[3], a[4]};
  }
  // F2 in a control, as a person presses it there.
  void F2(TWinControl* control) {
    control->SetFocus();
    PressKey(control, 113);
  }
};

TEST_F(DisposalLookupTest, TheVoucherTypeWindowAppliesTheChosenType) {
  SetWindowPolicy(form, "BZNMQ 06 => rows 2");
  ClickControl(form->btnTC001);
  auto args = LookupArgs();
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(VarToStr(args[0]), "BZNMQ");
  EXPECT_EQ(VarToStr(args[1]), "06");
  EXPECT_EQ(args[2], Variant::ArrayOf({"C4"}));
  EXPECT_FALSE(args[3].AsBoolean());  // one choice
  EXPECT_EQ(form->edtTC001->Text(), "C403");
  EXPECT_EQ(form->txtTC001->Caption(), GB("资产处分"));
  EXPECT_EQ(form->edtNoteID->Text(), "F02");  // the type's settings are applied
  // Leaving the edit applies nothing again.
  log->calls.clear();
  form->splTC002->BeginEdit->SetFocus();
  EXPECT_TRUE(Queries("BZNMQ").empty());

  // A cancelled window changes nothing.
  SetWindowPolicy(form, "* * => cancel");
  F2(form->edtTC001);
  EXPECT_EQ(form->edtTC001->Text(), "C403");
}

TEST_F(DisposalLookupTest, FooterAndSignOffWindowsFillTheirBlocks) {
  form->pgOption->SetActivePage(form->tsOption2);
  SetWindowPolicy(form, "BZNMS 01 => rows 1");
  F2(form->edtNoteID);
  EXPECT_EQ(VarToStr(LookupArgs()[2]), "1");
  EXPECT_EQ(form->edtNoteID->Text(), "F02");
  EXPECT_EQ(form->edtNote1->Text(), GB("资产处分须经总经理核准"));
  EXPECT_EQ(form->edtNote2->Text(), GB("处分收入应及时入账"));
  EXPECT_EQ(form->edtNote3->Text(), "");
  ClickControl(form->btnSignIn);
  EXPECT_EQ(VarToStr(LookupArgs()[2]), "2");
  EXPECT_EQ(form->edtSignInID->Text(), "S02");
  EXPECT_EQ(form->edtSignIn1->Text(), GB("总经理："));
  // Leaving the id reloads nothing: the window's row stands.
  log->calls.clear();
  form->edtNote1->SetFocus();
  EXPECT_TRUE(Queries("BZNMS").empty());
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(DisposalLookupTest, PanelWindowsFillRangesAndLists) {
  SetWindowPolicy(form,
                  "FXMMB 01 => rows 5\n"
                  "HLWMA 01 => rows 0,2\n"
                  "FXMTC 60 => rows 0,1\n"
                  "ShowInputDay => 20240315\n");
  F2(form->splTC004->BeginEdit);
  EXPECT_EQ(form->splTC004->BeginEdit->Text(), "A0006");

  form->splTC017->SetUserChoice(false);
  F2(form->splTC017->ValueList);
  ASSERT_EQ(form->splTC017->ValueList->Items()->Count(), 2);
  EXPECT_EQ(form->splTC017->ValueList->Items()->Item(0)->Caption(), "K001");
  EXPECT_EQ(form->splTC017->ValueList->Items()->Item(1)->Caption(), "K003");

  // The numbers of the typed voucher type.
  form->edtTC001->SetText("C402");
  form->splTC002->SetUserChoice(false);
  F2(form->splTC002->ValueList);
  EXPECT_EQ(LookupArgs()[2], Variant::ArrayOf({"C402"}));
  ASSERT_EQ(form->splTC002->ValueList->Items()->Count(), 2);
  EXPECT_EQ(form->splTC002->ValueList->Items()->Item(0)->Caption(), "20240310001");

  F2(form->splTC027->FinalEdit);
  EXPECT_EQ(form->splTC027->FinalEdit->Text(), "2024/03/15");
  ClickControl(form->splTC003->BeginF2Button);
  EXPECT_EQ(form->splTC003->BeginEdit->Text(), "2024/03/15");
}

}  // namespace
