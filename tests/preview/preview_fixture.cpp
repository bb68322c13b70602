/*
 * Puts a recording format form in the voucher program's place and fakes what the preview reaches
 * outside it. While pages are generated, the group's after-print hook registers a recipient entry
 * per printed band; send requests are stored and answered with success, so nothing leaves the
 * process. The fax factory's closures share state with the fixture, and the picture and shell
 * helpers read results back after a run.
 */
#include "preview/preview_fixture.h"

#include <algorithm>
#include <filesystem>

#include "platform/automation/ole_objects.h"
#include "platform/db/client_dataset.h"
#include "platform/forms/messages.h"
#include "platform/report/bands.h"
#include "platform/rtl/dispatch.h"

KV_REGISTER_CLASS(TfrmFxmSendFmt) {
  c.Method<&TfrmFxmSendFmt::QRGroupAfterPrint>("QRGroupAfterPrint");
}

void TfrmFxmSendFmt::AfterConstruction() {
  TfrmFxmPageFmt::AfterConstruction();
  // QRGroup starts null and is dereferenced here, so the inherited AfterConstruction has to come
  // first.
  QRGroup->AfterPrint = decltype(QRGroup->AfterPrint)::Of<&TfrmFxmSendFmt::QRGroupAfterPrint>(this);
}

bool TfrmFxmSendFmt::SendPages(int SendType, TVRPictureKind Kind, const AnsiString& ServerCaption) {
  SendCalls.push_back({SendType, Kind, ServerCaption});
  return true;
}

void TfrmFxmSendFmt::QRGroupAfterPrint(TObject*, bool BandPrinted) {
  // A suppressed band registers no recipient page.
  if (!BandPrinted) return;
  const AnsiString number = ClientDataSet1->FieldByName("TC002")->AsString();
  AddRecipientPage("$$FXMTC", "TC033", "TC001='C401' and TC002='" + number + "'", number, "a@example.com", "",
                   PageCount);
}

// ---------------------------------------------------------------- the fixture

void PreviewTest::SetUp() {
  PageOutputTest::SetUp();
  // The class must be set before SendFormOf asks for a form, or its cast yields null.
  if (opt) opt->FormatClass = TfrmFxmSendFmt::StaticClass();
  ClearWindowCalls();
}

void PreviewTest::TearDown() {
  // The factory captures this fixture, so it must not stay registered after the test.
  if (faxInstalled_) UnregisterOleFactory("KVRFAX.APP");
  PageOutputTest::TearDown();
}

TfrmFxmSendFmt* PreviewTest::SendFormOf(const AnsiString& Type, const AnsiString& Number) {
  return dynamic_cast<TfrmFxmSendFmt*>(FormatFormOf(Type, Number));
}

void PreviewTest::InstallFaxObject(std::vector<std::pair<std::u16string, std::u16string>> Servers, bool Failing) {
  faxInstalled_ = true;
  RegisterOleFactory("KVRFAX.APP", [this, Servers, Failing]() -> DispatchPtr {
    ++faxObjectsMade_;
    auto fax = std::make_shared<TDispatchTable>("KVRFAX.APP");
    // Each fax object gets its own flag: with two servers it counts 0 until RefreshFaxServerInfo
    // runs, then 2.
    auto refreshed = std::make_shared<bool>(false);
    fax->Method("RefreshFaxServerInfo", [refreshed](std::vector<Variant>&) {
      *refreshed = true;
      return Variant();
    });
    // The servers are known once they were refreshed.
    fax->Property("FaxServerCount", [refreshed, Servers, Failing]() -> Variant {
      if (Failing) throw EOleException("the fax service does not answer", "KVRFAX.APP");
      return Variant(*refreshed ? static_cast<int>(Servers.size()) : 0);
    });
    fax->Method("GetFaxServerInfo", [Servers](std::vector<Variant>& args) {
      // The index is zero-based; at() throws when it is past the last server.
      const size_t i = static_cast<size_t>(DispatchArg(args, 0, "GetFaxServerInfo").AsInteger());
      DispatchArg(args, 2, "GetFaxServerInfo");
      // Name and address go back through the caller's arguments, not the return value.
      args[1] = Variant(WideString(Servers.at(i).first));
      args[2] = Variant(WideString(Servers.at(i).second));
      return Variant();
    });
    return fax;
  });
}

std::string PreviewTest::PictureFolder() const { return HostFolder() + "C_DATA/796/"; }

std::vector<std::string> PreviewTest::PictureFiles() const {
  std::vector<std::string> names;
  if (std::filesystem::is_directory(PictureFolder()))
    for (const auto& e : std::filesystem::directory_iterator(PictureFolder())) names.push_back(e.path().filename());
  // Directory iteration order is unspecified, so sorting makes comparisons stable.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<AnsiString> PreviewTest::OpenedFiles() const {
  std::vector<AnsiString> files;
  for (const TWindowCall& c : WindowCalls())
    if (c.name == "ShellExecute") files.push_back(c.text);
  return files;
}
