// TSocketConnection: a connection to an application server in another
// process over TCP (the wire protocol of platform/net). Connecting opens a
// session with the host (Host, else Address; or the object broker's server
// when one is set) on Port and asks it for the object named ServerName; the
// session's object is AppServer. A connection that cannot be made raises
// ESocketConnectionError naming the server, the address and the port.
//
// SupportCallbacks is kept for form resources; the protocol carries no
// callbacks from the server.
#pragma once

#include <memory>

#include "platform/db/remote_server.h"

namespace net {
class TRemoteDispatch;
}

class TSocketConnection : public TDispatchConnection {
  KV_CLASS(TSocketConnection, TDispatchConnection)
 public:
  static constexpr int kDefaultPort = 211;
  using TDispatchConnection::TDispatchConnection;

  const AnsiString& Address() const { return address_; }
  void SetAddress(const AnsiString& a) { address_ = a; }
  const AnsiString& Host() const { return host_; }
  void SetHost(const AnsiString& h) { host_ = h; }
  int Port() const { return port_; }
  void SetPort(int port) { port_ = port; }
  bool SupportCallbacks() const { return supportCallbacks_; }
  void SetSupportCallbacks(bool on) { supportCallbacks_ = on; }

 protected:
  void DoConnect() override;
  void DoDisconnect() override;

 private:
  AnsiString address_, host_;
  int port_ = kDefaultPort;
  bool supportCallbacks_ = true;
  std::shared_ptr<net::TRemoteDispatch> session_;
};
