/*
 * Builds the demo database, adds the bench company and counts its rows through a server object, as
 * a client would. RunFreeSQL answers the number of rows for a SELECT, so no packet has to be
 * decoded.
 */
#include <gtest/gtest.h>

#include "peers/appserver/demo_database.h"
#include "peers/appserver/tallyqs_server.h"
#include "server_fixture.h"

using namespace testing_support;

TEST(DemoDatabase, TheBenchCompanyHoldsTheRequestedVouchersAndLines) {
  TempFolder folder;
  std::string catalogue = tallyqs::BuildDemoDatabase(folder.Path());
  tallyqs::AddBenchCompany(folder.Path(), {3, 4, "C401"});
  Variant server(tallyqs::CreateTallyqsServer({catalogue}));
  Login(server, u"796", u"BENCH");
  EXPECT_EQ(server.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTC")}).AsInteger(), 3);
  // The bench company was asked for 3 vouchers of 4 lines each; this counts the lines of the last
  // one.
  EXPECT_EQ(server.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTD WHERE TD002='B0000000003'")}).AsInteger(), 4);
  EXPECT_EQ(server.Call("RunFreeSQL", {Variant("SELECT * FROM $$BZNMQ")}).AsInteger(), 4);
  // Building again starts from empty files.
  tallyqs::BuildDemoDatabase(folder.Path());
  Variant again(tallyqs::CreateTallyqsServer({catalogue}));
  Login(again);
  EXPECT_EQ(again.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTC")}).AsInteger(), 7);
}
