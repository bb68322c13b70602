/*
 * Builds a voucher option form with six condition controls and opens it under a fixed clock for
 * the scheme tests. Construction stacks the controls on the first page, and the program info and
 * options then declare the form's two conditions and its date fields. The overridden hooks leave
 * counts and texts behind for the tests to read. The fixture's helpers look at the visible list,
 * at the form's dataset or at the driver's record, which is emptied on reading.
 */
#include "scheme_form_fixture.h"

#include "condition_form_fixture.h"
#include "lib/string_helpers.h"
#include "platform/db/client_dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"

KV_REGISTER_CLASS(TfrmFxmScheme) {}

void TfrmFxmScheme::AfterConstruction() {
  TfrmVRBaseOpt::AfterConstruction();
  int top = 0;
  // top is captured by reference, so the order of the calls is the order on the page: a control 20
  // high at 0 puts the next one at 24.
  auto place = [&](TControl* c, const char* name) {
    c->SetName(name);
    c->SetParent(tsOption1);
    c->SetTop(top);
    top += c->Height() + 4;
  };
  splCode = Create<TSelectPanel>(this);
  place(splCode, "splCode");
  splCode->SetStyle(sp_Discrete);
  splDate = Create<TSelectPanel>(this);
  place(splDate, "splDate");
  splDate->SetCaption(GB("处分日期"));
  edDate = Create<TMaskEdit>(this);
  place(edDate, "edDate");
  chkCost = Create<TBitCheckBox>(this);
  place(chkCost, "chkCost");
  cboKind = Create<TComboBox>(this);
  place(cboKind, "cboKind");
  cboKind->SetStyle(csDropDownList);
  for (const char* item : {"A", "B", "C"}) cboKind->Items()->Add(item);
  edtCode = Create<TEdit>(this);
  place(edtCode, "edtCode");
}

void TfrmFxmScheme::InitProgramInfo() {
  TfrmVRBaseOpt::InitProgramInfo();
  MainTable = "FXMTC";
  SetDateFields("splDate,edDate");
  SetConditionCount(2);
}

bool TfrmFxmScheme::GetOptions(Variant& Options, int Count) {
  // The base goes first and may refuse; the two entries written afterwards match the count of 2
  // set in InitProgramInfo.
  if (!TfrmVRBaseOpt::GetOptions(Options, Count)) return false;
  Options[1] = "TC003";
  Options[2] = Variant::ArrayOf({GB("单据日期"), "edDate"});
  return true;
}

void TfrmFxmScheme::ApplyRights() {
  TfrmVRBaseOpt::ApplyRights();
  chkCost->SetEnabled(CostRight);
  // Disabling alone would leave an earlier tick standing. With the right, this step leaves the
  // tick as it is.
  if (!CostRight) chkCost->SetChecked(false);
}

bool TfrmFxmScheme::RunReport(bool) {
  ++runs;
  return true;
}

bool TfrmFxmScheme::AfterLoadCondition() {
  // Counted before the base runs, so its result does not affect the count.
  ++schemeHooks;
  return TfrmVRBaseOpt::AfterLoadCondition();
}

void TfrmFxmScheme::BeforeSetValue(TComponent* Component, const AnsiString& Value) {
  valuesSet.push_back(Component->Name() + "=" + Value);
}

void SchemeFormTest::SetUp() {
  OptionFormTest::SetUp();
  // Schemes are dated by the day they are saved.
  rtl::SetClock([] { return rtl::EncodeDate(2024, 5, 15) + 0.5; });
}

void SchemeFormTest::TearDown() {
  OptionFormTest::TearDown();
  rtl::SetClock({});
}

TfrmFxmScheme* SchemeFormTest::OpenSchemeForm(const AnsiString& user) {
  auto* f = Create<TfrmFxmScheme>(nullptr);
  EXPECT_TRUE(SetUpOptionForm(f, "frmFxmScheme", Variant::ArrayOf({user, "QVTest60", "QVTest60"})))
      << f->MsgCodes << f->MsgTexts;
  f->Show();
  // Whatever was recorded while the form was set up and shown is dropped, so a test sees only its
  // own dialogs.
  driver.ClearRecord();
  return f;
}

std::vector<AnsiString> SchemeFormTest::Captions(TfrmBaseGene* form) {
  std::vector<AnsiString> out;
  TListItems* items = form->lstCondition->Items();
  for (int i = 0; i < items->Count(); ++i) out.push_back(items->Item(i)->Caption());
  return out;
}

TListItem* SchemeFormTest::Select(TfrmBaseGene* form, const AnsiString& caption) {
  TListItems* items = form->lstCondition->Items();
  for (int i = 0; i < items->Count(); ++i)
    if (items->Item(i)->Caption() == caption) {
      form->lstCondition->SetSelected(items->Item(i));
      return items->Item(i);
    }
  // An unknown caption clears the selection, so no earlier item stays selected.
  form->lstCondition->SetSelected(nullptr);
  return nullptr;
}

AnsiString SchemeFormTest::StoredValues(TfrmBaseGene* form, const AnsiString& name) {
  // Refreshing first makes the lookup see rows stored since the last read.
  form->RefreshConditionList();
  TwwClientDataSet* rows = form->ClientDataSet1;
  if (!rows->Locate("NCONDITION;CREATOR;PROGRAMME", Variant::ArrayOf({name, form->UserID, form->ProgramID})))
    return "";
  return rows->FieldByName("VCONDITION")->AsString();
}

std::vector<AnsiString> SchemeFormTest::ShownTexts() {
  std::vector<AnsiString> out;
  for (const TDriverRecord& r : Dialogs()) out.push_back(r.text);
  driver.ClearRecord();
  return out;
}

std::vector<std::pair<AnsiString, AnsiString>> EntryLines(const AnsiString& spec, const AnsiString& values) {
  std::vector<std::pair<AnsiString, AnsiString>> out;
  AnsiString s = spec, v = values;
  // The spec alone decides the number of pairs: "a;b;" with the one line "1" gives a with "1" and
  // b with an empty line, and surplus lines are ignored.
  while (!s.empty()) {
    AnsiString entry, line;
    CutToken(s, ";", entry);
    CutToken(v, "\r\n", line);
    out.emplace_back(rtl::Trim(entry), line);
  }
  return out;
}
