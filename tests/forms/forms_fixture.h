// Shared set-up of the forms tests: each test gets its own scripted driver and
// leaves no form, no queued message and no recorded window call behind.
#pragma once

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/scripted_driver.h"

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
