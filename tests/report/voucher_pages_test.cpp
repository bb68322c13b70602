// The voucher-page contract: page-start band on every voucher page, the filler
// shrinking by the printed lines, a line that does not fit moved to the next
// voucher page by stepping the dataset back, the end band at the same place,
// two voucher pages to a sheet.
#include <gtest/gtest.h>

#include "platform/graphics/text_metrics.h"
#include "report/voucher_fixture.h"

namespace {

constexpr int kTop = 38;      // 10 mm at 96 pixels to the inch
constexpr int kMiddle = 528;  // half of a Letter sheet (1056)

// The y of the first text that equals `text` on the sheet, -1 when absent.
int YOf(const std::vector<std::pair<int, AnsiString>>& texts, const AnsiString& text, int from = 0, int to = 1 << 20) {
  for (const auto& [y, t] : texts)
    if (t == text && y >= from && y < to) return y;
  return -1;
}

std::vector<AnsiString> TextsIn(const std::vector<std::pair<int, AnsiString>>& texts, int from, int to) {
  std::vector<AnsiString> out;
  for (const auto& [y, t] : texts)
    if (y >= from && y < to) out.push_back(t);
  return out;
}

class VoucherPages : public ::testing::Test {
 protected:
  TScopedTextMetrics metrics{6, 12};
  TTestVoucherForm* form = Create<TTestVoucherForm>(nullptr);
  void TearDown() override { form->Free(); }
};

TEST_F(VoucherPages, SevenLinesThreePerPageGiveThreeVoucherPagesOnTwoSheets) {
  form->AddVoucher("A1", "V001", 7);
  form->QuickRep1->Prepare();
  TQRPrinter& store = *form->QuickRep1->QRPrinter();
  ASSERT_EQ(store.Status(), mpFinished);
  EXPECT_FALSE(store.Cancelled());
  EXPECT_EQ(form->RowsPerSheet, 3);
  EXPECT_EQ(store.PageCount(), 2);
  EXPECT_EQ(form->QuickRep1->VoucherPageNumber(), 3);
  EXPECT_EQ(form->PageCount, 3);
  EXPECT_EQ(form->QuickRep1->RecordNumber(), 7);

  auto sheet1 = SheetTexts(store, 1);
  auto sheet2 = SheetTexts(store, 2);

  // Voucher page n on sheet (n + 1) div 2: pages 1 and 2 on sheet 1 (upper, lower), 3 on sheet 2.
  struct Expect {
    const std::vector<std::pair<int, AnsiString>>* sheet;
    int top, bottom;
    const char* page;
    std::vector<AnsiString> lines;
    bool blankBelow, nextPage, signOff;
  };
  const Expect pages[] = {
      {&sheet1, 0, kMiddle, "1", {"0001", "0002", "0003"}, false, true, false},
      {&sheet1, kMiddle, 1056, "2", {"0004", "0005", "0006"}, false, true, false},
      {&sheet2, 0, kMiddle, "3", {"0007"}, true, false, true},
  };
  int vp = 0;
  for (const Expect& e : pages) {
    ++vp;
    SCOPED_TRACE("voucher page " + std::to_string(vp));
    int pageTop = e.top == 0 ? kTop : kMiddle;
    // The page-start band opens every voucher page: page n of 3, the voucher's key.
    EXPECT_EQ(YOf(*e.sheet, e.page, e.top, e.bottom), pageTop + 10);
    EXPECT_EQ(YOf(*e.sheet, "3", pageTop + 10, pageTop + 11), pageTop + 10);
    EXPECT_EQ(YOf(*e.sheet, "A1", e.top, e.bottom), pageTop + 66);
    // The detail lines, one band height apart, below the 91-pixel header.
    for (size_t i = 0; i < e.lines.size(); ++i)
      EXPECT_EQ(YOf(*e.sheet, e.lines[i], e.top, e.bottom), pageTop + 91 + 32 * static_cast<int>(i) + 1)
          << e.lines[i];
    // The filler's blank-below label only where a further line would have had room.
    int fillerTop = pageTop + 91 + 32 * static_cast<int>(e.lines.size());
    EXPECT_EQ(YOf(*e.sheet, "--- blank below ---", e.top, e.bottom), e.blankBelow ? fillerTop + 2 : -1);
    // The end band at the same place on every voucher page: 91 + 32 + 72 below the page's top.
    int endTop = pageTop + 195;
    EXPECT_EQ(YOf(*e.sheet, "continued...", e.top, e.bottom), e.nextPage ? endTop + 80 : -1);
    EXPECT_EQ(YOf(*e.sheet, "Approved", e.top, e.bottom), e.signOff ? endTop + 8 : -1);
  }
  // The rows print in order, each once: the row stepped back prints first on the next page.
  EXPECT_EQ(TextsIn(sheet1, kMiddle + 91, kMiddle + 91 + 33),
            (std::vector<AnsiString>{"0004", "Item 4"}));
  EXPECT_EQ(form->StepBacks, 2);
}

TEST_F(VoucherPages, TheFillerShrinksByEachPrintedLineAndStartsAgainOnEachVoucherPage) {
  form->AddVoucher("A1", "0001", 4);
  std::vector<int> seen;
  struct Probe {
    TTestVoucherForm* form;
    std::vector<int>* seen;
    void Before(TObject* s, bool& print) {
      seen->push_back(form->QRGroupFooter->Height());
      form->QRDetailBandBeforePrint(s, print);
    }
  } probe{form, &seen};
  form->QRDetailBand->BeforePrint = decltype(form->QRDetailBand->BeforePrint)::Of<&Probe::Before>(&probe);
  form->QuickRep1->Prepare();
  // 72, 40, 8, -24 (does not fit: stepped back), then 72 again on the next voucher page.
  EXPECT_EQ(seen, (std::vector<int>{72, 40, 8, -24, 72}));
  // The designed height is back after the generation.
  EXPECT_EQ(form->QRGroupFooter->Height(), 72);
  EXPECT_EQ(form->QRGroupFooter->DesignedHeight(), 72);
}

TEST_F(VoucherPages, EachVoucherStartsOnItsOwnVoucherPage) {
  form->AddVoucher("A1", "0001", 2);
  form->AddVoucher("A1", "0002", 1);
  form->AddVoucher("B2", "0001", 4);
  form->QuickRep1->Prepare();
  TQRPrinter& store = *form->QuickRep1->QRPrinter();
  // 1 + 1 + 2 voucher pages: two sheets.
  EXPECT_EQ(form->QuickRep1->VoucherPageNumber(), 4);
  ASSERT_EQ(store.PageCount(), 2);
  auto sheet1 = SheetTexts(store, 1);
  auto sheet2 = SheetTexts(store, 2);
  EXPECT_EQ(TextsIn(sheet1, kTop + 66, kTop + 67), (std::vector<AnsiString>{"A1", "0001"}));
  EXPECT_EQ(TextsIn(sheet1, kMiddle + 66, kMiddle + 67), (std::vector<AnsiString>{"A1", "0002"}));
  EXPECT_EQ(TextsIn(sheet2, kTop + 66, kTop + 67), (std::vector<AnsiString>{"B2", "0001"}));
  // Line numbers start again with each voucher; its page count is its own.
  EXPECT_EQ(YOf(sheet1, "0001", kMiddle + 91, kMiddle + 124), kMiddle + 92);
  EXPECT_EQ(TextsIn(sheet2, kMiddle + 10, kMiddle + 11), (std::vector<AnsiString>{"2", "2"}));
  EXPECT_EQ(YOf(sheet2, "0004", kMiddle, 1056), kMiddle + 92);
}

TEST_F(VoucherPages, FullPageStyleGivesEachVoucherPageASheet) {
  form->AddVoucher("A1", "0001", 7);
  form->QuickRep1->SetPageStyle(qrFullPage);
  form->QuickRep1->Prepare();
  TQRPrinter& store = *form->QuickRep1->QRPrinter();
  ASSERT_EQ(store.PageCount(), 3);
  for (int s = 1; s <= 3; ++s) {
    auto texts = SheetTexts(store, s);
    EXPECT_EQ(YOf(texts, rtl::IntToStr(s)), kTop + 10);
    EXPECT_EQ(YOf(texts, "Approved"), s == 3 ? kTop + 195 + 8 : -1);
  }
}

TEST_F(VoucherPages, ARowThatNeverFitsPrintsOnAVoucherPageWithoutLinesInsteadOfRepeating) {
  form->AddVoucher("A1", "0001", 3);
  // A handler that refuses every line once the filler is used up, even the first of a page.
  struct Stubborn {
    TTestVoucherForm* form;
    int calls = 0;
    void Before(TObject*, bool& print) {
      ++calls;
      if (calls > 1) {
        print = false;
        form->ClientDataSet1->Prior();
      }
    }
  } stubborn{form};
  form->QRDetailBand->BeforePrint = decltype(form->QRDetailBand->BeforePrint)::Of<&Stubborn::Before>(&stubborn);
  form->QuickRep1->Prepare();
  EXPECT_EQ(form->QuickRep1->QRPrinter()->Status(), mpFinished);
  EXPECT_EQ(form->QuickRep1->RecordNumber(), 3);
  EXPECT_EQ(form->QuickRep1->VoucherPageNumber(), 3);
  std::vector<AnsiString> items;
  for (int s = 1; s <= form->QuickRep1->QRPrinter()->PageCount(); ++s)
    for (const auto& [y, t] : SheetTexts(*form->QuickRep1->QRPrinter(), s))
      if (t.rfind("Item", 0) == 0) items.push_back(t);
  EXPECT_EQ(items, (std::vector<AnsiString>{"Item 1", "Item 2", "Item 3"}));
}

}  // namespace
