// Connections to an application server. TCustomRemoteServer is what a client
// dataset binds to (its RemoteServer): it answers the application-server
// object (AppServer), connecting first when needed (GetServer).
// TDispatchConnection adds the server's programmatic identifier (ServerName)
// and the object broker, and carries an application-server object handed to
// it (SetAppServer): a server created in this process, reached without any
// socket. Connected is True while it holds a server object.
#pragma once

#include "platform/classes/component.h"
#include "platform/rtl/variant.h"

class TCustomObjectBroker;

// A connection that could not be made: the message names the server, the
// address and the port, and the reason.
KV_DECLARE_EXCEPTION(ESocketConnectionError, Exception);

class TCustomRemoteServer : public TComponent {
  KV_CLASS(TCustomRemoteServer, TComponent)
 public:
  using TComponent::TComponent;
  void BeforeDestruction() override;

  bool Connected() const { return GetConnected(); }
  void SetConnected(bool connected);
  void Open() { SetConnected(true); }
  void Close() { SetConnected(false); }
  // The application-server object, or Unassigned while not connected.
  virtual Variant AppServer() const = 0;
  // The application-server object, connecting first; raises when there is none.
  Variant GetServer();

  void Loaded() override;

 protected:
  virtual bool GetConnected() const = 0;
  virtual void DoConnect() = 0;
  virtual void DoDisconnect() = 0;

 private:
  bool streamedConnected_ = false;
};

class TDispatchConnection : public TCustomRemoteServer {
  KV_CLASS(TDispatchConnection, TCustomRemoteServer)
 public:
  using TCustomRemoteServer::TCustomRemoteServer;

  const AnsiString& ServerName() const { return serverName_; }
  void SetServerName(const AnsiString& name) { serverName_ = name; }
  const AnsiString& ServerGUID() const { return serverGUID_; }
  void SetServerGUID(const AnsiString& guid) { serverGUID_ = guid; }
  TCustomObjectBroker* ObjectBroker() const { return objectBroker_; }
  void SetObjectBroker(TCustomObjectBroker* broker);

  Variant AppServer() const override { return appServer_; }
  // Hands the connection an application-server object (a server made in this
  // process); an object it was connected to before is let go first.
  void SetAppServer(const Variant& server);

 protected:
  bool GetConnected() const override;
  void DoDisconnect() override { appServer_ = Variant(); }
  void Notification(TComponent* c, TOperation op) override;
  void SetConnectedServer(const Variant& server) { appServer_ = server; }

 private:
  AnsiString serverName_, serverGUID_;
  TCustomObjectBroker* objectBroker_ = nullptr;
  Variant appServer_;
};
