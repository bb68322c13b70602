// Format forms of the tests: the base format form, owned by a voucher option
// form created as the controller creates one (from its class, without owner)
// but not set up, in a host installation of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/test_install.h"
#include "voucher/vr_base_fmt.h"

class FormatFormTest : public ::testing::Test {
 protected:
  explicit FormatFormTest(HostInstallOptions options = {}) : install_(std::make_unique<TestInstall>(options)) {}
  void SetUp() override;
  void TearDown() override;

  // A format form of that class (the base by default) owned by the option
  // form, or by nobody.
  TfrmVRBaseFmt* NewFormatForm(TClass cls = nullptr, bool owned = true);

  TfrmVRBaseOpt* opt = nullptr;
  TfrmVRBaseFmt* fmt = nullptr;  // the base format form, owned by opt

 private:
  std::unique_ptr<TestInstall> install_;
  std::vector<TfrmVRBaseFmt*> unowned_;
};
