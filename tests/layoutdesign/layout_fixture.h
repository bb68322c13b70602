// The voucher program of the layout tests: an option form (the voucher option
// form tests' form) printing with a format form whose report has a band with
// a title label and a data text, opened through the controller on the real
// in-process application server. A format form of a run records what its
// layout looked like when its data were opened.
#pragma once

#include <functional>
#include <memory>

#include "platform/rtl/dispatch.h"
#include "voucher/vr_base_fmt.h"
#include "voucheropt/voucher_fixture.h"

class TQRLabel;

// What the last run's format form held when its data were opened.
struct TRunLayout {
  int runs = 0;
  AnsiString formatName;
  int titleLeft = 0, titleTop = 0;
  bool addedLabel = false;
  AnsiString addedCaption;
};
TRunLayout& RunLayout();

class TfrmFxmLayoutFmt : public TfrmVRBaseFmt {
  KV_CLASS(TfrmFxmLayoutFmt, TfrmVRBaseFmt)
 public:
  using TfrmVRBaseFmt::TfrmVRBaseFmt;
  TQRLabel* Title() const;
  // A published method with a print hook's parameters that is no print hook.
  void SecretPrint(TObject* Sender, AnsiString& Value);
  int OpenData(const Variant& SQL) override;
  bool PreviewReport() override { return true; }
};

class TfrmFxmLayout : public TfrmFxmTest {
  KV_CLASS(TfrmFxmLayout, TfrmFxmTest)
 public:
  using TfrmFxmTest::TfrmFxmTest;
  void InitProgramInfo() override;
};

// The application server as the option form reaches it, with the calls it
// was asked recorded; Before runs ahead of each call, and the member named
// Failing raises as a server that lost its connection does.
class TServerRecorder : public IDispatchObject {
 public:
  explicit TServerRecorder(Variant server) : server_(std::move(server)) {}
  struct Call {
    AnsiString member;
    std::vector<Variant> args;
  };
  std::vector<Call> calls;
  AnsiString failing;
  std::function<void(const AnsiString& member)> before;
  const Call* Last(const AnsiString& member) const;
  Variant Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) override;

 private:
  Variant server_;
};

class LayoutTest : public VoucherOptTest {
 protected:
  void SetUp() override;
  virtual VoucherEnv Env() const { return {}; }

  // The option form, opened through the controller.
  TfrmFxmLayout* OpenLayoutForm();
  // A format form of the option form as a report run creates it, after its load event.
  TfrmFxmLayoutFmt* NewFormatForm(const AnsiString& formatName);
  // Puts a recorder between the option form and its server.
  std::shared_ptr<TServerRecorder> RecordServer();

  // The stored layout of the test's format-form class.
  bool Stored(const AnsiString& name, AnsiString& version, AnsiString& text) const;
  void SetStoredVersion(const AnsiString& name, const AnsiString& version);
  // The file of the client's data folder, or of the host folder.
  std::string DataFile(const std::string& name) const { return HostFolder() + "/C_DATA/" + name; }

  // The texts of the dialogs shown so far, without the blanks the converter's
  // dialog puts after a text under a GB2312 interface.
  std::vector<AnsiString> Messages() const;

  TfrmFxmLayout* opt = nullptr;
};

class TraditionalLayoutTest : public LayoutTest {
 protected:
  VoucherEnv Env() const override {
    VoucherEnv env;
    env.uiCodePage = "950";
    return env;
  }
};

// BIG5 bytes of a UTF-8 text.
AnsiString Big5(const char* utf8);
bool FileExists(const std::string& path);
