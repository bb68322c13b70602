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
  Variant params = Variant::ArrayOf({Variant(u"FXMR19"), Variant(u"796"), Variant(u"BENCH"), Variant(u"BENCH"),
                                     Variant(u"FXMTC")});
  server.Call("Connect", {Variant::ByRef(params)});
  EXPECT_EQ(server.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTC")}).AsInteger(), 3);
  EXPECT_EQ(server.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTD WHERE TD002='B0000000003'")}).AsInteger(), 4);
  EXPECT_EQ(server.Call("RunFreeSQL", {Variant("SELECT * FROM $$BZNMQ")}).AsInteger(), 4);
  // Building again starts from empty files.
  tallyqs::BuildDemoDatabase(folder.Path());
  Variant again(tallyqs::CreateTallyqsServer({catalogue}));
  params = Variant::ArrayOf({Variant(u"FXMR19"), Variant(u"796"), Variant(u"QVTest60"), Variant(u"QVTest60"),
                             Variant(u"FXMTC")});
  again.Call("Connect", {Variant::ByRef(params)});
  EXPECT_EQ(again.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTC")}).AsInteger(), 7);
}
