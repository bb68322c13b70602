/*
 * Runs a dispatch listener and its clients in one process and checks that calls, properties,
 * failures and timeouts behave across a real loopback connection. The fixture starts a listener
 * before a test and hands out the remote object as a Variant, whose calls by name travel to a
 * calculator made by the listener's factory. The last two tests go below that layer: they send
 * hand-made frames over a raw socket to see how the server ends a bad session.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/dispatch_server.h"
#include "platform/net/frame_io.h"
#include "platform/net/remote_dispatch.h"

using namespace net;
using namespace std::chrono_literals;

namespace {

// A small automation object served over loopback.
DispatchPtr MakeCalculator() {
  auto o = std::make_shared<TDispatchTable>("Test.Calculator");
  o->Method("Add", [](std::vector<Variant>& a) { return Variant(a.at(0).AsInteger() + a.at(1).AsInteger()); });
  // Exchanges the arguments in place and returns an empty Variant, so the outcome can reach the
  // caller only through its by-reference variables.
  o->Method("Swap", [](std::vector<Variant>& a) {
    std::swap(a.at(0), a.at(1));
    return Variant();
  });
  // Fail throws the automation exception with a source and Crash a plain standard one; the client
  // must see EOleException for both.
  o->Method("Fail", [](std::vector<Variant>&) -> Variant { throw EOleException("no such table: FXMTX", "Test.DB"); });
  o->Method("Crash", [](std::vector<Variant>&) -> Variant { throw std::runtime_error("plain failure"); });
  o->Method("Sleep", [](std::vector<Variant>& a) {
    std::this_thread::sleep_for(std::chrono::milliseconds(a.at(0).AsInteger()));
    return Variant(true);
  });
  std::weak_ptr<TDispatchTable> self = o;  // no cycle through its own member table
  o->Method("Object", [self](std::vector<Variant>&) { return Variant(DispatchPtr(self.lock())); });
  // The getter and setter share this one variable, and it lives as long as either of them does.
  // Another calculator gets its own.
  auto value = std::make_shared<Variant>(Variant(0));
  o->Property("Value", [value] { return *value; }, [value](const Variant& v) { *value = v; });
  return o;
}

class Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    listener_ = std::make_unique<TDispatchListener>([](const AnsiString& progId) -> DispatchPtr {
      // A null object is how the factory says that it does not know the name.
      return progId == "Test.Calculator" ? MakeCalculator() : nullptr;
    });
    // Port 0 lets the system choose a free port, so clients must use the returned number. It has
    // to be known before a test connects.
    port_ = listener_->Listen("127.0.0.1", 0);
    listener_->Start();
  }
  void TearDown() override { listener_.reset(); }
  Variant Connect(RemoteOptions options = {}) {
    return Variant(ConnectRemoteObject("127.0.0.1", port_, "Test.Calculator", options));
  }

  std::unique_ptr<TDispatchListener> listener_;
  uint16_t port_ = 0;
};

}  // namespace

TEST_F(Loopback, CallsPropertiesAndByReferenceArguments) {
  Variant calc = Connect();
  // The method was registered as "Add": member names are found without regard to case.
  EXPECT_EQ(calc.Call("add", {40, 2}).AsInteger(), 42);
  Variant a = Variant(u"left"), b = Variant::ArrayOf({1, Variant::Null()});
  calc.Call("Swap", {Variant::ByRef(a), Variant::ByRef(b)});
  EXPECT_TRUE(a.IsArray());
  EXPECT_EQ(b.AsWideString(), u"left");
  Variant byValue = "kept";
  calc.Call("Swap", {byValue, Variant(5)});
  EXPECT_EQ(byValue.AsString(), "kept");  // only by-reference variables change
  calc.Set("Value", Currency{25000});
  EXPECT_EQ(calc.Get("Value").AsCurrency().scaled, 25000);
}

TEST_F(Loopback, ServerFailuresArriveAsOleExceptionsAndTheSessionGoesOn) {
  Variant calc = Connect();
  try {
    calc.Call("Fail");
    FAIL();
  } catch (const EOleException& e) {
    EXPECT_EQ(e.Message(), "no such table: FXMTX");
    EXPECT_EQ(e.Source(), "Test.DB");
  }
  EXPECT_THROW(calc.Call("Crash"), EOleException);
  EXPECT_THROW(calc.Call("Missing"), EOleException);
  // A result that cannot cross (an object) comes back as an error, not a broken session.
  EXPECT_THROW(calc.Call("Object"), EOleException);
  // The same connection still answers after the four failed calls above.
  EXPECT_EQ(calc.Call("Add", {1, 1}).AsInteger(), 2);
}

TEST_F(Loopback, UnknownObjectsAndClosedPortsAreRefusedClearly) {
  try {
    ConnectRemoteObject("127.0.0.1", port_, "No.Such.Object");
    FAIL();
  } catch (const EOleException& e) {
    EXPECT_NE(e.Message().find("No.Such.Object"), std::string::npos);
  }
  TcpListener closed;
  // Listening and closing again yields a port number that nobody listens on any more.
  uint16_t unused = closed.Listen("127.0.0.1", 0);
  closed.Close();
  EXPECT_THROW(ConnectRemoteObject("127.0.0.1", unused, "Test.Calculator"), ESocketError);
}

TEST_F(Loopback, ACallWithoutAnswerInTimeEndsTheConnection) {
  RemoteOptions quick;
  // The client waits 200 ms for a call that sleeps 1000 ms. The 900 ms bound below lies under the
  // sleep, so a client that waited for the answer would fail the test.
  quick.callTimeout = 200ms;
  Variant calc = Connect(quick);
  auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(calc.Call("Sleep", {1000}), ESocketError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
  EXPECT_THROW(calc.Call("Add", {1, 1}), ESocketError);  // the stream is out of step: stays closed
}

TEST_F(Loopback, AServerThatGoesAwayMidSessionGivesAClearError) {
  Variant calc = Connect();
  EXPECT_EQ(calc.Call("Add", {1, 2}).AsInteger(), 3);
  // The session is already open here, so the failure shows up in the next call and not while
  // connecting. The error text must name the server's address.
  listener_->Stop();
  try {
    calc.Call("Add", {1, 2});
    FAIL();
  } catch (const ESocketError& e) {
    EXPECT_NE(e.Message().find("127.0.0.1"), std::string::npos) << e.Message();
  }
}

TEST_F(Loopback, TheServerRefusesABadFrameAndClosesTheSession) {
  TcpSocket raw = TcpSocket::Connect("127.0.0.1", port_, 2000ms);
  // A session opens with a hello answered by a welcome; the bad frame is sent after that, so its
  // refusal concerns the frame alone.
  raw.SendAll(EncodeFrame(HelloMessage{"Test.Calculator"}, {}), DeadlineAfter(2000ms));
  auto welcome = ReceiveMessage(raw, {}, DeadlineAfter(2000ms), 2000ms);
  ASSERT_TRUE(welcome && std::holds_alternative<WelcomeMessage>(*welcome));
  std::string bad = EncodeFrame(CallMessage{1, DispatchKind::Method, "Add", {1, 2}}, {});
  // Byte 4 of a frame holds the version, right behind the magic.
  bad[4] = 7;  // a version this side does not speak
  raw.SendAll(bad, DeadlineAfter(2000ms));
  auto answer = ReceiveMessage(raw, {}, DeadlineAfter(2000ms), 2000ms);
  ASSERT_TRUE(answer && std::holds_alternative<ErrorMessage>(*answer));
  EXPECT_NE(std::get<ErrorMessage>(*answer).message.find("version 7"), std::string::npos);
  EXPECT_FALSE(ReceiveMessage(raw, {}, DeadlineAfter(2000ms), 2000ms));  // then the server closes
}

TEST_F(Loopback, AHalfSentFrameDoesNotHoldTheServerForever) {
  ServerOptions options;
  options.frameTimeout = 200ms;
  // The test needs its own listener because the one in the fixture runs with the default options.
  TDispatchListener strict([](const AnsiString&) { return MakeCalculator(); }, options);
  uint16_t port = strict.Listen("127.0.0.1", 0);
  strict.Start();
  TcpSocket raw = TcpSocket::Connect("127.0.0.1", port, 2000ms);
  std::string hello = EncodeFrame(HelloMessage{"Test.Calculator"}, {});
  // Five bytes stop short of the header's end, so the server is left waiting for the rest until
  // frameTimeout runs out.
  raw.SendAll(hello.substr(0, 5), DeadlineAfter(2000ms));
  char c;
  auto start = std::chrono::steady_clock::now();
  // The server gives up on the frame and closes: the read ends, well before our own deadline.
  try {
    // Either way of ending the read will do, since the elapsed time decides. Our own deadline of
    // 3000 ms lies beyond the 2000 ms bound, so running into it would fail the test.
    raw.ReceiveExact(&c, 1, DeadlineAfter(3000ms), true);
  } catch (const ESocketError&) {
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
}
