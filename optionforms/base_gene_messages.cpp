// Coded messages: collecting message codes and exception texts, looking up
// message texts through the manager, and showing them in dialogs that match
// the form.
#include "lib/string_helpers.h"
#include "platform/rtl/codepage.h"
#include "optionforms/base_gene.h"
#include "platform/rtl/format.h"

namespace {

// Splits at the first ";": the part before it, and the rest after it (none
// when there is no ";").
AnsiString TakePiece(AnsiString& rest) {
  size_t p = rest.find(';');
  AnsiString head = p == AnsiString::npos ? rest : rest.substr(0, p);
  rest = p == AnsiString::npos ? AnsiString() : rest.substr(p + 1);
  return head;
}

TMsgDlgType TypeOfLetter(const AnsiString& letter) {
  if (letter == "C" || letter == "D" || letter == "W") return mtWarning;
  if (letter == "E") return mtError;
  if (letter == "I") return mtInformation;
  if (letter == "Q") return mtConfirmation;
  return mtCustom;
}

// While Cancel has the focus, collecting and clearing are both skipped, so the messages stay as
// they were.
bool CancelIsActive(const TfrmBaseGene& form) {
  return form.btnCancel && form.ActiveControl() == form.btnCancel;
}

}  // namespace

// Code has the form letter;number;arguments. "E;000005" is recorded and shown as an error; an
// empty code clears both message lists.
void TfrmBaseGene::CollectMessage(const AnsiString& Code) {
  if (CancelIsActive(*this)) return;
  if (Code.empty()) {
    MsgCodes.clear();
    MsgTexts.clear();
    return;
  }
  MsgCodes += Code + "; ";
  AnsiString rest = Code;
  AnsiString letter = TakePiece(rest);
  AnsiString number = TakePiece(rest);
  // Only a positive number opens a dialog. "-000005" is just collected, and its first character is
  // dropped below so that the lookup gets "000005".
  bool shown = rtl::StrToIntDef(number, 0) > 0;
  // Ten values are always passed to Format, empty where the code gives none; pieces after the
  // tenth are ignored.
  std::vector<Variant> args(10);
  int n = 0;
  do {
    args[n++] = TakePiece(rest);
  } while (!rest.empty() && n < 10);
  if (!shown && !number.empty()) number.erase(0, 1);
  AnsiString text;
  try {
    // Stored before formatting: if Format fails, the handler still has the raw text and appends
    // the arguments to it.
    text = GetMessageText(letter, number);
    text = rtl::Format(text, args);
  } catch (const Exception&) {
    text += "\r";
    for (const auto& a : args) text += VarToStr(a) + ";";
  }
  // A text already contained in the collected ones is not repeated, while its code is added each
  // time, so the two lists need not have equal counts.
  if (MsgTexts.find(text) == AnsiString::npos) MsgTexts += text + "; ";
  if (shown) ShowMessageDialog(text, TypeOfLetter(letter), TMsgDlgButtons{mbOK});
}

void TfrmBaseGene::CollectException(const AnsiString& Message) {
  if (CancelIsActive(*this)) return;
  AnsiString m = rtl::Trim(Message);
  if (m.empty()) {
    MsgCodes.clear();
    MsgTexts.clear();
    return;
  }
  // Exceptions have no number of their own and share the code -1. No dialog opens here; the text
  // waits in MsgTexts.
  MsgCodes += AnsiString("E;-1") + "; ";
  if (MsgTexts.find(m) == AnsiString::npos) MsgTexts += m + "; ";
}

AnsiString TfrmBaseGene::GetMessageText(const AnsiString& Type, const AnsiString& Number) {
  AnsiString text;
  // Without a manager the text names type and number, so a message can still appear before a
  // connection exists.
  if (Manager.IsEmpty())
    text = rtl::Format("Can not Get Message\rType= %s, ID= %s ", {Type, Number});
  else
    text = Manager.Call("GetMessage", std::vector<Variant>{Variant(rtl::AnsiToWide(Type)), Variant(rtl::AnsiToWide(Number))}).AsString();
  return VarToStr(ConvertDBToUI(text));
}

int TfrmBaseGene::ShowMsg(const AnsiString& Type, const AnsiString& Number, TMsgDlgButtons Buttons,
                          const std::vector<Variant>& Args) {
  // Unlike in CollectMessage, a failure in Format passes to the caller, and nothing is recorded.
  AnsiString text = rtl::Format(GetMessageText(Type, Number), Args);
  TMsgDlgType type = mtCustom;
  TMsgDlgButtons defaults{mbOK};
  if (Type == "C") { type = mtWarning; defaults = {mbOK, mbCancel}; }
  else if (Type == "D") { type = mtWarning; defaults = {mbYes, mbNo, mbCancel}; }
  else if (Type == "E") { type = mtError; defaults = {mbOK}; }
  else if (Type == "I") { type = mtInformation; defaults = {mbOK}; }
  else if (Type == "Q") { type = mtConfirmation; defaults = {mbOK, mbCancel}; }
  else if (Type == "W") { type = mtWarning; defaults = {mbOK, mbCancel}; }
  return ShowMessageDialog(text, type, Buttons.Empty() ? defaults : Buttons);
}

int TfrmBaseGene::ShowMessageDialog(const AnsiString& Text, TMsgDlgType DlgType, TMsgDlgButtons Buttons) {
  // Errors appear even in quiet mode. For the rest the result is 0, which is no button, so callers
  // must not read it as consent.
  if (QuietMessages && DlgType != mtError) return 0;
  TMessageForm* dlg = CreateMessageDialog(Text, DlgType, Buttons);
  int result = mrNone;
  try {
    dlg->SetCaption(Caption());
    // With code page 437 the buttons keep the captions the dialog was created with.
    if (GetUICodePage() != "437")
      for (TMsgDlgBtn b : dlg->ButtonKinds())
        if (TButton* button = dlg->Button(b))
          button->SetCaption(VarToStr(ConvertToUI(DlgButtonCaption(MsgDlgBtnName(b)))));
    if (KvConverter) KvConverter->SetUIFont(GetUIMode(), dlg->Font());
    result = dlg->ShowModal();
  } catch (...) {
    // The dialog belongs to this method, so it is freed on the failing path too before the
    // exception goes on.
    dlg->Free();
    throw;
  }
  dlg->Free();
  if (TWinControl* active = ActiveControl()) PostMessage(active->Handle(), WM_LBUTTONUP, 0, 0);
  // A hidden form (during Setup) cannot take the focus back.
  if (DlgType == mtError && LastFocused && Visible() && LastFocused->CanFocus()) LastFocused->SetFocus();
  return result;
}
