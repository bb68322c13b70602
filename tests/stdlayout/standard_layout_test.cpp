// The standard voucher layout on a voucher's own layout (TfrmStdTestFmt:
// header 91, line 32, filler 72, footer child 103 pixels; three lines to a
// voucher page, two voucher pages to a sheet): page numbers per voucher,
// lines moved to the next voucher page, the filler's blank-below label, the
// next-page label, sign-off and note lines, masked totals, the company and
// the print date, the designed states the layout's load brings.
#include "lib/date_helpers.h"
#include "platform/db/client_dataset.h"
#include "platform/forms/application.h"
#include "platform/report/bands.h"
#include "platform/report/labels.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "stdlayout/layout_fixture.h"

namespace {

// Places on a voucher page of this layout (relative to its top-left corner).
constexpr int kPageNoRow = 70;             // lblPageNo, lblTotalPage
constexpr int kLineTop = 91, kLine = 32;   // the first line, the line's height
constexpr int kEnd = 91 + 32 + 72;         // the footer child band
constexpr int kNote1 = kEnd + 4, kSignIn1 = kEnd + 52, kNextPageRow = kEnd + 84;

int LineRow(int i) { return kLineTop + kLine * i + 8; }  // lblSeq and txtTD003 of line i (from 0)

class StandardLayout : public LayoutTest {
 protected:
  TfrmStdTestFmt* RunVouchers(const AnsiString& where) {
    auto* f = Run<TfrmStdTestFmt>(DisposalStatement(where));
    EXPECT_NE(f, nullptr);
    return f;
  }
  TfrmStdTestFmt* RunSevenLines() { return RunVouchers("TC001='C401' and TC002='20240301001'"); }
  // Adds a voucher of `lines` detail rows.
  void AddVoucher(const AnsiString& number, int lines) {
    seed.Call("RunFreeSQL", {Variant("INSERT INTO $$FXMTC (TC001, TC002, TC021) VALUES ('C401', " +
                                     rtl::QuotedStr(number) + ", 100)")});
    for (int i = 1; i <= lines; ++i)
      seed.Call("RunFreeSQL", {Variant("INSERT INTO $$FXMTD (TD001, TD002, TD003, TD004) VALUES ('C401', " +
                                       rtl::QuotedStr(number) + ", 'D0" + rtl::IntToStr(i) + "', 'E001')")});
  }
  // The page labels "n/m" of each voucher page.
  std::vector<AnsiString> PageLabels(TfrmVRBaseFmt* f) {
    std::vector<AnsiString> out;
    for (int n = 1; n <= f->QuickRep1->VoucherPageNumber(); ++n) {
      std::vector<AnsiString> row = Row(VoucherPage(f, n), kPageNoRow);
      out.push_back(row.size() == 2 ? row[0] + "/" + row[1] : "?");
    }
    return out;
  }
  // The line numbers printed on each voucher page.
  std::vector<std::vector<AnsiString>> LineNumbers(TfrmVRBaseFmt* f) {
    std::vector<std::vector<AnsiString>> out;
    for (int n = 1; n <= f->QuickRep1->VoucherPageNumber(); ++n) {
      std::vector<AnsiString> numbers;
      for (const PageText& t : VoucherPage(f, n))
        if (t.x == 6 && t.y >= kLineTop && t.y < kEnd) numbers.push_back(t.text);
      out.push_back(numbers);
    }
    return out;
  }
};

TEST_F(StandardLayout, SevenLinesThreeToAPageGiveThreeVoucherPagesNumberedPerVoucher) {
  TfrmStdTestFmt* f = RunSevenLines();
  ASSERT_NE(f, nullptr);
  f->QuickRep1->Prepare();
  TQRPrinter& store = *f->QuickRep1->QRPrinter();
  ASSERT_EQ(store.Status(), mpFinished);
  EXPECT_EQ(f->RowsPerSheet, 3);  // 72 div 32 + 1
  EXPECT_EQ(f->GroupCounts->Text(), "C40120240301001=7\r\n");
  EXPECT_EQ(f->QuickRep1->VoucherPageNumber(), 3);
  EXPECT_EQ(store.PageCount(), 2);  // two voucher pages to a sheet
  EXPECT_EQ(f->PageCount, 3);

  EXPECT_EQ(PageLabels(f), (std::vector<AnsiString>{"1/3", "2/3", "3/3"}));
  // Lines numbered through the voucher; the fourth and the seventh do not fit
  // and open the next voucher page.
  EXPECT_EQ(LineNumbers(f), (std::vector<std::vector<AnsiString>>{
                                {"0001", "0002", "0003"}, {"0004", "0005", "0006"}, {"0007"}}));
  auto page2 = VoucherPage(f, 2), page3 = VoucherPage(f, 3);
  EXPECT_EQ(Row(page2, LineRow(0)), (std::vector<AnsiString>{"0004", "D04"}));
  EXPECT_EQ(Row(page3, LineRow(0)), (std::vector<AnsiString>{"0007", "D07"}));

  struct Expect {
    int page;
    bool nextPage, signOff, blankBelow;
    const char* total;
  };
  const Expect expects[] = {{1, true, false, false, kMaskedTotal},
                            {2, true, false, false, kMaskedTotal},
                            {3, false, true, true, "8000"}};
  for (const Expect& e : expects) {
    SCOPED_TRACE("voucher page " + std::to_string(e.page));
    auto page = VoucherPage(f, e.page);
    // The footer child band at the same place on every voucher page.
    EXPECT_EQ(Find(page, GB("接下页...")).size(), e.nextPage ? 1u : 0u);
    if (e.nextPage) {
      EXPECT_EQ(Find(page, GB("接下页..."))[0].y, kNextPageRow);
    }
    auto signIn = Find(page, GB("签核栏1"));
    ASSERT_EQ(signIn.size(), e.signOff ? 1u : 0u);
    if (e.signOff) {
      EXPECT_EQ(signIn[0].y, kSignIn1);
    }
    EXPECT_EQ(Find(page, GB("备注1")).size(), e.signOff ? 1u : 0u);
    // The blank-below label where the filler has room for another line: below page 3's one line.
    auto blank = Find(page, GB("以下空白//"));
    ASSERT_EQ(blank.size(), e.blankBelow ? 1u : 0u);
    if (e.blankBelow) {
      EXPECT_EQ(blank[0].y, kLineTop + kLine + 4);
    }
    EXPECT_EQ(Row(page, kNote1).back(), e.total);
  }
}

TEST_F(StandardLayout, EveryPageFlagsPrintSignOffNotesAndTotalsOnEveryPage) {
  struct Case {
    bool signOff, notes, totals;
  };
  for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}, Case{true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.signOff) + std::to_string(c.notes) + std::to_string(c.totals));
    TfrmStdTestFmt* f = RunSevenLines();
    ASSERT_NE(f, nullptr);
    f->SignOffEverySheet = c.signOff;
    f->NoteEverySheet = c.notes;
    f->TotalsEverySheet = c.totals;
    f->QuickRep1->Prepare();
    for (int n = 1; n <= 3; ++n) {
      auto page = VoucherPage(f, n);
      bool last = n == 3;
      EXPECT_EQ(Find(page, GB("签核栏3")).size(), c.signOff || last ? 1u : 0u) << n;
      EXPECT_EQ(Find(page, GB("备注3")).size(), c.notes || last ? 1u : 0u) << n;
      EXPECT_EQ(Row(page, kNote1).back(), c.totals || last ? "8000" : kMaskedTotal) << n;
    }
  }
}

TEST_F(StandardLayout, VouchersAreNumberedEachFromItsFirstPage) {
  AddVoucher("2024=0001", 4);  // a group value holding "=" is counted all the same
  TfrmStdTestFmt* f = RunVouchers("TC001='C401' and TC002 IN ('20240301001', '20240301002', '2024=0001')");
  ASSERT_NE(f, nullptr);
  f->QuickRep1->Prepare();
  EXPECT_EQ(f->GroupCounts->Text(), "C40120240301001=7\r\nC40120240301002=2\r\nC4012024=0001=4\r\n");
  EXPECT_EQ(PageLabels(f), (std::vector<AnsiString>{"1/3", "2/3", "3/3", "1/1", "1/2", "2/2"}));
  EXPECT_EQ(LineNumbers(f), (std::vector<std::vector<AnsiString>>{{"0001", "0002", "0003"},
                                                                   {"0004", "0005", "0006"},
                                                                   {"0007"},
                                                                   {"0001", "0002"},
                                                                   {"0001", "0002", "0003"},
                                                                   {"0004"}}));
  // Each voucher's last page carries its sign-off lines; a one-page voucher no next-page label.
  for (int n : {3, 4, 6}) EXPECT_EQ(Find(VoucherPage(f, n), GB("签核栏1")).size(), 1u) << n;
  for (int n : {1, 2, 5}) EXPECT_EQ(Find(VoucherPage(f, n), GB("签核栏1")).size(), 0u) << n;
  EXPECT_TRUE(Find(VoucherPage(f, 4), GB("接下页...")).empty());
  EXPECT_EQ(f->PageCount, 6);
}

TEST_F(StandardLayout, VouchersWhoseValuesDifferOnlyInLetterCaseKeepTheirOwnCounts) {
  AddVoucher("X1", 4);
  AddVoucher("x1", 2);
  TfrmStdTestFmt* f = RunVouchers("TC001='C401' and TC002 IN ('X1', 'x1')");
  ASSERT_NE(f, nullptr);
  f->QuickRep1->Prepare();
  EXPECT_EQ(f->GroupCounts->Text(), "C401X1=4\r\nC401x1=2\r\n");
  EXPECT_EQ(PageLabels(f), (std::vector<AnsiString>{"1/2", "2/2", "1/1"}));
  EXPECT_EQ(Find(VoucherPage(f, 3), GB("签核栏1")).size(), 1u);
}

TEST_F(StandardLayout, ALayoutWithoutGroupExpressionPrintsTheRowsAsOneVoucher) {
  TfrmStdTestFmt* f = RunVouchers("TC001='C401' and TC002 IN ('20240301001', '20240301002')");
  ASSERT_NE(f, nullptr);
  f->QRGroup->SetExpression("");
  f->QuickRep1->Prepare();
  EXPECT_EQ(f->GroupCounts->Text(), "=9\r\n");
  EXPECT_EQ(PageLabels(f), (std::vector<AnsiString>{"1/3", "2/3", "3/3"}));
  EXPECT_EQ(LineNumbers(f).front(), (std::vector<AnsiString>{"0001", "0002", "0003"}));
  EXPECT_EQ(LineNumbers(f).back(), (std::vector<AnsiString>{"0007", "0008", "0009"}));
}

TEST_F(StandardLayout, GeneratingAgainStartsTheCountsAfresh) {
  TfrmStdTestFmt* f = RunSevenLines();
  ASSERT_NE(f, nullptr);
  f->QuickRep1->Prepare();
  std::vector<AnsiString> first = Words(VoucherPage(f, 2));
  f->QuickRep1->Prepare();
  EXPECT_EQ(f->PageCount, 3);
  EXPECT_EQ(f->GroupCounts->Count(), 1);
  EXPECT_EQ(f->RowsPerSheet, 3);
  EXPECT_EQ(PageLabels(f), (std::vector<AnsiString>{"1/3", "2/3", "3/3"}));
  EXPECT_EQ(Words(VoucherPage(f, 2)), first);
}

TEST_F(StandardLayout, ALineThatGrowsTakesTheRoomOfTheFillerBelowIt) {
  TfrmStdTestFmt* f = RunSevenLines();
  ASSERT_NE(f, nullptr);
  // The remark of each line ("第1行" ...) wraps to a line of its own per character.
  auto* text = dynamic_cast<TQRDBText*>(f->FindComponent("txtTD003"));
  text->SetDataField("TD008");
  text->SetWidth(12);
  text->SetAutoStretch(true);
  text->SetWordWrap(true);
  f->QuickRep1->Prepare();
  // Each line grows by 12 pixels (three text lines from the band's 8th pixel:
  // 44 of 32), and the filler loses that much more (one text line at the
  // font's 10 points: 13 pixels): two lines fit on a voucher page. The pages
  // were counted for three lines each; the last one's footer adds a page.
  EXPECT_EQ(LineNumbers(f), (std::vector<std::vector<AnsiString>>{
                                {"0001", "0002"}, {"0003", "0004"}, {"0005", "0006"}, {"0007"}}));
  EXPECT_EQ(PageLabels(f), (std::vector<AnsiString>{"1/3", "2/3", "3/3", "4/4"}));
  EXPECT_EQ(Find(VoucherPage(f, 4), GB("签核栏1")).size(), 1u);
  EXPECT_TRUE(Find(VoucherPage(f, 3), GB("签核栏1")).empty());
}

TEST_F(StandardLayout, TheLoadedLayoutDecidesWhichOptionalLabelsPrint) {
  // A layout that leaves out the second sign-off line, the next-page and the
  // blank-below label: the states it has when the designer's load event
  // arrives are the ones printed.
  opt->SetFormatClass(TfrmStdTestFmt::StaticClass());
  form = CreateFormatFormOf(opt->FormatClass, opt, kNewFormat);
  auto* f = dynamic_cast<TfrmStdTestFmt*>(form);
  f->lblSignIn2->SetEnabled(false);
  f->lblNextPage->SetEnabled(false);
  f->lblNoData->SetEnabled(false);
  Application->ProcessMessages();
  EXPECT_EQ(f->DesignedSignOffEnabled, (std::array<bool, 3>{true, false, true}));
  EXPECT_FALSE(f->DesignedNextPageEnabled);
  EXPECT_FALSE(f->DesignedBlankBelowEnabled);
  f->BindData();
  ASSERT_EQ(f->OpenData(Variant(VoucherStatement("C401", "20240301001"))), 1);
  f->QuickRep1->Prepare();
  auto last = VoucherPage(f, 3);
  EXPECT_EQ(Find(last, GB("签核栏1")).size(), 1u);
  EXPECT_TRUE(Find(last, GB("签核栏2")).empty());
  EXPECT_EQ(Find(last, GB("签核栏3")).size(), 1u);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(Find(VoucherPage(f, n), GB("接下页...")).empty()) << n;
    EXPECT_TRUE(Find(VoucherPage(f, n), GB("以下空白//")).empty()) << n;
  }
}

TEST_F(StandardLayout, TheCompiledLayoutsStatesHoldUntilALayoutIsLoaded) {
  opt->SetFormatClass(TfrmStdTestFmt::StaticClass());
  form = CreateFormatFormOf(opt->FormatClass, opt, kNewFormat);
  auto* f = dynamic_cast<TfrmStdTestFmt*>(form);
  EXPECT_EQ(f->DesignedSignOffEnabled, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(f->DesignedNoteEnabled, (std::array<bool, 3>{true, true, true}));
  EXPECT_TRUE(f->DesignedNextPageEnabled);
  EXPECT_TRUE(f->DesignedBlankBelowEnabled);
}

TEST_F(StandardLayout, TheOptionFormsTextsAndLinesAndTheCompanyShowOnThePages) {
  rtl::SetClock([] { return rtl::EncodeDate(2024, 5, 6) + rtl::EncodeTime(9, 7, 0, 0); });
  TfrmStdTestFmt* f = RunSevenLines();
  ASSERT_NE(f, nullptr);
  f->SetLabelText(0, GB("资产出售单"));
  f->SetLabelText(1, "20240229");
  f->SetLabelText(2, GB("空白"));
  f->SetLabelText(3, GB("续下页"));
  f->SetLabelText(4, "ignored");
  f->SetLabelText(-1, "ignored");
  TStringList signOff, notes;
  signOff.Add(GB("经办"));
  signOff.Add(GB("主管"));
  notes.Add(GB("第一联 存根"));
  f->SetSignOffLines(signOff);
  f->SetNoteLines(notes);
  EXPECT_EQ(f->SignOffLines->Text(), signOff.Text());
  EXPECT_EQ(f->lblSignIn3->Caption(), "");
  EXPECT_EQ(f->lblNote2->Caption(), "");
  f->lblPrintDate1->SetEnabled(true);
  f->lblPrintTime1->SetEnabled(true);
  f->QuickRep1->Prepare();
  rtl::SetClock(nullptr);

  auto first = VoucherPage(f, 1), last = VoucherPage(f, 3);
  EXPECT_EQ(Row(first, 4), std::vector<AnsiString>{GB("示范股份有限公司")});  // the company row's name
  EXPECT_EQ(Row(first, 24), std::vector<AnsiString>{GB("资产出售单")});
  // The creation date in the option form's date style; print date and time of the run.
  AnsiString created = DateToStyledText(f->DateStyle, f->DateSeparator, rtl::EncodeDate(2024, 2, 29));
  ASSERT_FALSE(created.empty());
  AnsiString printed = DateToStyledText(f->DateStyle, f->DateSeparator, rtl::EncodeDate(2024, 5, 6));
  EXPECT_EQ(Row(first, kPageNoRow), (std::vector<AnsiString>{created, printed, "09:07", "1", "3"}));
  EXPECT_EQ(f->lblCreateDate2->Caption(), "20240229");
  EXPECT_EQ(f->lblPrintDate2->Caption(), printed);
  EXPECT_EQ(f->lblPrintTime2->Caption(), "09:07");
  EXPECT_EQ(Find(first, GB("续下页")).size(), 1u);
  EXPECT_EQ(Find(last, GB("空白")).size(), 1u);
  EXPECT_EQ(Row(last, kSignIn1), std::vector<AnsiString>{GB("经办")});
  EXPECT_EQ(Row(last, kSignIn1 + 16), std::vector<AnsiString>{GB("主管")});
  EXPECT_EQ(Row(last, kNote1).front(), GB("第一联 存根"));
}

TEST_F(StandardLayout, FewerThanTwoCompanyLinesLeaveTheCompanyBlank) {
  TfrmStdTestFmt* f = RunSevenLines();
  ASSERT_NE(f, nullptr);
  TStringList one;
  one.Add("QVTest60");
  f->CompanyLines = &one;
  f->BindData();
  EXPECT_EQ(f->lblCompany->Caption(), "");
  f->CompanyLines = nullptr;
  f->BindData();
  EXPECT_EQ(f->lblCompany->Caption(), "");
}

TEST_F(StandardLayout, AnInvalidCreationDatePrintsEmpty) {
  TfrmStdTestFmt* f = RunSevenLines();
  ASSERT_NE(f, nullptr);
  for (const char* text : {"2024022", "20240230", "", GB("制表日期").c_str()}) {
    AnsiString v = text;
    f->lblCreateDate1Print(f->lblCreateDate1, v);
    EXPECT_EQ(v, "") << text;
  }
}

}  // namespace
