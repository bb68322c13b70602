// A small option form on the real base (its resource, the host's manager
// stand-in, the application server through the host installation), with a
// few condition controls on its first page, and the fixture that sets it up.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "optionforms/base_gene.h"
#include "platform/forms/scripted_driver.h"
#include "support/test_install.h"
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
Variant StartParams();

class ConditionFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The company's date style and separator, as the system options give them.
  void DateStyle(int style, const AnsiString& sep = "/");
  // The texts of the dialogs shown since the last call.
  std::vector<AnsiString> Dialogs();

  TestInstall install;
  TScriptedDriver driver;
  TfrmFxmCond* form = nullptr;
};
