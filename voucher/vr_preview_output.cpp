// What the preview window sends out: printing, the shown sheet exported as
// pictures or PDF files, and the pages sent by e-mail or fax.
#include <vector>

#include "lib/host_config.h"
#include "platform/forms/menus.h"
#include "platform/forms/messages.h"
#include "platform/os/files.h"
#include "platform/report/preview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"
#include "voucher/vr_preview.h"

namespace {

// The client's folder for the user's exported pictures: the host folder,
// "c_data\" and the user.
AnsiString UserDataFolder(const AnsiString& UserID) {
  TOrvastoIniC config;
  AnsiString folder = config.HostPath;
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder + "c_data\\" + UserID;
}

// Creates the folder's last level (its parent must exist); true when the folder exists afterwards.
bool MakeLastFolder(const AnsiString& Folder) {
  if (os::DirectoryExists(Folder)) return true;
  const size_t cut = Folder.find_last_of('\\');
  const AnsiString parent = cut == AnsiString::npos ? AnsiString() : Folder.substr(0, cut);
  if (parent.empty() || !os::DirectoryExists(parent)) return false;
  return os::ForceDirectories(Folder);
}

}  // namespace

// ---------------------------------------------------------------- print

void TfrmVRPreview::btnPrintClick(TObject*) {
  if (!Report) return;
  // Print counts are taken from now on.
  if (TfrmVRBaseFmt* form = FormatForm()) form->OutputMode = omPrint;
  SetForegroundWindow(Handle());
  Report->PrinterSetup();
  if (Report->Tag() != 0) return;
  // The pages are generated anew on the printer (counts and recipients start
  // again with them); the preview goes back to the sheet it showed.
  const int shown = QRPreview->PageNumber();
  try {
    Report->QRPrinter()->Print();
  } catch (...) {
    GoToPage(shown);
    throw;
  }
  GoToPage(shown);
}

// ---------------------------------------------------------------- pictures

bool TfrmVRPreview::ExportShownPages(TVRPictureKind Kind) {
  TfrmVRBaseFmt* form = FormatForm();
  if (!form) return false;
  const AnsiString folder = UserDataFolder(form->UserID);
  if (!MakeLastFolder(folder)) {
    ConvMessageDlg(LangText("TdmSingle", "sCreateDirError", GB("创建目录失败：")) +
                       VarToStr(form->ToDisplayText(Variant(folder))),
                   mtError, {mbOK});
    return false;
  }
  const AnsiString base = folder + "\\" + form->ProgramID + "_" + rtl::FormatDateTime("yyyymmddhhnnss", rtl::Now());

  // The voucher pages of the sheet shown: both halves of a half-page sheet.
  const int sheet = QRPreview->PageNumber();
  const bool halves = form->QuickRep1->PageStyle() == qrHalfPage;
  const int first = std::max(1, halves ? 2 * sheet - 1 : sheet);
  const int last = std::min(halves ? 2 * sheet : sheet, form->PageCount);
  std::vector<AnsiString> written;
  bool complete = first <= last;
  for (int n = first; n <= last; ++n) {
    AnsiString name = base + rtl::Format("%.3d", {n});
    if (form->RenderPageToFile(name, Kind, n)) written.push_back(name);
    else complete = false;
  }
  // Only files that were written are offered.
  if (written.empty()) return false;

  const AnsiString ask = rtl::Format(
      LangText("TdmSingle", "sOpenDoc", GB("转出文件为：%s") + "\r\r" + GB("是否打开文件？")),
      {form->ToDisplayText(Variant(base))});
  if (ConvMessageDlg(ask, mtConfirmation, {mbYes, mbNo}) == mrYes)
    for (const AnsiString& name : written) ShellExecute(form->Handle(), "OPEN", name, SW_SHOWNORMAL);
  return complete;
}

void TfrmVRPreview::pmBMPClick(TObject*) { ExportShownPages(pkBMP); }
void TfrmVRPreview::pmGIFClick(TObject*) { ExportShownPages(pkGIF); }
void TfrmVRPreview::pmJPGClick(TObject*) { ExportShownPages(pkJPG); }
void TfrmVRPreview::pmPDFClick(TObject*) { ExportShownPages(pkPDF); }

// ---------------------------------------------------------------- e-mail and fax

void TfrmVRPreview::btnEmailClick(TObject*) {
  if (TfrmVRBaseFmt* form = FormatForm()) form->SendPages(kSendTypeEmail, pkGIF, "");
}

// The first fax server of the menu; with none, the empty server text (the
// fax object's own default server).
void TfrmVRPreview::btnFaxClick(TObject*) {
  TMenuItem* servers = PopupMenuSendFax->Items();
  if (TfrmVRBaseFmt* form = FormatForm())
    form->SendPages(kSendTypeFax, pkJPG, servers->Count() > 0 ? servers->Items(0)->Caption() : AnsiString());
}

void TfrmVRPreview::FaxServerItemClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  TfrmVRBaseFmt* form = FormatForm();
  if (item && form) form->SendPages(kSendTypeFax, pkJPG, item->Caption());
}
