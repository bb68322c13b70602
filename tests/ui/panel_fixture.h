// A shown form with one selection panel and an edit outside it, measured with
// fixed text metrics (6 pixels a character, 12 a line), for the panel's tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/forms/application.h"
#include "platform/forms/scripted_driver.h"
#include "platform/graphics/text_metrics.h"
#include "ui/controls/open_win.h"
#include "ui/controls/select_panel.h"

// Records the lookup requests it gets.
class TPanelHostForm : public TForm {
  KV_CLASS(TPanelHostForm, TForm)
 public:
  using TForm::TForm;
  std::vector<TControl*> lookups;
  void WndProc(TMessage& m) override;
};

inline TStringList Words(std::initializer_list<const char*> texts) {
  TStringList l;
  for (const char* t : texts) l.Add(t);
  return l;
}

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TScopedTextMetrics metrics{6, 12};
  TScriptedDriver driver;
  TPanelHostForm* form = nullptr;
  TSelectPanel* panel = nullptr;
  TEdit* other = nullptr;
};
