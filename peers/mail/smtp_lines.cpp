/*
 * ReadLine cuts lines out of buffer_, and Fill tops it up from the socket whenever no line feed is
 * left in it. Bytes received beyond one line wait there for the next call, so one reader has to
 * serve the whole conversation.
 */
#include "peers/mail/smtp_lines.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace mail {

bool TLineReader::Fill(net::Clock::time_point deadline) {
  char chunk[16384];
  for (;;) {
    ssize_t n = ::recv(socket_.Handle(), chunk, sizeof chunk, 0);
    if (n > 0) {
      buffer_.append(chunk, static_cast<size_t>(n));
      return true;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) throw ESocketError(AnsiString("recv failed: ") + std::strerror(errno));
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - net::Clock::now()).count();
    if (left <= 0) throw ESocketError("No answer from " + socket_.Peer() + " in time");
    pollfd p{socket_.Handle(), POLLIN, 0};
    // The cap keeps the wait within poll's int argument. Waking early or by a signal only leads
    // back to recv and a new look at the deadline.
    if (::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1 << 30))) < 0 && errno != EINTR)
      throw ESocketError(AnsiString("poll failed: ") + std::strerror(errno));
  }
}

bool TLineReader::ReadLine(std::string& line, net::Clock::time_point deadline) {
  for (;;) {
    size_t lf = buffer_.find('\n', pos_);
    if (lf != std::string::npos) {
      if (lf - pos_ > maxLine_) throw ESocketError("A line from " + socket_.Peer() + " is too long");
      line.assign(buffer_, pos_, lf - pos_);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      pos_ = lf + 1;
      // Used bytes are dropped only past 64 KiB, which saves moving the rest of the buffer after
      // every line.
      if (pos_ > 65536) {
        buffer_.erase(0, pos_);
        pos_ = 0;
      }
      return true;
    }
    // Bounds a line whose end has not arrived, so a peer that sends no line feed cannot grow the
    // buffer endlessly.
    if (buffer_.size() - pos_ > maxLine_) throw ESocketError("A line from " + socket_.Peer() + " is too long");
    if (!Fill(deadline)) {
      if (pos_ == buffer_.size()) return false;
      throw ESocketError("The connection to " + socket_.Peer() + " ended in the middle of a line");
    }
  }
}

}  // namespace mail
