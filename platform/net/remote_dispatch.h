// The client side of the wire protocol: an automation object on another
// process, reached over TCP and called late-bound like a local one.
//
// Every call waits at most `callTimeout` for its answer. A connection that
// breaks, is closed by the server or times out raises ESocketError and stays
// closed: later calls raise at once ("not connected"). A failure inside the
// server's member arrives as EOleException with the server's message.
#pragma once

#include <mutex>

#include "platform/net/socket.h"
#include "platform/net/wire_format.h"

namespace net {

struct RemoteOptions {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds callTimeout{60000};
  WireLimits limits;
};

class TRemoteDispatch : public IDispatchObject {
 public:
  // Connects and asks the server for the object named `progId`; raises
  // ESocketError when the server cannot be reached and EOleException when it
  // does not serve that object.
  TRemoteDispatch(const AnsiString& host, uint16_t port, const AnsiString& progId, RemoteOptions options = {});

  Variant Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) override;
  AnsiString DispatchName() const override { return name_; }

  bool IsConnected() const;
  void Close();
  const std::string& Peer() const { return peer_; }

 private:
  [[noreturn]] void Broken(const Exception& why);

  mutable std::mutex mutex_;
  TcpSocket socket_;
  RemoteOptions options_;
  AnsiString name_;
  std::string peer_;
  uint32_t nextCall_ = 1;
};

// A TRemoteDispatch as a dispatch pointer.
DispatchPtr ConnectRemoteObject(const AnsiString& host, uint16_t port, const AnsiString& progId,
                                RemoteOptions options = {});

}  // namespace net
