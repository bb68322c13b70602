// The daemon as a process: a server that dies or hangs mid-session gives the
// client a clear error in bounded time, never a hang.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>

#include "server_fixture.h"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// The options stay with the connection, so a short callTimeout applies to the Login here as well
// as to the calls a test makes later.
Variant ConnectedClient(const Daemon& daemon, net::RemoteOptions options = {}) {
  Variant server(daemon.Connect(options));
  Login(server);
  return server;
}

}  // namespace

TEST(Daemon, AServerKilledMidSessionGivesAClearError) {
  TempFolder folder;
  Daemon daemon(FreshDemoDatabase(folder));
  Variant server = ConnectedClient(daemon);
  EXPECT_EQ(server.Call("SQLType").AsInteger(), 0);
  daemon.Kill(SIGKILL);
  // Reap returns only once the process has ended, so the call below meets a dead server, not one
  // that is still dying.
  daemon.Reap();
  auto start = std::chrono::steady_clock::now();
  try {
    server.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTC")});
    FAIL() << "the call reached a dead server";
  } catch (const ESocketError& e) {
    EXPECT_NE(e.Message().find("127.0.0.1:" + std::to_string(daemon.Port())), std::string::npos) << e.Message();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // The connection stays broken: a later call must fail too, not only the one that first noticed.
  EXPECT_THROW(server.Call("SQLType"), ESocketError);
  EXPECT_THROW(daemon.Connect(), ESocketError);  // nobody listens any more
}

TEST(Daemon, AServerThatStopsAnsweringTimesOut) {
  TempFolder folder;
  Daemon daemon(FreshDemoDatabase(folder));
  net::RemoteOptions quick;
  // 300 ms is far below the 2 s limit checked below, which leaves room for a slow machine.
  quick.callTimeout = 300ms;
  Variant server = ConnectedClient(daemon, quick);
  // A stopped process keeps its socket open, so no connection error arrives and only the call
  // timeout can end the wait.
  daemon.Kill(SIGSTOP);
  auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(server.Call("PowerData"), ESocketError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  daemon.Kill(SIGCONT);
}

TEST(Daemon, SessionsAreIndependentAndTheServerEndsOnSigterm) {
  TempFolder folder;
  Daemon daemon(FreshDemoDatabase(folder));
  Variant first = ConnectedClient(daemon);
  Variant second(daemon.Connect());
  EXPECT_THROW(second.Call("PowerData"), EOleException);  // its own session: not connected yet
  EXPECT_EQ(first.Call("PowerData")[3].AsString(), "ADMIN");
  EXPECT_THROW(net::ConnectRemoteObject("127.0.0.1", daemon.Port(), "Other.Server"), EOleException);
  daemon.Kill(SIGTERM);
  // Both sessions are still open here. The server must exit by itself with status 0; death by the
  // signal would make WIFEXITED false.
  int status = daemon.Reap();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
