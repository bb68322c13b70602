/*
 * Runs the connected state of a server connection on top of the virtual DoConnect and
 * DoDisconnect. SetConnected calls them only when the state really changes, and GetServer connects
 * on demand. TDispatchConnection counts as connected exactly while its Variant holds a non-null
 * dispatch object.
 */
#include "platform/db/remote_server.h"

#include "platform/classes/component_refs.h"
#include "platform/db/object_broker.h"

// Disconnecting cannot wait for this class's destructor: by then the derived part is gone and the
// virtual calls would no longer reach it.
void TCustomRemoteServer::BeforeDestruction() {
  if (GetConnected()) {
    try {
      DoDisconnect();
    } catch (const Exception&) {
      // a session that cannot be closed cleanly is dropped with the component
    }
  }
  TComponent::BeforeDestruction();
}

void TCustomRemoteServer::SetConnected(bool connected) {
  // During loading the wanted state is only stored, since properties that DoConnect needs may not
  // have been read yet. Loaded applies it.
  if (HasState(csLoading)) {
    streamedConnected_ = connected;
    return;
  }
  if (connected == GetConnected()) return;
  if (connected) DoConnect();
  else DoDisconnect();
}

void TCustomRemoteServer::Loaded() {
  TComponent::Loaded();
  if (streamedConnected_) {
    streamedConnected_ = false;
    SetConnected(true);
  }
}

Variant TCustomRemoteServer::GetServer() {
  SetConnected(true);
  Variant server = AppServer();
  if (!server.IsDispatch() || !server.AsDispatch())
    throw ESocketConnectionError(Name() + ": not connected to an application server");
  return server;
}

void TDispatchConnection::SetObjectBroker(TCustomObjectBroker* broker) {
  SetComponentRef(this, objectBroker_, broker);
}

void TDispatchConnection::Notification(TComponent* c, TOperation op) {
  TCustomRemoteServer::Notification(c, op);
  ForgetComponentRef(objectBroker_, c, op);
}

bool TDispatchConnection::GetConnected() const { return appServer_.IsDispatch() && appServer_.AsDispatch(); }

void TDispatchConnection::SetAppServer(const Variant& server) {
  // The old object must go first, because DoDisconnect clears appServer_ and would otherwise wipe
  // the new one.
  if (GetConnected()) DoDisconnect();
  appServer_ = server;
}

KV_REGISTER_CLASS(TCustomRemoteServer) {
  c.Bool("Connected", &TCustomRemoteServer::Connected, &TCustomRemoteServer::SetConnected, false);
}

KV_REGISTER_CLASS(TDispatchConnection) {
  c.Str("ServerGUID", &TDispatchConnection::ServerGUID, &TDispatchConnection::SetServerGUID);
  c.Str("ServerName", &TDispatchConnection::ServerName, &TDispatchConnection::SetServerName);
  c.Ref<TCustomObjectBroker>("ObjectBroker", &TDispatchConnection::ObjectBroker,
                             &TDispatchConnection::SetObjectBroker);
}
