// The send options of the voucher option form (page tsFEP): print or send by
// fax or e-mail, the send status of the vouchers taken, the send way and a
// typed address; the send status is the run arrays' entry before the print date.
#include <algorithm>

#include "lib/string_helpers.h"
#include "platform/forms/extctrls.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/db_label.h"
#include "ui/controls/ext_page_control.h"
#include "voucher/vr_base_opt.h"

namespace {

constexpr int kSendTypePrint = 0;
constexpr int kSendTypeFaxEmail = 1;
constexpr int kStatusNotSent = 1;
constexpr int kStatusAll = 2;
constexpr TColor kTypedAddressColor = RGB(255, 255, 175);

// The end-control list is adjusted each time the send way or send type changes, so a plain
// push_back would pile up copies. RemoveIfPresent erases just the first match and therefore relies
// on this uniqueness.
void AddOnce(std::vector<TControl*>& list, TControl* c) {
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void RemoveIfPresent(std::vector<TControl*>& list, TControl* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) list.erase(it);
}

// The condition fragment of a send status: sent, not sent, all.
bool SendStatusCondition(int item, AnsiString& condition) {
  // An empty fragment, for all, still counts as success, so the caller overwrites its entry with
  // it. An index outside 0 to 2, such as -1 with nothing chosen, returns false and the caller
  // leaves the entry as it was.
  switch (item) {
    case 0: condition = "<>0"; return true;
    case 1: condition = "=0"; return true;
    case 2: condition.clear(); return true;
    default: return false;
  }
}

}  // namespace

void TfrmVRBaseOpt::rgSendTypeClick(TObject*) {
  bool sending = rgSendType->ItemIndex() == kSendTypeFaxEmail;
  cboSendStatus->SetEnabled(sending);
  // Printing resets the status to 2, whose fragment is empty, so a disabled box cannot go on
  // filtering; sending starts at 1, which gives "=0".
  cboSendStatus->SetItemIndex(sending ? kStatusNotSent : kStatusAll);
  cboSendWay->SetEnabled(sending);
  // Called by hand because the send mode and the address edit depend on the send type as well as
  // on the send way.
  cboSendWayChange(cboSendWay);
}

void TfrmVRBaseOpt::cboSendWayChange(TObject*) {
  // Tokens count from 1 and the item index from 0. With "FAX,K1,A1;EMAIL,K2," and index 1 the
  // entry is "EMAIL,K2,": key field K2 and no address field, so the address has to be typed.
  AnsiString entry = GetToken(SendWaySpec, ";", cboSendWay->ItemIndex() + 1);
  AnsiString kind = rtl::UpperCase(GetToken(entry, ",", 1));
  SendKeyField = GetToken(entry, ",", 2);
  SendAddressField = GetToken(entry, ",", 3);
  if (kind == "FAX") {
    SendMode = smFax;
    lblFaxEmail->SetCaption("Fax No");
  } else if (kind == "EMAIL") {
    SendMode = smEmail;
    lblFaxEmail->SetCaption("E-Mail");
  }
  bool printing = rgSendType->ItemIndex() == kSendTypePrint;
  // Must follow the kind test: the caption keeps naming the chosen way, while the mode becomes
  // print. Switching back to sending derives the mode from the kind again.
  if (printing) SendMode = smPrint;
  bool typed = SendAddressField.empty() && SendMode != smPrint;
  edtFaxEmailData->SetEnabled(typed);
  edtFaxEmailData->SetColor(typed ? kTypedAddressColor : clWhite);
  // Without a list the form state above is complete and there are no end controls to maintain.
  if (!PageEndControls) return;
  std::vector<TControl*>& ends = *PageEndControls;
  if (rgSendType->ItemIndex() == kSendTypeFaxEmail) {
    RemoveIfPresent(ends, rgSendType);
    if (SendAddressField.empty()) {
      RemoveIfPresent(ends, cboSendWay);
      AddOnce(ends, edtFaxEmailData);
    } else {
      AddOnce(ends, cboSendWay);
    }
  } else if (printing) {
    AddOnce(ends, rgSendType);
  }
}

bool TfrmVRBaseOpt::GetOptionInfo(Variant& Info, int Count) {
  if (!TfrmBaseGene::GetOptionInfo(Info, Count)) return false;
  try {
    if (SendMode != smPrint && SendAddressField.empty() && edtFaxEmailData->Text().empty()) {
      // The page has to be in front before SetFocus below, since a control on a hidden page cannot
      // take the focus.
      pgOption->SetActivePage(tsFEP);
      ShowMsg("E", "000003", {}, {lblFaxEmail->Caption()});
      edtFaxEmailData->SetFocus();
      return false;
    }
    AnsiString condition;
    if (SendStatusCondition(cboSendStatus->ItemIndex(), condition)) Info[ConditionCount - 1] = condition;
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TfrmVRBaseOpt::GetOptions(Variant& Options, int Count) {
  if (!TfrmBaseGene::GetOptions(Options, Count)) return false;
  try {
    // Same index as the fragment stored by GetOptionInfo, so label and value stay paired; move
    // both together.
    Options[ConditionCount - 1] = GB("传送状态");
    return true;
  } catch (const Exception&) {
    return false;
  }
}
