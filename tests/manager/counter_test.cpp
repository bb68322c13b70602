// The counter: each company's system options, and free queries through
// "SimpleSql" that may only read.
#include "manager_fixture.h"
#include "platform/rtl/codepage.h"

namespace {

class Counter : public ManagerTest {
 protected:
  std::map<std::string, std::string> Options(const Variant& company) {
    // The argument goes by reference and needs a variable to point at, so the constant parameter
    // is copied first.
    Variant c = company;
    Variant info = counter.Call("GetSysInfo", {Variant::ByRef(c)});
    EXPECT_EQ(info.DimCount(), 2);
    EXPECT_EQ(info.HighBound(1), 1);
    std::map<std::string, std::string> options;
    // The answer is a table of two rows with one column per option: row 0 holds the names and row
    // 1 the values. The bounds come from the array itself, and a name answered twice would keep
    // its last value.
    for (int i = info.LowBound(2); i <= info.HighBound(2); ++i) options[VarToStr(info.At(0, i))] = Utf8(info.At(1, i));
    return options;
  }
  // GetCounter as the option forms call it: the command upper-cased, the
  // parameters by reference, then [company, database].
  Variant SimpleSql(const Variant& sql, const Variant& columns = Variant(u""), const char16_t* db = u"QVTest60") {
    // The statement and the column list travel in one array, and the one database name is passed
    // as both company and database.
    Variant params = Variant::ArrayOf({sql, columns});
    return counter.Call("GetCounter", {Variant(u"SIMPLESQL"), Variant::ByRef(params),
                                       Variant::ArrayOf({Variant(db), Variant(db)})});
  }
};

TEST_F(Counter, EachCompanyHasItsOptionsOverTheDefaultSet) {
  auto q60 = Options(Variant(u"QVTest60"));
  EXPECT_EQ(q60["Sys001"], "1");
  EXPECT_EQ(q60["Sys002"], "/");
  EXPECT_EQ(q60["KVR002"], "示范股份有限公司");
  // count() is used because operator[] would add a missing name to the map and so hide its
  // absence.
  for (const char* name : {"Sys026", "Sys042", "Sys060", "Sys174", "SYS007", "SYS010"})
    EXPECT_EQ(q60.count(name), 1u) << name;
  auto q61 = Options(Variant("QVTest61"));
  EXPECT_EQ(q61["Sys001"], "3");
  EXPECT_EQ(q61["Sys002"], "-");
  EXPECT_EQ(q61["KVR002"], "示范分公司");
  // Equal sizes show that a company's own values replace defaults and do not add entries beside
  // them.
  EXPECT_EQ(q61.size(), q60.size());
  EXPECT_EQ(Options(Variant(u"Other"))["KVR002"], "示范公司");
}

TEST_F(Counter, SimpleSqlAnswersTheRowsOfAQuery) {
  // The answer is an array of rows, each an array of cells, so two matching assets give a high
  // bound of 1.
  Variant all = SimpleSql(Variant(u"SELECT MB001, MB002 FROM $$FXMMB WHERE MB001 <= 'A0002' ORDER BY MB001"));
  ASSERT_TRUE(all.IsArray());
  ASSERT_EQ(all.HighBound(), 1);
  EXPECT_EQ(Utf8(all[0][0]), "A0001");
  EXPECT_EQ(Utf8(all[0][1]), "笔记本电脑");
  EXPECT_EQ(Utf8(all[1][0]), "A0002");
  // The column list decides the order of the cells and ignores case: MB002 comes first although
  // the statement selects MB001 first.
  Variant named = SimpleSql(Variant(u"SELECT MB001, MB002 FROM $$FXMMB WHERE MB001 = 'A0003'"), Variant(u"mb002,MB001"));
  ASSERT_EQ(named[0].HighBound(), 1);
  EXPECT_EQ(Utf8(named[0][0]), "电动叉车");
  EXPECT_EQ(Utf8(named[0][1]), "A0003");
  // Dialect 0: "+" joins texts; wide texts reach the database in its code page.
  Variant joined = SimpleSql(Variant(u"SELECT MB001 + '-' + MB002 AS T FROM $$FXMMB WHERE MB002 = '激光打印机'"));
  EXPECT_EQ(Utf8(joined[0][0]), "A0002-激光打印机");
  // The count has no column name, so its cell is read by position. The same statement gives 7 here
  // and 3 for the other company, as each has its own rows.
  EXPECT_EQ(SimpleSql(Variant(u"SELECT COUNT(*) FROM $$FXMTC"))[0][0].AsInteger(), 7);
  EXPECT_EQ(SimpleSql(Variant(u"SELECT COUNT(*) FROM $$FXMTC"), Variant(u""), u"QVTest61")[0][0].AsInteger(), 3);
  // A query without rows answers an empty variant, not an array of length zero, so a caller must
  // test for it before indexing.
  EXPECT_TRUE(SimpleSql(Variant(u"SELECT MB001 FROM $$FXMMB WHERE MB001 = 'none'")).IsEmpty());
}

TEST_F(Counter, TheFormatNameLengthQueryAnswersTheDeclaredWidth) {
  // The statement reads the table catalogue and not WARRANT itself, so the width of NT002 must be
  // answered even when that table has no rows.
  Variant answer = SimpleSql(Variant(u"select col.length from syscolumns col inner join sysobjects obj on "
                                     u"obj.id=col.id where obj.name = 'WARRANT' AND col.name ='NT002'"),
                             Variant(u"length"));
  ASSERT_TRUE(answer.IsArray());
  EXPECT_EQ(answer[0][0].AsInteger(), 20);
}

TEST_F(Counter, StatementsThatWriteOrReachFurtherAreRefused) {
  // A look at the first word would not be enough: "SELECT 1; DELETE" starts as a query and hides a
  // second statement, and the WITH form only turns into a DELETE after its leading SELECT.
  const char16_t* refused[] = {
      u"UPDATE $$FXMTC SET TC016 = 5",
      u"DELETE FROM $$FXMMB",
      u"INSERT INTO $$FXMMB (MB001) VALUES ('X')",
      u"WITH t AS (SELECT 1) DELETE FROM $$FXMMB",
      u"SELECT 1; DELETE FROM $$FXMMB",
      u"DROP TABLE $$FXMMB",
      u"ATTACH DATABASE 'x.db' AS x",
      u"PRAGMA writable_schema = 1",
  };
  for (const char16_t* sql : refused) {
    SCOPED_TRACE(rtl::WideToUtf8(sql));
    try {
      SimpleSql(Variant(sql));
      ADD_FAILURE() << "not refused";
    } catch (const EOleException& e) {
      // rfind with position 0 matches only at the start of the message. The prefix shows that
      // SimpleSql itself reported the refusal.
      EXPECT_EQ(e.Message().rfind("SimpleSql: ", 0), 0u) << e.Message();
    }
  }
  // These totals prove that no refused statement ran: the UPDATE would have made the sum 35, with
  // 5 in each of the 7 rows, and the DELETE would have emptied the assets.
  EXPECT_EQ(SimpleSql(Variant(u"SELECT COUNT(*) FROM $$FXMMB"))[0][0].AsInteger(), 6);
  EXPECT_EQ(SimpleSql(Variant(u"SELECT SUM(TC016) FROM $$FXMTC"))[0][0].AsInteger(), 3);
}

TEST_F(Counter, BadCommandsAndColumnsRaise) {
  Variant params = Variant::ArrayOf({Variant(u"SELECT 1")});
  EXPECT_THROW(counter.Call("GetCounter", {Variant(u"NEXTNUMBER"), Variant::ByRef(params),
                                           Variant::ArrayOf({Variant(u"QVTest60"), Variant(u"QVTest60")})}),
               EOleException);
  // The statement is valid here, so the exception comes from asking for a column that it does not
  // select.
  EXPECT_THROW(SimpleSql(Variant(u"SELECT MB001 FROM $$FXMMB"), Variant(u"MB999")), EOleException);
  // "SELECT 1" needs no table, yet an unknown database must still raise.
  EXPECT_THROW(SimpleSql(Variant(u"SELECT 1"), Variant(u""), u"NoSuchDB"), EOleException);
}

}  // namespace
