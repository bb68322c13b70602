// The real server object on a fresh demo database, reached in-process through
// Tallyqs.so and over the socket through the daemon: the same tests for both.
#include <gtest/gtest.h>

#include <optional>

#include "disposal_statement.h"
#include "platform/db/data_packet.h"
#include "platform/rtl/codepage.h"
#include "server_fixture.h"

using namespace testing_support;

namespace {

enum class Road { InProcess, Socket };

// Runs each test once per Road. A test gets its own database, so exact row counts hold and changes
// made by one test cannot disturb another. SetUp only creates the server object; the test itself
// logs in through Connect, because some tests check the state before that.
class Server : public ::testing::TestWithParam<Road> {
 protected:
  void SetUp() override {
    catalogue_ = FreshDemoDatabase(folder_);
    if (GetParam() == Road::InProcess) {
      server_ = Variant(LoadInProcessServer(catalogue_));
    } else {
      daemon_.emplace(catalogue_);
      server_ = Variant(daemon_->Connect());
    }
  }

  void Connect(const char16_t* user, const char16_t* company = u"QVTest60") { Login(server_, user, company); }

  // Reading takes two calls: DataRequest hands the provider its statement, GetRecords answers the
  // rows as a packet. An error from either one reaches the caller as an exception, which the tests
  // for refused statements rely on.
  TDataPacket Fetch(const std::string& sql, const char* provider = "Provider1") {
    server_.Call("DataRequest", {Variant(provider), Variant(AnsiString(sql))});
    return DecodeDataPacket(server_.Call("GetRecords", {Variant(provider)}));
  }

  // Finds a column by name, so tests do not depend on the order of the select list. ADD_FAILURE
  // records the missing name but does not stop the test; the caller goes on with column 0.
  static int Field(const TDataPacket& p, const char* name) {
    for (size_t i = 0; i < p.fields.size(); ++i)
      if (p.fields[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no field " << name;
    return 0;
  }

  // Runs a call that is expected to fail and answers its message, so that a test can check the
  // reason and not only the failure. Exceptions other than EOleException pass through and fail the
  // test.
  static AnsiString OleMessage(const std::function<void()>& call) {
    try {
      call();
    } catch (const EOleException& e) {
      return e.Message();
    }
    ADD_FAILURE() << "the call did not fail";
    return {};
  }

  // Members are destroyed in reverse order: first the server object, then the daemon, and last the
  // folder with the database files they use.
  TempFolder folder_;
  std::string catalogue_;
  std::optional<Daemon> daemon_;
  Variant server_;
};

}  // namespace

TEST_P(Server, ConnectAcceptsKnownUsersOfTheCompanyOnly) {
  EXPECT_EQ(server_.Call("SQLType").AsInteger(), 0);
  EXPECT_NE(OleMessage([&] { server_.Call("PowerData"); }).find("Not connected"), std::string::npos);
  // An unknown user and an unknown company are refused, and so is a known user in the wrong
  // company: LIMITED can log in to QVTest60, as the rights test shows, but not to QVTest61.
  for (auto [user, company] : {std::pair{u"NOBODY", u"QVTest60"}, std::pair{u"796", u"NOCOMPANY"},
                               std::pair{u"OUTSIDER", u"QVTest60"}, std::pair{u"LIMITED", u"QVTest61"}}) {
    AnsiString message = OleMessage([&] { Connect(user, company); });
    EXPECT_NE(message.find("Connect refused"), std::string::npos) << message;
  }
  EXPECT_THROW(server_.Call("RunFreeSQL", {Variant("SELECT 1")}), EOleException);  // still not connected
  Connect(u"796");
  EXPECT_EQ(server_.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTC")}).AsInteger(), 7);
  Connect(u"796", u"QVTest61");  // a new Connect switches the company
  // The two companies hold different numbers of vouchers, 7 and 3, so the count tells which one
  // the session reads.
  EXPECT_EQ(server_.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTC")}).AsInteger(), 3);
  Connect(u"796", u"qvtest60");  // identifiers compare ignoring case
  EXPECT_THROW(server_.Call("Connect", {Variant("not an array")}), EOleException);
}

// PowerData answers six elements: 0 the row condition, 1 the comma-separated rights, 3 the group,
// 4 the table flag and 5 the conditions per table. Element 2 is checked for one user only, after
// the loop.
TEST_P(Server, PowerDataAnswersTheRightsFixtures) {
  struct Case {
    const char16_t* user;
    const char* rowCondition;
    const char* fields;
    const char* group;
    const char* tableFlag;
    std::vector<const char*> tables;
  } cases[] = {
      {u"796", "", "FXMR19,Y,N,YYYYYYYY,796,QVTest60", "ADMIN", "N", {}},
      {u"NORIGHT", "", "FXMR19,Y,N,NNNNNNNN,NORIGHT,QVTest60", "GUEST", "N", {}},
      {u"SHORT", "", "FXMR19,Y,N,YYYYY,SHORT,QVTest60", "STAFF", "N", {}},
      {u"NOROW", "", "FXMR19,N,N,,NOROW,QVTest60", "STAFF", "N", {}},
      {u"LIMITED", "FXMTC.TC015<>'V'", "FXMR19,Y,Y,YNNYYYNY,LIMITED,QVTest60", "STAFF", "Y",
       {"FXMTC FXMTC.TC001 IN ('C401','C403')", "HLWMA HLWMA.MA001<>'K003'"}},
  };
  for (const auto& c : cases) {
    // The same session logs in again for each case, so nothing from the user before may remain in
    // the answer.
    Connect(c.user);
    Variant p = server_.Call("PowerData");
    ASSERT_EQ(p.HighBound(), 5);
    EXPECT_EQ(p[0].AsString(), c.rowCondition);
    EXPECT_EQ(p[1].AsString(), c.fields);
    EXPECT_EQ(p[3].AsString(), c.group);
    EXPECT_EQ(p[4].AsString(), c.tableFlag);
    ASSERT_TRUE(p[5].IsArray());
    // The list starts with its own length: LIMITED gets 2 at index 0 and its conditions at 1 and
    // 2. ASSERT stops here on a wrong count, before the loop could read past the end.
    ASSERT_EQ(p[5][0].AsInteger(), static_cast<int>(c.tables.size()));
    for (size_t i = 0; i < c.tables.size(); ++i) EXPECT_EQ(p[5][static_cast<int>(i) + 1].AsString(), c.tables[i]);
  }
  Connect(u"796");
  EXPECT_EQ(server_.Call("PowerData")[2].AsString(), GB("系统管理员"));
}

TEST_P(Server, TheDisposalStatementRunsWithItsJoinsAndConcatenations) {
  Connect(u"796");
  TDataPacket p = Fetch(DisposalStatement({"(TC001='C401')", "(TC015='Y')", "(TC016= 0 )"}));
  // Vouchers 20240301001 (seven lines) and 20240320001 (three lines), in statement order.
  ASSERT_EQ(p.rows.size(), 10u);
  // The positions are looked up once; the statement's ORDER BY makes the row numbers below
  // reliable.
  int tc002 = Field(p, "TC002"), td003 = Field(p, "TD003");
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(p.rows[i][tc002].AsString(), "20240301001");
    EXPECT_EQ(p.rows[i][td003].AsString(), "D0" + std::to_string(i + 1));
  }
  EXPECT_EQ(p.rows[7][tc002].AsString(), "20240320001");
  const auto& first = p.rows[0];
  // TC011 and TC012 arrive as one text, joined by the "+" of the statement: 3101, a dash and
  // 00012345.
  EXPECT_EQ(first[Field(p, "TC011T")].AsString(), "3101-00012345");
  EXPECT_EQ(first[Field(p, "TC023T")].AsString(), "9101-20240301001");
  EXPECT_EQ(first[Field(p, "MQ002")].AsString(), GB("资产出售"));
  EXPECT_EQ(first[Field(p, "MB002")].AsString(), GB("笔记本电脑"));
  EXPECT_EQ(first[Field(p, "BZNME002")].AsString(), GB("财务部"));
  EXPECT_EQ(first[Field(p, "BZNMV002")].AsString(), GB("张三"));
  EXPECT_EQ(first[Field(p, "MA003")].AsString(), GB("上海华新科技有限公司"));
  EXPECT_EQ(first[Field(p, "MF002C1")].AsString(), GB("审核员甲"));
  EXPECT_EQ(first[Field(p, "MF002C2")].AsString(), GB("系统管理员"));
  EXPECT_EQ(first[Field(p, "CREATOR")].AsString(), "796");
  // Scaled by 10,000, this is 12000.00, and the 1300 below is 0.13.
  EXPECT_EQ(first[Field(p, "TC006")].AsCurrency().scaled, 120000000);
  EXPECT_EQ(first[Field(p, "TC048")].AsCurrency().scaled, 1300);
  EXPECT_EQ(first[Field(p, "TC016")].AsInteger(), 0);
  EXPECT_TRUE(p.rows[9][Field(p, "TD008")].IsNull());
  // Field definitions a client dataset opens.
  EXPECT_EQ(p.fields[Field(p, "TC011T")].kind, TPacketFieldKind::String);
  EXPECT_EQ(p.fields[Field(p, "TC013")].kind, TPacketFieldKind::String);
  EXPECT_EQ(p.fields[Field(p, "TC013")].size, 255);
  // TC016 is a plain column, so its kind comes from its declared type; TC011T above is an
  // expression and takes its kind from the values.
  EXPECT_EQ(p.fields[Field(p, "TC016")].kind, TPacketFieldKind::Integer);
  EXPECT_EQ(p.fields[Field(p, "TC006")].kind, TPacketFieldKind::Currency);
  EXPECT_EQ(p.fields[Field(p, "TC020")].kind, TPacketFieldKind::Float);
  // The select list has 41 columns up to MF002C2, then 24 UDF columns, 7 from TC047 on and 6 TCK
  // columns: 78 in all. A column added to DisposalStatement changes this number.
  EXPECT_EQ(p.fields.size(), 78u);
}

TEST_P(Server, TheDemoVouchersCoverTheirCases) {
  Connect(u"796");
  TDataPacket header = Fetch(DisposalStatement({"(TC001='C402')", "(TC002='20240310001')"}));
  ASSERT_EQ(header.rows.size(), 1u);  // a header without detail rows still comes, with empty detail fields
  EXPECT_TRUE(header.rows[0][Field(header, "TD001")].IsNull());
  EXPECT_TRUE(header.rows[0][Field(header, "TC011T")].IsNull());  // text + Null is Null
  EXPECT_TRUE(header.rows[0][Field(header, "MA003")].IsNull());
  TDataPacket tax = Fetch(DisposalStatement({"(TC001='C401')", "(TC002='20240301002')"}));
  ASSERT_EQ(tax.rows.size(), 2u);
  EXPECT_EQ(tax.rows[0][Field(tax, "TC048")].AsCurrency().scaled, 500);  // 0.05
  EXPECT_EQ(tax.rows[0][Field(tax, "TC016")].AsInteger(), 2);
  TDataPacket all = Fetch(DisposalStatement({}));
  EXPECT_EQ(all.rows.size(), 19u);  // 18 detail lines and one header alone
  // The name found contains a single quote, which must come through the query and the packet
  // unchanged. The at(0) throws if the voucher is missing, where [0] would read outside the
  // vector.
  TDataPacket quoted = Fetch(DisposalStatement({"(TC017='K003')"}));
  EXPECT_EQ(quoted.rows.at(0)[Field(quoted, "MA003")].AsString(), GB("O'Neil 贸易有限公司"));
}

TEST_P(Server, DatabaseErrorsArriveWithTheDatabasesMessage) {
  Connect(u"796");
  // Compared as a whole: the message must arrive without a prefix, on both roads.
  EXPECT_EQ(OleMessage([&] { Fetch("SELECT TC099 FROM $$FXMTC"); }), "no such column: TC099");
  EXPECT_EQ(OleMessage([&] { Fetch("SELECT * FROM $$FXMTX"); }), "no such table: FXMTX");
  // Adding a number to a text column must fail with an error, not quietly yield a number.
  EXPECT_NE(OleMessage([&] { Fetch("SELECT TC013 + 1 FROM $$FXMTC"); }).find("Conversion failed"), std::string::npos);
  // The misspelt word is refused by the rule on permitted statements, so the message names that
  // rule.
  EXPECT_NE(OleMessage([&] { server_.Call("RunFreeSQL", {Variant("SELEC 1")}); }).find("Only SELECT"),
            std::string::npos);
  // The session goes on after a failure.
  EXPECT_EQ(Fetch("SELECT TC001 FROM $$FXMTC WHERE TC002='20240315001'").rows.size(), 1u);
}

TEST_P(Server, ProvidersKeepTheirStatementsAndOnlyRead) {
  Connect(u"796");
  server_.Call("DataRequest", {Variant("Provider1"), Variant("SELECT TC002 FROM $$FXMTC WHERE TC001='C402'")});
  server_.Call("DataRequest", {Variant("Provider2"), Variant("SELECT MQ001 FROM $$BZNMQ")});
  // Provider1 is read before and after Provider2 and gives 2 rows both times: each provider keeps
  // its own statement, and reading does not use it up.
  EXPECT_EQ(DecodeDataPacket(server_.Call("GetRecords", {Variant("Provider1")})).rows.size(), 2u);
  EXPECT_EQ(DecodeDataPacket(server_.Call("GetRecords", {Variant("Provider2")})).rows.size(), 4u);
  EXPECT_EQ(DecodeDataPacket(server_.Call("GetRecords", {Variant("Provider1")})).rows.size(), 2u);
  // Two different errors: pvdTemp is known but has no statement yet, while pvdMain is not a
  // provider here at all.
  EXPECT_NE(OleMessage([&] { server_.Call("GetRecords", {Variant("pvdTemp")}); }).find("DataRequest comes first"),
            std::string::npos);
  EXPECT_NE(OleMessage([&] { server_.Call("GetRecords", {Variant("pvdMain")}); }).find("Provider not found"),
            std::string::npos);
  // This provider takes no statement from the client; LoadTable fills it, as the test of the
  // condition schemes shows.
  EXPECT_THROW(server_.Call("DataRequest", {Variant("pvdConSave"), Variant("SELECT 1")}), EOleException);
  EXPECT_NE(OleMessage([&] { Fetch("DELETE FROM $$FXMTC"); }).find("must be a query"), std::string::npos);
  // A permitted query in front must not carry a second statement along; the count below confirms
  // that the table is still whole.
  EXPECT_THROW(Fetch("SELECT 1; DELETE FROM $$FXMTC"), EOleException);
  EXPECT_EQ(server_.Call("RunFreeSQL", {Variant("SELECT * FROM $$FXMTC")}).AsInteger(), 7);  // nothing deleted
}

TEST_P(Server, FreeSqlWritesAuditRowsButCannotReachBeyondTheCompany) {
  Connect(u"796");
  AnsiString audit =
      "INSERT INTO $$GRVTA (COMPANY, CREATOR, USR_GROUP, CREATE_DATE, FLAG, TA001, TA002, TA003, TA004, TA005, TA006) "
      "VALUES ('QVTest60', '796', 'ADMIN', '20240301', '1', 'FXMR19', 'a@b.c', 'Y', 'Send e-Mail Complete !', "
      "'10:11:12', '20240301')";
  // For an INSERT the answer is the number of rows written, for a SELECT the number of rows found.
  // A SELECT that finds nothing answers 0 and is no error.
  EXPECT_EQ(server_.Call("RunFreeSQL", {Variant(audit)}).AsInteger(), 1);
  EXPECT_EQ(server_.Call("RunFreeSQL", {Variant(u"SELECT * FROM $$GRVTA WHERE TA003='Y'")}).AsInteger(), 1);
  EXPECT_EQ(server_.Call("RunFreeSQL", {Variant("SELECT * FROM $$GRVMQ WHERE MQ002='C401'")}).AsInteger(), 0);
  for (const char* sql : {"ATTACH DATABASE '/tmp/x.db' AS x", "PRAGMA table_info(FXMTC)", "DROP TABLE $$GRVTA",
                          "SELECT * FROM KV_USER", "SELECT 1; SELECT 2", "VACUUM INTO '/tmp/copy.db'"})
    EXPECT_THROW(server_.Call("RunFreeSQL", {Variant(sql)}), EOleException) << sql;
}

TEST_P(Server, UpdatePrintCountCountsTheNamedVoucherOnly) {
  Connect(u"796");
  // The elements are the table, the counter column and the condition that selects the voucher.
  Variant params = Variant::ArrayOf({Variant("$$FXMTC"), Variant("TC016"),
                                     Variant("TC001='C401' and TC002='20240301001'")});
  EXPECT_EQ(server_.Call("UpdatePrintCount", {Variant::ByRef(params)}).AsInteger(), 1);
  EXPECT_EQ(server_.Call("UpdatePrintCount", {Variant::ByRef(params)}).AsInteger(), 1);
  TDataPacket p = Fetch("SELECT TC002, TC016 FROM $$FXMTC WHERE TC001='C401' ORDER BY TC002");
  // Voucher 20240301001 starts at 0 and is counted twice. The next row started at 2, so an update
  // without the condition would have made it 4.
  EXPECT_EQ(p.rows[0][1].AsInteger(), 2);
  EXPECT_EQ(p.rows[1][1].AsInteger(), 2);  // the other, printed twice before, untouched
  // Among the refused requests, one names the table without $$ and one puts a second assignment
  // into the column name. They must raise an exception, not answer a count of 0.
  for (auto bad : {Variant::ArrayOf({Variant("$$FXMTC"), Variant("TC016"), Variant("")}),
                   Variant::ArrayOf({Variant("FXMTC"), Variant("TC016"), Variant("1=1")}),
                   Variant::ArrayOf({Variant("$$FXMTC"), Variant("TC016=0,TC015"), Variant("1=1")})})
    EXPECT_THROW(server_.Call("UpdatePrintCount", {Variant::ByRef(bad)}), EOleException);
}

// The members answer 1 when done, 0 when no such layout exists and -1 when refused. The test walks
// one layout through its life: not found, inserted, locked, updated to version 2, deleted.
TEST_P(Server, LayoutsAreStoredVersionedAndDeleted) {
  Connect(u"796");
  Variant key = Variant::ArrayOf({Variant(u"TfrmFxmr19Fmt"), Variant(u"A1")});
  Variant data;
  EXPECT_EQ(server_.Call("GetBlobField", {key, Variant::ByRef(data)}).AsInteger(), 0);
  EXPECT_TRUE(data.IsEmpty());
  Variant lines = Variant::ArrayOf({Variant("inherited frmFxmr19Fmt: TfrmFxmr19Fmt"), Variant(GB("Caption = '格式'")),
                                    Variant("end")});
  Variant size = 1;
  // The order is company, user, group, form class and layout name. The update below puts the new
  // version at index 3, which moves class and name one place on.
  Variant insert = Variant::ArrayOf({Variant(u"QVTest60"), Variant(u"796"), Variant(u"ADMIN"),
                                     Variant(u"TfrmFxmr19Fmt"), Variant(u"A1"), Variant(u""), Variant(u"")});
  EXPECT_EQ(server_.Call("RunInsUpdSQL", {false, Variant::ByRef(lines), insert, Variant::ByRef(size)}).AsInteger(), 1);
  // The first argument selects insert (false) or update (true). A second insert of the same key is
  // refused and must not overwrite the layout.
  EXPECT_EQ(server_.Call("RunInsUpdSQL", {false, Variant::ByRef(lines), insert, Variant::ByRef(size)}).AsInteger(), -1);
  EXPECT_EQ(server_.Call("GetBlobField", {key, Variant::ByRef(data)}).AsInteger(), 1);
  EXPECT_EQ(data[0].AsString(), "1");
  // The lines come back as one text, joined by CR LF and without a break after the last.
  EXPECT_EQ(data[1].AsString(), "inherited frmFxmr19Fmt: TfrmFxmr19Fmt\r\n" + GB("Caption = '格式'") + "\r\nend");
  // An update needs the lock on the version read.
  Variant update = Variant::ArrayOf({Variant(u"QVTest60"), Variant(u"796"), Variant(u""), Variant(u"2"),
                                     Variant(u"TfrmFxmr19Fmt"), Variant(u"A1"), Variant(u"")});
  // Refused because no lock is held yet; the same call succeeds further down, once RunUpdFlagSQL
  // has answered 1.
  EXPECT_EQ(server_.Call("RunInsUpdSQL", {true, Variant::ByRef(lines), update, Variant::ByRef(size)}).AsInteger(), -1);
  // Version 9 is not the stored one and is refused. Version 1, which GetBlobField reported in
  // data[0], is accepted next.
  EXPECT_EQ(server_.Call("RunUpdFlagSQL", {Variant::ArrayOf({Variant(0), Variant(u"9"), Variant(u"TfrmFxmr19Fmt"),
                                                             Variant(u"A1")})}).AsInteger(), -1);
  EXPECT_EQ(server_.Call("RunUpdFlagSQL", {Variant::ArrayOf({Variant(1), Variant(u"1"), Variant(u"TfrmFxmr19Fmt"),
                                                             Variant(u"A1")})}).AsInteger(), 1);
  EXPECT_EQ(server_.Call("RunInsUpdSQL", {true, Variant::ByRef(lines), update, Variant::ByRef(size)}).AsInteger(), 1);
  server_.Call("GetBlobField", {key, Variant::ByRef(data)});
  EXPECT_EQ(data[0].AsString(), "2");
  // Another user's or company's parameters are refused.
  Variant foreign = insert;
  // Index 1 is the user. The new layout name B1 rules out a refusal for a duplicate key, so the -1
  // can only come from the user.
  foreign[1] = Variant(u"NORIGHT");
  foreign[4] = Variant(u"B1");
  EXPECT_EQ(server_.Call("RunInsUpdSQL", {false, Variant::ByRef(lines), foreign, Variant::ByRef(size)}).AsInteger(), -1);
  EXPECT_EQ(server_.Call("RunDeleteSQL", {key}).AsInteger(), 1);
  EXPECT_EQ(server_.Call("RunDeleteSQL", {key}).AsInteger(), 0);
}

// These members report a refusal through the text they answer, not by an exception, so the answer
// has to be checked after each call.
TEST_P(Server, ConditionSchemesBelongToTheSessionsUser) {
  Connect(u"796");
  // Builds the parameters of one scheme: name, user, date, program, two texts and the replace
  // flag. GB turns the name into the code page of the database.
  auto scheme = [&](const char* name) {
    return Variant::ArrayOf({Variant(GB(name)), Variant(u"796"), Variant(u"20240301"), Variant(u"FXMR19"),
                             Variant("edtTC001.text;"), Variant("C402\r\n"), Variant(false)});
  };
  EXPECT_EQ(server_.Call("LoadTable", {Variant::ArrayOf({Variant(u"796"), Variant(u"FXMR19")})}).AsString(), "");
  // LoadTable selects the schemes of a user and program; the rows are then read from pvdConSave.
  // The demo database brings one scheme along.
  TDataPacket rows = DecodeDataPacket(server_.Call("GetRecords", {Variant("pvdConSave")}));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.fields[0].name, "NCONDITION");
  EXPECT_EQ(rows.rows[0][0].AsString(), GB("出售单条件"));
  EXPECT_EQ(rows.rows[0][4].AsString(), "C401\r\n");
  EXPECT_EQ(server_.Call("InsertConTable", {scheme("报废单")}).AsString(), "");
  EXPECT_NE(server_.Call("InsertConTable", {scheme("报废单")}).AsString(), "");  // exists, no replace
  Variant replace = scheme("报废单");
  // Index 6 is the replace flag; with it, the insert that was refused above goes through.
  replace[6] = true;
  EXPECT_EQ(server_.Call("InsertConTable", {replace}).AsString(), "");
  // Takes the old key and the new key, each made of name, user and program.
  EXPECT_EQ(server_.Call("ChangeConName", {Variant::ArrayOf({Variant(GB("报废单")), Variant(u"796"), Variant(u"FXMR19")}),
                                           Variant::ArrayOf({Variant(GB("报废条件")), Variant(u"796"), Variant(u"FXMR19")})})
                .AsString(),
            "");
  // The provider shows the changes without another LoadTable. There are 2 rows, the one from the
  // demo database and the renamed one: neither the replacement nor the rename added a row.
  EXPECT_EQ(DecodeDataPacket(server_.Call("GetRecords", {Variant("pvdConSave")})).rows.size(), 2u);
  EXPECT_EQ(server_.Call("DeleteConTable", {Variant::ArrayOf({Variant(GB("报废条件")), Variant(u"796"), Variant(u"FXMR19")})})
                .AsString(),
            "");
  // Deleting the same scheme again must be reported, since nothing is left to delete.
  EXPECT_NE(server_.Call("DeleteConTable", {Variant::ArrayOf({Variant(GB("报废条件")), Variant(u"796"), Variant(u"FXMR19")})})
                .AsString(),
            "");
  // Another user's schemes are not reachable from this session.
  EXPECT_NE(server_.Call("LoadTable", {Variant::ArrayOf({Variant(u"NORIGHT"), Variant(u"FXMR19")})}).AsString(), "");
  // The session belongs to 796, so storing a scheme under another user's name is refused as well.
  Variant foreign = scheme("x");
  foreign[1] = Variant(u"NORIGHT");
  EXPECT_NE(server_.Call("InsertConTable", {foreign}).AsString(), "");
}

// The workflow members answer the sign-off records of the vouchers that a
// FormSet request names: GetXNData an entry per Form, holding its records as
// a table [column, row] when it has some; the web service a Form element per
// voucher with records, its texts escaped. A request that is no FormSet is
// refused.
TEST_P(Server, WorkflowMembersAnswerTheRecordsOfTheRequestedVouchers) {
  Connect(u"796", u"QVTest61");
  // The values hold each character that needs escaping in XML. The doubled quote is SQL's way of
  // writing one, so the stored text is O'Neil.
  server_.Call("RunFreeSQL", {Variant("INSERT INTO $$XNQTC (TC001, TC002, TC003, TC011, TC013, TC007, TC014) "
                                      "VALUES ('C402', 'X1', 1, 'O''Neil', 'A&B', '<ok>', '\"')")});
  // The request is irregular on purpose: blanks before an equals sign, line breaks between the
  // elements, and a last Form with only two attributes. Of the three vouchers, the second has no
  // records.
  Variant request = AnsiString(
      "<FormSet>  <Form vlProgramID=''  vlFormType='C402'  vlSheetNo ='20240410001'  vlParameter3=''  "
      "vlParameter4='' /> \r\n  <Form vlProgramID=''  vlFormType='C401'  vlSheetNo ='20240401001'  "
      "vlParameter3='3'  vlParameter4='' /> \r\n  <Form vlFormType='C402' vlSheetNo='X1'/></FormSet> ");
  Variant program = "FXMR19";
  Variant answer = server_.Call("GetXNData", {Variant::ByRef(request)});
  ASSERT_TRUE(answer.IsArray());
  // Element 0 is the number of Forms, and one entry per Form follows in the order of the request.
  // A voucher without records keeps its place.
  ASSERT_EQ(answer.HighBound(), 3);
  EXPECT_EQ(answer[0].AsInteger(), 3);
  const Variant& first = answer[1];
  // Index 5 is the table of records; an entry without records ends at index 4.
  ASSERT_EQ(first.HighBound(), 5);
  EXPECT_EQ(VarToStr(first[1]), "C402");
  EXPECT_EQ(VarToStr(first[2]), "20240410001");
  const Variant& table = first[5];
  ASSERT_EQ(table.DimCount(), 2);
  // Upper bounds count from 0: 13 columns and 2 records.
  EXPECT_EQ(table.HighBound(1), 12);
  EXPECT_EQ(table.HighBound(2), 1);
  EXPECT_EQ(VarToStr(table.At(2, 0)), "1");
  EXPECT_EQ(VarToStr(table.At(12, 0)), GB("采购经理"));
  EXPECT_EQ(VarToStr(table.At(10, 1)), GB("张三"));
  EXPECT_EQ(VarToStr(table.At(5, 1)), "2024/04/12 15:05:00");
  // A voucher without records: its keys, no table.
  ASSERT_EQ(answer[2].HighBound(), 4);
  // The vlParameter3 of the request comes back with the entry.
  EXPECT_EQ(VarToStr(answer[2][3]), "3");

  AnsiString xml = VarToStr(server_.Call("GetWebserviceXNData", {Variant::ByRef(request), Variant::ByRef(program)}));
  // The voucher without records is left out here, unlike in GetXNData. Fields are separated by two
  // blanks and records by "||", and the text after the last "||" repeats the result of the last
  // record. X1 has no time, so four blanks, two separators, stand before its final quote.
  EXPECT_EQ(xml, "<FormSet><Form vlFormType='C402' vlSheetNo='20240410001'>" +
                     GB("C402  20240410001  孙八  采购经理  同意  2024/04/11 10:20:00  同意报废||"
                        "C402  20240410001  张三  财务经理  核准  2024/04/12 15:05:00  准予报废||核准") +
                     "</Form><Form vlFormType='C402' vlSheetNo='X1'>C402  X1  O&apos;Neil  A&amp;B  &lt;ok&gt;    "
                     "&quot;||&lt;ok&gt;</Form></FormSet>");

  // Another root element and an unclosed FormSet are both refused, with a message that names the
  // member called.
  for (const char* text : {"<Form/>", "<FormSet>", ""}) {
    Variant bad = text;
    AnsiString message = OleMessage([&] { server_.Call("GetXNData", {Variant::ByRef(bad)}); });
    EXPECT_NE(message.find("GetXNData: the request is no"), std::string::npos) << message;
  }
}

// The name generator puts the road into the test name, so a failure shows at once which one it
// concerns.
INSTANTIATE_TEST_SUITE_P(Roads, Server, ::testing::Values(Road::InProcess, Road::Socket),
                         [](const auto& info) { return info.param == Road::InProcess ? "InProcess" : "Socket"; });
