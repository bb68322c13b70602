// The voucher type of the disposal form and its settings: typed and left,
// chosen in the lookup window, loaded with a scheme, named by a host
// command; the footer and sign-off blocks, the every-sheet flags, the format
// and the voucher name it brings.
#include <fstream>

#include "disposal_fixture.h"
#include "platform/forms/input.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/select_panel.h"

namespace {

std::vector<AnsiString> TextsOf(TEdit* a, TEdit* b, TEdit* c) { return {a->Text(), b->Text(), c->Text()}; }
std::vector<AnsiString> GBs(std::initializer_list<const char*> utf8) {
  std::vector<AnsiString> out;
  for (const char* s : utf8) out.push_back(GB(s));
  return out;
}

// What a block shows: its id, lines, whether it can be changed.
struct BlockState {
  AnsiString id;
  std::vector<AnsiString> lines;
  bool editable;
};

void ExpectBlock(TfrmVROpt& f, bool note, const BlockState& want) {
  TGroupBox* group = note ? f.grpNote : f.grpSignIn;
  TEdit* id = note ? f.edtNoteID : f.edtSignInID;
  TEdit* lines[] = {note ? f.edtNote1 : f.edtSignIn1, note ? f.edtNote2 : f.edtSignIn2,
                    note ? f.edtNote3 : f.edtSignIn3};
  EXPECT_EQ(id->Text(), want.id);
  EXPECT_EQ(TextsOf(lines[0], lines[1], lines[2]), want.lines);
  EXPECT_EQ(group->Enabled(), want.editable);
  EXPECT_EQ(id->Color(), want.editable ? clWindow : clBtnFace);
  EXPECT_EQ((note ? f.btnNote : f.btnSignIn)->Enabled(), want.editable);
  for (TEdit* line : lines) EXPECT_EQ(line->Enabled(), want.editable);
  EXPECT_EQ((note ? f.chkNoteEPPrint : f.chkSignInEPPrint)->Enabled(), want.editable);
}

const BlockState kF01Fixed{"F01", GBs({"本单一式三联", "第一联：财务部", "第二联：资产管理部"}), false};
const BlockState kF01Open{"F01", GBs({"本单一式三联", "第一联：财务部", "第二联：资产管理部"}), true};
const BlockState kS01Open{"S01", GBs({"核准：", "审核：", "制单："}), true};

TEST_F(DisposalFormTest, AValidVoucherTypeBringsItsSettings) {
  Open();
  form->Show();
  EnterVoucherType("C401");
  EXPECT_EQ(form->txtTC001->Caption(), GB("资产出售"));
  EXPECT_FALSE(form->CheckFailed);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Queries("BZNMQ"), std::vector<std::string>{"38:C401,C4"});
  EXPECT_EQ(form->VoucherType, "C401");
  EXPECT_EQ(form->VoucherTitle, GB("固定资产出售单"));
  // C401: footer F01 fixed, sign-off S01 open, not on every sheet, totals on every sheet.
  ExpectBlock(*form, true, kF01Fixed);
  ExpectBlock(*form, false, kS01Open);
  EXPECT_FALSE(form->chkNoteEPPrint->Checked());
  EXPECT_FALSE(form->chkSignInEPPrint->Checked());
  EXPECT_TRUE(form->chkTotalPrint->Enabled());
  EXPECT_TRUE(form->chkTotalPrint->Checked());
  EXPECT_TRUE(form->cboFormStyleName->Enabled());

  // Leaving it again unchanged asks nothing.
  log->calls.clear();
  EnterVoucherType("C401");
  EXPECT_TRUE(Queries("BZNMQ").empty());
}

TEST_F(DisposalFormTest, AnUnknownVoucherTypeIsRefusedOnExit) {
  Open();
  form->Show();
  EnterVoucherType("C401");
  for (const char* type : {"C499", "B101"}) {  // unknown; of another document kind
    SCOPED_TRACE(type);
    driver.ClearRecord();
    EnterVoucherType(type);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].text, GB("单据类别不存在，请重新输入！"));
    EXPECT_EQ(Dialogs()[0].dlgType, "mtError");
    EXPECT_EQ(form->edtTC001->Text(), "");
    EXPECT_EQ(form->txtTC001->Caption(), "");
    EXPECT_TRUE(form->CheckFailed);
    EXPECT_EQ(form->ActiveControl(), form->edtTC001);
    EXPECT_EQ(form->EnteredType, "");
    // The blocks keep the last voucher type's state.
    ExpectBlock(*form, true, kF01Fixed);
  }
  // A page change checks the type first, and a failed check keeps the page.
  driver.ClearRecord();
  form->edtTC001->SetText("C498");
  PressKey(form->edtTC001, VK_TAB, ssCtrl);
  EXPECT_EQ(form->pgOption->ActivePage(), form->tsOption1);
  EXPECT_EQ(Dialogs().size(), 1u);
  EXPECT_TRUE(form->CheckFailed);
}

TEST_F(DisposalFormTest, AnEmptiedVoucherTypeFallsBackToTheProgramsBlocks) {
  Open();
  form->Show();
  EnterVoucherType("C402");
  EXPECT_EQ(form->txtTC001->Caption(), GB("资产报废"));
  EnterVoucherType("");
  EXPECT_FALSE(form->CheckFailed);
  EXPECT_TRUE(Dialogs().empty());
  // The program row's value 0 is its footer id, not a voucher-type name.
  EXPECT_EQ(form->txtTC001->Caption(), "");
  ExpectBlock(*form, true, kF01Open);
  ExpectBlock(*form, false, kS01Open);
  EXPECT_TRUE(form->chkTotalPrint->Enabled());
  EXPECT_FALSE(form->chkTotalPrint->Checked());
  EXPECT_FALSE(form->chkNoteEPPrint->Checked());
}

// LoadTypeSettings over the demo voucher types: which id each block takes
// (the type's, else the program's), whether it may be changed, the flags.
TEST_F(DisposalFormTest, FootersAndSignOffsFollowTheVoucherType) {
  struct Case {
    const char* type;
    bool withProgramRow;
    BlockState note, signOff;
    bool noteEverySheet, signOffEverySheet, totals, formatChangeable;
    const char* title;
    const char* message;  // shown for an id of the row that BZNMS does not hold
  };
  const BlockState none{"", {"", "", ""}, true};
  const Case cases[] = {
      {"C401", true, kF01Fixed, kS01Open, false, false, true, true, "固定资产出售单", nullptr},
      // No footer id: the program's F01, as the program row allows changing it.
      // The sign-off id SANCTR is no BZNMS row: the block stays empty, and fixed.
      {"C402", true, kF01Open, {"", {"", "", ""}, false}, false, false, false, false, "固定资产报废单",
       "[签核代号] 不存在，请重新输入！"},
      {"C403", true, {"F02", GBs({"资产处分须经总经理核准", "处分收入应及时入账", ""}), true},
       {"S02", GBs({"总经理：", "财务经理：", "经办人："}), false}, true, true, true, true, "固定资产处分单", nullptr},
      // Without a program row a block without id stays open unless its flag is "N".
      {"C402", false, none, {"", {"", "", ""}, false}, false, false, false, false, "固定资产报废单",
       "[签核代号] 不存在，请重新输入！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.withProgramRow ? "" : " without program row"));
    Open();
    if (!c.withProgramRow) form->ProgramID = "FXMR99";  // no BZNMT row
    Variant row;
    form->LoadTypeSettings(c.type, true, row);
    ASSERT_TRUE(row.IsArray());
    EXPECT_EQ(VarToStr(row[5]), c.type);
    if (c.message) {
      ASSERT_EQ(Dialogs().size(), 1u);
      EXPECT_EQ(Dialogs()[0].text, GB(c.message));
    } else {
      EXPECT_TRUE(Dialogs().empty());
    }
    ExpectBlock(*form, true, c.note);
    ExpectBlock(*form, false, c.signOff);
    EXPECT_EQ(form->chkNoteEPPrint->Checked(), c.noteEverySheet);
    EXPECT_EQ(form->chkSignInEPPrint->Checked(), c.signOffEverySheet);
    EXPECT_TRUE(form->chkTotalPrint->Enabled());
    EXPECT_EQ(form->chkTotalPrint->Checked(), c.totals);
    EXPECT_EQ(form->cboFormStyleName->Enabled(), c.formatChangeable);
    EXPECT_EQ(form->VoucherTitle, GB(c.title));
    TearDown();
    SetUp();
  }
}

TEST_F(DisposalFormTest, ATypedFooterOrSignOffIdFillsItsBlock) {
  Open();
  form->Show();
  form->pgOption->SetActivePage(form->tsOption2);
  struct Case {
    bool note;
    const char* id;
    BlockState want;
    const char* message;
  } cases[] = {
      {true, "F02", {"F02", GBs({"资产处分须经总经理核准", "处分收入应及时入账", ""}), true}, nullptr},
      {true, "F99", {"", {"", "", ""}, true}, "[页脚代号] 不存在，请重新输入！"},
      {false, "S02", {"S02", GBs({"总经理：", "财务经理：", "经办人："}), true}, nullptr},
      {false, "S99", {"", {"", "", ""}, true}, "[签核代号] 不存在，请重新输入！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    driver.ClearRecord();
    TEdit* id = c.note ? form->edtNoteID : form->edtSignInID;
    id->SetFocus();
    id->SetText(c.id);
    form->edtNote3->SetFocus();
    if (c.message) {
      ASSERT_EQ(Dialogs().size(), 1u);
      EXPECT_EQ(Dialogs()[0].text, GB(c.message));
      EXPECT_EQ(form->ActiveControl(), id);  // the focus is back in the id
    } else {
      EXPECT_TRUE(Dialogs().empty());
      EXPECT_EQ(form->ActiveControl(), form->edtNote3);
    }
    ExpectBlock(*form, c.note, c.want);
  }
}

TEST_F(DisposalFormTest, LoadingAFooterWithoutMessagesLeavesAnUnknownIdEmpty) {
  Open();
  EXPECT_TRUE(form->LoadFooter("F01", true));
  EXPECT_TRUE(form->LoadFooter("F99", false));  // a host export: no message, the block empty
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(form->edtNoteID->Text(), "");
  EXPECT_EQ(form->edtNote1->Text(), "");
  EXPECT_FALSE(form->LoadSignOff("S99", true));
  EXPECT_EQ(Dialogs().size(), 1u);
  EXPECT_TRUE(form->LoadSignOff("", true));  // an empty id empties the block
  EXPECT_EQ(Dialogs().size(), 1u);
}

TEST_F(DisposalFormTest, ASchemeLoadedVoucherTypeIsApplied) {
  Open();
  form->edtTC001->SetText("C403");
  EXPECT_TRUE(form->AfterLoadCondition());
  EXPECT_EQ(form->txtTC001->Caption(), GB("资产处分"));
  EXPECT_EQ(form->edtNoteID->Text(), "F02");
  // An unknown one is emptied, and the answer is still True.
  form->edtTC001->SetText("C499");
  EXPECT_TRUE(form->AfterLoadCondition());
  EXPECT_EQ(form->edtTC001->Text(), "");
  EXPECT_TRUE(form->CheckFailed);
}

TEST_F(DisposalFormTest, TheUsersDefaultFormatFollowsTheVoucherTypeOutsideHostPrinting) {
  std::ofstream(install->Folder() + "/host/UserDef.ini", std::ios::binary)
      << "[VoucherFormatDef]\r\nFXMR19_C401=Wide\r\n";
  Open();
  form->cboFormStyleName->Items()->Add("Wide");
  Variant row;
  form->LoadTypeSettings("C401", false, row);
  EXPECT_EQ(form->cboFormStyleName->Text(), "Wide");

  // After a host print (command 6) the user's default is left to the run.
  form->cboFormStyleName->SetItemIndex(0);
  form->HostCommandMode = true;
  form->LoadTypeSettings("C401", false, row);
  EXPECT_EQ(form->cboFormStyleName->Text(), "");
  // After a host export (command 11) it applies again.
  form->ExportMode = true;
  form->LoadTypeSettings("C401", false, row);
  EXPECT_EQ(form->cboFormStyleName->Text(), "Wide");
}

}  // namespace
