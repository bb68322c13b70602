// The preview window of PreviewReport: created on the generated pages, its
// send buttons and fax-server menu set up, shown modally and freed.
#include <vector>

#include "platform/automation/ole_objects.h"
#include "platform/forms/comctrls.h"
#include "platform/forms/menus.h"
#include "platform/forms/messages.h"
#include "platform/report/preview.h"
#include "platform/report/quickrep.h"
#include "voucher/vr_preview.h"

namespace {

constexpr const char* kFaxObject = "KVRFAX.APP";

void ShowButton(TToolButton* button, bool on) {
  button->SetEnabled(on);
  button->SetVisible(on);
}

// The e-mail button for bit 0 of the send mode, the fax button for bit 1.
void SetSendButtons(TfrmVRPreview& Preview, int SendMode) {
  ShowButton(Preview.btnEmail, SendMode > 0 && (SendMode & smEmail) != 0);
  ShowButton(Preview.btnFax, SendMode > 0 && (SendMode & smFax) != 0);
}

// One menu item per server of the fax object, "name(address)", owned by the
// format form. A fax object that cannot be made or asked leaves both send
// buttons disabled (still shown) and the menu empty.
void AddFaxServers(TfrmVRBaseFmt& Form, TfrmVRPreview& Preview, std::vector<TMenuItem*>& Items) {
  try {
    Variant fax = CreateOleObject(kFaxObject);
    fax.Call("RefreshFaxServerInfo");
    const int count = fax.Get("FaxServerCount").AsInteger();
    for (int i = 0; i < count; ++i) {
      Variant name, address;
      fax.Call("GetFaxServerInfo", {Variant(i), Variant::ByRef(name), Variant::ByRef(address)});
      auto* item = Create<TMenuItem>(&Form);
      Items.push_back(item);
      item->SetCaption(VarToStr(Form.ConvertByMode(Form.UIMode, Variant(VarToStr(name)))) + "(" +
                       VarToStr(address) + ")");
      item->OnClick = TNotifyEvent::Of<&TfrmVRPreview::FaxServerItemClick>(&Preview);
      Preview.PopupMenuSendFax->Items()->Add(item);
    }
  } catch (const std::exception&) {
    for (TMenuItem* item : Items) item->Free();
    Items.clear();
    Preview.btnEmail->SetEnabled(false);
    Preview.btnFax->SetEnabled(false);
  }
}

}  // namespace

void ShowVoucherPreview(TfrmVRBaseFmt& Form) {
  auto* preview = Create<TfrmVRPreview>(&Form);
  std::vector<TMenuItem*> faxItems;
  // The menu's items go before the window that holds the menu.
  auto release = [&] {
    for (TMenuItem* item : faxItems) item->Free();
    preview->Free();
  };
  try {
    preview->Report = Form.QuickRep1;
    preview->QRPreview->SetQRPrinter(Form.QuickRep1->QRPrinter());
    preview->ApplyZoom(100);
    preview->GoToPage(1);
    SetForegroundWindow(preview->Handle());
    SetSendButtons(*preview, Form.SendMode);
    if (preview->btnFax->Enabled()) AddFaxServers(Form, *preview, faxItems);
    if (Form.KvConverter) Form.KvConverter->ConvertForm(preview);
    preview->FormConverted = true;
    preview->ShowModal();
  } catch (...) {
    release();
    throw;
  }
  release();
}
