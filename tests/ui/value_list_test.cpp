// The selection panel's value list: rows and columns, duplicates, sorting,
// the delete and clear buttons, column widths.
#include "panel_fixture.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"

namespace {

// Flattens the list into one string, with ";" between rows and "," before each sub-item, so an
// empty cell still shows: a padded row reads "B02,".
AnsiString Rows(TMoxListView* list) {
  AnsiString out;
  for (int i = 0; i < list->Items()->Count(); ++i) {
    TListItem* row = list->Items()->Item(i);
    out += (out.empty() ? "" : ";") + row->Caption();
    for (int k = 0; k < row->SubItems()->Count(); ++k) out += "," + (*row->SubItems())[k];
  }
  return out;
}

class ValueListTest : public PanelTest {
 protected:
  // The base SetUp runs first because the lines after it need the panel. The discrete style keeps
  // the list showing, which removing duplicates on a rule change depends on.
  void SetUp() override {
    PanelTest::SetUp();
    panel->SetStyle(sp_Discrete);
    list = panel->ValueList;
  }
  TMoxListView* list = nullptr;
};

TEST_F(ValueListTest, RowsMakeTheirColumnsAndArePaddedToTheWidestRow) {
  // A row without cells is refused rather than stored as a blank one.
  EXPECT_FALSE(list->AddRow({}));
  EXPECT_EQ(list->Items()->Count(), 0);
  EXPECT_TRUE(list->AddRow({"A01", "Alpha"}));
  ASSERT_EQ(list->Columns()->Count(), 2);
  EXPECT_EQ(list->Column(0)->Caption(), "Data1");
  EXPECT_EQ(list->Column(1)->Caption(), "Data2");
  EXPECT_TRUE(list->AddRow({"B02"}));
  EXPECT_EQ(Rows(list), "A01,Alpha;B02,");
  // A wider row also pads the rows already there: "A01,Alpha" gains an empty third cell and "B02,"
  // gets a second empty one.
  EXPECT_TRUE(list->AddRow({"C03", "Gamma", "g"}));
  EXPECT_EQ(list->Column(2)->Caption(), "Data3");
  EXPECT_EQ(Rows(list), "A01,Alpha,;B02,,;C03,Gamma,g");
  list->ClearRows();
  EXPECT_EQ(list->Items()->Count(), 0);
  EXPECT_EQ(list->Columns()->Count(), 3);  // columns stay
}

TEST_F(ValueListTest, ColumnsAreAsWideAsTheirLongestTextInBytes) {
  // Width goes by bytes in the GB text, two for each of the six characters, so this column needs
  // 12 * 6 = 72, not 36.
  list->AddRow({"A01", GB("六个汉字测试")});  // twelve bytes
  list->AddRow({"LONGER-CODE"});
  const int w = 6;  // "W" in the fixed metrics
  EXPECT_EQ(list->Column(0)->Width(), 11 * w);
  EXPECT_EQ(list->Column(1)->Width(), 12 * w);
  panel->SetColumnsAutoSize(false);
  // These eighteen characters would need 108, so an unchanged 66 shows that the new row did not
  // size the column.
  list->AddRow({"A-MUCH-LONGER-CODE"});
  EXPECT_EQ(list->Column(0)->Width(), 11 * w);  // no sizing without the flag
}

TEST_F(ValueListTest, DuplicatesGoByTheirRule) {
  panel->SetCheckDuplicate(cd_CaseInsensitive);
  EXPECT_TRUE(panel->SortListBox());
  list->AddRow({"ABC", "first"});
  list->AddRow({"abc", "second"});
  // A new row takes its place by its caption alone, so it comes before an equal
  // one with sub-items, and of equal neighbours the first stays.
  EXPECT_EQ(Rows(list), "abc,second");
  list->ClearRows();
  panel->SetCheckDuplicate(cd_CheckCase);
  list->AddRow({"ABC"});
  // Case variants are kept as different values here but still sort as equal, so the later "abc"
  // goes in front of "ABC".
  list->AddRow({"abc"});
  EXPECT_EQ(Rows(list), "abc;ABC");
  // Only neighbours are compared: an exact duplicate behind a case variant stays.
  list->AddRow({"ABC"});
  EXPECT_EQ(Rows(list), "ABC;abc;ABC");
}

TEST_F(ValueListTest, ChoosingADuplicateRuleSortsAndRemovesAtOnceOnlyWhileTheListShows) {
  list->AddRow({"B"});
  list->AddRow({"A"});
  list->AddRow({"B"});
  panel->SetStyle(sp_Range);
  panel->SetCheckDuplicate(cd_CheckCase);
  EXPECT_EQ(Rows(list), "A;B;B");  // sorted, duplicates kept while the range shows
  // Adding a row applies the rule to the whole list, not just to the new row: the second B goes
  // although C was added.
  list->AddRow({"C"});
  EXPECT_EQ(Rows(list), "A;B;C");
  // Without a rule the second C can stay, which gives the last rule choice a pair of neighbours to
  // remove.
  panel->SetCheckDuplicate(cd_None);
  list->AddRow({"C"});
  panel->SetStyle(sp_Discrete);
  panel->SetCheckDuplicate(cd_CaseInsensitive);
  EXPECT_EQ(Rows(list), "A;B;C");
}

TEST_F(ValueListTest, HeaderClicksSortByTheColumnAndTiesByCaptionThenColumnOne) {
  list->AddRow({"b", "2", "same"});
  list->AddRow({"a", "3", "same"});
  list->AddRow({"a", "1", "same"});
  list->AddRow({"c", "0", "first"});
  // Column 0 is already the sort column: its first click sorts descending.
  list->ClickColumn(0);
  EXPECT_FALSE(panel->SortAscending());
  EXPECT_EQ(Rows(list), "c,0,first;b,2,same;a,3,same;a,1,same");
  // Another column starts ascending although column 0 was left descending; a second click on the
  // same column reverses it.
  list->ClickColumn(1);
  EXPECT_EQ(panel->SortColumn(), 1);
  EXPECT_EQ(Rows(list), "c,0,first;a,1,same;b,2,same;a,3,same");
  list->ClickColumn(1);
  EXPECT_EQ(Rows(list), "a,3,same;b,2,same;a,1,same;c,0,first");
  list->ClickColumn(2);  // ties in column 2: by caption, then by column 1
  EXPECT_EQ(Rows(list), "c,0,first;a,1,same;a,3,same;b,2,same");
  // The direction is not remembered per column: column 0 was descending when last used and now
  // starts ascending again.
  list->ClickColumn(0);
  EXPECT_TRUE(panel->SortAscending());
  EXPECT_EQ(Rows(list), "a,1,same;a,3,same;b,2,same;c,0,first");
}

TEST_F(ValueListTest, TheDeleteButtonAsksAndTheClearButtonDoesNot) {
  struct TButtons {
    bool accept = true;
    int clears = 0;
    void Delete(TObject*, bool& a) { a = accept; }
    void Clear(TObject*) { ++clears; }
  } b;
  for (const char* v : {"A", "B", "C"}) list->AddRow({v});
  list->Items()->Item(0)->SetSelected(true);
  list->Items()->Item(2)->SetSelected(true);
  // The handler answers through its reference parameter, and false keeps both selected rows.
  panel->OnDeleteClick = TDeleteClickEvent::Of<&TButtons::Delete>(&b);
  b.accept = false;
  ClickControl(panel->DeleteButton);
  EXPECT_EQ(Rows(list), "A;B;C");
  // With no handler bound nothing refuses the deletion, so the selected A and C go and B remains.
  panel->OnDeleteClick.Clear();
  ClickControl(panel->DeleteButton);
  EXPECT_EQ(Rows(list), "B");
  panel->OnClearClick = TNotifyEvent::Of<&TButtons::Clear>(&b);
  // The clear handler is told but has no say, and the focus ends up on the list.
  ClickControl(panel->ClearButton);
  EXPECT_EQ(list->Items()->Count(), 0);
  EXPECT_EQ(form->ActiveControl(), list);
  EXPECT_EQ(b.clears, 1);
}

TEST_F(ValueListTest, TheListsNotificationsArePassedOn) {
  struct TItems {
    std::vector<AnsiString> calls;
    bool allow = true;
    void Select(TObject* s, TListItem* item, int index, bool on) {
      // Recording the sender's name shows that handlers receive the list itself, not the panel.
      calls.push_back(static_cast<TComponent*>(s)->Name() + " select " + item->Caption() + " " +
                      rtl::IntToStr(index) + (on ? " on" : " off"));
    }
    void Changing(TObject*, TListItem*, TItemChange, bool& a) { a = allow; }
  } items;
  list->AddRow({"A"});
  list->AddRow({"B"});
  panel->OnItemSelect = TListViewSelectItemEvent::Of<&TItems::Select>(&items);
  panel->OnItemChanging = TListViewDataChangingEvent::Of<&TItems::Changing>(&items);
  list->Items()->Item(1)->SetSelected(true);
  EXPECT_EQ(items.calls, std::vector<AnsiString>{"ValueList select B 1 on"});
  // Refusing the change leaves the row unselected, so the handler acts as a veto and not just a
  // notification.
  items.allow = false;
  list->Items()->Item(0)->SetSelected(true);
  EXPECT_FALSE(list->Items()->Item(0)->Selected());
}

TEST_F(ValueListTest, ColumnCaptionsReplaceTheColumnsAndReadBack) {
  list->AddRow({"A", "x"});
  TStringList* captions = panel->ColumnCaptions();
  EXPECT_EQ(captions->CommaText(), "Data1,Data2");
  // The string list is live: Clear and Add change the columns at once, with nothing assigned back
  // to the panel.
  captions->Clear();
  captions->Add("Code");
  EXPECT_EQ(list->Columns()->Count(), 1);
  EXPECT_EQ(list->Column(0)->Caption(), "Code");
  EXPECT_EQ(list->Column(0)->Width(), -1);
}

}  // namespace
