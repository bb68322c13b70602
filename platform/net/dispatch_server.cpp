/*
 * Serves automation objects to clients, one thread per connection. A session reads a greeting, has
 * the factory make the object, answers with a welcome, then loops: receive a call, invoke it, send
 * back the result or an error. The listener keeps the sessions in a list guarded by a mutex, joins
 * finished ones when the next connection arrives, and on Stop shuts down the rest and waits for
 * them. Listen must come before Run or Start, since accepting needs an open listener.
 */
#include "platform/net/dispatch_server.h"

#include "platform/net/frame_io.h"

namespace net {
namespace {

void Log(const ServerOptions& o, const std::string& line) {
  if (o.log) o.log(line);
}

// Builds the error answer for a failed call or object creation. Source and code come only from an
// EOleException; when the source is empty, the caller's default takes its place.
ErrorMessage ErrorFrom(uint32_t callId, const std::exception& e, const AnsiString& defaultSource) {
  ErrorMessage m;
  m.callId = callId;
  if (auto* ex = dynamic_cast<const Exception*>(&e)) {
    m.className = ex->ClassName();
    m.message = ex->Message();
    if (auto* ole = dynamic_cast<const EOleException*>(&e)) {
      m.source = ole->Source();
      m.code = ole->ErrorCode();
    }
  } else {
    m.className = "Exception";
    m.message = e.what();
  }
  if (m.source.empty()) m.source = defaultSource;
  return m;
}

// Sends an error that ends the session; a failure to send it changes nothing.
void SendFinalError(TcpSocket& s, const ErrorMessage& m, const ServerOptions& o) {
  try {
    SendMessage(s, m, o.limits, DeadlineAfter(o.sendTimeout));
  } catch (const Exception&) {
  }
}

ResultMessage Execute(IDispatchObject& object, CallMessage& call) {
  // The copy taken before the call shows which arguments the member changed, so only those travel
  // back with their index. If (5, "x") becomes (6, "x"), the answer carries just index 0 with 6.
  // Should the member resize the list, only positions present in both are compared.
  std::vector<Variant> before = call.args;
  ResultMessage r;
  r.callId = call.callId;
  r.result = object.Invoke(call.member, call.kind, call.args);
  for (size_t i = 0; i < call.args.size() && i < before.size(); ++i)
    if (call.args[i] != before[i]) r.changed.emplace_back(static_cast<uint16_t>(i), call.args[i]);
  return r;
}

}  // namespace

void ServeConnection(TcpSocket& socket, const ObjectFactory& factory, const ServerOptions& options) {
  const std::string peer = socket.Peer();
  DispatchPtr object;
  try {
    std::optional<Message> hello = ReceiveMessage(socket, options.limits, kNoDeadline, options.frameTimeout);
    if (!hello) return;
    auto* h = std::get_if<HelloMessage>(&*hello);
    if (!h) {
      SendFinalError(socket, ErrorMessage{0, "EProtocolError", "Expected a greeting first", {}, -1}, options);
      return;
    }
    try {
      object = factory(h->progId);
    } catch (const std::exception& e) {
      SendFinalError(socket, ErrorFrom(0, e, h->progId), options);
      Log(options, peer + ": creating " + h->progId + " failed: " + e.what());
      return;
    }
    if (!object) {
      SendFinalError(socket, ErrorMessage{0, "EOleException", "Server object not registered: " + h->progId,
                                          h->progId, -1},
                     options);
      Log(options, peer + ": refused unknown object " + h->progId);
      return;
    }
    SendMessage(socket, WelcomeMessage{object->DispatchName()}, options.limits, DeadlineAfter(options.sendTimeout));
    Log(options, peer + ": session for " + h->progId + " opened");
    for (;;) {
      std::optional<Message> next = ReceiveMessage(socket, options.limits, kNoDeadline, options.frameTimeout);
      if (!next) break;
      auto* call = std::get_if<CallMessage>(&*next);
      if (!call) {
        SendFinalError(socket, ErrorMessage{0, "EProtocolError", "Expected a call", {}, -1}, options);
        Log(options, peer + ": unexpected message; session closed");
        break;
      }
      std::string frame;  // encoded first: a result that cannot be sent becomes an error answer
      // A failure in the member or in encoding its result is answered under the same call id, and
      // the session goes on. Exceptions outside this block end the session.
      try {
        ResultMessage result = Execute(*object, *call);
        frame = EncodeFrame(result, options.limits);
      } catch (const std::exception& e) {
        frame = EncodeFrame(ErrorFrom(call->callId, e, object->DispatchName()), options.limits);
      }
      socket.SendAll(frame, DeadlineAfter(options.sendTimeout));
    }
    Log(options, peer + ": session closed by the client");
  } catch (const EProtocolError& e) {
    // A protocol violation is reported to the client as well as logged; the handler below only
    // logs, as a lost connection leaves nobody to tell.
    SendFinalError(socket, ErrorMessage{0, "EProtocolError", e.Message(), {}, -1}, options);
    Log(options, peer + ": " + e.Message() + "; session closed");
  } catch (const std::exception& e) {
    Log(options, peer + ": " + e.what() + "; session closed");
  }
}

TDispatchListener::TDispatchListener(ObjectFactory factory, ServerOptions options)
    : factory_(std::move(factory)), options_(std::move(options)) {}

TDispatchListener::~TDispatchListener() {
  Stop();
  listener_.Close();
}

uint16_t TDispatchListener::Listen(const std::string& address, uint16_t port) {
  return listener_.Listen(address, port);
}

void TDispatchListener::Run() {
  while (!stopping_) {
    TcpSocket s = listener_.Accept();
    if (!s.IsOpen()) break;
    // The lock covers both the stopping_ check and the insertion. Stop sets the flag before it
    // takes the list under the same lock, so a new session is either in the list Stop takes or
    // never started.
    std::lock_guard<std::mutex> lock(mutex_);
    ReapFinished();
    if (stopping_) break;
    auto session = std::make_unique<Session>();
    session->socket = std::move(s);
    // The list holds pointers, so the Session keeps its address while its thread uses it. It is
    // destroyed only after that thread is joined.
    Session* raw = session.get();
    raw->thread = std::thread([this, raw] {
      ServeConnection(raw->socket, factory_, options_);
      raw->socket.Shutdown();
      // Set last, because ReapFinished takes it to mean that the thread is about to end and that
      // joining it will not hold up the accept loop.
      raw->done = true;
    });
    sessions_.push_back(std::move(session));
  }
}

void TDispatchListener::Start() {
  acceptThread_ = std::thread([this] { Run(); });
}

// The caller must hold mutex_.
void TDispatchListener::ReapFinished() {
  for (auto it = sessions_.begin(); it != sessions_.end();) {
    if ((*it)->done) {
      (*it)->thread.join();
      it = sessions_.erase(it);
    } else {
      ++it;
    }
  }
}

// The accept thread ends first, so that it adds no sessions afterwards. The list is then moved
// out, and the joins run without the lock. All sockets are shut down before the first join, so
// sessions waiting for data end together rather than one after another; a member already running
// is waited for. A second call finds nothing left to join.
void TDispatchListener::Stop() {
  stopping_ = true;
  listener_.Wake();
  if (acceptThread_.joinable()) acceptThread_.join();
  std::list<std::unique_ptr<Session>> sessions;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    sessions.swap(sessions_);
  }
  for (auto& s : sessions) s->socket.Shutdown();
  for (auto& s : sessions)
    if (s->thread.joinable()) s->thread.join();
}

}  // namespace net
