// The host's modal windows answer by policy: cancelled unless a rule picks
// rows of the lookup (or a date, or a phrase).
#include "manager_fixture.h"
#include "platform/rtl/codepage.h"

namespace {

class F2Window : public ManagerTest {
 protected:
  // F2GetData with the array the option forms build.
  Variant Lookup(const char16_t* name, const char16_t* kind, const Variant& condition, bool multi = false) {
    std::vector<Variant> data = {Variant(name), Variant(kind), condition, Variant(multi), Variant(u""),
                                 Variant(u"QVTest60"), Variant(u"QVTest60"), Variant(0), Variant(1), Variant(false),
                                 Variant(), Variant(u""), Variant(u""), Variant(u""), Variant(u"N\x03" u"0\x03"),
                                 Variant(true), Variant(true), manager, Variant(u"796")};
    return f2.Call("F2GetData", {Variant::ArrayOf(data)});
  }
  void Policy(const char* rules) { f2.Call("SetF2Policy", {Variant(rtl::Utf8ToWide(rules))}); }
  Variant InputDay() {
    return f2.Call("ShowInputDay", {Variant::ArrayOf({Variant(false), Variant(u"20240301"), Variant(u"QVTest60")})});
  }
};

TEST_F(F2Window, EveryWindowIsCancelledByDefault) {
  EXPECT_TRUE(Lookup(u"BZNMQ", u"06", Variant::ArrayOf({Variant(u"C4")})).IsEmpty());
  EXPECT_TRUE(Lookup(u"FXMMB", u"01", Variant(u"")).IsEmpty());
  EXPECT_EQ(Utf8(InputDay()), "");
  Variant user(u"796"), db(u"QVTest60");
  EXPECT_EQ(Utf8(f2.Call("GetPhrase", {Variant::ByRef(user), Variant::ByRef(db), Variant(0)})), "");
}

TEST_F(F2Window, ScriptedLookupsAnswerRowsInTheShapeTheFormsRead) {
  Policy("# voucher types, footers, assets\n"
         "BZNMQ 06 => first row\n"
         "bznms 01 => rows 1\n"
         "FXMMB 01 => rows 1, 3\n"
         "FXMTC 60 => first row\n"
         "HLWMA * => rows 9\n");
  // The voucher-type window: first row's values 0 (type) and 1 (name).
  Variant types = Lookup(u"BZNMQ", u"06", Variant::ArrayOf({Variant(u"C4")}));
  ASSERT_EQ(types.HighBound(), 0);
  ASSERT_TRUE(types[0].IsArray());
  EXPECT_EQ(Utf8(types[0][0]), "C401");
  EXPECT_EQ(Utf8(types[0][1]), "资产出售");
  // Footer or sign-off window with the kind as condition: 0 id, 2-4 the lines.
  Variant signOff = Lookup(u"BZNMS", u"01", Variant(u"2"));
  EXPECT_EQ(Utf8(signOff[0][0]), "S02");
  EXPECT_EQ(Utf8(signOff[0][2]), "总经理：");
  EXPECT_EQ(Utf8(signOff[0][4]), "经办人：");
  // A multi-select window answers every picked row, a single choice the first.
  Variant assets = Lookup(u"FXMMB", u"01", Variant(u""), true);
  ASSERT_EQ(assets.HighBound(), 1);
  EXPECT_EQ(Utf8(assets[0][0]), "A0002");
  EXPECT_EQ(Utf8(assets[1][0]), "A0004");
  EXPECT_EQ(assets[1].HighBound(), 3);
  EXPECT_EQ(Lookup(u"FXMMB", u"01", Variant(u"")).HighBound(), 0);
  // Voucher numbers of the typed voucher type.
  EXPECT_EQ(Utf8(Lookup(u"FXMTC", u"60", Variant::ArrayOf({Variant(u"C402")}))[0][0]), "20240310001");
  // Rows that are not there, lookups the manager does not know, and unmatched rules: cancelled.
  EXPECT_TRUE(Lookup(u"HLWMA", u"01", Variant(u"")).IsEmpty());
  EXPECT_TRUE(Lookup(u"BZNMQ", u"06", Variant::ArrayOf({Variant(u"Z9")})).IsEmpty());
  EXPECT_TRUE(Lookup(u"BZNMQ", u"07", Variant::ArrayOf({Variant(u"C4")})).IsEmpty());
  Policy("* * => first row\n");
  EXPECT_TRUE(Lookup(u"XXXXX", u"01", Variant(u"")).IsEmpty());
  EXPECT_EQ(Utf8(Lookup(u"HLWMA", u"01", Variant(u""))[0][2]), "上海华新科技有限公司");
}

TEST_F(F2Window, DateAndPhraseWindowsAnswerTheirScriptedValues) {
  Policy("ShowInputDay => 20240315\nGetPhrase => 请尽快处理\n");
  EXPECT_EQ(Utf8(InputDay()), "20240315");
  Variant user(u"796"), db(u"QVTest60");
  EXPECT_EQ(Utf8(f2.Call("GetPhrase", {Variant::ByRef(user), Variant::ByRef(db), Variant(0)})), "请尽快处理");
  Policy("ShowInputDay => cancel\n");
  EXPECT_EQ(Utf8(InputDay()), "");
}

TEST_F(F2Window, APolicyFileNamedByTheEnvironmentScriptsANewManager) {
  TestFolder folder;
  folder.Write("f2.txt", "BZNMQ 06 => rows 2\nShowInputDay => 20241231\n");
  setenv("KV_MANAGER_F2_SCRIPT", (folder / "f2.txt").c_str(), 1);
  manager = NewManager();
  f2 = manager.Call("Com_F2Window");
  EXPECT_EQ(Utf8(Lookup(u"BZNMQ", u"06", Variant::ArrayOf({Variant(u"C4")}))[0][0]), "C403");
  EXPECT_EQ(Utf8(InputDay()), "20241231");
  setenv("KV_MANAGER_F2_SCRIPT", (folder / "missing.txt").c_str(), 1);
  EXPECT_THROW(NewManager(), Exception);
}

TEST_F(F2Window, RulesThatCannotBeReadNameTheirLine) {
  for (const char* rules : {"BZNMQ 06 first row", "BZNMQ 06 => second row", "BZNMQ 06 => rows",
                            "ShowInputDay => 2024-03-15", "A B C => cancel"}) {
    try {
      Policy((std::string("# comment\n") + rules).c_str());
      ADD_FAILURE() << rules;
    } catch (const EOleException& e) {
      EXPECT_NE(e.Message().find("F2 policy line 2"), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
