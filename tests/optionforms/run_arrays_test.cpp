// The run arrays of an option form: complete runs, the checks and their
// messages, the counts, preset runs without conditions, code-page conversion.
#include "lib/sql_conditions.h"
#include "condition_form_fixture.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/format.h"
#include "ui/controls/db_label.h"

namespace {

// Only the pattern goes through GB, so a Chinese argument must be converted by the caller, as in
// the checks below.
AnsiString Message(const char* pattern, std::vector<Variant> args) { return rtl::Format(GB(pattern), args); }

// Gives each of the five inputs a value, so a test that blanks one knows which position must fail.
// The apostrophe in O'Neil is there for the SQL text, where it has to come out doubled.
void FillConditions(TfrmFxmCond* f) {
  f->splCode->BeginEdit->SetText("A01");
  f->splCode->FinalEdit->SetText("A09");
  f->splDate->BeginEdit->SetText("2005/01/01");
  f->splDate->FinalEdit->SetText("2005/01/31");
  f->splNumber->BeginEdit->SetText("1");
  f->splNumber->FinalEdit->SetText("5");
  f->edNote->SetText("O'Neil");
  f->edPrintDate->SetText("2005/03/15");
}

TEST_F(ConditionFormTest, ACompleteRunGathersEnvironmentNamesAndValues) {
  FillConditions(form);
  ASSERT_TRUE(form->CollectRunArrays());
  EXPECT_TRUE(ShownTexts().empty());
  const Variant& run = form->RunArrays;
  // The outer array counts from 0 and holds the environment, the names and the values; those three
  // count from 1, so position 4 of the values belongs to name 4.
  ASSERT_EQ(run.LowBound(), 0);
  ASSERT_EQ(run.HighBound(), 2);
  const Variant& env = run[0];
  EXPECT_EQ(env.LowBound(), 1);
  ASSERT_EQ(env.HighBound(), 9);
  EXPECT_EQ(env[1].AsString(), "FXMR19");
  EXPECT_EQ(env[2].AsInteger(), 9);
  EXPECT_EQ(env[3].AsInteger(), 5);  // four of the form's own and the print date
  EXPECT_EQ(env[4].AsString(), "QVTest60");
  EXPECT_EQ(env[5].AsString(), "796");
  EXPECT_EQ(env[6].AsString(), "QVTest60");
  EXPECT_EQ(env[7].VarType(), varDate);
  EXPECT_EQ(env[8].AsString(), "FXMR19S.Class1");
  EXPECT_EQ(env[9].AsString(), "R");
  const Variant& names = run[1];
  ASSERT_EQ(names.HighBound(), 5);
  EXPECT_EQ(names[1].AsString(), "TC002");
  // A name entry is either a plain text, like TC002, or a pair counted from 0; the print date's
  // pair takes its caption from the label on the form.
  EXPECT_EQ(names[5][0].AsString(), form->lblToday->Caption());
  EXPECT_EQ(names[5][1].AsString(), "edPrintDate");
  const Variant& info = run[2];
  EXPECT_EQ(info[5].AsString(), "20050315");
  // The voucher's statement is built from the values.
  const char* fields[] = {"TC002", "TC003", "TC005", "TC010"};
  const int kinds[] = {1, 1, 2, 1};
  AnsiString where, part;
  // The values start at 1, hence i + 1, and the loop ends at 4 so that the print date in position
  // 5 stays out of the statement. Each call adds to the same where text. Kind 2 leaves TC005's 1
  // and 5 unquoted, while kind 1 quotes its texts.
  for (int i = 0; i < 4; ++i) BuildConditionWhere(where, fields[i], info[i + 1], part, kinds[i]);
  EXPECT_EQ(where,
            "Where  (TC002 Between 'A01' and 'A09')  and  (TC003 Between '20050101' and '20050131')  and "
            " (TC005 Between 1 and 5)  and  (TC010>= 'O''Neil')");
}

TEST_F(ConditionFormTest, ABlankPositionIsReportedByItsIndexAndKeepsTheLastRun) {
  FillConditions(form);
  ASSERT_TRUE(form->CollectRunArrays());
  const Variant before = form->RunArrays;
  form->edNote->SetText("");  // the form leaves condition 4 blank
  form->splCode->BeginEdit->SetText("B01");
  EXPECT_FALSE(form->CollectRunArrays());
  // The message gives the upper bound first and the failing index second: 5 positions, of which
  // edNote fills the fourth.
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Message("%s 数组（共 %s 个元素）的第 %s 个元素为空白！",
                                                        {GB("选择条件信息"), "5", "4"})});
  EXPECT_EQ(form->RunArrays[2][1][1].AsString(), before[2][1][1].AsString());

  // Two blanks: the first is named. An array of another length is named by its bound.
  form->tamperInfo = [](Variant& info) { info[2] = Variant::Null(); };
  // edNote is still blank, so positions 2 and 4 both fail now; exactly one message is expected,
  // and it carries the lower index.
  EXPECT_FALSE(form->CollectRunArrays());
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Message("%s 数组（共 %s 个元素）的第 %s 个元素为空白！",
                                                        {GB("选择条件信息"), "5", "2"})});
  // Nothing is put into the three new elements, yet only the bound is reported: the length check
  // has to come before the search for blanks.
  form->tamperInfo = [](Variant& info) { info = Variant::CreateArray(1, 3); };
  EXPECT_FALSE(form->CollectRunArrays());
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Message("%s 数组的元素个数应为 %s，实际上界为 %s！",
                                                        {GB("选择条件信息"), "5", "3"})});
}

TEST_F(ConditionFormTest, ABlankPrintDateIsAnEmptyTextNotABlankPosition) {
  FillConditions(form);
  form->edPrintDate->SetText("");
  ASSERT_TRUE(form->CollectRunArrays());
  // The type is checked besides the text because an empty string is accepted in this position,
  // whereas a null element, as the tampered run above shows, stops the collection.
  EXPECT_EQ(form->RunArrays[2][5].VarType(), varString);
  EXPECT_EQ(form->RunArrays[2][5].AsString(), "");
}

TEST_F(ConditionFormTest, TheBaseOptionNameNeedsThePrintDateLabel) {
  FillConditions(form);
  TDBLabel* label = form->lblToday;
  form->lblToday = nullptr;
  EXPECT_FALSE(form->CollectRunArrays());
  // The pointer is put back before the comparison, so the form is whole again even if the
  // expectation fails. The expected text spells out the caption, since the label could not supply
  // it during the call.
  form->lblToday = label;
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Message("选项设置错误：%s", {GB("制表日期")})});
}

TEST_F(ConditionFormTest, ConditionCountsIncludeTheBaseConditions) {
  struct Step {
    int base, call, count;
  } steps[] = {{1, 0, 1}, {2, 8, 10}, {2, 3, 3}};  // once counted, a call replaces the count
  // The steps share one form and depend on their order: from 0, a base of 1 and a call with 0 give
  // 1; then 2 and 8 give 10; the last call gives 3, not 5, because the base is no longer added.
  form->ConditionCount = 0;
  for (const Step& s : steps) {
    form->BaseConditionCount = s.base;
    form->SetConditionCount(s.call);
    EXPECT_EQ(form->ConditionCount, s.count);
  }
}

TEST_F(ConditionFormTest, NoConditionsAndNoPresetRunIsRefused) {
  form->ConditionCount = 0;
  EXPECT_FALSE(form->CollectRunArrays());
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{Message("没有设置任何条件，请确认！%s", {""})});
  // The count is restored first, so that the second refusal can come only from the empty
  // environment.
  form->ConditionCount = 5;
  form->EnvCount = 0;
  EXPECT_FALSE(form->CollectRunArrays());
  EXPECT_EQ(ShownTexts().size(), 1u);
}

// An option form with no conditions of its own.
class TfrmFxmBare : public TfrmBaseGene {
  KV_CLASS(TfrmFxmBare, TfrmBaseGene)
 public:
  explicit TfrmFxmBare(TComponent* owner) : TfrmBaseGene(owner) {}
};

TEST_F(ConditionFormTest, APresetRunWithoutConditionsOfTheFormsOwnCollectsTheBaseEntries) {
  auto* bare = Create<TfrmFxmBare>(nullptr);
  ASSERT_TRUE(SetUpOptionForm(bare, "frmFxmBare", HostStartParams()));
  EXPECT_EQ(bare->ConditionCount, 1);
  // Names and values are matched by position: the single pair naming edPrintDate belongs to the
  // single date in the values.
  Variant names = Variant::ArrayOf({Variant::ArrayOf({0, "edPrintDate"})});
  Variant values = Variant::ArrayOf({"2005/03/15"});
  bare->ApplyPreset(Variant::ArrayOf({0, Variant::ArrayOf({1, Variant::ArrayOf({true, Variant::ArrayOf({names, values})})})}));
  EXPECT_TRUE(bare->PresetAutoRun);
  // The test enters the date itself, so the value collected below does not depend on the preset
  // having filled the control.
  bare->edPrintDate->SetText("2005/03/15");
  ASSERT_TRUE(bare->CollectRunArrays());
  EXPECT_EQ(bare->RunArrays[1].HighBound(), 1);
  EXPECT_EQ(bare->RunArrays[2][1].AsString(), "20050315");
  // With an accepted preset the empty count is not refused outright; the base
  // entry then has no place, and that is reported.
  bare->ConditionCount = 0;
  EXPECT_FALSE(bare->CollectRunArrays());
  std::vector<AnsiString> shown = ShownTexts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], Message("选项设置错误：%s", {GB("制表日期")}));
  bare->Free();
}

}  // namespace

// The unnamed namespace is closed around this macro so that it stands at file scope; the class is
// still found by its plain name, as such names stay visible in the rest of the file.
KV_REGISTER_CLASS(TfrmFxmBare) {}

namespace {

TEST_F(ConditionFormTest, NamesAndValuesGoToTheDatabaseCodePageTheEnvironmentStays) {
  HostInstallOptions o;
  o.uiCodePage = "950";  // a BIG5 user interface on a GB2312 database
  o.dbCodePage = "936";
  Install(o);
  auto* f = Create<TfrmFxmCond>(nullptr);
  ASSERT_TRUE(SetUpOptionForm(f, "frmFxmCond2", HostStartParams()));
  const AnsiString big5 = Big5("资产");
  // If both encodings gave the same bytes, the checks at the end would pass without any
  // conversion.
  ASSERT_NE(GB("资产"), big5);
  f->edNote->SetText(big5);
  // The same BIG5 text goes in as a condition value and as the user, which is environment entry 5;
  // only the first may come out in the database's code page.
  f->UserID = big5;
  ASSERT_TRUE(f->CollectRunArrays());
  EXPECT_EQ(f->RunArrays[2][4].AsString(), GB("资产"));
  EXPECT_EQ(f->RunArrays[0][5].AsString(), big5);
}

}  // namespace
