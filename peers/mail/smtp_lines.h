// Reading the lines of an SMTP conversation from a socket, each bounded in
// length and in time.
#pragma once

#include <string>

#include "platform/net/socket.h"

namespace mail {

class TLineReader {
 public:
  TLineReader(net::TcpSocket& socket, size_t maxLine) : socket_(socket), maxLine_(maxLine) {}
  // The next line without its CR LF (a bare LF ends a line too). False when
  // the peer closed the connection before a line began; raises ESocketError
  // for a line longer than the bound, a broken connection or the deadline.
  bool ReadLine(std::string& line, net::Clock::time_point deadline);

 private:
  bool Fill(net::Clock::time_point deadline);
  net::TcpSocket& socket_;
  size_t maxLine_;
  std::string buffer_;
  size_t pos_ = 0;
};

}  // namespace mail
