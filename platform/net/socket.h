// TCP sockets with deadlines: connect, send and receive never wait longer than
// the caller allows, and a peer that goes away is reported, never waited for.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/net/net_errors.h"

namespace net {

using Clock = std::chrono::steady_clock;
// A deadline that never comes: wait as long as it takes.
constexpr Clock::time_point kNoDeadline = Clock::time_point::max();
Clock::time_point DeadlineAfter(std::chrono::milliseconds timeout);

class TcpSocket {
 public:
  TcpSocket() = default;
  explicit TcpSocket(int fd, std::string peer = {}) : fd_(fd), peer_(std::move(peer)) {}
  TcpSocket(TcpSocket&& other) noexcept;
  TcpSocket& operator=(TcpSocket&& other) noexcept;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  ~TcpSocket() { Close(); }

  // Opens a connection; raises ESocketError when it is refused, the host is
  // unknown or the timeout passes.
  static TcpSocket Connect(const std::string& host, uint16_t port, std::chrono::milliseconds timeout);

  // Sends every byte before the deadline, or raises ESocketError.
  void SendAll(std::string_view bytes, Clock::time_point deadline);
  // Fills the buffer. Answers false when the peer closed the connection before
  // the first byte and `eofAllowed` is set; raises ESocketError for a close in
  // the middle, an error or the deadline.
  bool ReceiveExact(char* buffer, size_t size, Clock::time_point deadline, bool eofAllowed = false);

  bool IsOpen() const { return fd_ >= 0; }
  int Handle() const { return fd_; }
  const std::string& Peer() const { return peer_; }
  // Wakes a thread blocked on this socket (both directions shut down).
  void Shutdown();
  void Close();

 private:
  int fd_ = -1;
  std::string peer_;  // "host:port", for messages
};

class TcpListener {
 public:
  TcpListener() = default;
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;
  ~TcpListener() { Close(); }

  // Binds and listens; port 0 takes any free port. Answers the bound port.
  uint16_t Listen(const std::string& address, uint16_t port);
  // Waits for the next connection; answers an unopened socket when `Wake`
  // was called or the listener is closed.
  TcpSocket Accept();
  // Makes a waiting Accept return (safe from another thread).
  void Wake();
  void Close();
  uint16_t Port() const { return port_; }

 private:
  int fd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  uint16_t port_ = 0;
};

}  // namespace net
