/*
 * Builds an option form in code, with its controls on the first page, and prepares it for the
 * tests. The base form asks it for two arrays with matching indexes: GetOptions names the field of
 * a condition and GetOptionInfo puts its value. SetUpOptionForm gives the form its name, server,
 * module and manager before it calls Setup. The fixture does this once per test and starts the
 * test with an empty driver record.
 */
#include "condition_form_fixture.h"

#include "platform/automation/ole_objects.h"
#include "platform/db/socket_connection.h"
#include "platform/forms/application.h"
#include "ui/controls/ext_page_control.h"

KV_REGISTER_CLASS(TfrmFxmCond) {}

void TfrmFxmCond::AfterConstruction() {
  TfrmBaseGene::AfterConstruction();
  auto panel = [this](const char* name, int top) {
    auto* p = Create<TSelectPanel>(this);
    p->SetName(name);
    p->SetParent(tsOption1);
    p->SetTop(top);
    return p;
  };
  splCode = panel("splCode", 0);
  splDate = panel("splDate", 50);
  splNumber = panel("splNumber", 100);
  splNumber->SetValueType(vt_Number);
  edDate = Create<TMaskEdit>(this);
  edDate->SetName("edDate");
  edDate->SetParent(tsOption1);
  edDate->SetTop(150);
  edNote = Create<TEdit>(this);
  edNote->SetName("edNote");
  edNote->SetParent(tsOption1);
  edNote->SetTop(180);
  mmRemark = Create<TMemo>(this);
  mmRemark->SetName("mmRemark");
  mmRemark->SetParent(tsOption1);
  mmRemark->SetTop(210);
}

void TfrmFxmCond::InitProgramInfo() {
  TfrmBaseGene::InitProgramInfo();
  // Adds its bit to the flags the base has set instead of replacing them.
  ServiceFlags |= 4;  // the lookup windows
  // These are the names given with SetName above, so a renamed control must be renamed here as
  // well.
  SetDateFields("splDate,edDate");
  // The count has to cover the highest index written in GetOptions and GetOptionInfo.
  SetConditionCount(4);
}

bool TfrmFxmCond::GetOptions(Variant& Options, int Count) {
  if (!TfrmBaseGene::GetOptions(Options, Count)) return false;
  Options[1] = "TC002";
  Options[2] = "TC003";
  Options[3] = "TC005";
  Options[4] = "TC010";
  return true;
}

bool TfrmFxmCond::GetOptionInfo(Variant& Info, int Count) {
  if (!TfrmBaseGene::GetOptionInfo(Info, Count)) return false;
  PutPanelValue(splCode, Info, 1);
  PutDateRange(splDate->BeginEdit->Text(), splDate->FinalEdit->Text(), Info, 2);
  PutPanelValue(splNumber, Info, 3);
  // The trimmed text only decides whether there is a note; what is stored keeps its blanks. An
  // empty note leaves Info[4] as the base prepared it.
  if (!rtl::Trim(edNote->Text()).empty()) Info[4] = edNote->Text();
  // Runs last so that a test can overwrite the values just put.
  if (tamperInfo) tamperInfo(Info);
  return true;
}

void TfrmFxmCond::OpenLookupFor(Word Key, TWinControl* Control) {
  // Recorded before anything else happens, so a request with a null control is listed too.
  lookups.push_back(Control);
  TfrmBaseGene::OpenLookupFor(Key, Control);
  // The edits inside a panel have the panel as their owner, so this matches either end of splCode
  // but not the other controls.
  if (Control && Control->Owner() == splCode) OpenPanelLookup(Control, "FXMMB", "01", "", Control->Text(), false);
}

Variant HostStartParams() { return Variant::ArrayOf({"796", "QVTest60", "QVTest60", 4242}); }

bool SetUpOptionForm(TfrmBaseGene* form, const char* name, const Variant& params) {
  form->SetName(name);
  form->MainMidas->SetServerName("Tallyqs.Class1");  // as the voucher option form's resource names it
  form->SetModuleFileName(TestInstall::BinDir() + "/FXMR19C.so");
  form->Manager = CreateOleObject("PelmarWorkCenter.Manager");
  return form->Setup(params);
}

void ConditionFormTest::SetUp() {
  OptionFormTest::SetUp();
  ClearWindowCalls();
  form = Create<TfrmFxmCond>(nullptr);
  // "frmFxm..." fits the program ID FXMR19 of the plug-in.
  ASSERT_TRUE(SetUpOptionForm(form, "frmFxmCond", HostStartParams())) << form->MsgCodes << form->MsgTexts;
  // Drops what Setup left behind, so that ShownTexts reports the test's own dialogs.
  driver.ClearRecord();
}

void ConditionFormTest::DateStyle(int style, const AnsiString& sep) {
  form->SysParams->SetValue("Sys001", rtl::IntToStr(style));
  form->SysParams->SetValue("Sys002", sep);
}

std::vector<AnsiString> ConditionFormTest::ShownTexts() {
  std::vector<AnsiString> out;
  for (const TDriverRecord& r : Dialogs()) out.push_back(r.text);
  // Empties the whole driver record, not just the dialogs; read anything else from it before this
  // call.
  driver.ClearRecord();
  return out;
}
