// Sending the generated pages: the recipients' pages rendered into a private
// folder, the send audit in $$GRVTA and the send counts of what was sent. The
// e-mail and fax senders are in vr_send_mail.cpp and vr_send_fax.cpp.
#include "voucher/vr_send.h"

#include <filesystem>

#include "platform/os/files.h"
#include "platform/os/path_map.h"
#include "platform/os/temp_folders.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"
#include "voucher/vr_base_fmt.h"
#include "voucher/vr_conv_pic.h"

namespace {

// Cuts S at the first Separator: the part before it is the result, S keeps
// the rest (all of S, and S empty, when there is none).
AnsiString CutAt(AnsiString& s, char separator) {
  size_t at = s.find(separator);
  AnsiString head = s.substr(0, at);
  s = at == AnsiString::npos ? AnsiString() : s.substr(at + 1);
  return head;
}

bool PagesGenerated(TfrmVRBaseFmt& form) {
  const TQRPrinter* store = form.QuickRep1->QRPrinter();
  return store && store->Status() == mpFinished && !store->Cancelled();
}

}  // namespace

// ---------------------------------------------------------------- shared pieces

TVRRecipientLine RecipientLineOf(const TStringList& List, int Index) {
  TVRRecipientLine line;
  line.Key = List.Names(Index);
  // The order of cuts follows AddRecipientPage: "K=x||1,T;C;W;" gives e-mail "x", an empty fax and
  // the groups "1,T;C;W;". A "|" inside a condition survives, since only the first two are cut.
  AnsiString rest = List.ValueFromIndex(Index);
  line.EMail = rtl::Trim(CutAt(rest, '|'));
  line.Fax = rtl::Trim(CutAt(rest, '|'));
  line.Groups = rest;
  return line;
}

std::vector<TVRPageGroup> ParsePageGroups(const AnsiString& Groups) {
  std::vector<TVRPageGroup> groups;
  AnsiString rest = Groups;
  for (;;) {
    TVRPageGroup g;
    g.Page = CutAt(rest, ',');
    // CutAt returns an empty text once the rest is used up, which is what ends the loop.
    if (g.Page.empty()) break;
    g.Table = CutAt(rest, ';');
    g.Column = CutAt(rest, ';');
    g.Where = CutAt(rest, ';');
    groups.push_back(std::move(g));
  }
  return groups;
}

void DeleteListedFiles(TStringList& Files) {
  for (int i = 0; i < Files.Count(); ++i) {
    // The error_code overload reports failures without raising, which matters because the
    // destructor of TVRRecipientFiles calls this. Emptying the list makes a second call harmless.
    std::error_code ec;
    std::filesystem::remove(os::MapPath(Files[i]), ec);
  }
  Files.Clear();
}

TVRSendFolderScope::~TVRSendFolderScope() { form_.SendTempFolder.reset(); }

AnsiString FaxServerOfCaption(const AnsiString& Caption) {
  // "Main(FAX1)" gives "FAX1". The loopback test ignores blanks around the address, but any other
  // server is returned untrimmed.
  size_t open = Caption.find('(');
  size_t close = open == AnsiString::npos ? open : Caption.find(')', open + 1);
  if (close == AnsiString::npos) return {};
  AnsiString server = Caption.substr(open + 1, close - open - 1);
  return rtl::Trim(server) == "127.0.0.1" ? AnsiString() : server;
}

// ---------------------------------------------------------------- the format form

bool TfrmVRBaseFmt::SendPages(int SendType, TVRPictureKind Kind, const AnsiString& ServerCaption) {
  // The senders only ever set this flag, so it must be cleared here or an earlier send's failure
  // would carry over.
  SendFailed = false;
  // IncPrintCount counts nothing while the mode is omPreview, so the mode has to change before a
  // sender reaches CountSentPages.
  OutputMode = omSend;
  // Finished pages, such as those behind an open preview, are sent as they are; otherwise they are
  // generated now, which also fills RecipientPageList when a send mode is set.
  if (!PagesGenerated(*this) && !GeneratePages()) return false;
  if (!PagesGenerated(*this) || RecipientPageList->Count() == 0) return false;
  switch (SendType) {
    case 1: SendByEmail(Kind); break;
    case 2: SendByFax(Kind, FaxServerOfCaption(ServerCaption)); break;
    default: return false;
  }
  // One failed recipient makes the answer false even when others were sent; the audit rows tell
  // them apart.
  return !SendFailed;
}

void TfrmVRBaseFmt::MakeTempFilePrefix(AnsiString& Prefix) {
  auto folder = std::make_shared<os::TPrivateTempFolder>();
  if (!folder->Valid()) {
    // No private temporary folder: one inside the client's temporary folder.
    AnsiString fallback = ClientRoot + "C_DATA\\C_TEMP\\";
    if (os::ForceDirectories(fallback)) folder = std::make_shared<os::TPrivateTempFolder>(fallback);
    if (!folder->Valid()) throw Exception("Can not create directory :" + fallback);
  }
  // The member keeps the folder alive after this method returns. Both senders declare a
  // TVRSendFolderScope before calling, so the reference is dropped also when sending raises.
  SendTempFolder = folder;
  int y, mo, d, h, mi, s, ms;
  TDateTime now = rtl::Now();
  rtl::DecodeDate(now, y, mo, d);
  rtl::DecodeTime(now, h, mi, s, ms);
  // Numbers are padded with zeros, so 9:07:02 becomes "090702"; RenderRecipientPages appends the
  // page number to this prefix.
  Prefix = folder->Path() + "/" + ProgramID + "_" + rtl::Format("%.4d%.2d%.2d", {y, mo, d}) + "_" +
           rtl::Format("%.2d%.2d%.2d", {h, mi, s}) + "_";
}

// All or nothing: on a failed page or a cancel, the pictures already listed are deleted and the
// list comes back empty. Empty groups give true with no files.
bool TfrmVRBaseFmt::RenderRecipientPages(const AnsiString& Groups, const AnsiString& Prefix, TVRPictureKind Kind,
                                         TStringList& Files) {
  Files.Clear();
  std::vector<TVRPageGroup> groups = ParsePageGroups(Groups);
  const int n = static_cast<int>(groups.size());
  bool result = true;
  {
    TVRConvPicRun run(*this, n);
    for (int i = 1; i <= n; ++i) {
      run.ShowStep(i);
      const int page = rtl::StrToIntDef(groups[i - 1].Page, 0);
      AnsiString name = Prefix + rtl::IntToStr(page);
      if (!RenderPageToFile(name, Kind, page)) {
        result = false;
        break;
      }
      Files.Add(name);
      // Asked only after the file is listed, so that the picture just written is deleted too.
      if (run.CancelRequested()) {
        result = false;
        break;
      }
    }
  }
  if (!result) DeleteListedFiles(Files);
  return result;
}

// One call for each group, that is for each registered page. A group lacking table, column or
// condition is passed over, as it names no rows to count. The senders call this only after the
// recipient's send call has returned.
void TfrmVRBaseFmt::CountSentPages(const AnsiString& Groups) {
  for (const TVRPageGroup& g : ParsePageGroups(Groups))
    if (!rtl::Trim(g.Table).empty() && !rtl::Trim(g.Column).empty() && !rtl::Trim(g.Where).empty())
      IncPrintCount(Variant::ArrayOf({g.Table, g.Column, g.Where}));
}

void TfrmVRBaseFmt::WriteSendAudit(const AnsiString& KeyAndStatus, bool Sent) {
  AnsiString status = KeyAndStatus;
  // "K|Send Fax error!" splits into key "K" and the status text after the first "|"; the key
  // itself cannot hold one, since RefuseSeparators bars it.
  AnsiString key = CutAt(status, '|');
  TfrmVRBaseOpt& owner = OptionForm();
  int y, mo, d, h, mi, s, ms;
  TDateTime now = rtl::Now();
  rtl::DecodeDate(now, y, mo, d);
  rtl::DecodeTime(now, h, mi, s, ms);
  const AnsiString today = rtl::Format("%.4d%.2d%.2d", {y, mo, d});
  AnsiString values;
  // The values must stay in the order of the column list below: the key lands in TA002, Y or N in
  // TA003, the status text in TA004. QuotedStr doubles embedded quotes, so a key with an
  // apostrophe stays one literal.
  for (const AnsiString& v : {owner.CompanyID, owner.UserID, owner.UserGroup, today, AnsiString("1"), ProgramID, key,
                              AnsiString(Sent ? "Y" : "N"), status, rtl::Format("%.2d:%.2d:%.2d", {h, mi, s}), today})
    values += (values.empty() ? "" : ",") + rtl::QuotedStr(v);
  AnsiString sql =
      "INSERT INTO $$GRVTA (COMPANY,CREATOR,USR_GROUP,CREATE_DATE,FLAG,TA001,TA002,TA003,TA004,TA005,TA006) VALUES (" +
      values + ")";
  ExecServerSQL(sql);
}
