// Client datasets bound to the real application server's providers through a
// connection: in-process (the local case: the object made from ServerName is
// handed to the connection) and over a socket to the tallyqs-server daemon.
#include <gtest/gtest.h>

#include <optional>

#include "platform/automation/ole_objects.h"
#include "platform/db/client_dataset.h"
#include "platform/db/object_broker.h"
#include "platform/db/socket_connection.h"
#include "platform/net/socket.h"
#include "platform/rtl/codepage.h"
#include "server_fixture.h"

using namespace testing_support;

namespace {

// Registers the factory in SetUp and also names the server on the connection, so
// CreateOleObject(midas_->ServerName()) in ConnectLocal ends up in this fixture's own factory.
constexpr const char* kServerName = "Tallyqs.Class1";
constexpr const char* kC401 =
    "SELECT TC001, TC002, TC005, TC006, TC016 FROM $$FXMTC WHERE TC001 = 'C401' ORDER BY TC002";

// Gives each test a fresh demo database and a form that owns one connection and one dataset on
// Provider1. Nothing is connected after SetUp: a test either calls ConnectLocal or starts a Daemon
// and points midas_ at its port. Further datasets and brokers are created with form_ as owner, so
// they need no cleanup of their own.
class Provider : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue_ = FreshDemoDatabase(folder_);
    // The lambda holds this and reads catalogue_ only when an object is made, so the registration
    // must not outlast the fixture; TearDown removes it.
    RegisterOleFactory(kServerName, [this] { return LoadInProcessServer(catalogue_); });
    form_ = Create<TComponent>(nullptr);
    midas_ = Create<TSocketConnection>(form_);
    midas_->SetName("MainMidas");
    midas_->SetServerName(kServerName);
    midas_->SetSupportCallbacks(false);
    data_ = Create<TClientDataSet>(form_);
    data_->SetName("ClientDataSet1");
    data_->SetRemoteServer(midas_);
    data_->SetProviderName("Provider1");
  }
  void TearDown() override {
    form_->Free();
    UnregisterOleFactory(kServerName);
  }

  // The local case: no socket; the connection carries the object made from ServerName.
  void ConnectLocal() {
    midas_->SetAddress("127.0.0.1");
    // Handing over an object is enough to make Connected() true, with no call to Open or
    // SetConnected. The login still has to follow. A failed ASSERT leaves only this helper, not
    // the test that called it.
    midas_->SetAppServer(CreateOleObject(midas_->ServerName()));
    ASSERT_TRUE(midas_->Connected());
    Login(midas_->AppServer());
  }

  // As the disposal voucher's format form opens its data: 1 rows, 0 none.
  int OpenData(const char* sql) {
    data_->Close();
    data_->DataRequest(Variant(sql));
    data_->Open();
    if (data_->IsEmpty()) {
      data_->Close();
      return 0;
    }
    return 1;
  }

  TempFolder folder_;
  std::string catalogue_;
  TComponent* form_ = nullptr;
  TSocketConnection* midas_ = nullptr;
  TClientDataSet* data_ = nullptr;
};

// Turns an exception into "ClassName: Message", for example "EOleException: Provider not found:
// pvdNoSuch", so one comparison covers both type and text. Only Exception and its descendants are
// caught; anything else reaches the test framework. When nothing is thrown, the fixed text makes
// the caller's comparison fail.
AnsiString MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return AnsiString(e.ClassName()) + ": " + e.Message();
  }
  return "(no exception)";
}

}  // namespace

TEST_F(Provider, DataRequestThenOpenFetchesTheRows) {
  ConnectLocal();
  EXPECT_TRUE(data_->DataRequest(Variant(kC401)).IsEmpty());  // the server's answer: nothing
  data_->Open();
  EXPECT_EQ(data_->RecordCount(), 4);
  EXPECT_EQ(data_->FieldByName("TC002")->AsString(), "20240301001");
  EXPECT_EQ(data_->FieldByName("TC006")->DataType(), ftCurrency);
  EXPECT_EQ(data_->FieldByName("TC016")->DataType(), ftInteger);
  // Several key fields take an array of values in the order of the field list. Success moves the
  // cursor, so the TC016 read next belongs to voucher 20240301002.
  ASSERT_TRUE(data_->Locate("TC001;TC002", Variant::ArrayOf({Variant("C401"), Variant("20240301002")})));
  EXPECT_EQ(data_->FieldByName("TC016")->AsInteger(), 2);
  int rows = 0;
  // First is needed because Locate left the cursor beyond the first row; counting from there would
  // miss at least voucher 20240301001.
  for (data_->First(); !data_->Eof(); data_->Next()) ++rows;
  EXPECT_EQ(rows, 4);

  // The second provider keeps its own statement.
  auto* second = Create<TClientDataSet>(form_);
  second->SetRemoteServer(midas_);
  second->SetProviderName("Provider2");
  second->DataRequest(Variant("SELECT TC002 FROM $$FXMTC WHERE TC001 = 'C402'"));
  second->Open();
  EXPECT_EQ(second->RecordCount(), 2);
  data_->Close();
  data_->Open();  // Provider1 runs its statement again
  EXPECT_EQ(data_->RecordCount(), 4);
}

TEST_F(Provider, AnEmptyAnswerOpensAnEmptyDataset) {
  ConnectLocal();
  // The condition matches no row, yet the answer still describes its columns, which is why
  // FieldCount is 2 below.
  data_->DataRequest(Variant("SELECT TC001, TC002 FROM $$FXMTC WHERE 1 = 0"));
  data_->Open();
  EXPECT_TRUE(data_->Active());
  EXPECT_EQ(data_->RecordCount(), 0);
  EXPECT_TRUE(data_->Eof() && data_->Bof());
  EXPECT_EQ(data_->FieldCount(), 2);
  // OpenData closes a dataset that turns out empty, unlike the plain Open above, hence the
  // opposite expectation for Active().
  EXPECT_EQ(OpenData("SELECT TC002 FROM $$FXMTC WHERE TC002 = 'none'"), 0);
  EXPECT_FALSE(data_->Active());
  EXPECT_EQ(OpenData(kC401), 1);
}

TEST_F(Provider, ProviderErrorsCarryTheServersMessage) {
  ConnectLocal();
  // Requesting a statement with an unknown column raises nothing; the error appears when Open
  // makes the server run it.
  data_->DataRequest(Variant("SELECT TC099 FROM $$FXMTC"));
  AnsiString m = MessageOf([&] { data_->Open(); });
  // rfind with position 0 can match only at the very start, so a result of 0 means that the
  // message begins with this prefix.
  EXPECT_EQ(m.rfind("EOleException: ", 0), 0u) << m;
  EXPECT_NE(m.find("no such column: TC099"), AnsiString::npos) << m;
  EXPECT_FALSE(data_->Active());

  data_->SetProviderName("Provider2");  // no statement requested yet
  EXPECT_NE(MessageOf([&] { data_->Open(); }).find("DataRequest comes first"), AnsiString::npos);
  // An unknown provider is refused by DataRequest already, before any Open.
  data_->SetProviderName("pvdNoSuch");
  EXPECT_EQ(MessageOf([&] { data_->DataRequest(Variant("SELECT 1")); }),
            "EOleException: Provider not found: pvdNoSuch");

  // Without a provider or a connection the dataset says what is missing.
  data_->SetProviderName("");
  EXPECT_EQ(MessageOf([&] { data_->Open(); }), "EDatabaseError: ClientDataSet1: Missing data provider or data packet");
  data_->SetProviderName("Provider1");
  data_->SetRemoteServer(nullptr);
  EXPECT_EQ(MessageOf([&] { data_->Open(); }),
            "EDatabaseError: ClientDataSet1: No remote server for the provider 'Provider1'");
}

TEST_F(Provider, SchemeRowsAreLocatedByTheirKeyAndRenamedLocally) {
  ConnectLocal();
  Variant server = midas_->AppServer();
  // The scheme's key lies in elements 0, 1 and 3 (name, creator, programme), with the creation
  // date between them. Element 5 comes back as VCONDITION at the end of the test.
  Variant scheme = Variant::ArrayOf({Variant(GB("报废单")), Variant("796"), Variant("20240401"), Variant("FXMR19"),
                                     Variant("edtTC001.text;"), Variant("C402\r\n"), Variant(false)});
  ASSERT_EQ(server.Call("InsertConTable", {scheme}).AsString(), "");

  auto* schemes = Create<TwwClientDataSet>(form_);
  schemes->SetRemoteServer(midas_);
  schemes->SetProviderName("pvdConSave");
  schemes->IndexDefs()->AddIndexDef("Index1", "NCONDITION;CREATOR;PROGRAMME");
  schemes->SetIndexName("Index1");
  // LoadTable chooses the rows that pvdConSave delivers, here those of user 796 for FXMR19, so it
  // has to run before the dataset opens. Two are expected: the one from the demo data and the one
  // inserted above.
  ASSERT_EQ(server.Call("LoadTable", {Variant::ArrayOf({Variant("796"), Variant("FXMR19")})}).AsString(), "");
  schemes->Close();
  schemes->Open();
  schemes->First();
  ASSERT_EQ(schemes->RecordCount(), 2);

  // The values follow the order of keyFields; changing one without the other would compare names
  // with creators.
  auto key = [](const char* name) {
    return Variant::ArrayOf({Variant(GB(name)), Variant("796"), Variant("FXMR19")});
  };
  const AnsiString keyFields = "NCONDITION;CREATOR;PROGRAMME";
  ASSERT_TRUE(schemes->Locate(keyFields, key("出售单条件")));
  EXPECT_EQ(schemes->FieldByName("SCONDITION")->AsString(), "edtTC001.text;");
  EXPECT_EQ(schemes->FieldByName("VCONDITION")->AsString(), "C401\r\n");
  EXPECT_EQ(schemes->FieldByName("CREATE_DATE")->AsString(), "20240301");

  // Rename in the local dataset after the server renamed it.
  schemes->Edit();
  schemes->FieldByName("NCONDITION")->SetAsString(GB("出售条件二"));
  schemes->Post();
  // Post only records the edit in the dataset's change log; no updates are applied to the server
  // here. Locate already sees the new name and no longer finds the old one.
  EXPECT_EQ(schemes->ChangeCount(), 1);
  EXPECT_FALSE(schemes->Locate(keyFields, key("出售单条件")));
  EXPECT_TRUE(schemes->Locate(keyFields, key("出售条件二")));
  EXPECT_TRUE(schemes->Locate(keyFields, key("报废单")));
  EXPECT_EQ(schemes->FieldByName("VCONDITION")->AsString(), "C402\r\n");
}

TEST_F(Provider, SocketConnectionReachesTheDaemon) {
  // Being local to the test body, the daemon is gone before TearDown frees the connection.
  Daemon daemon(catalogue_);
  midas_->SetAddress("127.0.0.1");
  midas_->SetPort(daemon.Port());
  midas_->SetConnected(true);
  ASSERT_TRUE(midas_->Connected());
  Login(midas_->AppServer());
  EXPECT_EQ(OpenData(kC401), 1);
  EXPECT_EQ(data_->RecordCount(), 4);

  // A second reference to the server object, kept to show that closing the session also ends
  // references handed out earlier.
  Variant old = midas_->AppServer();
  midas_->SetConnected(false);
  EXPECT_FALSE(midas_->Connected());
  EXPECT_TRUE(midas_->AppServer().IsEmpty());
  EXPECT_THROW(old.Call("SQLType"), Exception);  // the session is closed
  // Host wins over Address; a fresh session is a new login.
  midas_->SetAddress("10.255.255.1");
  midas_->SetHost("127.0.0.1");
  // Open connects by itself, but the new session has had no Login, so the server refuses the
  // request. The message is the server's own, and Connected() below confirms that the connection
  // itself succeeded.
  EXPECT_NE(MessageOf([&] { data_->Close(); data_->Open(); }).find("Not connected: call Connect first"),
            AnsiString::npos);
  EXPECT_TRUE(midas_->Connected());
}

TEST_F(Provider, FailedConnectionsNameServerAddressAndPort) {
  uint16_t unused;
  {
    // Port 0 lets the system pick a free port. The listener is destroyed at the end of the block,
    // which leaves a port number nobody is expected to listen on.
    net::TcpListener closed;
    unused = closed.Listen("127.0.0.1", 0);
  }
  midas_->SetAddress("127.0.0.1");
  midas_->SetPort(unused);
  AnsiString where = "Tallyqs.Class1 at 127.0.0.1:" + rtl::IntToStr(unused);
  AnsiString m = MessageOf([&] { midas_->SetConnected(true); });
  // Only the part up to the colon after the port is compared; the reason that follows is left
  // open.
  EXPECT_EQ(m.rfind("ESocketConnectionError: Cannot connect to " + where + ": ", 0), 0u) << m;
  EXPECT_FALSE(midas_->Connected());
  // Opening a dataset connects first, and fails the same way.
  EXPECT_EQ(MessageOf([&] { data_->Open(); }).rfind("ESocketConnectionError: Cannot connect to " + where, 0), 0u);

  Daemon daemon(catalogue_);
  // Now the port does answer, so the failure can only come from the server name.
  midas_->SetPort(daemon.Port());
  midas_->SetServerName("Other.Class1");  // the daemon serves no such object
  m = MessageOf([&] { midas_->SetConnected(true); });
  EXPECT_EQ(m.rfind("ESocketConnectionError: Cannot connect to Other.Class1 at 127.0.0.1:", 0), 0u) << m;
  midas_->SetServerName("");
  EXPECT_EQ(MessageOf([&] { midas_->Open(); }), "ESocketConnectionError: MainMidas: no ServerName is given");
  // The name is restored so that the missing address is the one thing left to complain about; Host
  // was not set in this test.
  midas_->SetServerName(kServerName);
  midas_->SetAddress("");
  EXPECT_EQ(MessageOf([&] { midas_->Open(); }), "ESocketConnectionError: MainMidas: no Host or Address is given");
}

TEST_F(Provider, TheConnectionLetsGoOfAHandedInServer) {
  ConnectLocal();
  // This copy keeps the server object alive after the connection has dropped its own reference.
  Variant local = midas_->AppServer();
  data_->DataRequest(Variant(kC401));
  data_->Open();
  midas_->Close();
  EXPECT_FALSE(midas_->Connected());
  EXPECT_TRUE(midas_->AppServer().IsEmpty());
  EXPECT_EQ(local.Call("SQLType").AsInteger(), 0);  // the object itself lives on with its holders
  EXPECT_EQ(data_->RecordCount(), 4);              // fetched rows stay

  // midas_ dangles from here on, so the check goes through the dataset.
  midas_->Free();  // the dataset forgets a freed connection
  EXPECT_EQ(data_->RemoteServer(), nullptr);
}

TEST_F(Provider, AnObjectBrokerNamesTheServer) {
  Daemon daemon(catalogue_);
  auto* broker = Create<TSimpleObjectBroker>(form_);
  midas_->SetAddress("10.255.255.1");  // not used while a broker is set
  midas_->SetObjectBroker(broker);
  EXPECT_NE(MessageOf([&] { midas_->Open(); }).find("the object broker knows no server for Tallyqs.Class1"),
            AnsiString::npos);
  // The disabled entry stands first and has another address, so reaching the daemon shows that it
  // was passed over.
  auto* off = broker->Servers()->AddItem<TServerItem>();
  off->ComputerName = "10.255.255.2";
  off->Enabled = false;
  auto* on = broker->Servers()->AddItem<TServerItem>();
  on->ComputerName = "127.0.0.1";
  // The port comes from the broker's entry as well; the connection's own port is not set in this
  // test.
  on->Port = daemon.Port();
  midas_->Open();
  EXPECT_TRUE(midas_->Connected());
  EXPECT_EQ(midas_->AppServer().Call("SQLType").AsInteger(), 0);
  broker->Free();
  EXPECT_EQ(midas_->ObjectBroker(), nullptr);
}
