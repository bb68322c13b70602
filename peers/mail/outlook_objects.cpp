// MailClient.so: the mail stand-in, registered as "Outlook.Application". Its
// object model is the part a sender uses: the MAPI namespace, its default
// folders, a new mail from a folder's Items, the mail's To, Subject and
// Attachments, and Send, which really sends the mail over SMTP (smtp_client.h
// names the settings).
//
//   extern "C" IDispatchObject* CreateAutomationObject(const char* progId);
//
// Every input is checked before anything leaves: a recipient or sender that
// is no plain address and a subject with control characters are refused, the
// attachment names are built here from the files' names.
#include <ctime>
#include <filesystem>
#include <random>

#include "peers/mail/mail_address.h"
#include "peers/mail/mime_message.h"
#include "peers/mail/smtp_client.h"
#include "platform/os/files.h"
#include "platform/os/path_map.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/dispatch.h"
#include "platform/rtl/exceptions.h"

namespace mail {
namespace {

constexpr const char* kProgId = "Outlook.Application";
constexpr uintmax_t kMaxAttachment = 64u << 20;

// A text argument as UTF-8 (byte texts are in the system code page).
std::string Utf8Of(const Variant& v) { return rtl::WideToUtf8(VarToWideStr(v)); }

std::string RandomHex(int bytes) {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < bytes; ++i) {
    unsigned b = static_cast<unsigned>(rng() & 0xFF);
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

bool HasControlCharacters(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

struct TMailState {
  std::string to, subject;
  std::vector<TAttachment> attachments;
  bool sent = false;
};

TAttachment ReadAttachment(const Variant& source) {
  std::string path = os::MapPath(VarToStr(source.Deref()));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw EOleException("Cannot find the attachment " + VarToStr(source.Deref()), kProgId);
  if (std::filesystem::file_size(path, ec) > kMaxAttachment)
    throw EOleException("The attachment " + path + " is too large", kProgId);
  TAttachment a;
  a.name = AttachmentName(path);
  a.contentType = ContentTypeOf(a.name);
  if (!os::ReadFileBytes(path, a.bytes)) throw EOleException("Cannot read the attachment " + path, kProgId);
  return a;
}

void SendMail(TMailState& m) {
  if (m.sent) throw EOleException("The item has been moved or deleted", kProgId);
  if (!IsPlainAddress(m.to)) throw EOleException("Outlook does not recognize the recipient \"" + m.to + "\"", kProgId);
  if (HasControlCharacters(m.subject)) throw EOleException("The subject holds control characters", kProgId);
  TSmtpSettings settings = SmtpSettingsFromEnvironment();
  TMailMessage message{settings.from, m.to, m.subject, m.attachments};
  std::string text = BuildMessage(message, std::time(nullptr), RandomHex(16) + "@localhost", "=_kv_" + RandomHex(12));
  SendSmtp(settings, settings.from, m.to, text);
  m.sent = true;
}

DispatchPtr NewAttachments(std::shared_ptr<TMailState> m) {
  auto o = std::make_shared<TDispatchTable>("Outlook.Attachments");
  o->Method("Add", [m](std::vector<Variant>& a) {
    return OleGuarded(kProgId, [&] {
      m->attachments.push_back(ReadAttachment(DispatchArg(a, 0, "Add")));
      return Variant();
    });
  });
  o->Property("Count", [m] { return Variant(static_cast<int>(m->attachments.size())); });
  return o;
}

DispatchPtr NewMailItem() {
  auto m = std::make_shared<TMailState>();
  auto o = std::make_shared<TDispatchTable>("Outlook.MailItem");
  DispatchPtr attachments = NewAttachments(m);
  o->Property("To", [m] { return Variant(rtl::Utf8ToWide(m->to)); },
              [m](const Variant& v) { m->to = Utf8Of(v); });
  o->Property("Subject", [m] { return Variant(rtl::Utf8ToWide(m->subject)); },
              [m](const Variant& v) { m->subject = Utf8Of(v); });
  o->Property("Attachments", [attachments] { return Variant(attachments); });
  o->Method("Send", [m](std::vector<Variant>&) {
    return OleGuarded(kProgId, [&] {
      SendMail(*m);
      return Variant();
    });
  });
  return o;
}

DispatchPtr NewFolder() {
  auto items = std::make_shared<TDispatchTable>("Outlook.Items");
  items->Method("Add", [](std::vector<Variant>&) { return Variant(NewMailItem()); });
  auto folder = std::make_shared<TDispatchTable>("Outlook.MAPIFolder");
  folder->Property("Items", [items] { return Variant(DispatchPtr(items)); });
  return folder;
}

DispatchPtr NewNamespace() {
  auto o = std::make_shared<TDispatchTable>("Outlook.NameSpace");
  o->Method("GetDefaultFolder", [](std::vector<Variant>& a) {
    return OleGuarded(kProgId, [&] {
      int kind = DispatchArg(a, 0, "GetDefaultFolder").Deref().AsInteger();
      // Deleted items, outbox, sent items, inbox, drafts.
      if (kind != 3 && kind != 4 && kind != 5 && kind != 6 && kind != 16)
        throw EOleException("There is no default folder " + rtl::IntToStr(kind), kProgId);
      return Variant(NewFolder());
    });
  });
  return o;
}

IDispatchObject* NewApplication() {
  auto* o = new TDispatchTable(kProgId);
  o->Method("GetNamespace", [](std::vector<Variant>& a) {
    return OleGuarded(kProgId, [&] {
      AnsiString type = VarToStr(DispatchArg(a, 0, "GetNamespace").Deref());
      if (!rtl::SameText(type, "MAPI")) throw EOleException("Unknown namespace type " + type, kProgId);
      return Variant(NewNamespace());
    });
  });
  return o;
}

}  // namespace
}  // namespace mail

extern "C" __attribute__((visibility("default"))) IDispatchObject* CreateAutomationObject(const char* progId) {
  if (!progId || !rtl::SameText(progId, mail::kProgId)) return nullptr;
  return mail::NewApplication();
}
