// The application-server connection and the user's rights: Setup against the
// real server in-process (the loopback address) and over the socket (the
// tallyqs-server daemon), the demo users' rights, a server that is down or
// goes away, and the disposal form closing itself through the controller.
#include <algorithm>
#include <functional>

#include "option_form_fixture.h"
#include "platform/automation/ole_objects.h"
#include "platform/db/socket_connection.h"
#include "platform/net/socket.h"
#include "platform/rtl/codepage.h"
#include "server_fixture.h"
#include "shell/dll_controller.h"

namespace {

using ConnectionTest = OptionFormTest;

// The source is UTF-8 while the dialogs record GB text, so every comparison with this text goes
// through GB().
const char* const kUnreachable = "无法连接应用服务器，请检查服务器地址、端口及网络是否正常！";

// A loopback port that nothing listens on.
uint16_t ClosedPort() {
  // Port 0 lets the system pick a free port. The listener is destroyed on return, so the number
  // handed back belongs to a socket that is already closed and a connect to it is refused.
  net::TcpListener l;
  return l.Listen("127.0.0.1", 0);
}

// What the voucher option form does after Setup: log in for the program and
// read the user's rights.
void LogIn(TfrmBaseGene* f) {
  // The array has to be a named local because Connect receives it by reference. If either server
  // call throws, ApplyPowerData is never reached and the form keeps the closed rights it started
  // with; the NOBODY case relies on this.
  Variant params = Variant::ArrayOf({f->ProgramID, f->UserID, f->CompanyID, f->DBName, "FXMTC"});
  f->AppServer.Call("Connect", {Variant::ByRef(params)});
  f->ApplyPowerData(f->AppServer.Call("PowerData"));
}

// The messages posted so far, taken from the queue.
std::vector<TMsg> TakePosted() {
  // Reading empties the queue, so a second call sees only what was posted in between. Tests that
  // look for a close must take the messages once and search that result.
  std::vector<TMsg> out;
  TMsg m;
  while (PeekQueuedMessage(m)) out.push_back(m);
  return out;
}

// The window handle is compared as well, so a close meant for another form does not count. Call
// this before Free, since it reads the form's handle.
bool ClosePosted(const std::vector<TMsg>& posted, TfrmBaseGene* f) {
  for (const auto& m : posted)
    if (m.message == WM_CLOSE && m.hwnd == f->Handle()) return true;
  return false;
}

TEST_F(ConnectionTest, TheLoopbackAddressMakesTheServerInProcess) {
  TfrmFxmTest* f = SetUpForm();
  EXPECT_TRUE(f->LocalAppServer);
  EXPECT_EQ(f->MainMidas->Address(), "127.0.0.1");
  // The port is filled in even though LocalAppServer is true and no socket is opened.
  EXPECT_EQ(f->MainMidas->Port(), 211);
  EXPECT_TRUE(f->MainMidas->Connected());
  ASSERT_TRUE(f->AppServer.IsDispatch());
  // Both sides must hold the same interface pointer: the form uses the connection's server object
  // and does not create a second one.
  EXPECT_EQ(f->AppServer.AsDispatch(), f->MainMidas->AppServer().AsDispatch());
  EXPECT_EQ(f->MsgCodes, "");
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(f->AppServer.Call("SQLType").AsInteger(), 0);
  EXPECT_TRUE(TakePosted().empty());
  f->Free();
}

TEST_F(ConnectionTest, AnyOtherAddressOpensTheSocketToTheConfiguredPort) {
  testing_support::Daemon daemon(Catalogue());
  HostInstallOptions o;
  o.serverAddress = "localhost";
  o.serverPort = daemon.Port();
  Install(o);
  TfrmFxmTest* f = SetUpForm();
  EXPECT_FALSE(f->LocalAppServer);
  EXPECT_EQ(f->MainMidas->Address(), "localhost");
  EXPECT_EQ(f->MainMidas->Port(), daemon.Port());
  EXPECT_EQ(f->MainMidas->ObjectBroker(), nullptr);
  EXPECT_TRUE(f->MainMidas->Connected());
  ASSERT_TRUE(f->AppServer.IsDispatch());
  LogIn(f);
  EXPECT_EQ(f->UserGroup, "ADMIN");
  // Closing the form disconnects the socket.
  Variant server = f->AppServer;
  // The copy in server outlives the form. The throw after Free shows that the connection is closed
  // even while someone still holds a reference to its server object.
  f->Free();
  EXPECT_THROW(server.Call("SQLType"), Exception);
}

TEST_F(ConnectionTest, TheDemoUsersRightsInProcessAndOverTheSocket) {
  struct Case {
    const char* user;
    const char* rightsText;
    bool costRight, extraRight;
    const char* group;
    // A flag, a count and then that many entries, each ended by \x03. The literals are split after
    // every \x03 because a hex escape swallows all hex digits that follow: "\x030" would be read
    // as one character, and so would \x03 before the F of FXMTC.
    std::u16string baseLimited;
  };
  // The cost right is the 7th character of the rights text and the extra right the 8th. For
  // LIMITED, "YNNYYYNY" has N in 7th place and Y in 8th, giving false and true.
  const Case cases[] = {
      {"796", "YYYYYYYY", true, true, "ADMIN", u"N\x03" u"0\x03"},
      {"NORIGHT", "NNNNNNNN", false, false, "GUEST", u"N\x03" u"0\x03"},
      // A rights text too short for rights 7 and 8 grants neither.
      {"SHORT", "YYYYY", false, false, "STAFF", u"N\x03" u"0\x03"},
      {"LIMITED", "YNNYYYNY", false, true, "STAFF",
       u"Y\x03" u"2\x03" u"FXMTC FXMTC.TC001 IN ('C401','C403')\x03" u"HLWMA HLWMA.MA001<>'K003'\x03"},
      // No rights row: no rights text, no right.
      {"NOROW", "", false, false, "STAFF", u"N\x03" u"0\x03"},
  };
  // One daemon serves both rounds. The loopback round gets its port too but is answered
  // in-process, so both routes must yield the same rights from the same table of cases.
  testing_support::Daemon daemon(Catalogue());
  for (const char* address : {"127.0.0.1", "localhost"}) {
    HostInstallOptions o;
    o.serverAddress = address;
    o.serverPort = daemon.Port();
    Install(o);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(address) + " " + c.user);
      TfrmFxmTest* f = SetUpForm(c.user);
      // Makes sure that each round really took its own route; otherwise one path could be tested
      // twice unnoticed.
      EXPECT_EQ(f->LocalAppServer, AnsiString(address) == "127.0.0.1");
      LogIn(f);
      EXPECT_EQ(f->RightsText, c.rightsText);
      EXPECT_EQ(f->CostRight, c.costRight);
      EXPECT_EQ(f->ExtraRight, c.extraRight);
      EXPECT_EQ(f->UserGroup, c.group);
      EXPECT_EQ(f->BaseLimited, c.baseLimited);
      EXPECT_EQ(f->rightsApplied, 1);
      f->Free();
    }
    // The server refuses a user it does not know; the form's rights stay closed.
    TfrmFxmTest* f = SetUpForm("NOBODY");
    // The exception leaves LogIn before ApplyPowerData, which is why rightsApplied is still 0
    // below.
    EXPECT_THROW(LogIn(f), EOleException);
    EXPECT_FALSE(f->CostRight);
    EXPECT_FALSE(f->ExtraRight);
    EXPECT_EQ(f->rightsApplied, 0);
    f->Free();
  }
}

TEST_F(ConnectionTest, RightsAnswersArePackedAndRightsFailClosed) {
  TfrmFxmTest* f = SetUpForm();
  auto answer = [](const char* fields, Variant perTable) {
    // Element 1 is a comma-separated text whose fourth field is the rights text, element 3 is the
    // user group, and elements 4 and 5 become BaseLimited. The other values are fillers that the
    // checks after the loop look for.
    return Variant::ArrayOf({"", fields, "name", "GROUP1", "Y", perTable});
  };
  struct Case {
    const char* fields;  // element 1 of the answer
    const char* rightsText;
    bool costRight, extraRight;
  };
  // The same form takes all rows in turn, so each answer must replace the one before: the sixth
  // row opens both rights and the seventh, which has no fourth field, must close them again.
  // "YYYYYYN" has seven characters, so its 7th refuses the cost right and the missing 8th refuses
  // the extra right.
  const Case cases[] = {
      {"FXMR19,Y,N,YYYYYYNY,796,QVTest60", "YYYYYYNY", false, true},
      {"FXMR19,Y,N,NNNNNNYN,796,QVTest60", "NNNNNNYN", true, false},
      {"FXMR19,Y,N,YYYYYYY,796,QVTest60", "YYYYYYY", true, false},
      {"FXMR19,Y,N,YYYYYYN,796,QVTest60", "YYYYYYN", false, false},
      {"FXMR19,Y,N,,796,QVTest60", "", false, false},
      {"FXMR19,Y,N,YYYYYYYY", "YYYYYYYY", true, true},  // fewer than six fields
      {"FXMR19,Y", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    f->ApplyPowerData(answer(c.fields, Variant::ArrayOf({2, "a", "b"})));
    EXPECT_EQ(f->RightsText, c.rightsText);
    EXPECT_EQ(f->CostRight, c.costRight);
    EXPECT_EQ(f->ExtraRight, c.extraRight);
  }
  // One per row of the table, since every answer above was applied, even the ones that grant
  // nothing.
  EXPECT_EQ(f->rightsApplied, 7);
  EXPECT_EQ(f->RightsElement2, "name");
  EXPECT_EQ(f->UserGroup, "GROUP1");
  // The flag "Y" from element 4 comes first, then the array {2, "a", "b"} with its count in front,
  // every part ended by \x03.
  EXPECT_EQ(f->BaseLimited, u"Y\x03" u"2\x03" u"a\x03" u"b\x03");
  // Per-table rights that are no array, or shorter than their count, raise.
  EXPECT_THROW(f->ApplyPowerData(answer("", Variant("none"))), Exception);
  // The count promises three texts and only one follows. The raise comes before rightsApplied is
  // raised, so the counter stays at 7.
  EXPECT_THROW(f->ApplyPowerData(answer("", Variant::ArrayOf({3, "a"}))), Exception);
  EXPECT_EQ(f->rightsApplied, 7);
  f->Free();
}

TEST_F(ConnectionTest, SetupOutcomes) {
  struct Case {
    const char* what;
    // Runs on the new form, so it can spoil the form or the recorded manager just before Setup
    // looks at them.
    std::function<void(TfrmFxmTest*)> before;  // run before Setup
    Variant params;
    bool result;
    const char* codes;
    const char* dialogText;  // UTF-8; empty: no dialog
    // Independent of result: the form name that does not fit lets Setup return true and still
    // posts a close, while a bare E;-1 returns false and posts none.
    bool closes;
  };
  const Case cases[] = {
      {"set up", [](TfrmFxmTest*) {}, StartParams("796", "QVTest60"), true, "", "", false},
      {"no server name", [](TfrmFxmTest* f) { f->MainMidas->SetServerName(""); }, StartParams("796", "QVTest60"),
       false, "E;000006; ", kUnreachable, true},
      {"a form name that does not fit the program", [](TfrmFxmTest* f) { f->SetName("frmXyzTest"); },
       StartParams("796", "QVTest60"), true, "E;000036; ", "程序名称与模块名称不符，程序不能执行！", true},
      {"parameters that are no array", [](TfrmFxmTest*) {}, Variant("796"), false, "E;-1; ", "", false},
      {"a manager without VersionType", [this](TfrmFxmTest*) { log->Fail("VersionType"); },
       StartParams("796", "QVTest60"), false, "E;-1; ", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last row makes VersionType fail, and such a setting stays in the log until cleared. The
    // driver's record is cleared too, so that Dialogs() holds only this row's messages.
    log->failing.clear();
    driver.ClearRecord();
    TfrmFxmTest* f = NewForm();
    c.before(f);
    EXPECT_EQ(f->Setup(c.params), c.result);
    EXPECT_EQ(f->MsgCodes, c.codes);
    auto dialogs = Dialogs();
    // The first character tells whether a text is expected. This is an ASSERT because dialogs[0]
    // is read below.
    ASSERT_EQ(dialogs.size(), *c.dialogText ? 1u : 0u);
    if (*c.dialogText) {
      EXPECT_EQ(dialogs[0].text, GB(c.dialogText));
      EXPECT_EQ(dialogs[0].dlgType, "mtError");
    }
    // Taking the messages also keeps this row's close from being found by the next one.
    EXPECT_EQ(ClosePosted(TakePosted(), f), c.closes);
    EXPECT_FALSE(f->Visible());
    f->Free();
  }
}

TEST_F(ConnectionTest, OnlyTheFirstConfiguredServerCountsAndWithoutOneTheDesignedAddressStays) {
  HostInstallOptions o;
  // The list is split at the semicolon. Had the second entry or the whole text been used,
  // LocalAppServer would be false.
  o.serverAddress = "127.0.0.1;localhost";
  o.serverPort = 2111;
  Install(o);
  TfrmFxmTest* f = SetUpForm();
  EXPECT_TRUE(f->LocalAppServer);
  EXPECT_EQ(f->MainMidas->Address(), "127.0.0.1");
  EXPECT_EQ(f->MainMidas->Port(), 2111);
  f->Free();

  // Only the address is emptied; serverPort is still 2111. The 999 set on the form must survive,
  // so without an address the configured port is not used either.
  o.serverAddress = "";
  Install(o);
  f = NewForm();
  f->MainMidas->SetAddress("127.0.0.1");
  f->MainMidas->SetPort(999);
  EXPECT_TRUE(f->Setup(StartParams("796", "QVTest60")));
  EXPECT_TRUE(f->LocalAppServer);
  EXPECT_EQ(f->MainMidas->Port(), 999);
  f->Free();
  // With no designed address either, the connect attempt fails.
  f = NewForm();
  EXPECT_FALSE(f->Setup(StartParams("796", "QVTest60")));
  // The first code stands for the failed connect itself, the second is added by Setup once it
  // knows there is no connection.
  EXPECT_EQ(f->MsgCodes, "E;-1; E;000006; ");
  f->Free();
}

TEST_F(ConnectionTest, TheHostWindowIsTheFourthStartParameterAndASecondSetupChangesNothing) {
  TfrmFxmTest* f = NewForm();
  // Parameters that are no array leave the form unset, so Setup can run again.
  EXPECT_FALSE(f->Setup(Variant("796")));
  EXPECT_EQ(f->CompanyID, "");
  ASSERT_TRUE(f->Setup(Variant::ArrayOf({"796", "QVTest60", "QVTest60", 77})));
  EXPECT_EQ(f->HostWindow, 77);
  Variant server = f->AppServer;
  // Every value differs from the first call, and the missing fourth element would reset HostWindow
  // to 0, so any overwriting would show in the checks below.
  EXPECT_FALSE(f->Setup(Variant::ArrayOf({"NORIGHT", "QVTest61", "QVTest61"})));
  EXPECT_EQ(f->UserID, "796");
  EXPECT_EQ(f->CompanyID, "QVTest60");
  EXPECT_EQ(f->HostWindow, 77);
  EXPECT_EQ(f->AppServer.AsDispatch(), server.AsDispatch());
  f->Free();
  f = SetUpForm();
  EXPECT_EQ(f->HostWindow, 0);
  f->Free();
}

TEST_F(ConnectionTest, AServerThatIsDownGivesE000006AndTheFormClosesItselfThroughTheController) {
  HostInstallOptions o;
  o.serverAddress = "localhost";
  o.serverPort = ClosedPort();
  Install(o);

  // The event keeps a pointer to this object, so it must live until the controller is freed at the
  // end of the test.
  struct Host {
    std::vector<int32_t> codes;
    void Notify(int32_t code, TObject*) { codes.push_back(code); }
  } host;
  TDLLBaseController* controller = GetController();
  controller->Manager = Recorded(CreateOleObject("PelmarWorkCenter.Manager"), log);
  controller->OnNotify = TDLLNotifyEvent::Of<&Host::Notify>(&host);

  // The error is shown while Setup still keeps the form hidden; the close is
  // posted all the same.
  EXPECT_EQ(controller->OpenForm(StartParams("796", "QVTest60")), -1);
  auto dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].dlgType, "mtError");
  EXPECT_EQ(dialogs[0].text, GB(kUnreachable));
  Variant info;
  ASSERT_EQ(controller->GetFormInfo(info), 0);
  EXPECT_EQ(VarToStr(info[2]), "FXMR19");
  // The socket's own reason is collected beside the code.
  ASSERT_EQ(Screen->FormCount(), 1);
  auto* form = dynamic_cast<TfrmBaseGene*>(Screen->Forms(0));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "frmFxmr19");
  EXPECT_EQ(form->MsgCodes, "E;-1; E;000006; ");
  EXPECT_NE(form->MsgTexts.find("Cannot connect to Tallyqs.Class1 at localhost:" + std::to_string(o.serverPort)),
            AnsiString::npos);
  EXPECT_FALSE(controller->FormFreed());
  EXPECT_EQ(std::count(host.codes.begin(), host.codes.end(), ncFormDestroy), 0);

  // The form goes when the loop delivers the posted close.
  DeliverPosted();
  EXPECT_TRUE(controller->FormFreed());
  EXPECT_EQ(Screen->FormCount(), 0);
  ASSERT_FALSE(host.codes.empty());
  EXPECT_EQ(host.codes.front(), ncFormCreated);
  EXPECT_EQ(host.codes.back(), ncFormDestroy);
  EXPECT_EQ(std::count(host.codes.begin(), host.codes.end(), ncFormDestroy), 1);
  controller->Free();
}

TEST_F(ConnectionTest, TheServerGoneMidSessionGivesAClearError) {
  // Held by pointer so that it can be ended in the middle of the test while the form is still
  // connected.
  auto daemon = std::make_unique<testing_support::Daemon>(Catalogue());
  HostInstallOptions o;
  o.serverAddress = "localhost";
  o.serverPort = daemon->Port();
  Install(o);
  TfrmFxmTest* f = SetUpForm();
  LogIn(f);
  daemon.reset();  // killed and reaped

  try {
    f->AppServer.Call("PowerData");
    ADD_FAILURE() << "a call to a server that is gone answered";
  } catch (const Exception& e) {
    // The message names the server and what happened.
    EXPECT_NE(AnsiString(e.Message()).find("localhost:" + std::to_string(o.serverPort)), AnsiString::npos)
        << e.Message();
    EXPECT_NE(AnsiString(e.Message()).find("closed the connection"), AnsiString::npos) << e.Message();
  }
  // Connecting again fails with the socket's reason collected.
  f->CollectMessage("");
  EXPECT_FALSE(f->ConnectAppServer());
  // ConnectAppServer collects only its own failure. E;000006 is missing here because Setup adds
  // it, not this method.
  EXPECT_EQ(f->MsgCodes, "E;-1; ");
  EXPECT_NE(f->MsgTexts.find("Cannot connect to Tallyqs.Class1 at localhost:"), AnsiString::npos) << f->MsgTexts;
  // A failed reconnect drops the dead server object, and Free must cope with an empty AppServer.
  EXPECT_TRUE(f->AppServer.IsEmpty());
  EXPECT_NO_THROW(f->Free());
}

TEST_F(ConnectionTest, ACodeCollectedBeforeTheConnectionIsCollectedAgainAndEndsInE000006) {
  struct Case {
    const char* code;
    std::vector<AnsiString> shown;  // dialog texts in order (UTF-8)
    const char* codes;
  };
  const char* preset = "预设条件中的控件不存在或不能设置值！";
  // Each collected code is followed by "; ". "W;000014" first gives "W;000014; ", and that whole
  // text collected again adds "W;000014; ; ", which explains the lone semicolon before E;000006.
  // With the minus sign the text is still collected but no dialog opens for it.
  const Case cases[] = {
      // The whole collected text is collected again as one code.
      {"W;000014", {preset, preset, kUnreachable}, "W;000014; W;000014; ; E;000006; "},
      {"W;-000014", {kUnreachable}, "W;-000014; W;-000014; ; E;000006; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    driver.ClearRecord();
    TfrmFxmTest* f = NewForm();
    f->codeBeforeConnection = c.code;
    EXPECT_FALSE(f->Setup(StartParams("796", "QVTest60")));
    EXPECT_EQ(f->MsgCodes, c.codes);
    // The preset text appears once for both rows, although its code is collected twice and the
    // first row shows it twice.
    EXPECT_EQ(f->MsgTexts, GB(preset) + "; " + GB(kUnreachable) + "; ");
    std::vector<AnsiString> shown;
    for (const auto& d : Dialogs()) shown.push_back(d.text);
    std::vector<AnsiString> expected;
    for (const auto& t : c.shown) expected.push_back(GB(t.c_str()));
    EXPECT_EQ(shown, expected);
    // The configured server could be reached here, yet the code collected beforehand is enough to
    // leave the form without a connection.
    EXPECT_TRUE(f->AppServer.IsEmpty());
    EXPECT_TRUE(ClosePosted(TakePosted(), f));
    f->Free();
  }
}

}  // namespace
