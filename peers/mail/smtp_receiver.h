// TSmtpReceiver: a small mail server on loopback for tests and demonstrations.
// It takes mails over SMTP, one connection at a time, and keeps each one as it
// arrived (the envelope and the message text with the dot-stuffing undone),
// in memory and, when a folder is given, as a file "<n>.eml" there. Recipients
// it is told to refuse get a 550 answer. Lines, messages and waits are bounded.
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/socket.h"

namespace mail {

struct TReceivedMail {
  std::string from;                     // MAIL FROM, without the angle brackets
  std::vector<std::string> recipients;  // RCPT TO, likewise
  std::string data;                     // the message, CR LF lines
};

class TSmtpReceiver {
 public:
  TSmtpReceiver() = default;
  ~TSmtpReceiver() { Stop(); }
  TSmtpReceiver(const TSmtpReceiver&) = delete;
  TSmtpReceiver& operator=(const TSmtpReceiver&) = delete;

  // Listens on 127.0.0.1 (port 0: any free port) and answers the port.
  uint16_t Start(uint16_t port = 0, std::string folder = {});
  void Stop();
  uint16_t Port() const { return listener_.Port(); }

  // Recipients (compared ignoring case) answered with "550 mailbox unavailable".
  void Refuse(const std::string& address);
  std::vector<TReceivedMail> Mails() const;

 private:
  void Serve();
  void Converse(net::TcpSocket& socket);
  bool Refused(const std::string& address) const;
  void Keep(TReceivedMail mail);

  net::TcpListener listener_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<TReceivedMail> mails_;
  std::set<std::string> refused_;
  std::string folder_;
};

}  // namespace mail
