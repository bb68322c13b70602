// The option-form base as the host meets it: a small option form of the
// tests' own (named like the disposal program, so the name check passes) on
// a host installation, with the real manager object and the real application
// server on a fresh demo database. The manager is wrapped in a recorder that
// forwards every call and notes it, so a test sees what the form asked.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "optionforms/base_gene.h"
#include "platform/forms/scripted_driver.h"
#include "platform/rtl/dispatch.h"
#include "support/test_install.h"

// The tests' option form: the base form with the application server named,
// two edits on the first page, and hooks that count what the base calls.
class TfrmFxmTest : public TfrmBaseGene {
  KV_CLASS(TfrmFxmTest, TfrmBaseGene)
 public:
  explicit TfrmFxmTest(TComponent* owner) : TfrmBaseGene(owner) {}

  TEdit* edtFirst = nullptr;
  TEdit* edtSecond = nullptr;

  // What InitProgramInfo does after the base: the service bits, and a code
  // to collect before the connection is prepared.
  uint8_t serviceBits = 4;
  AnsiString codeBeforeConnection;
  int rightsApplied = 0;
  std::vector<std::pair<Word, TWinControl*>> lookups;

  void InitProgramInfo() override;
  void ApplyRights() override { ++rightsApplied; }
  void OpenLookupFor(Word Key, TWinControl* Control) override;
};

// One call an automation object received.
struct TDispatchCall {
  AnsiString object;  // the object's programmatic name ("PelmarWorkCenter.Com_F2Window"...)
  AnsiString member;
  DispatchKind kind;
  std::vector<Variant> args;  // the values as the object received them
};

class TCallLog {
 public:
  std::vector<TDispatchCall> calls;
  // Members (ignoring case) that raise instead of reaching the object.
  std::set<AnsiString> failing;
  // The calls of one member, in order.
  std::vector<TDispatchCall> Of(const AnsiString& member) const;
  void Fail(const AnsiString& member) { failing.insert(rtl::UpperCase(member)); }
};

// The object wrapped so that its calls (and those of the objects it answers)
// go into the log first.
Variant Recorded(const Variant& object, std::shared_ptr<TCallLog> log);

class OptionFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A host installation with these settings, in place of the current one.
  void Install(HostInstallOptions options = {});
  // One whose user interface has that code page ("936", "950", "437").
  void InstallInterface(const char* uiCodePage);
  // A new test form as the controller makes one: module FXMR19C.so, the
  // recorded real manager written in; not set up.
  TfrmFxmTest* NewForm(const AnsiString& name = "frmFxmTest");
  // A new form set up for the user and company; expects Setup to answer True.
  TfrmFxmTest* SetUpForm(const AnsiString& user = "796", const AnsiString& company = "QVTest60");
  static Variant StartParams(const AnsiString& user, const AnsiString& company);
  // The dialogs the driver answered, in order.
  std::vector<TDriverRecord> Dialogs() const;
  // Every posted message is delivered (WM_CLOSE, CM_RELEASE...).
  static void DeliverPosted();
  // The manager's data files (message table, system options, UTF-8) for the
  // manager objects made from now on.
  void UseManagerData(const std::string& messages, const std::string& sysoptions);
  // The rules by which the manager's windows answer (docs/manager.md).
  static void SetWindowPolicy(TfrmBaseGene* form, const char* utf8Rules);

  static const std::string& Catalogue() { return catalogue_; }

  std::unique_ptr<TestInstall> install;
  TScriptedDriver driver;
  std::shared_ptr<TCallLog> log = std::make_shared<TCallLog>();

 private:
  std::unique_ptr<os::TPrivateTempFolder> managerData_;
  static std::string catalogue_;
};

// A GB2312 text of the system as the BIG5 interface shows it.
AnsiString Big5(const char* utf8);
