// Condition schemes on a voucher option form with the real application
// server: saving through the scheme dialog, the list, opening a scheme into
// another form, renaming, deleting, other users, the rights after a load,
// the value texts, the dialog's relative dates and the list's view styles.
#include <map>

#include "lib/property_access.h"
#include "optionforms/condition_dialog.h"
#include "optionforms/scheme_texts.h"
#include "platform/db/client_dataset.h"
#include "platform/db/socket_connection.h"
#include "platform/forms/application.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"
#include "scheme_form_fixture.h"

namespace {

const AnsiString kSep(1, kSchemeFieldSep);
const AnsiString kRow(1, kSchemeRowEnd);
const AnsiString kSub(1, kSchemeSubItemSep);

// The demo database's scheme of user 796 for the program.
AnsiString DemoScheme() { return GB("出售单条件"); }

std::map<AnsiString, AnsiString> LinesByEntry(const AnsiString& spec, const AnsiString& values) {
  std::map<AnsiString, AnsiString> out;
  for (auto& [entry, line] : EntryLines(spec, values)) out.emplace(entry, line);
  return out;
}

bool Listed(TfrmBaseGene* f, const AnsiString& caption) {
  for (const AnsiString& c : SchemeFormTest::Captions(f))
    if (c == caption) return true;
  return false;
}

// Stores a scheme row as another client of the server would.
void StoreRow(TfrmBaseGene* f, const AnsiString& name, const AnsiString& spec, const AnsiString& values) {
  Variant row = Variant::ArrayOf({name, f->UserID, "20240101", f->ProgramID, spec, values, false});
  ASSERT_EQ(f->AppServer.Call("InsertConTable", {row}).AsString(), "");
}

TEST_F(SchemeFormTest, ASchemeIsSavedListedOpenedRenamedAndDeletedForItsUserOnly) {
  TfrmFxmScheme* f = OpenSchemeForm();
  EXPECT_TRUE(Listed(f, DemoScheme()));
  EXPECT_FALSE(Listed(f, "Mine"));

  f->splCode->ValueList->AddRow({"A01", GB("甲")});
  f->splCode->ValueList->AddRow({"A02"});
  f->splDate->BeginEdit->SetText("2024/01/15");
  f->splDate->FinalEdit->SetText("2024/01/20");
  f->edDate->SetText("2024/03/10");
  f->chkCost->SetChecked(false);  // ticked by the cost right; the scheme keeps it clear
  f->cboKind->SetItemIndex(2);
  f->edtCode->SetText("C401");
  // The start of the date range moves a month on, to the first of that month.
  driver.When("frmGeneCondition")
      .SetText("edConName", "Mine")
      .Click("spDate_B")
      .Type("seSetDay_B1", "1")
      .Choose("cboSetDay_B1", GB("月"))
      .Choose("cboSetDay_B2", GB("第一天"))
      .Click("btnOk");
  ClickControl(f->btnInsert);
  ASSERT_TRUE(driver.AllRulesRan());

  EXPECT_TRUE(Listed(f, "Mine"));
  EXPECT_TRUE(Listed(f, DemoScheme()));
  TListItem* mine = Select(f, "Mine");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->ImageIndex(), 0);
  EXPECT_EQ((*mine->SubItems())[0], "2024/05/15");
  auto lines = LinesByEntry(f->SchemeSpec, StoredValues(f, "Mine"));
  EXPECT_EQ(lines["splCode.style"], "sp_Discrete" + kSep + "A01" + kSub + GB("甲") + kRow + "A02" + kSub + kRow);
  EXPECT_EQ(lines["splDate.style"], "sp_Range" + kSep + "20240201" + kSep + "20240120");
  EXPECT_EQ(lines["edDate.text"], "20240310");
  EXPECT_EQ(lines["chkCost.checked"], "False");
  EXPECT_EQ(lines["cboKind.itemindex"], "2");
  EXPECT_EQ(lines["edtCode.text"], "C401");

  // Opened into another form of the same user, the values come back.
  TfrmFxmScheme* g = OpenSchemeForm();
  const AnsiString spec = g->SchemeSpec;
  g->chkCost->SetChecked(true);
  ASSERT_NE(Select(g, "Mine"), nullptr);
  g->btnOpen->Click();
  EXPECT_TRUE(ShownTexts().empty());
  TListItems* rows = g->splCode->ValueList->Items();
  ASSERT_EQ(rows->Count(), 2);
  EXPECT_EQ(rows->Item(0)->Caption(), "A01");
  EXPECT_EQ((*rows->Item(0)->SubItems())[0], GB("甲"));
  EXPECT_EQ(rows->Item(1)->Caption(), "A02");
  EXPECT_EQ(g->splDate->BeginEdit->Text(), "2024/02/01");
  EXPECT_EQ(g->splDate->FinalEdit->Text(), "2024/01/20");
  EXPECT_EQ(g->edDate->Text(), "2024/03/10");
  EXPECT_FALSE(g->chkCost->Checked());
  EXPECT_EQ(g->cboKind->ItemIndex(), 2);
  EXPECT_EQ(g->edtCode->Text(), "C401");
  EXPECT_EQ(g->schemeHooks, 1);
  EXPECT_EQ(g->SchemeSpec, spec);  // the rights applied again leave the control list as it was

  // Another user lists none of 796's schemes.
  TfrmFxmScheme* other = OpenSchemeForm("NORIGHT");
  EXPECT_TRUE(Captions(other).empty());

  // Renamed in place: on the server and in the rows the form holds.
  ASSERT_TRUE(f->lstCondition->EditCaption(Select(f, "Mine"), "Ours"));
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_TRUE(f->ClientDataSet1->Locate("NCONDITION;CREATOR;PROGRAMME", Variant::ArrayOf({"Ours", "796", "FXMR19"})));
  f->RefreshConditionList();
  EXPECT_TRUE(Listed(f, "Ours"));
  EXPECT_FALSE(Listed(f, "Mine"));

  // Deleted after the question; No keeps it.
  Select(f, "Ours");
  driver.AnswerNextDialog(mrNo);
  f->btnDelete->Click();
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{GB("确实要删除此方案吗？") + "Ours"});
  EXPECT_TRUE(Listed(f, "Ours"));
  driver.AnswerNextDialog(mrYes);
  f->btnDelete->Click();
  EXPECT_FALSE(Listed(f, "Ours"));
  EXPECT_TRUE(Listed(f, DemoScheme()));
  EXPECT_EQ(StoredValues(f, "Ours"), "");
}

TEST_F(SchemeFormTest, ASchemeCannotSetWhatTheRightsTookAwayNorAnythingTheFormDoesNotSave) {
  // LIMITED has no cost right: the cost box is disabled and clear.
  TfrmFxmScheme* f = OpenSchemeForm("LIMITED");
  ASSERT_FALSE(f->chkCost->Enabled());
  const AnsiString address = f->MainMidas->Address();
  StoreRow(f, "Stale", "chkCost.checked;cboKind.itemindex;MainMidas.Address;btnDesign.Enabled;",
           "True\r\n1\r\n10.9.9.9\r\nTrue\r\n");
  f->RefreshConditionList();
  ASSERT_NE(Select(f, "Stale"), nullptr);
  ASSERT_FALSE(f->btnDesign->Enabled());  // no design right
  f->btnOpen->Click();
  EXPECT_FALSE(f->chkCost->Checked());
  EXPECT_FALSE(f->chkCost->Enabled());
  EXPECT_EQ(f->cboKind->ItemIndex(), 1);
  EXPECT_EQ(f->MainMidas->Address(), address);
  EXPECT_FALSE(f->btnDesign->Enabled());
  EXPECT_EQ(f->valuesSet, std::vector<AnsiString>{"cboKind=1"});
}

TEST_F(SchemeFormTest, ASchemeThatDoesNotReadIsReportedAndKeepsWhatWasSetBefore) {
  TfrmFxmScheme* f = OpenSchemeForm();
  f->edtCode->SetText("C401");
  StoreRow(f, "Good", "cboKind.itemindex;edtCode.text;", "1\r\nC402\r\n");
  StoreRow(f, "Worse", "edtCode.text;cboKind.itemindex;", "C403\r\nx\r\n");
  f->RefreshConditionList();
  Select(f, "Good");
  f->btnOpen->Click();
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_EQ(f->edtCode->Text(), "C402");
  Select(f, "Worse");
  f->btnOpen->Click();
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{GB("套用条件方案失败，方案内容无法解析！")});
  EXPECT_EQ(f->edtCode->Text(), "C403");
  EXPECT_EQ(f->cboKind->ItemIndex(), 1);
  EXPECT_EQ(f->schemeHooks, 2);  // after a failed load too
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // Nothing selected: nothing opens.
  Select(f, "none");
  f->btnOpen->Click();
  EXPECT_EQ(f->schemeHooks, 2);
}

TEST_F(SchemeFormTest, NamesAndValuesAreKeptInTheDatabaseCodePage) {
  InstallInterface("950");  // a BIG5 interface on the GB2312 database
  TfrmFxmScheme* f = OpenSchemeForm();
  const AnsiString name = Big5("大陆方案");
  f->edtCode->SetText(Big5("甲乙"));
  ASSERT_TRUE(f->SaveConditionValues("edtCode.text;", name, false));
  EXPECT_EQ(StoredValues(f, GB("大陆方案")), GB("甲乙") + "\r\n");
  EXPECT_TRUE(Listed(f, name));
  EXPECT_TRUE(Listed(f, Big5("出售单条件")));
  f->edtCode->SetText("");
  StoreRow(f, GB("繁体"), "edtCode.text;", GB("丙") + "\r\n");
  f->RefreshConditionList();
  Select(f, Big5("繁体"));
  f->btnOpen->Click();
  EXPECT_EQ(f->edtCode->Text(), Big5("丙"));
  ASSERT_TRUE(f->lstCondition->EditCaption(Select(f, Big5("繁体")), Big5("简体")));
  driver.AnswerNextDialog(mrYes);
  f->btnDelete->Click();
  EXPECT_EQ(StoredValues(f, GB("简体")), "");
  EXPECT_FALSE(Listed(f, Big5("简体")));
}

TEST_F(SchemeFormTest, ValueTextsKeepOneLineForEveryEntry) {
  TfrmFxmScheme* f = OpenSchemeForm();
  f->edtCode->SetText("C401");
  f->cboKind->SetItemIndex(2);
  // A missing component and a property of another kind give empty lines.
  ASSERT_TRUE(f->SaveConditionValues("edtCode.text;nothing.text;cboKind.itemindex;lstCondition.Columns;bad;", "V1",
                                     false));
  EXPECT_EQ(StoredValues(f, "V1"), "C401\r\n\r\n2\r\n\r\n\r\n");

  // Loading stops quietly at a property it cannot set ...
  EXPECT_TRUE(f->LoadConditionValues("cboKind.itemindex;lstCondition.Columns;edtCode.text;", "1\r\nX\r\nZZ\r\n"));
  EXPECT_EQ(f->cboKind->ItemIndex(), 1);
  EXPECT_EQ(f->edtCode->Text(), "C401");
  // ... and fails at a value it cannot read: an integer from a missing line.
  EXPECT_FALSE(f->LoadConditionValues("edtCode.text;cboKind.itemindex;", "Q\r\n"));
  EXPECT_EQ(f->edtCode->Text(), "Q");
  EXPECT_FALSE(f->LoadConditionValues("chkCost.checked;", "Maybe\r\n"));

  // A name the server refuses (over 20 bytes) is not stored.
  EXPECT_FALSE(f->SaveConditionValues("edtCode.text;", GB("一二三四五六七八九十甲"), false));
  // Saving a name again needs the replace flag.
  EXPECT_FALSE(f->SaveConditionValues("edtCode.text;", "V1", false));
  EXPECT_TRUE(f->SaveConditionValues("edtCode.text;", "V1", true));
  EXPECT_EQ(StoredValues(f, "V1"), "Q\r\n");
}

TEST_F(SchemeFormTest, PanelsKeepTheirRangesAndRowsByStyle) {
  TfrmFxmScheme* f = OpenSchemeForm();
  const AnsiString spec = "splCode.style;";
  f->splCode->SetStyle(sp_UserChoice);
  f->splCode->SetUserChoice(true);
  f->splCode->BeginEdit->SetText("A01");
  f->splCode->FinalEdit->SetText("A09");
  ASSERT_TRUE(f->SaveConditionValues(spec, "Range", false));
  f->splCode->SetUserChoice(false);
  f->splCode->ValueList->AddRow({"B01", "x", "y"});
  f->splCode->ValueList->AddRow({"B02"});
  ASSERT_TRUE(f->SaveConditionValues(spec, "Rows", false));
  EXPECT_EQ(StoredValues(f, "Range"), "sp_UserChoice" + kSep + "True" + kSep + "A01" + kSep + "A09\r\n");
  const AnsiString rows = StoredValues(f, "Rows");
  EXPECT_EQ(rows, "sp_UserChoice" + kSep + "False" + kSep + "B01" + kSub + "x" + kSub + "y" + kRow + "B02" + kSub + kSub +
                      kRow + "\r\n");

  f->splCode->ValueList->ClearRows();
  f->splCode->SetUserChoice(true);
  ASSERT_TRUE(f->LoadConditionValues(spec, rows));
  EXPECT_FALSE(f->splCode->UserChoice());
  ASSERT_EQ(f->splCode->ValueList->Items()->Count(), 2);
  EXPECT_EQ(f->splCode->ValueList->Items()->Item(1)->Caption(), "B02");
  EXPECT_EQ(f->ListItemsToText(f->splCode), "B01" + kSub + "x" + kSub + "y" + kRow + "B02" + kSub + kSub + kRow);
  ASSERT_TRUE(f->LoadConditionValues(spec, StoredValues(f, "Range")));
  EXPECT_TRUE(f->splCode->UserChoice());
  EXPECT_EQ(f->splCode->FinalEdit->Text(), "A09");
  EXPECT_EQ(f->splCode->Style(), sp_UserChoice);

  // A plain range panel keeps its texts as they stand.
  f->splCode->SetStyle(sp_Range);
  ASSERT_TRUE(f->LoadConditionValues(spec, "sp_Range" + kSep + "C1" + kSep + "C2\r\n"));
  EXPECT_EQ(f->splCode->BeginEdit->Text(), "C1");
  EXPECT_EQ(f->splCode->FinalEdit->Text(), "C2");
}

TEST_F(SchemeFormTest, DateFieldsAreSavedMovedByTheirRelativeDates) {
  TfrmFxmScheme* f = OpenSchemeForm();
  struct Case {
    const char *date, *active, *n, *unit, *mode, *m, *saved;
  } cases[] = {
      {"2024/05/15", "Y", "1", "0", "0", "2", "20240524"},    // a week and two days on
      {"2024/05/15", "Y", "0", "0", "1", "0", "20240512"},    // the Sunday of the week
      {"2024/05/15", "Y", "1", "0", "2", "0", "20240525"},    // the Saturday of the next week
      {"2024/01/31", "Y", "1", "1", "0", "0", "20240229"},    // a month on, at the month's end
      {"2024/02/10", "Y", "1", "1", "2", "0", "20240331"},    // the last day of the next month
      {"2024/05/15", "Y", "-1", "1", "0", "3", "20240418"},   // a month back, three days on
      {"2024/05/15", "N", "1", "1", "1", "0", "20240515"},    // inactive
      {"2024/05/15", "Y", "0", "1", "0", "0", "20240515"},    // nothing to move
      {"", "Y", "1", "1", "1", "0", ""},                      // a blank date stays blank
  };
  for (const Case& c : cases) {
    f->DateEnvList->Clear();
    f->DateEnvList->Add(JoinSchemeFields({"1", "edDate", c.active, c.n, c.unit, c.mode, c.m, "D"}));
    f->edDate->SetText(c.date);
    EXPECT_EQ(f->DateEnvValue(f->edDate), c.saved) << c.date << " " << c.n << c.unit << c.mode << c.m;
  }
  // A date field without an entry has no value.
  f->DateEnvList->Clear();
  EXPECT_EQ(f->DateEnvValue(f->edDate), "");
  ASSERT_TRUE(f->SaveConditionValues("edDate.text;splDate.style;", "Dates", false));
  EXPECT_EQ(StoredValues(f, "Dates"), "\r\nsp_Range" + kSep + "\r\n");

  // Opened, the storage dates show in the company's date style with its mask.
  f->edDate->SetEditMask("");
  ASSERT_TRUE(f->LoadConditionValues("edDate.text;splDate.style;",
                                     "20240310\r\nsp_Range" + kSep + "20240101" + kSep + "2024x\r\n"));
  EXPECT_EQ(f->edDate->EditMask(), f->GetDateEditMask());
  EXPECT_EQ(f->edDate->Text(), "2024/03/10");
  EXPECT_EQ(f->splDate->BeginEdit->Text(), "2024/01/01");
  EXPECT_EQ(f->splDate->FinalEdit->Text(), "    /  /  ");  // no valid date: nothing shown
}

TEST_F(SchemeFormTest, TheDialogOffersEachDateFieldWithItsInactiveEntry) {
  TfrmFxmScheme* f = OpenSchemeForm();
  ASSERT_EQ(f->DateFields, "splDate,edDate,edPrintDate");
  TfrmGeneCondition* d = TfrmGeneCondition::CreateDialog(f, f->DateFields, 1);
  EXPECT_EQ(d->Caption(), f->Caption());
  ASSERT_EQ(d->cbodatecondition->Items()->Count(), 2);
  EXPECT_EQ((*d->cbodatecondition->Items())[0], GB("处分日期"));
  EXPECT_EQ((*d->cbodatecondition->Items())[1], GB("单据日期"));
  EXPECT_TRUE(d->gbDateFields->Enabled());
  ASSERT_EQ(f->DateEnvList->Count(), 2);
  EXPECT_EQ((*f->DateEnvList)[0], JoinSchemeFields({"0", "splDate", "N", "0", "0", "0", "0", "N", "0", "0", "0", "0", "D"}));
  EXPECT_EQ((*f->DateEnvList)[1], JoinSchemeFields({"1", "edDate", "N", "0", "0", "0", "0", "D"}));
  EXPECT_TRUE(d->pnSp->Visible());
  EXPECT_FALSE(d->pnEdit->Visible());
  EXPECT_FALSE(d->seSetDay_B1->Enabled());
  d->spDate_E->SetChecked(true);
  d->spDate_EClick(d->spDate_E);
  EXPECT_EQ(SchemeField((*f->DateEnvList)[0], 8), "Y");

  // The single date: a change is written only once the user entered an input.
  d->cbodatecondition->SetItemIndex(1);
  d->cbodateconditionChange(d->cbodatecondition);
  EXPECT_FALSE(d->pnSp->Visible());
  EXPECT_TRUE(d->pnEdit->Visible());
  d->seSetDay1->SetText("5");
  EXPECT_EQ(SchemeField((*f->DateEnvList)[1], 4), "0");
  d->seSetDay1Enter(d->seSetDay1);
  d->seSetDay1->SetText("6");
  d->cboSetDay2->SetItemIndex(2);
  d->cboSetDay2Change(d->cboSetDay2);
  EXPECT_EQ((*f->DateEnvList)[1], JoinSchemeFields({"1", "edDate", "N", "6", "0", "2", "0", "D"}));
  EXPECT_FALSE(d->seSetDay2->Enabled());  // days only with "加/减"
  // Ticking the box writes the entry whatever was entered before.
  d->edSetDate->SetChecked(true);
  d->edSetDateClick(d->edSetDate);
  EXPECT_EQ(SchemeField((*f->DateEnvList)[1], 3), "Y");
  EXPECT_TRUE(d->seSetDay1->Enabled());
  // A spin left blank or without a number shows 0; so does the days spin.
  for (TSpinEdit* spin : {d->seSetDay1, d->seSetDay2}) {
    for (const char* text : {"", "x", "-"}) {
      spin->SetText(text);
      d->seSetDay1Exit(spin);
      EXPECT_EQ(spin->Text(), "0") << text;
    }
  }
  EXPECT_EQ(GetMethodPropByName(d->seSetDay2, "OnExit"), GetMethodPropByName(d->seSetDay1, "OnExit"));
  // Back on the range: its stored settings show.
  d->cbodatecondition->SetItemIndex(0);
  d->cbodateconditionChange(d->cbodatecondition);
  EXPECT_TRUE(d->pnSp->Visible());
  EXPECT_FALSE(d->spDate_B->Checked());
  EXPECT_TRUE(d->spDate_E->Checked());
  EXPECT_TRUE(d->seSetDay_E1->Enabled());
  EXPECT_FALSE(d->seSetDay_B1->Enabled());

  // Enter moves on to the next input.
  d->Show();
  d->edConName->SetFocus();
  PressKey(d->edConName, VK_RETURN);
  EXPECT_EQ(d->ActiveControl(), d->cbodatecondition);
  d->Free();

  // A form whose only date field is the skipped print date offers none.
  d = TfrmGeneCondition::CreateDialog(f, "edPrintDate", 1);
  EXPECT_EQ(d->cbodatecondition->Items()->Count(), 0);
  EXPECT_FALSE(d->gbDateFields->Enabled());
  d->Free();
}

TEST_F(SchemeFormTest, TheDialogAsksForANameAndWhetherToReplace) {
  TfrmFxmScheme* f = OpenSchemeForm();
  auto answer = [&] {
    Variant a = ShowGeneCondition(f->DateFields, f, 1);
    return std::vector<AnsiString>{VarToStr(a[0]), VarToStr(a[1]), VarToStr(a[2])};
  };
  driver.When("frmGeneCondition").SetText("edConName", "Fresh").Click("btnCancel");
  EXPECT_EQ(answer(), (std::vector<AnsiString>{"", "", ""}));

  driver.When("frmGeneCondition").SetText("edConName", "  ").Click("btnOk").SetText("edConName", "Fresh").Click("btnOk");
  EXPECT_EQ(answer(), (std::vector<AnsiString>{"Fresh", "splDate,edDate,edPrintDate", "False"}));
  // The dialog's own message boxes are its converter's (which pads a GB2312 text).
  const AnsiString pad = "      ";
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{GB("方案名不可空白!") + pad});

  // An existing name: Cancel keeps the dialog open, OK replaces.
  driver.AnswerNextDialog(mrCancel);
  driver.AnswerNextDialog(mrOk);
  driver.When("frmGeneCondition").SetText("edConName", DemoScheme()).Click("btnOk").Click("btnOk");
  EXPECT_EQ(answer(), (std::vector<AnsiString>{DemoScheme(), "splDate,edDate,edPrintDate", "True"}));
  const AnsiString replace = GB("此方案名已存在！是否将原来的方案替换为此方案?") + pad;
  EXPECT_EQ(ShownTexts(), (std::vector<AnsiString>{replace, replace}));
  EXPECT_EQ(Screen->FormCount(), 1);  // the dialogs are gone
}

TEST_F(SchemeFormTest, RenamingRefusesBlankLongAndListedNames) {
  TfrmFxmScheme* f = OpenSchemeForm();
  ASSERT_TRUE(f->SaveConditionValues(f->SchemeSpec, "Renamed", false));
  f->RefreshConditionList();
  f->AppServer = Recorded(f->AppServer, log);
  struct Case {
    AnsiString name;
    const char* error;
  } cases[] = {
      {"   ", "方案名不可空白!"},
      {GB("一二三四五六七八九十甲"), "方案名长度不可大于20!"},  // 22 bytes
      {"ABCDEFGHIJKLMNOPQRSTU", "方案名长度不可大于20!"},     // 21 bytes
      {DemoScheme(), "此方案名称已经存在！"},
  };
  for (const Case& c : cases) {
    TListItem* item = Select(f, "Renamed");
    ASSERT_NE(item, nullptr);
    f->lstCondition->EditCaption(item, c.name);
    EXPECT_EQ(item->Caption(), "Renamed");
    EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{GB(c.error)});
  }
  f->lstCondition->EditCaption(Select(f, "Renamed"), "Renamed");
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_TRUE(log->Of("ChangeConName").empty());

  // A name the server refuses: the old caption stays and the server's text is raised.
  StoreRow(f, "Hidden", "edtCode.text;", "\r\n");
  EXPECT_THROW(f->lstCondition->EditCaption(Select(f, "Renamed"), "Hidden"), Exception);
  EXPECT_EQ(Select(f, "Renamed")->Caption(), "Renamed");
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{GB("更改方案名失败!")});

  // Twenty bytes fit.
  const AnsiString twenty = GB("一二三四五六七八九十");
  ASSERT_TRUE(f->lstCondition->EditCaption(Select(f, "Renamed"), twenty));
  std::vector<TDispatchCall> renames = log->Of("ChangeConName");
  ASSERT_EQ(renames.size(), 2u);
  EXPECT_EQ(VarToStr(renames[1].args[1][0]), twenty);
  EXPECT_EQ(VarToStr(renames[1].args[1][1]), "796");
  EXPECT_EQ(VarToStr(renames[1].args[1][2]), "FXMR19");
  f->RefreshConditionList();
  EXPECT_NE(Select(f, twenty), nullptr);
}

TEST_F(SchemeFormTest, TheViewButtonCyclesTheListsStyles) {
  TfrmFxmScheme* f = OpenSchemeForm();
  ASSERT_EQ(f->lstCondition->ViewStyle(), vsIcon);
  ASSERT_EQ(f->lstCondition->Columns()->Count(), 2);
  EXPECT_EQ(f->lstCondition->Column(0)->Caption(), GB("方案名称"));
  EXPECT_EQ(f->lstCondition->Column(1)->Caption(), GB("创建时间"));
  EXPECT_EQ(f->lstCondition->Column(0)->Alignment(), taRightJustify);
  struct Step {
    TViewStyle style;
    TMenuItem* checked;
  } steps[] = {{vsSmallIcon, f->N8}, {vsList, f->N9}, {vsReport, f->N10}, {vsIcon, f->N7}};
  for (const Step& s : steps) {
    ClickControl(f->ToolButton1);
    EXPECT_EQ(f->lstCondition->ViewStyle(), s.style);
    EXPECT_TRUE(s.checked->Checked());
  }
  EXPECT_FALSE(f->N10->Checked());
  f->N9->Click();
  EXPECT_EQ(f->lstCondition->ViewStyle(), vsList);
  f->CallPublishedMethod("NoSuchExecute", f);  // nothing happens
}

TEST_F(SchemeFormTest, AListThatCannotBeReadRaisesAndReleasesTheList) {
  TfrmFxmScheme* f = OpenSchemeForm();
  f->ClientDataSet1->Close();
  f->ClientDataSet1->SetProviderName("pvdNone");
  EXPECT_THROW(f->RefreshConditionList(), Exception);
  EXPECT_EQ(f->lstCondition->ViewStyle(), vsList);
  EXPECT_FALSE(f->lstCondition->Items()->Updating());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // Shown again, the form comes up with an empty list.
  f->Hide();
  f->Show();
  EXPECT_TRUE(f->Visible());
  EXPECT_TRUE(Captions(f).empty());
}

TEST_F(SchemeFormTest, AFormWithoutServerListsNothing) {
  TfrmFxmScheme* f = OpenSchemeForm();
  f->AppServer = Variant();
  f->lstCondition->Items()->Clear();
  f->RefreshConditionList();
  EXPECT_TRUE(Captions(f).empty());
  EXPECT_FALSE(f->SaveConditionValues(f->SchemeSpec, "Mine", false));
}

}  // namespace
