// The preview tests' fixture: the page output tests' voucher program printing
// with a format form that registers every voucher page for a recipient and
// records what the preview's send buttons ask of SendPages; a fax object
// KVRFAX.APP made in-process with the fax servers a test gives it; and the
// user's picture folder under the host installation's C_DATA.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pageoutput/page_output_fixture.h"
#include "voucher/vr_preview.h"

class TfrmFxmSendFmt : public TfrmFxmPageFmt {
  KV_CLASS(TfrmFxmSendFmt, TfrmFxmPageFmt)
 public:
  using TfrmFxmPageFmt::TfrmFxmPageFmt;
  void AfterConstruction() override;

  struct SendCall {
    int type;
    TVRPictureKind kind;
    AnsiString caption;
    bool operator==(const SendCall&) const = default;
  };
  std::vector<SendCall> SendCalls;
  bool SendPages(int SendType, TVRPictureKind Kind, const AnsiString& ServerCaption) override;

  // Each voucher page for the voucher's recipient (its number) at a@example.com.
  void QRGroupAfterPrint(TObject* Sender, bool BandPrinted);
};

class PreviewTest : public PageOutputTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A format form of the recording class over one voucher, its data fetched.
  TfrmFxmSendFmt* SendFormOf(const AnsiString& Type, const AnsiString& Number);
  // The fax object answers these servers (name, address); failing: its
  // server count raises.
  void InstallFaxObject(std::vector<std::pair<std::u16string, std::u16string>> Servers, bool Failing = false);
  int FaxObjectsMade() const { return faxObjectsMade_; }
  // The user's picture folder of the host installation (C_DATA/796/), and its files, sorted.
  std::string PictureFolder() const;
  std::vector<std::string> PictureFiles() const;
  // Files the shell was asked to open, in order.
  std::vector<AnsiString> OpenedFiles() const;

 private:
  int faxObjectsMade_ = 0;
  bool faxInstalled_ = false;
};

// The preview being shown.
inline TfrmVRPreview* PreviewOf(TCustomForm* form) { return dynamic_cast<TfrmVRPreview*>(form); }
