// Sending by e-mail: one mail for each recipient of RecipientPageList, its
// pages attached as pictures, through the mail client's automation object
// ("Outlook.Application"). The subject is asked once for the whole send.
#include "platform/automation/ole_objects.h"
#include "platform/forms/forms.h"
#include "platform/rtl/codepage.h"
#include "voucher/vr_base_fmt.h"
#include "voucher/vr_email_subject.h"
#include "voucher/vr_send.h"

namespace {

constexpr int kMailFolder = 6;  // the mail client's default folder whose items make new mails

int CodePageNumber(const AnsiString& Text) {
  if (Text == "950") return rtl::CP_BIG5;
  if (Text == "437") return rtl::CP_ENGLISH;
  if (Text == "936") return rtl::CP_GB2312;
  return rtl::SystemCodePage();
}

// Asks for the subject of the mails: the typed text when the dialog is closed
// with OK, else the empty text (sending goes on). The dialog exists only
// while it is asked.
AnsiString AskSubject(TfrmVRBaseFmt& form) {
  auto* dialog = dynamic_cast<TfrmEmailSubject*>(form.SubjectDialog);
  if (!dialog) {
    dialog = Create<TfrmEmailSubject>(&form);
    form.SubjectDialog = dialog;
  }
  AnsiString subject;
  try {
    if (form.KvConverter) form.KvConverter->ConvertForm(dialog);
    AnsiString suggested = "Velmora-ERP " + form.OptionForm().ProgramTitle;
    dialog->SetSubject(VarToStr(form.ToDisplayText(Variant(suggested))));
    if (dialog->ShowModal() == mrOk) subject = dialog->Subject;
  } catch (...) {
    dialog->Free();
    form.SubjectDialog = nullptr;
    throw;
  }
  dialog->Free();
  form.SubjectDialog = nullptr;
  return subject;
}

}  // namespace

void TfrmVRBaseFmt::SendByEmail(TVRPictureKind Kind) {
  Variant client;
  try {
    client = CreateOleObject("Outlook.Application");
  } catch (const std::exception&) {
    SendFailed = true;
    WriteSendAudit("Email|Create Outlook error!", false);
    return;
  }
  // A failure to reach the namespace or to make the temporary folder is the
  // caller's to show: no recipient has been handled yet.
  Variant nameSpace = client.Call("GetNamespace", {Variant("MAPI")});
  TVRSendFolderScope folder(*this);
  AnsiString prefix;
  MakeTempFilePrefix(prefix);

  AnsiString key;
  try {
    // The subject is typed in the interface's code page; the mail client takes wide text.
    const WideString subject = rtl::AnsiToWide(AskSubject(*this), CodePageNumber(GetUICodePage()));
    for (int i = 0; i < RecipientPageList->Count(); ++i) {
      TVRRecipientLine line = RecipientLineOf(*RecipientPageList, i);
      key = line.Key;
      if (line.EMail.empty()) {
        SendFailed = true;
        WriteSendAudit(key + "|Not assign e-Mail address!", false);
        continue;
      }
      TVRRecipientFiles attachments;
      if (!RenderRecipientPages(line.Groups, prefix, Kind, attachments.Files)) {
        SendFailed = true;
        WriteSendAudit(key + "|Generate attach file error!", false);
        break;
      }
      Variant mail = nameSpace.Call("GetDefaultFolder", {Variant(kMailFolder)}).Get("Items").Call("Add");
      mail.Set("To", Variant(line.EMail));
      mail.Set("Subject", Variant(subject));
      for (int f = 0; f < attachments.Files.Count(); ++f)
        mail.Get("Attachments").Call("Add", {Variant(attachments.Files[f])});
      mail.Call("Send");
      DeleteListedFiles(attachments.Files);
      CountSentPages(line.Groups);
      WriteSendAudit(key + "|Send e-Mail Complete !", true);
    }
  } catch (const std::exception&) {
    SendFailed = true;
    WriteSendAudit(key + "|Send e-Mail error!", false);
  }
}
