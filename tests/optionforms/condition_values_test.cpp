// Condition values from the option form's controls, and the WHERE texts the
// SQL builders make of them.
#include <functional>

#include "lib/sql_conditions.h"
#include "condition_form_fixture.h"
#include "optionforms/condition_values.h"

namespace {

// A condition value written compactly: arrays in brackets, the markers as #4 and #5.
AnsiString Shape(const Variant& v) {
  // Works through nested arrays by calling itself. A list marker followed by the row A01, Alpha
  // comes out as [#5,[A01,Alpha]], and an empty value leaves nothing between its commas.
  if (v.IsArray()) {
    AnsiString out = "[";
    for (int i = v.LowBound(); i <= v.HighBound(); ++i) out += (i > v.LowBound() ? "," : "") + Shape(v[i]);
    return out + "]";
  }
  AnsiString t = VarToStr(v);
  if (t == kRangeMarker) return "#4";
  if (t == kListMarker) return "#5";
  return t;
}

// Starts from an empty text and returns what the builder adds to it. In these tests kind 1 yields
// quoted values and kind 2 bare numbers.
AnsiString Where(const Variant& cond, const char* field, int kind) {
  AnsiString where, part;
  BuildConditionWhere(where, field, cond, part, kind);
  return where;
}

void Range(TSelectPanel* p, const char* from, const char* to) {
  p->BeginEdit->SetText(from);
  p->FinalEdit->SetText(to);
}

void Rows(TSelectPanel* p, std::initializer_list<std::vector<AnsiString>> rows) {
  for (const auto& r : rows) p->ValueList->AddRow(r);
}

struct PanelCase {
  const char* name;
  std::function<void(TSelectPanel*)> set;
  bool leavePanel;  // the focus leaves the panel before the value is taken
  const char* shape;
  const char* where;
};

// Each case fills the code panel, takes its value and builds the WHERE text from it. An open start
// also takes in rows whose field is NULL, while an open end does not; equal ends become a plain
// comparison. Texts are compared exactly, so even the double blank after "Where" in the range
// forms counts.
TEST_F(ConditionFormTest, PanelValuesBecomeConditionValuesAndWhereTexts) {
  const PanelCase cases[] = {
      {"range", [](TSelectPanel* p) { Range(p, "001", "009"); }, false, "[#4,001,009]",
       "Where  (TC002 Between '001' and '009') "},
      {"equal ends", [](TSelectPanel* p) { Range(p, "A", "A"); }, false, "[#4,A,A]", "Where  (TC002='A') "},
      {"only a start", [](TSelectPanel* p) { Range(p, "A", ""); }, false, "[#4,A,]", "Where  (TC002>= 'A')"},
      {"only an end", [](TSelectPanel* p) { Range(p, "", "B"); }, false, "[#4,,B]",
       "Where  (TC002<= 'B' OR TC002 IS NULL )"},
      {"empty range", [](TSelectPanel* p) { Range(p, "", ""); }, false, "[#4,,]", ""},
      {"backwards, as typed", [](TSelectPanel* p) { Range(p, "B", "A"); }, false, "[#4,B,A]",
       "Where  (TC002 Between 'B' and 'A') "},
      {"backwards, panel left", [](TSelectPanel* p) { Range(p, "B", "A"); }, true, "[#4,A,B]",
       "Where  (TC002 Between 'A' and 'B') "},
      {"quotes", [](TSelectPanel* p) { Range(p, "O'Neil", "O'Reilly"); }, false, "[#4,O'Neil,O'Reilly]",
       "Where  (TC002 Between 'O''Neil' and 'O''Reilly') "},
      {"list",
       [](TSelectPanel* p) {
         p->SetStyle(sp_Discrete);
         // The second row has no name and is padded to the width of the first, hence [B02,] in the
         // expected shape.
         Rows(p, {{"A01", "Alpha"}, {"B02"}});
       },
       false, "[#5,[A01,Alpha],[B02,]]", "Where (TC002 IN ('A01', 'B02'))"},
      {"list with a quote",
       [](TSelectPanel* p) {
         p->SetStyle(sp_Discrete);
         Rows(p, {{"D'1"}});
       },
       false, "[#5,[D'1]]", "Where (TC002 IN ('D''1'))"},
      {"empty list", [](TSelectPanel* p) { p->SetStyle(sp_Discrete); }, false, "[#5]", ""},
      {"user's choice of the list",
       [](TSelectPanel* p) {
         p->SetStyle(sp_UserChoice);
         p->SetUserChoice(false);
         // The range is filled in as well, to show that it is ignored while the user's choice is
         // the list.
         Range(p, "X", "Y");
         Rows(p, {{"C03"}});
       },
       false, "[#5,[C03]]", "Where (TC002 IN ('C03'))"},
      {"user's choice of the range",
       [](TSelectPanel* p) {
         p->SetStyle(sp_UserChoice);
         p->SetUserChoice(true);
         Range(p, "X", "Y");
         Rows(p, {{"C03"}});
       },
       false, "[#4,X,Y]", "Where  (TC002 Between 'X' and 'Y') "},
  };
  form->Show();
  for (const PanelCase& c : cases) {
    TSelectPanel* p = form->splCode;
    // The cases share one panel, so style, rows and both ends are put back first. The user's
    // choice is not reset here; the cases that depend on it set it themselves.
    p->SetStyle(sp_Range);
    p->ValueList->ClearRows();
    Range(p, "", "");
    c.set(p);
    if (c.leavePanel) {
      // The focus has to enter the panel before it can leave it. Leaving puts the ends in order,
      // so B to A becomes A to B; without this step the value stays as typed.
      p->BeginEdit->SetFocus();
      form->edNote->SetFocus();
    }
    // A new array for every case, so that no value of the one before can be mistaken for a result.
    Variant info = Variant::CreateArray(1, 4);
    form->PutPanelValue(p, info, 1);
    EXPECT_EQ(Shape(info[1]), c.shape) << c.name;
    EXPECT_EQ(Where(info[1], "TC002", 1), c.where) << c.name;
  }
}

TEST_F(ConditionFormTest, NumberRangesAreOrderedAsNumbersAndRefuseOtherText) {
  form->Show();
  TSelectPanel* p = form->splNumber;
  // As text "10" sorts before "9" and would stay in place. The panel compares numbers, so leaving
  // it swaps the ends to 9 and 10.
  Range(p, "10", "9");
  p->BeginEdit->SetFocus();
  form->edNote->SetFocus();
  Variant info = Variant::CreateArray(1, 4);
  form->PutPanelValue(p, info, 3);
  EXPECT_EQ(Shape(info[3]), "[#4,9,10]");
  EXPECT_EQ(Where(info[3], "TC005", 2), "Where  (TC005 Between 9 and 10) ");
  Range(p, "1 or 1=1", "2");
  // Taking the value from the panel lets the text through; it is the builder that refuses it,
  // because kind 2 writes values without quotes.
  form->PutPanelValue(p, info, 3);
  // Begins with a condition already in place, to show that a refused one leaves the earlier text
  // as it was.
  AnsiString where = "Where  (TC002='A') ", part;
  EXPECT_THROW(BuildConditionWhere(where, "TC005", info[3], part, 2), ESqlValueError);
  EXPECT_EQ(where, "Where  (TC002='A') ");  // untouched
}

TEST_F(ConditionFormTest, DateRangesAreStoredAscendingInStorageForm) {
  struct Case {
    const char *from, *to, *shape, *where;
  } cases[] = {
      {"2005/03/01", "2005/01/31", "[#4,20050131,20050301]", "Where  (TC003 Between '20050131' and '20050301') "},
      {"    /  /  ", "2005/01/31", "[#4,,20050131]", "Where  (TC003<= '20050131' OR TC003 IS NULL )"},
      {"    /  /  ", "    /  /  ", "[#4,,]", ""},
      {"2005/1/5", "", "[#4,20050105,]", "Where  (TC003>= '20050105')"},
  };
  for (const Case& c : cases) {
    Variant info = Variant::CreateArray(1, 4);
    // Ends given backwards are swapped, a mask without digits becomes an empty end, and short
    // parts are filled with zeros: 2005/1/5 is stored as 20050105.
    form->PutDateRange(c.from, c.to, info, 2);
    EXPECT_EQ(Shape(info[2]), c.shape) << c.from;
    EXPECT_EQ(Where(info[2], "TC003", 1), c.where) << c.from;
  }
  Variant small = Variant::CreateArray(1, 1);
  // Two empty dates still write a value, so an index of 2 in an array that ends at 1 must throw.
  EXPECT_ANY_THROW(form->PutDateRange("", "", small, 2));  // outside the caller's array
}

TEST_F(ConditionFormTest, ListRowsReplaceTheWholeValueWithoutAnIndex) {
  form->splCode->SetStyle(sp_Discrete);
  Rows(form->splCode, {{"A"}, {"B", "b1", "b2"}});
  Variant v = "old";
  // With -1 as the index the list becomes the value itself instead of one element of it, and the
  // old text is gone.
  ListRowsToCondition(form->splCode->ValueList->Items(), v, -1, kListMarker);
  EXPECT_EQ(Shape(v), "[#5,[A,,],[B,b1,b2]]");  // rows padded to the widest
  form->splCode->ValueList->ClearRows();
  Rows(form->splCode, {{"Z"}});
  ListRowsToCondition(form->splCode->ValueList->Items(), v, -1, kListMarker);
  // The width comes from the rows present now. The three columns of the cleared list leave no
  // padding behind.
  ASSERT_EQ(v[1].HighBound(), 0);  // a row without sub-items is [caption]
  EXPECT_EQ(Shape(v), "[#5,[Z]]");
}

TEST_F(ConditionFormTest, AnEditIsEmptyWhenItShowsOnlyItsMasksEmptyText) {
  EXPECT_FALSE(IsEmptyMaskText(form->splCode));  // no Text property
  form->edNote->SetText("  ");
  // An edit without a mask counts as empty when it holds nothing but blanks.
  EXPECT_TRUE(IsEmptyMaskText(form->edNote));
  form->edNote->SetText(" x");
  EXPECT_FALSE(IsEmptyMaskText(form->edNote));
  struct TChanges {
    int n = 0;
    void Change(TObject*) { ++n; }
  } changes;
  form->edDate->SetEditMask("9999/99/99;1; ");
  // Hooked up after the mask is set, so the counter covers just the check that follows.
  form->edDate->OnChange = TNotifyEvent::Of<&TChanges::Change>(&changes);
  EXPECT_TRUE(IsEmptyMaskText(form->edDate));
  EXPECT_EQ(form->edDate->Text(), "    /  /  ");
  EXPECT_EQ(form->edDate->EditMask(), "9999/99/99;1; ");
  EXPECT_EQ(changes.n, 0);  // the check leaves the edit alone
  // One filled part is enough to make the edit count as not empty, even though the date is
  // incomplete.
  form->edDate->SetText("2005/  /  ");
  EXPECT_FALSE(IsEmptyMaskText(form->edDate));
  form->edDate->SetEditMask("9999/99/99;0; ");  // literals not kept: an empty Text is all blanks
  form->edDate->SetText("");
  EXPECT_TRUE(IsEmptyMaskText(form->edDate));
}

}  // namespace
