// The manager object as the plug-in gets it: CreateOleObject through a
// registry file naming the built library, with its catalogue on a fresh demo
// database of the application server (one per test program).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "os/test_folder.h"
#include "platform/rtl/variant.h"

class ManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The company database file of the demo (for a test's own rows).
  static std::string CompanyFile(const std::string& company);
  // A new manager object; the environment decides its data and policy.
  static Variant NewManager();

  Variant manager, counter, validator, f2;

 private:
  static TestFolder* folder_;
  static std::string catalogue_;
};

// Texts the manager answers are GB2312 ANSI texts; tests compare their UTF-8.
std::string Utf8(const Variant& v);
