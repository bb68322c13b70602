// A small option form on the real base with a few condition controls on its
// first page, and the fixture that sets it up.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "option_form_fixture.h"
#include "ui/controls/select_panel.h"

// Conditions 1 to 4: splCode (a code range or list, field TC002), splDate (a
// date range, TC003), splNumber (a number range, TC005), edNote (a text, TC010,
// left blank when empty).
class TfrmFxmCond : public TfrmBaseGene {
  KV_CLASS(TfrmFxmCond, TfrmBaseGene)
 public:
  explicit TfrmFxmCond(TComponent* owner) : TfrmBaseGene(owner) {}
  void AfterConstruction() override;

  TSelectPanel* splCode = nullptr;
  TSelectPanel* splDate = nullptr;
  TSelectPanel* splNumber = nullptr;
  TMaskEdit* edDate = nullptr;
  TEdit* edNote = nullptr;
  TMemo* mmRemark = nullptr;
  std::vector<TControl*> lookups;  // the controls OpenLookupFor was asked for
  std::function<void(Variant& Info)> tamperInfo;  // a descendant's mistake, after the values are put

  void InitProgramInfo() override;
  bool GetOptions(Variant& Options, int Count) override;
  bool GetOptionInfo(Variant& Info, int Count) override;
  void OpenLookupFor(Word Key, TWinControl* Control) override;
};

// Names the form to fit the plug-in's program ID, points its connection at the
// application server and hands it the module path and a new manager; then
// Setup runs with these parameters.
bool SetUpOptionForm(TfrmBaseGene* form, const char* name, const Variant& params);
// User, company, database and the host's window handle.
Variant HostStartParams();

// The option-form fixture (a host installation, the real manager and server
// on a fresh demo database) with a condition form set up on it.
class ConditionFormTest : public OptionFormTest {
 protected:
  void SetUp() override;
  // The company's date style and separator, as the system options give them.
  void DateStyle(int style, const AnsiString& sep = "/");
  // The texts of the dialogs shown since the last call.
  std::vector<AnsiString> ShownTexts();

  TfrmFxmCond* form = nullptr;
};
