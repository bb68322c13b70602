// The validator answers every table name and query kind the option forms ask
// with the columns they read by index, from the company database.
#include "manager_fixture.h"
#include "peers/appserver/sqlite_backend.h"
#include "platform/rtl/codepage.h"

namespace {

struct Column {
  int index;
  const char* text;  // UTF-8
};

// highBound is the last column index, one less than the number of columns. Cases that expect no
// answer leave it at 0 and list no columns.
struct ValidatorCase {
  const char* name;
  const char* kind;
  const char* db;
  std::vector<Variant> key;
  int highBound;
  std::vector<Column> columns;
};

Variant Key(const std::vector<Variant>& values) { return Variant::ArrayOf(values); }

class Validator : public ManagerTest {
 protected:
  // CheckValue or QueryData as the option forms call them: every argument by reference.
  bool Ask(const char* member, const char* name, const char* kind, const char* db, const Variant& key,
           Variant& result) {
    // The arguments are passed by reference, so each needs a variable of its own, and copying the
    // key keeps the caller's value out of the call.
    Variant n(rtl::Utf8ToWide(name)), k(rtl::Utf8ToWide(kind)), d(rtl::Utf8ToWide(db)), keys = key;
    // Set before each question, so every answer is given under the same value. The literal is
    // split because a hex escape takes all hex digits after it: \x030 would be the single code
    // 0x30.
    validator.Set("BaseLimited", Variant(u"N\x03" u"0\x03"));
    // The returned boolean tells whether something was found, while the row or rows come back
    // through result.
    return validator
        .Call(member, {Variant::ByRef(n), Variant::ByRef(k), Variant::ByRef(d), Variant::ByRef(keys),
                       Variant::ByRef(result)})
        .AsBoolean();
  }
};

TEST_F(Validator, RowsCarryTheColumnsTheFormsRead) {
  // Only the listed columns are compared, but the high bound fixes the full width: 12 means
  // thirteen columns, so an added or dropped column shows even if its text is not listed.
  const ValidatorCase cases[] = {
      {"GRVMB", "01", "QVTest60", {u"FXMR19"}, 7,
       {{0, "资产处分单打印"}, {4, "Y"}, {7, "Asset Disposal Voucher Printing"}}},
      {"BZNML", "01", "QVTest60", {u"QVTest60"}, 6, {{0, "QVTest60"}, {1, "示范股份有限公司"}}},
      {"BZNML", "01", "QVTest61", {u"QVTest61"}, 6, {{1, "示范分公司"}}},
      {"BZNMT", "01", "QVTest60", {u"FXMR19"}, 12, {{0, "F01"}, {1, "Y"}, {6, "S01"}, {7, "Y"}, {12, ""}}},
      {"BZNMQ", "38", "QVTest60", {u"C401", u"C4"}, 12,
       {{0, "资产出售"}, {1, "F01"}, {2, "N"}, {3, "S01"}, {4, "Y"}, {7, "N"}, {8, "N"}, {9, ""}, {10, "Y"},
        {11, "固定资产出售单"}, {12, "Y"}}},
      {"BZNMQ", "38", "QVTest60", {u"C402", u"C4"}, 12, {{3, "SANCTR"}, {4, "N"}, {10, "N"}, {12, "N"}}},
      {"BZNMQ", "08", "QVTest60", {u"B101", Variant()}, 12, {{0, "采购订单"}, {11, "采购订单"}}},
      {"BZNMS", "01", "QVTest60", {u"1", u"F01"}, 3,
       {{0, "F01"}, {1, "本单一式三联"}, {2, "第一联：财务部"}, {3, "第二联：资产管理部"}}},
      {"BZNMS", "01", "QVTest60", {u"2", u"S02"}, 3, {{1, "总经理："}, {3, "经办人："}}},
      {"GENES", "01", "QVTest60", {u"出售单条件", u"796", u"FXMR19"}, 2, {{0, "出售单条件"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.kind + " " + VarToStr(c.key[0]));
    Variant row;
    // ASSERT stops the test here, because a row that was not found cannot be indexed below.
    ASSERT_TRUE(Ask("CheckValue", c.name, c.kind, c.db, Key(c.key), row));
    ASSERT_TRUE(row.IsArray());
    EXPECT_EQ(row.LowBound(), 0);
    EXPECT_EQ(row.HighBound(), c.highBound);
    for (const auto& col : c.columns) EXPECT_EQ(Utf8(row[col.index]), col.text) << "column " << col.index;
  }
}

TEST_F(Validator, NothingFoundOrUnknownAnswersFalseWithAnEmptyResult) {
  const ValidatorCase cases[] = {
      {"GRVMB", "01", "QVTest60", {u"NOSUCH"}, 0, {}},
      {"BZNMQ", "38", "QVTest60", {u"B101", u"C4"}, 0, {}},    // a voucher type of another kind
      {"BZNML", "01", "QVTest60", {u"QVTest61"}, 0, {}},       // each company has its own database
      {"BZNMS", "01", "QVTest60", {u"1"}, 0, {}},              // a key too short
      {"BZNMS", "01", "QVTest60", {u"2", u"F01"}, 0, {}},      // a footer id is no sign-off id
      {"XXXXX", "01", "QVTest60", {u"FXMR19"}, 0, {}},         // unknown table
      {"GRVMB", "99", "QVTest60", {u"FXMR19"}, 0, {}},         // unknown kind
      {"GENES", "01", "QVTest60", {u"出售单条件", u"U001", u"FXMR19"}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.kind);
    // Both members must treat a miss alike, although one answers a single row and the other a
    // list.
    for (const char* member : {"CheckValue", "QueryData"}) {
      // The text put in beforehand shows that a miss clears the result and does not just leave it
      // untouched.
      Variant result = Variant("before");
      EXPECT_FALSE(Ask(member, c.name, c.kind, c.db, Key(c.key), result)) << member;
      EXPECT_TRUE(result.IsEmpty()) << member;
    }
  }
}

TEST_F(Validator, QueryDataAnswersEveryRowAndCheckValueTheFirst) {
  {
    // The rows are written straight to the company's file, and the block ends this backend object
    // before the validator is asked.
    tallyqs::TSqliteBackend db(CompanyFile("QVTest60"));
    // B is inserted before A, yet A is expected first below, so the order of the answer cannot be
    // the order of insertion.
    for (const char* name : {"B格式", "A格式"})
      db.Run("INSERT INTO WARRANT (NT001, NT002, NT003, NT004, NT006) VALUES ('TfrmFxmr19Fmt', ?, '1', '', ?)",
             {Variant(GB(name)), Variant(std::string(name) == "A格式" ? "cboTC015:ItemIndex=1" : "")});
  }
  Variant rows;
  // Kind 01 takes only the form name and answers an array of rows, so a cell needs two indexes.
  // Kind 03 below adds the format name and answers one row, read with a single index.
  ASSERT_TRUE(Ask("QueryData", "WARRANT", "01", "QVTest60", Key({u"TfrmFxmr19Fmt"}), rows));
  ASSERT_EQ(rows.HighBound(), 1);
  EXPECT_EQ(Utf8(rows[0][0]), "A格式");
  EXPECT_EQ(Utf8(rows[0][1]), "cboTC015:ItemIndex=1");
  EXPECT_EQ(Utf8(rows[1][0]), "B格式");
  Variant row;
  ASSERT_TRUE(Ask("CheckValue", "WARRANT", "03", "QVTest60", Key({u"TfrmFxmr19Fmt", u"B格式"}), row));
  EXPECT_EQ(Utf8(row[0]), "B格式");
  // The same key fails for the other company, because the rows went into the file of QVTest60
  // alone.
  EXPECT_FALSE(Ask("CheckValue", "WARRANT", "03", "QVTest61", Key({u"TfrmFxmr19Fmt", u"B格式"}), row));
  {
    // The database serves the whole suite, so the table is emptied again for the tests that
    // follow.
    tallyqs::TSqliteBackend db(CompanyFile("QVTest60"));
    db.Run("DELETE FROM WARRANT");
  }
}

TEST_F(Validator, KeysMayBeAnsiTextsInTheDatabaseCodePage) {
  Variant row;
  // The key is given as narrow text in the database code page, where the cases above pass the same
  // words as wide text. Both must find the row.
  ASSERT_TRUE(Ask("CheckValue", "GENES", "01", "QVTest60", Key({GB("出售单条件"), "796", "FXMR19"}), row));
  EXPECT_EQ(Utf8(row[2]), "FXMR19");
}

TEST_F(Validator, AnUnknownDatabaseRaises) {
  Variant row;
  // An unknown database raises, unlike an unknown table or kind, which just answers false.
  EXPECT_THROW(Ask("CheckValue", "GRVMB", "01", "NoSuchDB", Key({u"FXMR19"}), row), EOleException);
}

TEST_F(Validator, ServiceObjectsAreAlsoPropertiesAndBaseLimitedIsKept) {
  Variant v = manager.Get("Com_Validator");
  // SetUp fetches the service objects by calling these names as methods, and here the same names
  // are read as properties.
  v.Set("BaseLimited", Variant(u"Y\x03" u"1\x03" u"HLWMA HLWMA.MA001<>'K003'\x03"));
  // The value is set as wide text and compared as narrow text, separators included, so it must
  // come back complete and unchanged.
  EXPECT_EQ(VarToStr(v.Get("BaseLimited")), "Y\x03" "1\x03" "HLWMA HLWMA.MA001<>'K003'\x03");
  EXPECT_TRUE(manager.Get("Com_Counter").IsDispatch());
  EXPECT_TRUE(manager.Get("Com_F2Window").IsDispatch());
}

}  // namespace
