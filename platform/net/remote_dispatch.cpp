/*
 * Makes an object in a server process callable through IDispatchObject. The constructor connects
 * and exchanges greeting and welcome; after that, Invoke sends one call and waits for its answer,
 * then copies changed arguments back to the caller. The mutex covers the whole exchange, so calls
 * from several threads queue up and an answer can be matched to the one call outstanding. Failures
 * of the connection or protocol during a call close the socket, while an error raised by the
 * member leaves it open.
 */
#include "platform/net/remote_dispatch.h"

#include "platform/net/frame_io.h"

namespace net {
namespace {

[[noreturn]] void RaiseServerError(const ErrorMessage& e) { throw EOleException(e.message, e.source, e.code); }

}  // namespace

TRemoteDispatch::TRemoteDispatch(const AnsiString& host, uint16_t port, const AnsiString& progId, RemoteOptions options)
    : options_(std::move(options)), name_(progId) {
  socket_ = TcpSocket::Connect(host, port, options_.connectTimeout);
  peer_ = socket_.Peer();
  // Sending the greeting and receiving the answer share this one deadline, which starts after the
  // connection stands. With 5000 ms, connecting and greeting may thus take up to 5000 ms each.
  Clock::time_point deadline = DeadlineAfter(options_.connectTimeout);
  SendMessage(socket_, HelloMessage{progId}, options_.limits, deadline);
  std::optional<Message> answer = ReceiveMessage(socket_, options_.limits, deadline, options_.connectTimeout);
  if (!answer) throw ESocketError("Application server at " + peer_ + " closed the connection at the greeting");
  if (auto* e = std::get_if<ErrorMessage>(&*answer)) RaiseServerError(*e);
  auto* w = std::get_if<WelcomeMessage>(&*answer);
  if (!w) throw EProtocolError("Server at " + peer_ + " answered the greeting with a wrong message");
  if (!w->serverName.empty()) name_ = w->serverName;
}

bool TRemoteDispatch::IsConnected() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return socket_.IsOpen();
}

// Waits for a call in progress to finish, because Invoke holds the same mutex until it returns.
void TRemoteDispatch::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  socket_.Close();
}

// Called with mutex_ held.
void TRemoteDispatch::Broken(const Exception& why) {
  socket_.Close();  // the stream may hold a late answer: it cannot be used again
  throw ESocketError("Application server connection " + peer_ + " broken: " + why.Message());
}

Variant TRemoteDispatch::Invoke(const AnsiString& member, DispatchKind kind, std::vector<Variant>& args) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!socket_.IsOpen()) throw ESocketError("Not connected to the application server " + peer_);
  CallMessage call;
  call.callId = nextCall_++;
  call.kind = kind;
  call.member = member;
  call.args.reserve(args.size());
  // Deref() is applied here and again when changed values are stored, so an answer is written to
  // the same place the sent value was read from.
  for (const auto& a : args) call.args.push_back(a.Deref());
  std::string frame = EncodeFrame(call, options_.limits);  // unsendable values raise before anything is sent
  Clock::time_point deadline = DeadlineAfter(options_.callTimeout);
  std::optional<Message> answer;
  try {
    socket_.SendAll(frame, deadline);
    answer = ReceiveMessage(socket_, options_.limits, deadline, options_.callTimeout);
  } catch (const ESocketError& e) {
    Broken(e);
  } catch (const EProtocolError& e) {
    Broken(e);
  }
  if (!answer) {
    socket_.Close();
    throw ESocketError("Application server " + peer_ + " closed the connection during the call of " + member);
  }
  if (auto* e = std::get_if<ErrorMessage>(&*answer)) {
    // The server uses id 0 for errors that end the session, while calls are numbered from 1. Such
    // an error therefore matches no call and closes the connection.
    if (e->callId != call.callId) Broken(EProtocolError(e->message));
    RaiseServerError(*e);
  }
  auto* r = std::get_if<ResultMessage>(&*answer);
  if (!r || r->callId != call.callId) Broken(EProtocolError("answer does not belong to the call of " + member));
  for (auto& [index, value] : r->changed) {
    // The index comes from the server, so it is checked against the caller's list before use: with
    // two arguments, index 2 is refused.
    if (index >= args.size()) Broken(EProtocolError("changed argument " + rtl::IntToStr(index) + " out of range"));
    args[index].Deref() = std::move(value);
  }
  return std::move(r->result);
}

DispatchPtr ConnectRemoteObject(const AnsiString& host, uint16_t port, const AnsiString& progId, RemoteOptions options) {
  return std::make_shared<TRemoteDispatch>(host, port, progId, std::move(options));
}

}  // namespace net
