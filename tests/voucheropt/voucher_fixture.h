// Voucher option forms of the tests, set up as the host sets them up: through
// the plug-in's controller (module FXMR19C, program FXMR19), with the manager
// stand-in and the in-process application server on a fresh demo database of
// their own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "os/test_folder.h"
#include "platform/forms/scripted_driver.h"
#include "shell/vr_controller.h"
#include "support/test_install.h"
#include "voucher/vr_base_opt.h"

class TCheckBox;
class TPanel;

// The format-form class the test voucher prints with; its name keys the
// stored layouts.
class TfrmFxmTestFmt : public TComponent {
  KV_CLASS(TfrmFxmTestFmt, TComponent)
 public:
  using TComponent::TComponent;
};

// A voucher program with one condition of its own and a few option controls
// on its first page: cboKind (items A, B), edtCode, chkFlag, a hidden edit and
// a panel holding edtInner.
class TfrmFxmTest : public TfrmVRBaseOpt {
  KV_CLASS(TfrmFxmTest, TfrmVRBaseOpt)
 public:
  using TfrmVRBaseOpt::TfrmVRBaseOpt;

  TComboBox* cboKind = nullptr;
  TEdit* edtCode = nullptr;
  TCheckBox* chkFlag = nullptr;

  struct SavedScheme {
    AnsiString spec, name;
    bool replace = false;
  };
  std::vector<SavedScheme> saved;  // what SaveConditionValues was asked
  int refreshes = 0;               // RefreshConditionList calls

  void InitProgramInfo() override;
  bool GetOptions(Variant& Options, int Count) override;
  bool GetOptionInfo(Variant& Info, int Count) override;
  bool SaveConditionValues(const AnsiString& Spec, const AnsiString& SchemeName, bool Replace) override;
  void RefreshConditionList() override;
};

// A voucher program without option controls of its own.
class TfrmFxmBare : public TfrmVRBaseOpt {
  KV_CLASS(TfrmFxmBare, TfrmVRBaseOpt)
 public:
  using TfrmVRBaseOpt::TfrmVRBaseOpt;
};

struct VoucherEnv {
  std::string sysOptions;  // replaces the manager's system options when not empty
  std::string clientComponents = "TabuloDataPath=\r\n";  // the [Client Components] lines of OrvastoC.ini
  std::string uiCodePage = "936";  // "950": the traditional Chinese interface
  std::string company = "QVTest60";  // the company the forms and the seeding connection work in
};

class VoucherOptTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(VoucherEnv{}); }
  void TearDown() override;
  // Makes the installation, the database and a seeding connection to the server.
  void Prepare(const VoucherEnv& env);

  // Opens the form through the controller; the form is closed in TearDown.
  template <class Form = TfrmFxmTest>
  Form* Open(const char* user = "796") {
    return dynamic_cast<Form*>(OpenForm(Form::StaticClass(), user));
  }
  TfrmVRBaseOpt* OpenForm(TClass formClass, const char* user);

  // A stored layout of the test's format-form class.
  void StoreLayout(const AnsiString& name, const AnsiString& condition);
  bool LayoutStored(const AnsiString& name) const;
  // The program's default format (BZNMT).
  void SetProgramDefault(const AnsiString& name);
  // Writes UserDef.ini (UTF-8 source text, stored in GB2312) into the host folder.
  void WriteUserDef(const std::string& utf8) const;
  // The texts of the dialogs shown so far (GB2312), in order.
  std::vector<AnsiString> Dialogs() const;
  // The host's installation folder (the client root).
  std::string HostFolder() const;

  TScriptedDriver driver;
  TDLLVRCtrller* controller = nullptr;
  Variant seed;  // a session of the application server for the test's own rows

 private:
  std::unique_ptr<TestFolder> folder_;
  std::unique_ptr<TestInstall> install_;
  TClass savedFormClass_ = nullptr;
  std::string company_;
};

// Items of a combo box as one text, "|" between them.
std::string ItemsText(TComboBox* combo);
