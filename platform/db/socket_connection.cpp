/*
 * Opens and closes the TCP session behind a dispatch connection. DoConnect settles the address,
 * validates it, creates the session and hands it to the base class as the server object.
 */
#include "platform/db/socket_connection.h"

#include "platform/db/object_broker.h"
#include "platform/net/remote_dispatch.h"

void TSocketConnection::DoConnect() {
  AnsiString where = host_.empty() ? address_ : host_;
  int port = port_;
  // Host is preferred to Address, but a broker overrides both, and the port as well, through the
  // by-reference arguments.
  if (ObjectBroker() && !ObjectBroker()->GetServerAddress(ServerName(), where, port))
    throw ESocketConnectionError(Name() + ": the object broker knows no server for " + ServerName());
  if (ServerName().empty()) throw ESocketConnectionError(Name() + ": no ServerName is given");
  if (where.empty()) throw ESocketConnectionError(Name() + ": no Host or Address is given");
  AnsiString target = ServerName() + " at " + where + ":" + rtl::IntToStr(port);
  // Checked before the cast to 16 bits, which would silently turn 65537 into port 1.
  if (port <= 0 || port > 65535) throw ESocketConnectionError("Cannot connect to " + target + ": invalid port");
  try {
    session_ = std::make_shared<net::TRemoteDispatch>(where, static_cast<uint16_t>(port), ServerName());
  } catch (const Exception& e) {
    throw ESocketConnectionError("Cannot connect to " + target + ": " + e.Message());
  }
  SetConnectedServer(Variant(DispatchPtr(session_)));
}

void TSocketConnection::DoDisconnect() {
  // The base class drops its reference first. session_ still keeps the object alive, so it can be
  // closed before the last reference held here is released.
  TDispatchConnection::DoDisconnect();
  if (session_) {
    session_->Close();
    session_.reset();
  }
}

KV_REGISTER_CLASS(TSocketConnection) {
  c.Str("Address", &TSocketConnection::Address, &TSocketConnection::SetAddress);
  c.Str("Host", &TSocketConnection::Host, &TSocketConnection::SetHost);
  c.Int("Port", &TSocketConnection::Port, &TSocketConnection::SetPort, TSocketConnection::kDefaultPort);
  c.Bool("SupportCallbacks", &TSocketConnection::SupportCallbacks, &TSocketConnection::SetSupportCallbacks, true);
}
