// Page generation: cancelling, repeating, the report's own events, and the
// plain banded flow (title, headers, groups, summary, footers, page breaks).
#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/scripted_driver.h"
#include "platform/graphics/text_metrics.h"
#include "platform/report/progress_form.h"
#include "report/voucher_fixture.h"

namespace {

class Generation : public ::testing::Test {
 protected:
  // Declared before the form, so the fixed character size is already in force when the form is
  // built. Every position and height expected below rests on it.
  TScopedTextMetrics metrics{6, 12};
  TTestVoucherForm* form = Create<TTestVoucherForm>(nullptr);
  void TearDown() override { form->Free(); }
};

// Presses Cancel on the progress form at its n-th step, as a person (or the driver) would.
struct CancelAt {
  // Counted from 1.
  int at;
  int steps = 0;
  // The equality presses Cancel once, even if more steps follow. The cast is good only for the
  // OnProgress event of a progress form, whose sender is that form.
  void Progress(TObject* sender) {
    if (++steps == at) static_cast<TQRProgressForm*>(sender)->CancelClick();
  }
};

// The format form's OnPreview: binds its progress form to the page store.
struct PreviewBinder {
  TQRProgressForm* progress;
  TQuickRep* report;
  void Preview(TObject*) { progress->SetQRPrinter(report->QRPrinter()); }
};

TEST_F(Generation, CancelOnTheProgressFormLeavesTheStoreCancelledAndUnfinished) {
  // Thirty rows in all, so step 8 falls in the middle of the second voucher, with groups open and
  // pages still to come.
  for (int v = 1; v <= 6; ++v) form->AddVoucher("A1", "000" + rtl::IntToStr(v), 5);
  // Owned by the form, so it goes when TearDown frees the form.
  auto* progress = Create<TQRProgressForm>(form);
  CancelAt cancel{8};
  // The event keeps the address of the local object, so cancel has to live through every run that
  // can fire it. The same holds for the binder and the counter below.
  progress->OnProgress = TNotifyEvent::Of<&CancelAt::Progress>(&cancel);
  PreviewBinder binder{progress, form->QuickRep1};
  form->QuickRep1->OnPreview = TNotifyEvent::Of<&PreviewBinder::Preview>(&binder);
  int afterPrint = 0;
  struct Count {
    int* n;
    void After(TObject*) { ++*n; }
  } counter{&afterPrint};
  // Counting AfterPrint tells a completed run from a cancelled one: still 0 after the first, 1
  // after the second.
  form->QuickRep1->AfterPrint = TNotifyEvent::Of<&Count::After>(&counter);

  progress->Show();
  form->QuickRep1->Preview();
  // The reference is used again after the second run, so the report has to keep the same store and
  // clear it instead of making a new one.
  TQRPrinter& store = *form->QuickRep1->QRPrinter();
  EXPECT_TRUE(store.Cancelled());
  EXPECT_NE(store.Status(), mpFinished);
  EXPECT_EQ(form->QuickRep1->RecordNumber(), 8);  // stopped at the step that pressed Cancel
  EXPECT_EQ(afterPrint, 0);
  EXPECT_FALSE(form->QuickRep1->Generating());
  EXPECT_EQ(form->QRGroupFooter->Height(), 72);  // designed heights are back

  // The next generation starts afresh and finishes.
  progress->OnProgress.Clear();
  // The cancelled state of the first run must not stop this one. The binder is still attached, so
  // the progress form follows the store again and ends at 100.
  form->QuickRep1->Preview();
  EXPECT_FALSE(store.Cancelled());
  EXPECT_EQ(store.Status(), mpFinished);
  EXPECT_EQ(store.PageCount(), 6);  // six vouchers of two voucher pages each, two to a sheet
  EXPECT_EQ(afterPrint, 1);
  EXPECT_EQ(progress->Progress(), 100);
}

TEST_F(Generation, ThePersonAtTheScreenCanPressCancelWhilePagesAreMade) {
  for (int v = 1; v <= 6; ++v) form->AddVoucher("A1", "000" + rtl::IntToStr(v), 5);
  TScriptedDriver driver;
  driver.When("TQRProgressForm").Click("btnCancel");
  // Application is global while the driver is local to this test, so it has to be taken off again
  // before the test ends.
  Application->SetDriver(&driver);
  auto* progress = Create<TQRProgressForm>(form);
  PreviewBinder binder{progress, form->QuickRep1};
  form->QuickRep1->OnPreview = TNotifyEvent::Of<&PreviewBinder::Preview>(&binder);
  progress->Show();
  form->QuickRep1->Preview();
  Application->SetDriver(nullptr);
  EXPECT_TRUE(driver.AllRulesRan());
  EXPECT_TRUE(form->QuickRep1->QRPrinter()->Cancelled());
  EXPECT_EQ(form->QuickRep1->RecordNumber(), 1);  // the first step gave the driver its turn
  // Generation that stops early must still give the dataset its controls back, or they would stay
  // disabled after the cancel.
  EXPECT_FALSE(form->ClientDataSet1->ControlsDisabled());
}

TEST_F(Generation, RepeatedGenerationGivesTheSamePages) {
  form->AddVoucher("A1", "0001", 7);
  form->AddVoucher("B2", "0002", 2);
  form->QuickRep1->Prepare();
  // Kept as a copy, since the next Prepare makes the pages of the same store anew.
  std::vector<AnsiString> first = StoreSignature(*form->QuickRep1->QRPrinter());
  int firstCount = form->PageCount;
  form->QuickRep1->Prepare();
  EXPECT_EQ(StoreSignature(*form->QuickRep1->QRPrinter()), first);
  EXPECT_EQ(form->PageCount, firstCount);
  EXPECT_EQ(form->ReportBeforePrintCalls, 2);
  // The counters start again with each run: seven and two rows make four voucher pages, two to a
  // sheet. Without the restart the second run would end at higher numbers.
  EXPECT_EQ(form->QuickRep1->PageNumber(), 2);
  EXPECT_EQ(form->QuickRep1->VoucherPageNumber(), 4);

  // The same layout and rows on a fresh report give these pages too.
  TTestVoucherForm* fresh = Create<TTestVoucherForm>(nullptr);
  fresh->AddVoucher("A1", "0001", 7);
  fresh->AddVoucher("B2", "0002", 2);
  fresh->QuickRep1->Prepare();
  EXPECT_EQ(StoreSignature(*fresh->QuickRep1->QRPrinter()), first);
  // The fixture knows only its own form, so this one is freed here.
  fresh->Free();
}

TEST_F(Generation, BeforePrintCanRefuseTheReport) {
  form->AddVoucher("A1", "0001", 3);
  // A normal run first puts a page into the store, so the count of 0 below shows that a refused
  // run also removes old pages.
  form->QuickRep1->Prepare();
  ASSERT_EQ(form->QuickRep1->QRPrinter()->PageCount(), 1);
  struct Refuse {
    // The answer goes back through the reference; false refuses the whole report.
    void Before(TObject*, bool& print) { print = false; }
  } refuse;
  form->QuickRep1->BeforePrint = decltype(form->QuickRep1->BeforePrint)::Of<&Refuse::Before>(&refuse);
  form->QuickRep1->Prepare();
  EXPECT_EQ(form->QuickRep1->QRPrinter()->PageCount(), 0);
  // A refusal leaves the store in the same state as Cancel does: cancelled and not finished.
  EXPECT_TRUE(form->QuickRep1->QRPrinter()->Cancelled());
  EXPECT_NE(form->QuickRep1->QRPrinter()->Status(), mpFinished);
}

TEST_F(Generation, AnExceptionInAHandlerLeavesTheReportReadyForTheNextRun) {
  form->AddVoucher("A1", "0001", 5);
  struct Fail {
    int n = 0;
    void Before(TObject*, bool&) {
      // The second detail row fails, so the first is already printed and the run is stopped
      // halfway. The equality makes it fail only once.
      if (++n == 2) throw EDatabaseError("lost the connection");
    }
  } fail;
  // The form has its own handler on this band, which the last run needs again.
  auto saved = form->QRDetailBand->BeforePrint;
  form->QRDetailBand->BeforePrint = decltype(saved)::Of<&Fail::Before>(&fail);
  // The handler's exception comes out of Prepare with its own type, neither swallowed nor wrapped.
  EXPECT_THROW(form->QuickRep1->Prepare(), EDatabaseError);
  EXPECT_FALSE(form->QuickRep1->Generating());
  EXPECT_NE(form->QuickRep1->QRPrinter()->Status(), mpFinished);
  form->QRDetailBand->BeforePrint = saved;
  form->QuickRep1->Prepare();
  EXPECT_EQ(form->QuickRep1->QRPrinter()->Status(), mpFinished);
  // All five rows were read again from the first, not from the row where the failed run stopped.
  EXPECT_EQ(form->QuickRep1->RecordNumber(), 5);
}

// The plain banded report ------------------------------------------------------

class PlainReport : public ::testing::Test {
 protected:
  TScopedTextMetrics metrics{6, 12};
  // Owns the dataset, the report and everything Add makes, so freeing it in TearDown is enough.
  TComponent* owner = Create<TComponent>(nullptr);
  TClientDataSet* data = nullptr;
  // Collected by Rows and Row, and reaching the dataset only through Open.
  std::vector<std::vector<Variant>> rows;
  TQuickRep* rep = nullptr;

  void SetUp() override {
    data = Create<TClientDataSet>(owner);
    data->SetName("Orders");
    rep = Create<TQuickRep>(owner);
    rep->SetName("Report");
    rep->SetDataSet(data);
    rep->SetReportTitle("Orders by customer");
    // The four setters have the same signature, so one loop calls them through member pointers.
    // These margins make the printable height run from pixel 38 to 1018, which the expected
    // positions are counted from.
    for (auto set : {&TQRPage::SetTopMargin, &TQRPage::SetBottomMargin, &TQRPage::SetLeftMargin,
                     &TQRPage::SetRightMargin})
      (rep->Page()->*set)(10);
  }
  void TearDown() override { owner->Free(); }

  // The owner decides how long the component lives, the parent where it prints: the report itself
  // for bands, a band for texts.
  template <class T>
  T* Add(const char* name, TQRBasePanel* parent, int left, int top, int width, int height) {
    T* c = Create<T>(owner);
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
  }
  // Bands are all given top 0, since the page flow places them by type and by the room left; only
  // the height matters here.
  TQRBand* Band(const char* name, TQRBandType type, int height) {
    TQRBand* b = Add<TQRBand>(name, rep, 38, 0, 740, height);
    b->SetBandType(type);
    return b;
  }
  // The field is named by text and looked up in the fixture's dataset, so the name has to match
  // one given in Open.
  TQRDBText* Field(const char* name, TQRBasePanel* band, int left, const char* field) {
    auto* t = Add<TQRDBText>(name, band, left, 0, 120, 13);
    t->SetDataSet(data);
    t->SetDataField(field);
    return t;
  }
  void Rows(const char* customer, int n, int amount) {
    for (int i = 0; i < n; ++i) rows.push_back({Variant(customer), Variant("item"), Variant(amount)});
  }
  void Row(const char* customer, const char* item) { rows.push_back({Variant(customer), Variant(item), Variant(1)}); }
  // Opens the dataset on the rows given so far.
  void Open() {
    using K = TPacketFieldKind;
    // The values in Rows and Row stand in this order: customer, item, amount. With no rows the
    // dataset is opened empty.
    FillDataSet(data, {{"Customer", K::String, 20}, {"Item", K::String, 60}, {"Amount", K::Integer, 0}}, rows);
  }
};

TEST_F(PlainReport, TitleGroupsDetailSummaryAndFootersFallWhereTheyBelong) {
  Rows("Alpha", 2, 10);
  Rows("Beta", 1, 5);
  Open();
  TQRBand* title = Band("Title", rbTitle, 30);
  Add<TQRSysData>("Title1", title, 0, 0, 200, 13)->SetData(qrsReportTitle);
  TQRBand* header = Band("Header", rbPageHeader, 20);
  Add<TQRLabel>("HeaderText", header, 0, 0, 100, 13)->SetCaption("Customer list");
  TQRGroup* group = Add<TQRGroup>("ByCustomer", rep, 38, 0, 740, 20);
  // A group ends when this value changes from one row to the next, so the rows of a customer have
  // to stand together.
  group->SetExpression("Orders.Customer");
  Field("GroupName", group, 0, "Customer");
  TQRBand* detail = Band("Detail", rbDetail, 15);
  Field("ItemText", detail, 20, "Item");
  TQRBand* footer = Band("GroupFoot", rbGroupFooter, 18);
  group->SetFooterBand(footer);
  auto* subtotal = Add<TQRExpr>("Subtotal", footer, 0, 0, 200, 13);
  // The footer prints once the group is over, yet the customer named must be the one just
  // finished, Alpha and not Beta.
  subtotal->SetExpression("'Total ' + Orders.Customer + ': ' + STR(SUM(Orders.Amount))");
  // Without the reset the sum would run on, and Beta's footer would show 25 instead of 5. The
  // grand total has no reset and counts all three rows.
  subtotal->SetResetAfterPrint(true);
  TQRBand* summary = Band("Summary", rbSummary, 16);
  Add<TQRExpr>("GrandTotal", summary, 0, 0, 200, 13)->SetExpression("'Rows ' + STR(COUNT)");
  TQRBand* pageFooter = Band("PageFoot", rbPageFooter, 14);
  auto* pageNo = Add<TQRSysData>("PageNo", pageFooter, 0, 0, 100, 13);
  pageNo->SetData(qrsPageNumber);
  pageNo->SetText("Page ");
  rep->SetOptions(QROption(LastPageFooter));  // no page header on the first page

  rep->Prepare();
  TQRPrinter& store = *rep->QRPrinter();
  ASSERT_EQ(store.PageCount(), 1);
  // Each pair is a vertical position and a text. The bands stack from 38 by their heights: title
  // 30, group 20, two details of 15, footer 18, which puts Beta at 136. The page footer does not
  // follow the flow but stands on the bottom edge.
  EXPECT_EQ(SheetTexts(store, 1), (std::vector<std::pair<int, AnsiString>>{
                                      {38, "Orders by customer"},
                                      {68, "Alpha"},
                                      {88, "item"},
                                      {103, "item"},
                                      {118, "Total Alpha: 20"},
                                      {136, "Beta"},
                                      {156, "item"},
                                      {171, "Total Beta: 5"},
                                      {189, "Rows 3"},
                                      {1018 - 14, "Page 1"},
                                  }));
}

TEST_F(PlainReport, BandsThatDoNotFitGoToTheNextPageWithHeadersRepeated) {
  // Nine rows more than the first page holds, so the second page starts in the middle of the
  // group.
  Rows("Alpha", 70, 1);
  Open();
  TQRBand* header = Band("Header", rbPageHeader, 20);
  Add<TQRLabel>("HeaderText", header, 0, 0, 100, 13)->SetCaption("Header");
  TQRGroup* group = Add<TQRGroup>("ByCustomer", rep, 38, 0, 740, 20);
  group->SetExpression("Customer");
  // Otherwise the group header would print only where a group begins, and the second page would
  // continue without a name.
  group->SetReprintOnNewPage(true);
  Field("GroupName", group, 0, "Customer");
  TQRBand* detail = Band("Detail", rbDetail, 15);
  Add<TQRSysData>("No", detail, 0, 0, 60, 13)->SetData(qrsDetailNo);
  TQRBand* pageFooter = Band("PageFoot", rbPageFooter, 14);
  auto* pageNo = Add<TQRSysData>("PageNo", pageFooter, 0, 0, 100, 13);
  pageNo->SetData(qrsPageNumber);

  rep->Prepare();
  TQRPrinter& store = *rep->QRPrinter();
  // Printable 38..1018 minus the 14-pixel footer; header 20 + group 20 leave 926 for 61 lines of 15.
  ASSERT_EQ(store.PageCount(), 2);
  auto p1 = SheetTexts(store, 1);
  auto p2 = SheetTexts(store, 2);
  EXPECT_EQ(p1.front(), (std::pair<int, AnsiString>{38, "Header"}));
  EXPECT_EQ(p1[1], (std::pair<int, AnsiString>{58, "Alpha"}));
  EXPECT_EQ(p1[2], (std::pair<int, AnsiString>{78, "1"}));
  // The 61st line ends at 993. Another 15 pixels would run into the footer at 1004, so row 62
  // moves on.
  EXPECT_EQ(p1[p1.size() - 2], (std::pair<int, AnsiString>{78 + 60 * 15, "61"}));
  EXPECT_EQ(p1.back(), (std::pair<int, AnsiString>{1004, "1"}));
  EXPECT_EQ(p2[0], (std::pair<int, AnsiString>{38, "Header"}));
  EXPECT_EQ(p2[1], (std::pair<int, AnsiString>{58, "Alpha"}));  // reprinted on the new page
  // The detail number runs on over the page break.
  EXPECT_EQ(p2[2], (std::pair<int, AnsiString>{78, "62"}));
  EXPECT_EQ(p2.back(), (std::pair<int, AnsiString>{1004, "2"}));
}

TEST_F(PlainReport, ForceNewPageAndChildBands) {
  Rows("Alpha", 1, 1);
  Rows("Beta", 1, 1);
  Open();
  TQRGroup* group = Add<TQRGroup>("ByCustomer", rep, 38, 0, 740, 20);
  group->SetExpression("Customer");
  // The first group must not leave an empty page before it: two groups give two pages, not three.
  group->SetForceNewPage(true);
  Field("GroupName", group, 0, "Customer");
  auto* child = Add<TQRChildBand>("GroupChild", rep, 38, 0, 740, 10);
  // The child prints right under its parent each time, at 38 + 20 = 58.
  child->SetParentBand(group);
  Add<TQRLabel>("ChildText", child, 0, 0, 60, 13)->SetCaption("child");
  // This band has no texts, so it does not appear in the expected lines.
  Band("Detail", rbDetail, 15);
  rep->Prepare();
  TQRPrinter& store = *rep->QRPrinter();
  ASSERT_EQ(store.PageCount(), 2);
  using Lines = std::vector<std::pair<int, AnsiString>>;
  EXPECT_EQ(SheetTexts(store, 1), (Lines{{38, "Alpha"}, {58, "child"}}));
  EXPECT_EQ(SheetTexts(store, 2), (Lines{{38, "Beta"}, {58, "child"}}));
}

TEST_F(PlainReport, StretchingTextsGrowTheirBand) {
  // At ten characters a line this breaks into "one two", "three four" (exactly ten) and "five
  // six"; at 12 pixels each they need 36.
  Row("Alpha", "one two three four five six");
  Row("Beta", "short");
  Open();
  TQRBand* detail = Band("Detail", rbDetail, 15);
  TQRDBText* item = Field("ItemText", detail, 0, "Item");
  item->SetWidth(60);  // ten characters of the fixed metrics
  item->SetWordWrap(true);
  item->SetAutoStretch(true);
  int expanded = -1;
  struct Watch {
    TQRBand* band;
    int* expanded;
    void After(TObject*, bool) {
      // Only the first row is kept; -1 marks that nothing was stored yet, so the short second row
      // cannot overwrite it.
      if (*expanded < 0) *expanded = band->Expanded();
    }
  } watch{detail, &expanded};
  detail->AfterPrint = decltype(detail->AfterPrint)::Of<&Watch::After>(&watch);
  rep->Prepare();
  using Lines = std::vector<std::pair<int, AnsiString>>;
  // The second row starts at 74 = 38 + 36, so the grown band pushes the next one down, and the
  // growth does not carry over to it.
  EXPECT_EQ(SheetTexts(*rep->QRPrinter(), 1), (Lines{{38, "one two"}, {50, "three four"}, {62, "five six"}, {74, "short"}}));
  EXPECT_EQ(expanded, 36 - 15);
}

TEST_F(PlainReport, AnEmptyDatasetPrintsOnlyWhenPrintIfEmpty) {
  // Opened without rows.
  Open();
  TQRBand* title = Band("Title", rbTitle, 30);
  Add<TQRLabel>("TitleText", title, 0, 0, 100, 13)->SetCaption("Nothing");
  rep->Prepare();
  EXPECT_EQ(rep->QRPrinter()->PageCount(), 1);
  EXPECT_EQ(rep->QRPrinter()->Status(), mpFinished);
  rep->SetPrintIfEmpty(false);
  rep->Prepare();
  EXPECT_EQ(rep->QRPrinter()->PageCount(), 0);
  // Printing nothing still counts as a finished run, unlike a report refused in BeforePrint.
  EXPECT_EQ(rep->QRPrinter()->Status(), mpFinished);
}

TEST_F(PlainReport, AWrongGroupExpressionFailsNamingTheExpression) {
  Rows("Alpha", 1, 1);
  Open();
  TQRGroup* group = Add<TQRGroup>("ByCustomer", rep, 38, 0, 740, 20);
  // The dataset exists but the field does not. Setting the expression raises nothing; the error
  // comes with Prepare.
  group->SetExpression("Orders.Nothing + 1");
  try {
    rep->Prepare();
    FAIL() << "no error";
  } catch (const EQRExpressionError& e) {
    // The quotes are part of the search, so the message has to carry the whole expression and not
    // just the missing field.
    EXPECT_NE(e.Message().find("\"Orders.Nothing + 1\""), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("no field Nothing"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(rep->Generating());
}

}  // namespace
