// The disposal form as its resource and program information make it: the
// condition controls, the voucher-type layer's controls, the fields of the
// program, the cost right and the run arrays of its eight conditions.
#include "disposal_fixture.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/db_label.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/select_panel.h"

namespace {

// Joins the entries with "|" and converts them from GB2312 to UTF-8, so a whole list can be
// compared with a plain literal of this source. Single captions go the other way, through GB().
std::string Lines(TStringList* l) {
  std::string s;
  for (int i = 0; i < l->Count(); ++i) s += (i ? "|" : "") + rtl::ToUtf8((*l)[i], rtl::CP_GB2312);
  return s;
}

TEST_F(DisposalFormTest, TheConditionControlsAreThoseOfTheResource) {
  Open();
  EXPECT_EQ(form->lblTC001->Caption(), GB("选择单别"));
  EXPECT_EQ(form->edtTC001->MaxLength(), 4);
  EXPECT_EQ(form->edtTC001->Hint(), GB("[F2]单据性质信息"));
  EXPECT_EQ(form->btnTC001->Hint(), GB("单据性质信息"));
  EXPECT_EQ(form->btnTC001->GlyphIndex(), 8);
  EXPECT_EQ(form->btnTC001->F2Control(), form->edtTC001);

  // One row for each condition panel, holding what differs between them; what they share is
  // checked in the loop. The hints are the nine child hints in the form Lines() gives them, and a
  // maxLength of 0 skips the length checks.
  struct Panel {
    TSelectPanel* panel;
    const char* caption;
    TSelectStyle style;
    int glyph;
    bool vertical;
    const char* discard;
    int maxLength;
    const char* hints;
  } panels[] = {
      {form->splTC002, "选择单号", sp_UserChoice, 8, false, "", 11,
       "用户自定输入方式|[F2]单号信息查询|单号信息查询|[F2]单号信息查询|单号信息查询|[F2]单号信息查询|单号信息查询|"
       "多选-删除一笔信息|多选-删除己选信息"},
      {form->splTC003, "选择交易日期", sp_Range, 9, true, "", 0,
       "用户自定输入方式|[F2]日期快手|日期快手|[F2]日期快手|日期快手|多选-己选择的信息|多选-信息开窗|多选-删除一笔信息|"
       "多选-删除己选信息"},
      {form->splTC004, "选择资产编号", sp_UserChoice, 8, false, "-", 20,
       "用户自定输入方式|[F2]资产信息查询|资产信息查询|[F2]资产信息查询|资产信息查询|[F2]资产信息查询|资产信息查询|"
       "多选-删除一笔信息|多选-删除己选信息"},
      {form->splTC017, "选择客户编号", sp_UserChoice, 60, false, "-", 10,
       "用户自定输入方式|[F2]客户信息查询|客户信息查询|[F2]客户信息查询|客户信息查询|[F2]客户信息查询|客户信息查询|"
       "多选-删除一笔信息|多选-删除己选信息"},
      {form->splTC027, "选择单据日期", sp_Range, 9, true, "", 0,
       "用户自定输入方式|[F2]日期快手|日期快手|[F2]日期快手|日期快手|多选-己选择的信息|多选-信息开窗|多选-删除一笔信息|"
       "多选-删除己选信息"},
  };
  for (const Panel& p : panels) {
    // The checks below are shared by five panels, so a failure has to name the panel it belongs
    // to.
    SCOPED_TRACE(p.panel->Name());
    EXPECT_EQ(p.panel->Parent(), form->tsOption1);
    EXPECT_EQ(p.panel->Caption(), GB(p.caption));
    EXPECT_EQ(p.panel->Style(), p.style);
    // In this form the range panels are exactly the two date conditions; the others hold strings.
    EXPECT_EQ(p.panel->ValueType(), p.style == sp_Range ? vt_Date : vt_String);
    EXPECT_EQ(p.panel->GlyphIndex(), p.glyph);
    EXPECT_EQ(p.panel->UseVertical(), p.vertical);
    // A discard text may be set while its use is switched off: "-" is there for the asset and
    // customer numbers, yet UseDiscard is false on the next line.
    EXPECT_EQ(p.panel->Discard(), p.discard);
    EXPECT_FALSE(p.panel->UseDiscard());
    EXPECT_TRUE(p.panel->UserChoice());
    EXPECT_TRUE(p.panel->CanOpenWin());
    // Text ends every entry with a line break, the last one included, so this stands for two
    // entries.
    EXPECT_EQ(p.panel->BeginWords()->Text(), GB("起") + "\r\n" + GB("起") + "\r\n");
    EXPECT_EQ(p.panel->FinalWords()->Text(), GB("止") + "\r\n" + GB("止") + "\r\n");
    EXPECT_EQ(p.panel->HintWord(), GB("区间选择"));
    EXPECT_EQ(p.panel->DateSign(), "/");
    EXPECT_EQ(Lines(p.panel->ChildHints()), p.hints);
    // Entry 0 describes the input mode; entry 1 is the first "[F2]" hint and belongs to the begin
    // edit.
    EXPECT_EQ(p.panel->BeginEdit->Hint(), (*p.panel->ChildHints())[1]);
    if (p.maxLength) {
      EXPECT_EQ(p.panel->BeginEdit->MaxLength(), p.maxLength);
      EXPECT_EQ(p.panel->FinalEdit->MaxLength(), p.maxLength);
    }
  }

  EXPECT_EQ(form->TabSheet1->Caption(), GB("高级选项"));
  EXPECT_EQ(form->TabSheet1->PageIndex(), 1);
  EXPECT_EQ(form->cboTC015->Parent(), form->TabSheet1);
  EXPECT_EQ(Lines(form->cboTC015->Items()), "已审核|未审核|作废|全部");
  // The preset choices are "已审核" here and "未打印" for the print status below. Left alone, they give
  // the conditions ='Y' and = 0 that the run array test expects.
  EXPECT_EQ(form->cboTC015->ItemIndex(), 0);
  EXPECT_EQ(Lines(form->cboTC016->Items()), "已打印|未打印|全部");
  EXPECT_EQ(form->cboTC016->ItemIndex(), 1);
  EXPECT_EQ(form->lblTC015->Caption(), GB("选择审核状态"));
  EXPECT_EQ(form->lblTC016->Caption(), GB("选择打印状态"));
  EXPECT_EQ(form->chkMoneyRight->Caption(), GB("打印成本金额"));
  EXPECT_EQ(form->chkMoneyRight->Parent(), form->TabSheet1);
  EXPECT_EQ(Lines(form->cboSendWay->Items()), "FAX To 自定义对象|Email To 自定义对象");
}

TEST_F(DisposalFormTest, TheVoucherTypeLayerAddsFooterAndSignOffBlocks) {
  Open();
  EXPECT_EQ(form->grpNote->Caption(), GB("页脚"));
  EXPECT_EQ(form->grpSignIn->Caption(), GB("签核"));
  EXPECT_EQ(form->grpNote->Parent(), form->tsOption2);
  for (TEdit* id : {form->edtNoteID, form->edtSignInID}) EXPECT_EQ(id->MaxLength(), 6);
  EXPECT_EQ(form->edtNoteID->Hint(), GB("[F2]页脚信息查询"));
  EXPECT_EQ(form->edtSignInID->Hint(), GB("[F2]签核信息查询"));
  EXPECT_EQ(form->btnNote->Hint(), GB("页脚信息查询"));
  EXPECT_EQ(form->btnSignIn->Hint(), GB("签核信息查询"));
  EXPECT_EQ(form->btnNote->GlyphIndex(), 81);
  EXPECT_EQ(form->btnNote->F2Control(), form->edtNoteID);
  EXPECT_EQ(form->btnSignIn->F2Control(), form->edtSignInID);
  EXPECT_EQ(form->lblNote2->Caption(), GB("页脚二"));
  EXPECT_EQ(form->lblSignIn3->Caption(), GB("签核三"));
  for (TEdit* line : {form->edtNote1, form->edtNote2, form->edtNote3, form->edtSignIn1, form->edtSignIn2,
                      form->edtSignIn3})
    EXPECT_EQ(line->MaxLength(), 255);
  EXPECT_EQ(form->chkNoteEPPrint->Caption(), GB("每页打印页脚"));
  EXPECT_EQ(form->chkSignInEPPrint->Caption(), GB("每页打印签核"));
  EXPECT_EQ(form->chkTotalPrint->Caption(), GB("每页打印合计"));
  // Page totals are offered by the layer, but for this voucher the box is both disabled and
  // unticked.
  EXPECT_FALSE(form->chkTotalPrint->Enabled());
  EXPECT_FALSE(form->chkTotalPrint->Checked());
  EXPECT_EQ(form->btnOk->Hint(), GB("打印"));
  EXPECT_EQ(form->btnPreview->Hint(), GB("预览"));
  EXPECT_EQ(form->btnDesign->Hint(), GB("设计凭证"));
  EXPECT_EQ(form->btnPrintSetup->Hint(), GB("设置打印机"));

  // The system page puts the print date, the format and the date type in one row.
  form->Show();
  // The page is shown and made active first, so the positions are read after the form has laid it
  // out.
  form->pgOption->SetActivePage(form->tsOption2);
  struct Place {
    TControl* c;
    int top, left;
  } places[] = {{form->lblToday, 12, 4},          {form->edPrintDate, 8, 60},  {form->lblFormStyleName, 12, 180},
                {form->cboFormStyleName, 8, 260}, {form->lblDateType, 12, 390}, {form->cboDateType, 8, 440}};
  for (const Place& p : places) {
    EXPECT_EQ(p.c->Top(), p.top) << p.c->Name();
    EXPECT_EQ(p.c->Left(), p.left) << p.c->Name();
  }
  EXPECT_EQ(form->edPrintDate->Width(), 85);
  // The button follows the date edit: left edge 60, width 85 and a gap of 2 give 147.
  EXPECT_EQ(form->btnPrintDate->Left(), 60 + 85 + 2);
}

TEST_F(DisposalFormTest, TheProgramInformationOfTheDisposalVoucher) {
  Open();
  EXPECT_EQ(controller->GetVersion(), u"890830-1.4.1.0");
  EXPECT_EQ(form->MainTable, "FXMTC");
  EXPECT_EQ(form->DocKind, "C4");
  EXPECT_EQ(form->ConditionCount, 10);  // eight, the send status and the print date
  EXPECT_EQ(form->SendWaySpec, "FAX,,;EMAIL,,;");
  EXPECT_EQ(form->SendCountColumn, "TC033");
  // Only this one bit is checked; the other flags may have any value.
  EXPECT_TRUE(form->ServiceFlags & 4);
  EXPECT_FALSE(form->ComF2Window.IsEmpty());  // the lookup windows are there
  EXPECT_EQ(form->RequiredFields, "edtTC001");
  EXPECT_NE(form->DateFields.find("splTC003,splTC027"), AnsiString::npos);
  // The list is searched by control, so neither its order nor its length is fixed by this test.
  const auto& ends = *form->PageEndControls;
  EXPECT_NE(std::find(ends.begin(), ends.end(), form->splTC017), ends.end());
  EXPECT_NE(std::find(ends.begin(), ends.end(), form->chkMoneyRight), ends.end());
  EXPECT_FALSE(form->HostCommandMode);
  EXPECT_FALSE(form->ExportMode);
}

// Opens the form once for each user, because the right is looked up for the user who opens it.
// Users without the right find the switch unticked and disabled.
TEST_F(DisposalFormTest, TheCostRightTicksOrDisablesTheCostSwitch) {
  struct Case {
    const char* user;
    bool right;
  } cases[] = {{"796", true}, {"LIMITED", false}, {"SHORT", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    Open(c.user);
    EXPECT_EQ(form->CostRight, c.right);
    EXPECT_EQ(form->chkMoneyRight->Checked(), c.right);
    EXPECT_EQ(form->chkMoneyRight->Enabled(), c.right);
    // Rights applied again (as after a condition scheme is loaded) keep the
    // user's choice where the right allows it, and never tick without it.
    form->chkMoneyRight->SetChecked(false);
    form->ApplyRights();
    EXPECT_FALSE(form->chkMoneyRight->Checked());
    EXPECT_EQ(form->chkMoneyRight->Enabled(), c.right);
    // Closes this user's form and starts the fixture again for the next one. The SetUp after the
    // last user leaves a fixture that the framework's own TearDown can take down.
    TearDown();
    SetUp();
  }
}

// Sets three conditions and leaves the others at their defaults, then compares the names in
// RunArrays[1] with the conditions in RunArrays[2]. Both are read from position 1, in the order of
// the columns list, which is not the order of the column numbers: TC017 comes before TC015, and
// TC027 is last.
TEST_F(DisposalFormTest, TheRunArraysHoldTheEightConditions) {
  Open();
  form->edtTC001->SetText("C401");
  form->splTC003->BeginEdit->SetText("2024/03/01");
  // Takes the panel out of free input, so its condition comes from the value list instead of the
  // begin and end edits.
  form->splTC004->SetUserChoice(false);
  form->splTC004->ValueList->AddRow({"A0001", GB("笔记本电脑")});
  ASSERT_TRUE(form->CollectRunArrays()) << form->MsgTexts;
  const Variant names = form->RunArrays[1], info = form->RunArrays[2];
  const char* columns[] = {"TC001", "TC002", "TC003", "TC004", "TC017", "TC015", "TC016", "TC027"};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(VarToStr(names[i]), columns[i - 1]);
  EXPECT_EQ(VarToStr(names[9]), GB("传送状态"));
  EXPECT_EQ(VarToStr(info[1]), "='C401'");
  // Free input gives "\x04" with a begin and an end value, both empty when the panel was not
  // touched.
  EXPECT_EQ(info[2], Variant::ArrayOf({"\x04", "", ""}));
  // The date loses its separators on the way: 2024/03/01 becomes 20240301. The end stays empty, as
  // only the begin edit was filled.
  EXPECT_EQ(info[3], Variant::ArrayOf({"\x04", "20240301", ""}));
  // A value list gives "\x05" followed by one array for each chosen row, with the code and the
  // name.
  EXPECT_EQ(info[4], Variant::ArrayOf({"\x05", Variant::ArrayOf({"A0001", GB("笔记本电脑")})}));
  EXPECT_EQ(info[5], Variant::ArrayOf({"\x04", "", ""}));
  EXPECT_EQ(VarToStr(info[6]), "='Y'");
  EXPECT_EQ(VarToStr(info[7]), "= 0 ");
  EXPECT_EQ(info[8], Variant::ArrayOf({"\x04", "", ""}));
  EXPECT_EQ(VarToStr(info[9]), "");  // the send status: all
}

TEST_F(DisposalFormTest, ARunWithoutVoucherTypeIsRefused) {
  Open();
  form->Show();
  // Starts from the other page, so the checks at the end prove that the refusal itself brings back
  // the first page and puts the focus on the empty field.
  form->pgOption->SetActivePage(form->TabSheet1);
  EXPECT_FALSE(form->CollectRunArrays());
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text, GB("[选择单别] 不可为空白，请输入！"));
  EXPECT_EQ(form->pgOption->ActivePage(), form->tsOption1);
  EXPECT_EQ(form->ActiveControl(), form->edtTC001);
}

TEST_F(DisposalFormTest, AStatusOutsideItsListLeavesTheConditionUnwritten) {
  Open();
  form->edtTC001->SetText("C401");
  // An index of -1 means that nothing is selected. The voucher type is filled in above, so the
  // required-field check cannot be what stops the run.
  form->cboTC016->SetItemIndex(-1);
  EXPECT_FALSE(form->CollectRunArrays());
  ASSERT_EQ(Dialogs().size(), 1u);
  // The blanks around the 7 keep it from matching a digit inside a longer number. TC016 is the
  // seventh of the run array's columns.
  EXPECT_NE(Dialogs()[0].text.find(" 7 "), AnsiString::npos) << Dialogs()[0].text;  // W 000003 names position 7
}

}  // namespace
