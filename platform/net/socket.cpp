/*
 * Wraps non-blocking TCP sockets so that sending, receiving and connecting keep to a deadline. The
 * operations try the system call first and wait in poll only when it cannot proceed, then try
 * again; failures surface as ESocketError. The listener adds a pipe beside its listening socket,
 * and Accept polls both, which lets another thread end the wait through Wake. A descriptor of -1
 * means closed throughout, and the methods test for it before using the socket.
 */
#include "platform/net/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace net {
namespace {

AnsiString SysText(int err) { return std::strerror(err); }

// Milliseconds to wait in poll for the deadline; -1 for none.
int PollTimeout(Clock::time_point deadline) {
  // poll takes -1 as "wait forever". A remainder below 1 ms truncates to 0, which makes poll check
  // once without waiting.
  if (deadline == kNoDeadline) return -1;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return 0;
  return left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
}

// Waits for the events; false when the deadline passed.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  // After a signal the timeout is worked out again from the deadline, so interruptions do not
  // lengthen the wait. A positive result may also mean an error or hang-up; the caller's next
  // system call then reports it.
  for (;;) {
    pollfd p{fd, events, 0};
    int r = ::poll(&p, 1, PollTimeout(deadline));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) throw ESocketError("poll failed: " + SysText(errno));
  }
}

void SetNonBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
    throw ESocketError("Cannot configure socket: " + SysText(errno));
}

std::string PeerText(const std::string& host, uint16_t port) { return host + ":" + std::to_string(port); }

}  // namespace

Clock::time_point DeadlineAfter(std::chrono::milliseconds timeout) { return Clock::now() + timeout; }

// The source gives up the descriptor, so two objects never own the same one.
TcpSocket::TcpSocket(TcpSocket&& o) noexcept : fd_(o.fd_), peer_(std::move(o.peer_)) { o.fd_ = -1; }

TcpSocket& TcpSocket::operator=(TcpSocket&& o) noexcept {
  // Without this test, assigning a socket to itself would close its own connection.
  if (this != &o) {
    Close();
    fd_ = o.fd_;
    peer_ = std::move(o.peer_);
    o.fd_ = -1;
  }
  return *this;
}

TcpSocket TcpSocket::Connect(const std::string& host, uint16_t port, std::chrono::milliseconds timeout) {
  std::string peer = PeerText(host, port);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (rc != 0) throw ESocketError("Cannot resolve " + peer + ": " + ::gai_strerror(rc));
  // The time starts after the name lookup and is shared by the addresses tried: if the first uses
  // 3 of 5 seconds before it is refused, the next has 2 left.
  Clock::time_point deadline = DeadlineAfter(timeout);
  AnsiString lastError = "no address";
  for (addrinfo* a = found; a; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      lastError = SysText(errno);
      continue;
    }
    TcpSocket s(fd, peer);
    SetNonBlocking(fd);
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
      ::freeaddrinfo(found);
      return s;
    }
    // A non-blocking connect normally reports EINPROGRESS and completes in the background; another
    // error rules out this address, and the next one is tried.
    if (errno != EINPROGRESS) {
      lastError = SysText(errno);
      continue;
    }
    if (!WaitFor(fd, POLLOUT, deadline)) {
      ::freeaddrinfo(found);
      throw ESocketError("Connection to " + peer + " timed out after " + std::to_string(timeout.count()) + " ms");
    }
    // Becoming writable only means that the attempt has ended. SO_ERROR tells whether it
    // succeeded, so a refused connection is noticed here.
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err == 0) {
      // Small frames go out at once instead of being held back to be merged with later data.
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      ::freeaddrinfo(found);
      return s;
    }
    lastError = SysText(err);
  }
  ::freeaddrinfo(found);
  throw ESocketError("Cannot connect to " + peer + ": " + lastError);
}

void TcpSocket::SendAll(std::string_view bytes, Clock::time_point deadline) {
  if (fd_ < 0) throw ESocketError("Not connected");
  while (!bytes.empty()) {
    // send may take only part of the data: if it accepts 4 of 10 bytes, the loop goes on with the
    // other 6. MSG_NOSIGNAL turns a write to a closed connection into an error code instead of a
    // signal that would end the process.
    ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitFor(fd_, POLLOUT, deadline)) throw ESocketError("Sending to " + peer_ + " timed out");
      continue;
    }
    throw ESocketError("Connection to " + peer_ + " lost while sending: " + SysText(errno));
  }
}

// Returns true once exactly `size` bytes are in the buffer. With eofAllowed, a close before the
// first byte answers false; a close after that raises, because the data was cut short.
// ReceiveMessage relies on this by asking for the first header byte alone.
bool TcpSocket::ReceiveExact(char* buffer, size_t size, Clock::time_point deadline, bool eofAllowed) {
  if (fd_ < 0) throw ESocketError("Not connected");
  size_t got = 0;
  while (got < size) {
    ssize_t n = ::recv(fd_, buffer + got, size - got, 0);
    if (n > 0) {
      got += static_cast<size_t>(n);
      continue;
    }
    if (n == 0) {
      if (got == 0 && eofAllowed) return false;
      throw ESocketError("Connection to " + peer_ + " closed by the peer");
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitFor(fd_, POLLIN, deadline)) throw ESocketError("No answer from " + peer_ + " in time");
      continue;
    }
    throw ESocketError("Connection to " + peer_ + " lost: " + SysText(errno));
  }
  return true;
}

// Ends traffic in both directions but keeps the descriptor, so a thread blocked on this socket
// wakes up and the number cannot be reused under it. Close releases the number.
void TcpSocket::Shutdown() {
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void TcpSocket::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

// The members are set only after every step has succeeded, so a failed call leaves the listener
// closed. An earlier listening socket is closed first in either case.
uint16_t TcpListener::Listen(const std::string& address, uint16_t port) {
  Close();
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1)
    throw ESocketError("Not an IPv4 address to listen on: " + address);
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw ESocketError("Cannot create socket: " + SysText(errno));
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 || ::listen(fd, 64) < 0) {
    // Saved first, because close may overwrite errno.
    int err = errno;
    ::close(fd);
    throw ESocketError("Cannot listen on " + PeerText(address, port) + ": " + SysText(err));
  }
  // Reads back the bound address, since with port 0 the system has picked the port.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) < 0) {
    int err = errno;
    ::close(fd);
    throw ESocketError("Cannot create wake pipe: " + SysText(err));
  }
  fd_ = fd;
  wakeRead_ = pipeFds[0];
  wakeWrite_ = pipeFds[1];
  port_ = ntohs(addr.sin_port);
  return port_;
}

// Blocks without a time limit. A socket that is not open is the answer when the listener was woken
// or is closed.
TcpSocket TcpListener::Accept() {
  while (fd_ >= 0) {
    pollfd p[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    int r = ::poll(p, 2, -1);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw ESocketError("poll failed: " + SysText(errno));
    }
    // The wake pipe is checked first, so stopping wins over a waiting connection. The byte is
    // never read: later calls also return at once until Listen creates a new pipe.
    if (p[1].revents) return {};
    if (!(p[0].revents & POLLIN)) continue;
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    int fd = ::accept4(fd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED) continue;
      throw ESocketError("accept failed: " + SysText(errno));
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    char host[INET6_ADDRSTRLEN] = "?";
    uint16_t port = 0;
    if (peer.ss_family == AF_INET) {
      auto* in = reinterpret_cast<sockaddr_in*>(&peer);
      ::inet_ntop(AF_INET, &in->sin_addr, host, sizeof host);
      port = ntohs(in->sin_port);
    }
    return TcpSocket(fd, PeerText(host, port));
  }
  return {};
}

void TcpListener::Wake() {
  if (wakeWrite_ >= 0) {
    char c = 1;
    // The result can be ignored: the write end does not block, and a full pipe already holds a
    // byte that wakes Accept.
    [[maybe_unused]] ssize_t n = ::write(wakeWrite_, &c, 1);
  }
}

void TcpListener::Close() {
  // Resetting to -1 makes a repeated Close harmless, which Listen depends on when it is called the
  // first time.
  for (int* fd : {&fd_, &wakeRead_, &wakeWrite_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

}  // namespace net
