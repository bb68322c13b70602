/*
 * Start binds the listener and gives it to one thread, where Serve accepts a client and Converse
 * talks to it until it leaves. An unfinished mail lives only in Converse; Keep moves a finished
 * one to mails_. The mutex guards mails_ and refused_, which callers may use while the thread
 * runs, whereas folder_ is set before the thread starts and only read afterwards.
 */
#include "peers/mail/smtp_receiver.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "peers/mail/smtp_lines.h"

namespace mail {
namespace {

// Compared with the bytes before the line feed, so 1001 characters and their CR still pass.
constexpr size_t kMaxLine = 1000 + 2;
constexpr size_t kMaxMessage = 64u << 20;
constexpr auto kIdleTimeout = std::chrono::seconds(20);

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The address of "MAIL FROM:<a>" or "RCPT TO:<a>" after the colon.
std::string PathOf(const std::string& line) {
  // Taking the first "<" and the last ">" ignores parameters after the path: "MAIL FROM:<a@b>
  // SIZE=9" gives "a@b". "<>" gives the same empty text as a line without brackets.
  size_t open = line.find('<'), close = line.rfind('>');
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  return line.substr(open + 1, close - open - 1);
}

}  // namespace

uint16_t TSmtpReceiver::Start(uint16_t port, std::string folder) {
  folder_ = std::move(folder);
  stopping_ = false;
  // Listening comes before the thread, so a failure reaches the caller with no thread started. A
  // running receiver needs Stop first, as assigning to a joinable std::thread terminates the
  // program.
  uint16_t bound = listener_.Listen("127.0.0.1", port);
  thread_ = std::thread([this] { Serve(); });
  return bound;
}

void TSmtpReceiver::Stop() {
  if (!thread_.joinable()) return;
  // The flag is set before the wake-up so that Serve finds it when Accept returns, and the
  // listener is closed only once the thread no longer uses it. A conversation looks at the flag
  // between commands, so the join may wait for a read or a message to finish.
  stopping_ = true;
  listener_.Wake();
  thread_.join();
  listener_.Close();
}

void TSmtpReceiver::Refuse(const std::string& address) {
  std::lock_guard<std::mutex> g(mutex_);
  refused_.insert(Lower(address));
}

bool TSmtpReceiver::Refused(const std::string& address) const {
  std::lock_guard<std::mutex> g(mutex_);
  return refused_.count(Lower(address)) > 0;
}

std::vector<TReceivedMail> TSmtpReceiver::Mails() const {
  std::lock_guard<std::mutex> g(mutex_);
  return mails_;
}

void TSmtpReceiver::Keep(TReceivedMail mail) {
  std::lock_guard<std::mutex> g(mutex_);
  if (!folder_.empty()) {
    // The number is taken before the mail is added, under the same lock, so the first file is
    // "1.eml" and numbers match positions in mails_ plus one.
    std::ofstream out(folder_ + "/" + std::to_string(mails_.size() + 1) + ".eml", std::ios::binary);
    out << mail.data;
  }
  mails_.push_back(std::move(mail));
}

void TSmtpReceiver::Serve() {
  while (!stopping_) {
    net::TcpSocket socket = listener_.Accept();
    if (!socket.IsOpen()) continue;
    try {
      Converse(socket);
    } catch (const std::exception&) {
      // A client that broke off or misbehaved: the next one.
    }
  }
}

void TSmtpReceiver::Converse(net::TcpSocket& socket) {
  TLineReader reader(socket, kMaxLine);
  auto reply = [&](const std::string& text) { socket.SendAll(text + "\r\n", net::DeadlineAfter(kIdleTimeout)); };
  reply("220 localhost test receiver ready");
  TReceivedMail mail;
  bool haveSender = false;
  std::string line;
  while (!stopping_ && reader.ReadLine(line, net::DeadlineAfter(kIdleTimeout))) {
    std::string verb = Lower(line.substr(0, std::min<size_t>(line.size(), 4)));
    if (verb == "ehlo") {
      reply("250-localhost");
      reply("250 8BITMIME");
    } else if (verb == "helo") {
      reply("250 localhost");
    } else if (verb == "mail") {
      mail = TReceivedMail{};
      mail.from = PathOf(line);
      haveSender = true;
      reply("250 OK");
    } else if (verb == "rcpt") {
      std::string to = PathOf(line);
      if (!haveSender) {
        reply("503 MAIL first");
      } else if (to.empty() || Refused(to)) {
        reply("550 mailbox unavailable: " + to);
      } else {
        mail.recipients.push_back(to);
        reply("250 OK");
      }
    } else if (verb == "data") {
      if (mail.recipients.empty()) {
        reply("503 RCPT first");
        continue;
      }
      reply("354 end with .");
      std::string data;
      for (;;) {
        if (!reader.ReadLine(line, net::DeadlineAfter(kIdleTimeout))) return;
        if (line == ".") break;
        // Undone only after the test for the end: a line ".." stands for the text "." and would
        // otherwise end the message early.
        if (!line.empty() && line[0] == '.') line.erase(0, 1);
        data += line + "\r\n";
        if (data.size() > kMaxMessage) {
          reply("552 message too large");
          // The connection ends here because the rest of the message would otherwise be read as
          // commands.
          return;
        }
      }
      mail.data = std::move(data);
      // Stored before the 250 answer, so a client that has seen the answer can already find its
      // mail in Mails().
      Keep(std::move(mail));
      mail = TReceivedMail{};
      haveSender = false;
      reply("250 OK queued");
    } else if (verb == "rset") {
      mail = TReceivedMail{};
      haveSender = false;
      reply("250 OK");
    } else if (verb == "noop") {
      reply("250 OK");
    } else if (verb == "quit") {
      reply("221 bye");
      return;
    } else {
      reply("502 command not implemented");
    }
  }
}

}  // namespace mail
