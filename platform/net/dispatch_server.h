// The server side of the wire protocol: automation objects served over TCP,
// one object per connection (one client session), made by a factory from the
// programmatic identifier the client greets with.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

#include "platform/net/socket.h"
#include "platform/net/wire_format.h"

namespace net {

// Answers a new object for the identifier, or null when it serves none.
using ObjectFactory = std::function<DispatchPtr(const AnsiString& progId)>;
// Receives one line about a session (greeting, end, failure).
using ServerLog = std::function<void(const std::string& line)>;

struct ServerOptions {
  WireLimits limits;
  // Once a frame has begun, the rest must arrive within this time; an idle
  // session may wait for its next call as long as it likes.
  std::chrono::milliseconds frameTimeout{30000};
  std::chrono::milliseconds sendTimeout{30000};
  ServerLog log;
};

// Serves one connection until the client closes it or breaks the protocol
// (answered with an error message, then the connection is closed).
void ServeConnection(TcpSocket& socket, const ObjectFactory& factory, const ServerOptions& options);

// Accepts connections and serves each on its own thread.
class TDispatchListener {
 public:
  TDispatchListener(ObjectFactory factory, ServerOptions options = {});
  ~TDispatchListener();

  // Binds; answers the port (port 0 takes a free one).
  uint16_t Listen(const std::string& address, uint16_t port);
  // Accepts until Stop; runs on the calling thread.
  void Run();
  // Run on a thread of its own.
  void Start();
  // Ends the accept loop and every session, and waits for their threads.
  void Stop();

 private:
  struct Session {
    TcpSocket socket;
    std::thread thread;
    std::atomic<bool> done{false};
  };
  void ReapFinished();

  ObjectFactory factory_;
  ServerOptions options_;
  TcpListener listener_;
  std::thread acceptThread_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::list<std::unique_ptr<Session>> sessions_;
};

}  // namespace net
