// Host services on a set-up option form: the system-option cache, the program
// name, validator and counter queries, the lookup, date and phrase windows
// and help, all through the real manager object.
#include "option_form_fixture.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/stringlist.h"
#include "ui/controls/ext_page_control.h"

namespace {

using ServicesTest = OptionFormTest;

// The manager's message table is not needed where only options are read.
constexpr const char* kNoMessages = "";

// Set-up alone makes the GetSysInfo call: it is counted before an option is read and again after
// the reads. Names are matched ignoring case, so "kvr002" finds KVR002, and an unknown name gives
// an empty text rather than an error.
TEST_F(ServicesTest, SystemOptionsAreFetchedOnceAndAnsweredFromTheCache) {
  TfrmFxmTest* f = SetUpForm();
  auto fetched = log->Of("GetSysInfo");
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(VarToStr(fetched[0].args[0]), "QVTest60");
  EXPECT_EQ(f->SysTitle, GB("示范股份有限公司"));
  EXPECT_EQ(f->GetSysParam("kvr002"), GB("示范股份有限公司"));
  EXPECT_EQ(f->GetSysParam("SYS042"), "Y");
  EXPECT_EQ(f->GetSysParam("Sys999"), "");
  // Options without a value are not kept.
  EXPECT_EQ(f->SysParams->IndexOfName("SYS007"), -1);
  EXPECT_EQ(f->GetDateStyle(), 1);
  EXPECT_EQ(log->Of("GetSysInfo").size(), 1u);
  f->Free();
}

// The company name has different bytes in GB2312 and BIG5, so the comparison shows which code page
// an answer is in. KVR002 is read on both sides of ConvertFormOnce, which is the only thing that
// changes between the reads.
TEST_F(ServicesTest, OptionValuesAreConvertedForTheInterfaceOnlyOnceTheFormIsConverted) {
  InstallInterface("950");  // a BIG5 interface on the GB2312 database
  TfrmFxmTest* f = SetUpForm();
  EXPECT_EQ(f->SysTitle, GB("示范股份有限公司"));
  EXPECT_EQ(f->GetSysParam("KVR002"), GB("示范股份有限公司"));
  f->ConvertFormOnce();
  EXPECT_EQ(f->GetSysParam("KVR002"), Big5("示范股份有限公司"));
  // The category defaults are the form's own texts and never converted.
  EXPECT_EQ(f->GetSysParam("SYS010"), GB("商品分类方式四"));
  f->Free();
}

// Style and separator fall back independently. With "Sys001=x" and "Sys002=." the x is no number,
// so the style becomes 1, while the dot is kept as the separator. The style is not held to a
// range, so code that switches on it must expect values such as 7.
TEST_F(ServicesTest, DateStyleAndSeparatorFallBackToOneAndSlash) {
  struct Case {
    const char* what;
    const char* sysoptions;  // empty: the manager's own data
    const char* company;
    int style;
    const char* separator;
  };
  const Case cases[] = {
      {"the demo defaults", "", "QVTest60", 1, "/"},
      {"the second company's own", "", "QVTest61", 3, "-"},
      {"both empty", "Sys001=\nSys002=\nKVR002=x\n", "QVTest60", 1, "/"},
      {"no number", "Sys001=x\nSys002=.\n", "QVTest60", 1, "."},
      {"out of range is passed on", "Sys001=7\n", "QVTest60", 7, "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The replacement options have to be in place before SetUpForm, because the form fetches its
    // options during set-up and later reads come from the cache.
    if (*c.sysoptions) UseManagerData(kNoMessages, c.sysoptions);
    TfrmFxmTest* f = SetUpForm("796", c.company);
    EXPECT_EQ(f->GetDateStyle(), c.style);
    EXPECT_EQ(f->DateStyle, c.style);
    EXPECT_EQ(f->GetDateSeparator(), c.separator);
    EXPECT_EQ(f->DateSep, c.separator);
    f->Free();
    // Drops the replacement data, so that a following case with an empty sysoptions column reads
    // the manager's own data again.
    unsetenv("KV_MANAGER_DATA");
  }
}

// The code page picks the language of the labels, not their encoding: 936 and 950 give Chinese,
// 437 gives English. The expected texts go through GB() even for 950, because the form's own texts
// are in GB2312.
TEST_F(ServicesTest, EmptyCategoryOptionsGetTheLabelsOfTheInterfaceCodePage) {
  struct Case {
    const char* uiCodePage;
    const char* labels[4];  // SYS007 to SYS010, UTF-8
  };
  const Case cases[] = {
      {"936", {"商品分类方式一", "商品分类方式二", "商品分类方式三", "商品分类方式四"}},
      {"950", {"商品分类方式一", "商品分类方式二", "商品分类方式三", "商品分类方式四"}},
      {"437", {"Inv.Cate.1", "Inv.Cate.2", "Inv.Cate.3", "Inv.Cate.4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uiCodePage);
    InstallInterface(c.uiCodePage);
    TfrmFxmTest* f = SetUpForm();
    const char* names[] = {"SYS007", "sys008", "Sys009", "SYS010"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f->GetSysParam(names[i]), GB(c.labels[i])) << names[i];
    f->Free();
  }
  // A category option with a value keeps it.
  Install();
  // Only SYS008 gets a value here. SYS007 must still answer its label, which shows that the
  // defaults are filled in option by option and not for the group as a whole.
  UseManagerData(kNoMessages, "SYS008=颜色\n");
  TfrmFxmTest* f = SetUpForm();
  EXPECT_EQ(f->GetSysParam("SYS008"), GB("颜色"));
  EXPECT_EQ(f->GetSysParam("SYS007"), GB("商品分类方式一"));
  f->Free();
}

// Set-up finds the name with a single CheckValue call whose last argument is the program id as a
// one-element array. ServerProgID is here the same id followed by "S.Class1".
TEST_F(ServicesTest, TheProgramNameComesFromTheProgramMaster) {
  TfrmFxmTest* f = SetUpForm();
  EXPECT_EQ(f->ProgramID, "FXMR19");
  EXPECT_EQ(f->ServerProgID, "FXMR19S.Class1");
  EXPECT_EQ(f->ProgramName, GB("资产处分单打印"));
  EXPECT_EQ(f->ProgramTitle, f->ProgramName);
  EXPECT_TRUE(f->WantLog());
  auto checks = log->Of("CheckValue");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(VarToStr(checks[0].args[0]), "GRVMB");
  EXPECT_EQ(VarToStr(checks[0].args[1]), "01");
  EXPECT_EQ(VarToStr(checks[0].args[2]), "QVTest60");
  EXPECT_EQ(checks[0].args[3], Variant::ArrayOf({"FXMR19"}));
  f->Free();

  InstallInterface("437");
  f = SetUpForm();
  EXPECT_EQ(f->ProgramName, "Asset Disposal Voucher Printing");
  f->Free();

  // Without a validator the name stays empty.
  log->Fail("Com_Validator");
  // Losing the validator does not make set-up fail. The form comes up with an empty ComValidator,
  // and WantLog, which was true above, answers false.
  f = SetUpForm();
  EXPECT_TRUE(f->ComValidator.IsEmpty());
  EXPECT_EQ(f->ProgramName, "");
  EXPECT_FALSE(f->WantLog());
  f->Free();
}

// The third argument chooses the shape of the answer. With false, one row comes back and row[0] is
// its first column; with true, QueryData is used and rows[0][0] is the first column of the first
// row.
TEST_F(ServicesTest, DataQueryHandsTheRightsToTheValidatorAndAnswersItsRows) {
  TfrmFxmTest* f = SetUpForm();
  // The literals have to stay split. A hex escape takes in every hex digit that follows, so \x03
  // directly before 1 or F would be read as one longer escape instead of the separator and the
  // next character.
  f->BaseLimited = u"Y\x03" u"1\x03" u"FXMTC FXMTC.TC001='C401'\x03";
  log->calls.clear();

  Variant row;
  ASSERT_TRUE(f->DataQuery("BZNMQ", "38", false, row, Variant::ArrayOf({"C401", "C4"})));
  EXPECT_EQ(VarToStr(row[0]), GB("资产出售"));
  // The rights text is written first, then the check runs with the five values.
  ASSERT_GE(log->calls.size(), 2u);
  EXPECT_EQ(log->calls[0].member, "BaseLimited");
  EXPECT_EQ(log->calls[0].kind, DispatchKind::PropertyPut);
  EXPECT_EQ(VarToWideStr(log->calls[0].args.at(0)), f->BaseLimited);
  EXPECT_EQ(log->calls[1].member, "CheckValue");
  EXPECT_EQ(VarToWideStr(f->ComValidator.Get("BaseLimited")), f->BaseLimited);

  Variant rows;
  ASSERT_TRUE(f->DataQuery("GRVMB", "01", true, rows, Variant::ArrayOf({"FXMR19"})));
  EXPECT_EQ(rows.HighBound(), 0);
  EXPECT_EQ(VarToStr(rows[0][0]), GB("资产处分单打印"));
  EXPECT_EQ(log->Of("QueryData").size(), 1u);

  // The marker text separates two outcomes that both return False: a result that was set to Empty
  // and one that was not touched.
  Variant none = "unchanged";
  EXPECT_FALSE(f->DataQuery("BZNMQ", "38", false, none, Variant::ArrayOf({"C499", "C4"})));
  EXPECT_TRUE(none.IsEmpty());  // the validator's own answer

  // A failed write of the rights text does not stop the query.
  log->Fail("BaseLimited");
  EXPECT_TRUE(f->DataQuery("BZNMQ", "38", false, row, Variant::ArrayOf({"C402", "C4"})));
  EXPECT_EQ(VarToStr(row[0]), GB("资产报废"));

  // A validator that raises counts as False and leaves the result alone.
  Variant kept = "unchanged";
  // An unknown database name makes the validator raise. Since DataQuery turns that into False,
  // only the untouched variant tells the caller an error from a missing row.
  f->DBName = "NoSuchDatabase";
  EXPECT_FALSE(f->DataQuery("BZNMQ", "38", false, kept, Variant::ArrayOf({"C401", "C4"})));
  EXPECT_EQ(VarToStr(kept), "unchanged");

  // No validator: False, nothing asked, the result alone.
  f->ComValidator = Variant();
  log->calls.clear();
  EXPECT_FALSE(f->DataQuery("BZNMQ", "38", false, kept, Variant::ArrayOf({"C401", "C4"})));
  EXPECT_EQ(VarToStr(kept), "unchanged");
  EXPECT_TRUE(log->calls.empty());
  f->Free();
}

// Failures are handled unlike those of DataQuery: an error from the counter object reaches the
// caller as an Exception, and a missing object overwrites the result with Empty instead of leaving
// it alone.
TEST_F(ServicesTest, GetCounterSendsTheCommandInUpperCaseWithCompanyAndDatabase) {
  TfrmFxmTest* f = SetUpForm();
  Variant result;
  f->GetCounter("simplesql",
                Variant::ArrayOf({"select MB002 from $$GRVMB where MB001 = 'FXMR19'", ""}), result);
  ASSERT_TRUE(result.IsArray());
  EXPECT_EQ(VarToStr(result[0][0]), GB("资产处分单打印"));
  auto calls = log->Of("GetCounter");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(VarToStr(calls[0].args[0]), "SIMPLESQL");
  EXPECT_EQ(calls[0].args[2], Variant::ArrayOf({"QVTest60", "QVTest60"}));
  // A refused command passes its error on.
  EXPECT_THROW(f->GetCounter("SimpleSql", Variant::ArrayOf({"delete from $$GRVMB", ""}), result), Exception);
  // Without the counter object the answer is Unassigned.
  f->ComCounter = Variant();
  result = "unchanged";
  f->GetCounter("SimpleSql", Variant::ArrayOf({"select 1", ""}), result);
  EXPECT_TRUE(result.IsEmpty());
  f->Free();
}

// The lookup is passed as one array with indexes 0 to 18, so a value is known by its position
// alone. Inserting one would shift those after it, which is why the slots are checked one by one.
TEST_F(ServicesTest, F2LookupHandsTheWindowItsNineteenValues) {
  TfrmFxmTest* f = SetUpForm();
  f->CostRight = false;
  f->ExtraRight = true;
  f->BaseLimited = u"Y\x03" u"1\x03" u"FXMMB FXMMB.MB001<>'A0006'\x03";
  // The policy stands in for the user. Rows 1,3 come back as A0002 and A0004 when several may be
  // chosen, and as A0002 alone in the single choice further down.
  SetWindowPolicy(f, "FXMMB 01 => rows 1,3");
  log->calls.clear();

  Variant result;
  f->F2Lookup("FXMMB", "01", Variant(), "A0001", true, result);
  ASSERT_TRUE(result.IsArray());
  ASSERT_EQ(result.HighBound(), 1);
  EXPECT_EQ(VarToStr(result[0][0]), "A0002");
  EXPECT_EQ(VarToStr(result[1][0]), "A0004");

  auto calls = log->Of("F2GetData");
  ASSERT_EQ(calls.size(), 1u);
  const Variant& a = calls[0].args.at(0);
  ASSERT_TRUE(a.IsArray());
  ASSERT_EQ(a.LowBound(), 0);
  ASSERT_EQ(a.HighBound(), 18);
  EXPECT_EQ(VarToStr(a[0]), "FXMMB");
  EXPECT_EQ(VarToStr(a[1]), "01");
  EXPECT_TRUE(a[2].IsEmpty());
  EXPECT_EQ(a[3], Variant(true));
  EXPECT_EQ(VarToStr(a[4]), "A0001");
  EXPECT_EQ(VarToStr(a[5]), "QVTest60");
  EXPECT_EQ(VarToStr(a[6]), "QVTest60");
  EXPECT_EQ(a[7].AsInt64(), static_cast<int64_t>(f->Handle()));
  EXPECT_EQ(a[8], Variant(1));
  EXPECT_EQ(a[9], Variant(false));
  EXPECT_EQ(VarToStr(a[10]), "FXMR19");  // the asking program
  for (int i = 11; i <= 13; ++i) EXPECT_EQ(VarToStr(a[i]), "") << i;
  EXPECT_EQ(VarToWideStr(a[14]), f->BaseLimited);
  EXPECT_EQ(a[15], Variant(true));
  EXPECT_EQ(a[16], Variant(false));
  ASSERT_TRUE(a[17].IsDispatch());
  EXPECT_EQ(a[17].AsDispatch(), f->Manager.AsDispatch());
  EXPECT_EQ(VarToStr(a[18]), "796");

  // A single choice answers the first chosen row only.
  f->F2Lookup("FXMMB", "01", Variant(), "", false, result);
  ASSERT_TRUE(result.IsArray());
  EXPECT_EQ(result.HighBound(), 0);
  EXPECT_EQ(VarToStr(result[0][0]), "A0002");
  // The condition fills the lookup's statement.
  SetWindowPolicy(f, "BZNMQ 06 => first row");
  f->F2Lookup("BZNMQ", "06", Variant::ArrayOf({"C4"}), "", false, result);
  EXPECT_EQ(VarToStr(result[0][0]), "C401");
  // A cancelled window answers Empty.
  SetWindowPolicy(f, "* * => cancel");
  result = "unchanged";
  f->F2Lookup("FXMMB", "01", Variant(), "", true, result);
  EXPECT_TRUE(result.IsEmpty());
  f->Free();

  // Without the lookup-window service nothing is asked and the answer is Unassigned.
  log->calls.clear();
  f = NewForm();
  // The service bits have to be cleared before Setup runs, so the form is built with NewForm and
  // set up by hand. SetUpForm would return a form whose services are already there.
  f->serviceBits = 0;
  ASSERT_TRUE(f->Setup(StartParams("796", "QVTest60")));
  EXPECT_TRUE(f->ComF2Window.IsEmpty());
  EXPECT_TRUE(log->Of("Com_F2Window").empty());
  result = "unchanged";
  f->F2Lookup("FXMMB", "01", Variant(), "", true, result);
  EXPECT_TRUE(result.IsEmpty());
  f->Free();
}

// The two directions follow different rules. What the form sends is converted from BIG5 to GB2312
// from the start, while what comes back stays in GB2312 until ConvertFormOnce has run.
TEST_F(ServicesTest, LookupConditionAndTextGoToTheDatabaseCodePageAndAnswersComeBack) {
  InstallInterface("950");
  TfrmFxmTest* f = SetUpForm();
  SetWindowPolicy(f, "FXMMB 01 => first row");
  AnsiString big5 = rtl::FromUtf8("中文", rtl::CP_BIG5);
  Variant result;
  f->F2Lookup("FXMMB", "01", Variant::ArrayOf({big5}), big5, false, result);
  ASSERT_TRUE(result.IsArray()) << f->MsgCodes;
  Variant a = log->Of("F2GetData").at(0).args.at(0);
  EXPECT_EQ(VarToStr(a[2][0]), GB("中文"));
  EXPECT_EQ(VarToStr(a[4]), GB("中文"));
  // The answer is the database's text until the form has converted its own.
  EXPECT_EQ(VarToStr(result[0][1]), GB("笔记本电脑"));
  f->ConvertFormOnce();
  f->F2Lookup("FXMMB", "01", Variant(), "", false, result);
  EXPECT_EQ(VarToStr(result[0][1]), Big5("笔记本电脑"));
  f->Free();
}

// The window answers in yyyymmdd and PickDate rewrites it: 20240315 becomes 2024/03/15 in style 1,
// 15-03-2024 in style 3 and 113.03.15 in style 5, where the year is 2024 - 1911 = 113. Cancelling
// gives the old text back, but an impossible date such as 20241340, with month 13, gives an empty
// one.
TEST_F(ServicesTest, PickDateAsksTheDateWindowAndWritesTheAnswerInTheFormsStyle) {
  AnsiString today = rtl::FormatDateTime("yyyymmdd", rtl::Date());
  struct Case {
    const char* what;
    const char* sysoptions;  // empty: the manager's own data
    const char* company;
    const char* policy;
    const char* text;      // handed to PickDate
    bool rocYears;         // the first value of the window's array
    // A text of eight digits such as 20240102 is used as the start date. 2024/01/02 has ten
    // characters and 94/01/02 has eight but with slashes, so both open the window on today's date.
    const char* start;     // its second value; empty: today
    const char* expected;
  };
  const Case cases[] = {
      {"chosen, style 1", "", "QVTest60", "ShowInputDay => 20240315", "2024/01/02", false, "", "2024/03/15"},
      {"chosen, style 3", "", "QVTest61", "ShowInputDay => 20240315", "20240102", false, "20240102", "15-03-2024"},
      {"chosen, style 5", "Sys001=5\nSys002=.\n", "QVTest60", "ShowInputDay => 20240315", "", true, "",
       "113.03.15"},
      {"an eight-character display text is no start date", "Sys001=4\n", "QVTest60", "ShowInputDay => 20240315",
       "94/01/02", true, "", "113/03/15"},
      {"cancelled", "", "QVTest60", "ShowInputDay => cancel", "2024/01/02", false, "", "2024/01/02"},
      {"no such date", "", "QVTest60", "ShowInputDay => 20241340", "20240102", false, "20240102", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (*c.sysoptions) UseManagerData(kNoMessages, c.sysoptions);
    TfrmFxmTest* f = SetUpForm("796", c.company);
    SetWindowPolicy(f, c.policy);
    f->GetDateStyle();
    log->calls.clear();
    EXPECT_EQ(f->PickDate(c.text), c.expected);
    auto asked = log->Of("ShowInputDay");
    ASSERT_EQ(asked.size(), 1u);
    const Variant& a = asked[0].args.at(0);
    EXPECT_EQ(a[0], Variant(c.rocYears));
    EXPECT_EQ(VarToStr(a[1]), *c.start ? AnsiString(c.start) : today);
    EXPECT_EQ(VarToStr(a[2]), c.company);
    f->Free();
    unsetenv("KV_MANAGER_DATA");
  }
  // Without the date window the answer is empty.
  TfrmFxmTest* f = NewForm();
  f->serviceBits = 0;
  ASSERT_TRUE(f->Setup(StartParams("796", "QVTest60")));
  EXPECT_EQ(f->PickDate("2024/01/02"), "");
  f->Free();
}

TEST_F(ServicesTest, FillPhrasePutsTheChosenPhraseIntoTheControl) {
  TfrmFxmTest* f = SetUpForm();
  f->edtFirst->SetText("kept");
  f->FillPhrase(f->edtFirst);  // cancelled
  EXPECT_EQ(f->edtFirst->Text(), "kept");
  SetWindowPolicy(f, "GetPhrase => 请尽快处理");
  log->calls.clear();
  f->FillPhrase(f->edtFirst);
  EXPECT_EQ(f->edtFirst->Text(), GB("请尽快处理"));
  auto asked = log->Of("GetPhrase");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(VarToStr(asked[0].args.at(0)), "796");
  EXPECT_EQ(VarToStr(asked[0].args.at(1)), "QVTest60");
  EXPECT_EQ(asked[0].args.at(2).AsInt64(), static_cast<int64_t>(f->Handle()));
  // Without the window the control keeps its text.
  f->ComF2Window = Variant();
  // The phrase window is reached through the same ComF2Window object as the lookup, so clearing
  // that one field switches both off.
  f->edtSecond->SetText("kept");
  f->FillPhrase(f->edtSecond);
  EXPECT_EQ(f->edtSecond->Text(), "kept");
  f->Free();
}

// A help id is a two-digit prefix, the fifth and sixth characters of the program id and four
// zeros. FXMR19 gives 12 + 19 + 0000, where R alone chooses the prefix. ABCAR1 gives 62 + R1 +
// 0000, where A and R choose it together, so ABCAZ1 has no help. Case is ignored for the match,
// but the module keeps its spelling, as abcr05 shows.
TEST_F(ServicesTest, HelpIdsFollowTheFourthAndFifthCharactersOfTheProgramId) {
  TfrmFxmTest* f = SetUpForm();
  struct Case {
    const char* programId;
    const char* module;  // empty: no help is asked for
    const char* help;
  };
  const Case cases[] = {
      {"FXMR19", "FXM", "12190000"}, {"ABCAR1", "ABC", "62R10000"}, {"ABCMB7", "ABC", "83B70000"},
      {"ABCB42", "ABC", "13420000"}, {"abcr05", "abc", "12050000"}, {"ABCZ12", "", ""},
      {"ABCAZ1", "", ""},            {"ABCA", "", ""},              {"ABC", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programId);
    f->ProgramID = c.programId;
    log->calls.clear();
    bool asked = *c.module != 0;
    EXPECT_EQ(f->ShowHelp(), asked);
    auto calls = log->Of("CallHelp");
    ASSERT_EQ(calls.size(), asked ? 1u : 0u);
    if (asked) {
      EXPECT_EQ(calls[0].args.at(0), Variant::ArrayOf({c.module, c.help}));
    }
  }
  f->Free();
}

// The message carries the control in its LPARAM, and the form gives it the focus and hands it to
// its lookup. SendMessage returns only after the handler has run, so the results can be checked on
// the next line.
TEST_F(ServicesTest, OpenWinMessagesReachTheLookupOfTheirControl) {
  TfrmFxmTest* f = SetUpForm();
  SetWindowPolicy(f, "ShowInputDay => 20240315");
  f->Show();
  f->pgOption->SetActivePage(f->tsOption2);
  f->edPrintDate->SetText("2024/01/02");
  SendMessage(f->Handle(), WM_OPENWIN, 0, LParamOf(f->edPrintDate));
  ASSERT_EQ(f->lookups.size(), 1u);
  EXPECT_EQ(f->lookups[0].first, kLookupKey);
  EXPECT_EQ(f->lookups[0].second, f->edPrintDate);
  EXPECT_EQ(f->ActiveControl(), f->edPrintDate);
  EXPECT_EQ(f->edPrintDate->Text(), "2024/03/15");

  // A cancelled window keeps the text; another control only gets the focus.
  SetWindowPolicy(f, "ShowInputDay => cancel");
  SendMessage(f->Handle(), WM_OPENWIN, 0, LParamOf(f->edPrintDate));
  EXPECT_EQ(f->edPrintDate->Text(), "2024/03/15");
  f->pgOption->SetActivePage(f->tsOption1);
  f->edtSecond->SetText("x");
  SendMessage(f->Handle(), WM_OPENWIN, 0, LParamOf(f->edtSecond));
  EXPECT_EQ(f->ActiveControl(), f->edtSecond);
  EXPECT_EQ(f->edtSecond->Text(), "x");

  // A value that is no live control reaches the lookup as no control.
  SendMessage(f->Handle(), WM_OPENWIN, 0, 12345);
  ASSERT_EQ(f->lookups.size(), 4u);
  EXPECT_EQ(f->lookups[3].second, nullptr);
  f->Free();

  // Without the date window the print date is emptied.
  f = NewForm();
  f->serviceBits = 0;
  ASSERT_TRUE(f->Setup(StartParams("796", "QVTest60")));
  f->edPrintDate->SetText("2024/01/02");
  // PickDate answers an empty text without its window, and the lookup writes that into the
  // control, unlike the cancelled case above, where the text stayed.
  SendMessage(f->Handle(), WM_OPENWIN, 0, LParamOf(f->edPrintDate));
  EXPECT_EQ(f->edPrintDate->Text(), "");
  f->Free();
}

}  // namespace
