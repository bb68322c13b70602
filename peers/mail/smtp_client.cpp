/*
 * Delivers one finished message to a mail server over a single TCP connection. SendSmtp creates a
 * conversation, whose constructor connects, then goes through greeting, EHLO, sender, recipient,
 * DATA and QUIT in that order, waiting for each answer before the next step. A broken connection
 * raises ESocketError and a refusal a general Exception, a difference the EHLO fallback relies on.
 * Server and sender settings come from the environment, with fallbacks.
 */
#include "peers/mail/smtp_client.h"

#include <cctype>
#include <cstdlib>

#include "peers/mail/mail_address.h"
#include "peers/mail/smtp_lines.h"
#include "platform/os/process_info.h"
#include "platform/rtl/exceptions.h"

namespace mail {
namespace {

constexpr auto kStepTimeout = std::chrono::seconds(20);

struct TReply {
  int code = 0;
  std::string text;  // the lines of the answer, joined by " "
};

class TSmtpConversation {
 public:
  explicit TSmtpConversation(const TSmtpSettings& s)
      : socket_(net::TcpSocket::Connect(s.host, s.port, kStepTimeout)), reader_(socket_, 4096) {}

  TReply Read() {
    TReply r;
    std::string line;
    // One deadline covers the whole reply, however many lines it has.
    auto deadline = net::DeadlineAfter(kStepTimeout);
    for (;;) {
      if (!reader_.ReadLine(line, deadline)) throw ESocketError("The mail server " + socket_.Peer() + " closed the connection");
      if (line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[0])))
        throw ESocketError("The mail server " + socket_.Peer() + " answered no SMTP reply: " + line);
      if (!r.text.empty()) r.text += " ";
      r.text += line;
      // A dash after the code announces more lines: "250-A" and then "250 B" are read as one reply
      // with code 250. A bare "250" also ends the reply.
      if (line.size() == 3 || line[3] != '-') break;
    }
    r.code = std::atoi(r.text.substr(0, 3).c_str());
    return r;
  }
  void Send(const std::string& bytes) { socket_.SendAll(bytes, net::DeadlineAfter(kStepTimeout)); }
  // Sends a command line and wants an answer of the class `wanted` (2 or 3).
  TReply Command(const std::string& line, int wanted) {
    Send(line + "\r\n");
    return Expect(line, wanted);
  }
  TReply Expect(const std::string& step, int wanted) {
    TReply r = Read();
    if (r.code / 100 != wanted) throw Exception("The mail server refused " + step + ": " + r.text);
    return r;
  }

 private:
  net::TcpSocket socket_;
  TLineReader reader_;
};

}  // namespace

TSmtpSettings SmtpSettingsFromEnvironment() {
  TSmtpSettings s;
  if (const char* server = std::getenv("KV_SMTP_SERVER"); server && *server) {
    std::string text = server;
    size_t colon = text.rfind(':');
    // Without a colon the port becomes 0, which the range test below refuses.
    int port = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
    if (colon == 0 || port <= 0 || port > 65535) throw Exception("KV_SMTP_SERVER must be host:port, not " + text);
    s.host = text.substr(0, colon);
    s.port = static_cast<uint16_t>(port);
  }
  const char* from = std::getenv("KV_MAIL_FROM");
  if (from && *from) {
    s.from = from;
    if (!IsPlainAddress(s.from)) throw Exception("KV_MAIL_FROM is no plain mail address: " + s.from);
  } else {
    s.from = os::UserName();
    // The user name is tested with the domain it will get, since a space or a non-ASCII letter in
    // it would make no plain address.
    if (s.from.empty() || !IsPlainAddress(s.from + "@localhost")) s.from = "voucher";
    s.from += "@localhost";
  }
  return s;
}

// A lone dot ends the message in SMTP, so a line that starts with a dot gets a second one: ".b"
// goes out as "..b". An empty message becomes the closing dot line alone.
std::string DotStuff(const std::string& message) {
  std::string out;
  out.reserve(message.size() + message.size() / 64 + 8);
  bool lineStart = true;
  for (char c : message) {
    if (lineStart && c == '.') out += '.';
    out += c;
    lineStart = c == '\n';
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  out += ".\r\n";
  return out;
}

void SendSmtp(const TSmtpSettings& settings, const std::string& from, const std::string& to,
              const std::string& message) {
  TSmtpConversation smtp(settings);
  smtp.Expect("the connection", 2);
  try {
    smtp.Command("EHLO localhost", 2);
  } catch (const ESocketError&) {
    // HELO cannot help once the connection is lost, so this handler must stand before the general
    // one.
    throw;
  } catch (const Exception&) {
    smtp.Command("HELO localhost", 2);
  }
  smtp.Command("MAIL FROM:<" + from + ">", 2);
  smtp.Command("RCPT TO:<" + to + ">", 2);
  smtp.Command("DATA", 3);
  smtp.Send(DotStuff(message));
  smtp.Expect("the message", 2);
  try {
    smtp.Command("QUIT", 2);
  } catch (const Exception&) {
    // The mail was accepted; a server that hangs up first changes nothing.
  }
}

}  // namespace mail
