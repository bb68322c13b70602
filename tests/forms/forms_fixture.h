// Shared set-up of the forms tests: each test gets its own scripted driver and
// leaves no form, no queued message and no recorded window call behind.
#pragma once

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/scripted_driver.h"
#include "platform/forms/menus.h"

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->SetDriver(&driver);
    Application->ResetTerminated();
    ClearWindowCalls();
  }
  void TearDown() override {
    Application->ProcessMessages();
    Application->SetDriver(nullptr);
    EXPECT_EQ(Screen->FormCount(), 0) << "a test left a form alive";
    EXPECT_EQ(QueuedMessageCount(), 0u);
  }
  TScriptedDriver driver;
};

// Records calls of handlers bound as (code, object) pairs.
struct TCallLog {
  std::vector<AnsiString> calls;
  void Add(const AnsiString& s) { calls.push_back(s); }
  AnsiString Joined() const {
    AnsiString out;
    for (const auto& c : calls) out += (out.empty() ? "" : ",") + c;
    return out;
  }
};

// Counts clicks and changes of the controls a test watches.
struct TCounter {
  int clicks = 0, changes = 0;
  void Click(TObject*) { ++clicks; }
  void Change(TObject*) { ++changes; }
};

// A component of the form, named, on `parent` when it is a control.
template <class T>
T* Add(TCustomForm* form, TWinControl* parent, const char* name) {
  auto* c = Create<T>(form);
  c->SetName(name);
  if constexpr (std::is_base_of_v<TControl, T>) c->SetParent(parent);
  return c;
}
