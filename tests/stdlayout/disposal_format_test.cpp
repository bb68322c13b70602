// The disposal voucher's format form: its compiled layout, the data fetch,
// a header without detail rows, the print count of each voucher, the send
// recipients of each sheet, and the date and percentage texts; a voucher
// page drawn as a picture.
#include <cstdlib>
#include <fstream>

#include "lib/date_helpers.h"
#include "os/test_folder.h"
#include "platform/classes/form_resources.h"
#include "platform/db/client_dataset.h"
#include "platform/forms/stdctrls.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile_stream.h"
#include "platform/graphics/picture_writers.h"
#include "platform/report/bands.h"
#include "platform/report/labels.h"
#include "platform/rtl/codepage.h"
#include "stdlayout/layout_fixture.h"
#include "stdlayout/ruled_form.h"

namespace {

// Both are band heights of the layout, so detail line i, counted from 0, starts at kHeader + kLine
// * i on the voucher page.
constexpr int kHeader = 180, kLine = 15;  // the header band and a detail line of this layout
// 349, the top of the sign-off band on a voucher page. It stays there for seven lines as well,
// because the group footer above it gives up height to the detail lines.
constexpr int kEnd = 180 + 15 + 154;      // the footer child band

class DisposalFormat : public LayoutTest {
 protected:
  // Runs the report for one voucher and hands back its form. A selection without rows gives null,
  // and the check here does not end the test, so callers assert the pointer before they use it.
  TfrmFxmr19Fmt* RunVoucher(const char* type, const char* number) {
    auto* f = Run<TfrmFxmr19Fmt>(VoucherStatement(type, number));
    EXPECT_NE(f, nullptr) << type << " " << number;
    return f;
  }
  // Finds a component by name. The cast makes a control of another class fail like a missing one,
  // and the result is null in both cases.
  template <class T = TQRDBText>
  T* Control(TfrmVRBaseFmt* f, const char* name) {
    auto* c = dynamic_cast<T*>(f->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
};

// ---------------------------------------------------------------- the compiled layout

TEST_F(DisposalFormat, TheCompiledLayoutHoldsTheVoucherPageBandsAndFields) {
  TfrmFxmr19Fmt* f = RunVoucher("C401", "20240301001");
  ASSERT_NE(f, nullptr);
  TQuickRep& r = *f->QuickRep1;
  EXPECT_EQ(r.PageStyle(), qrHalfPage);
  EXPECT_EQ(r.Page()->PaperSize(), Letter);
  EXPECT_EQ(r.Units(), MM);
  // The lengths are in tenths of a millimetre: 2794 by 2159 is Letter paper, and 100 is a margin
  // of 10 mm.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.Page()->Value(i), (std::array<double, 7>{100, 2794, 100, 2159, 100, 100, 0})[i]);
  EXPECT_EQ(r.PageStartBand(), f->QRGroup);
  EXPECT_EQ(r.PageDetailBand(), f->QRDetailBand);
  EXPECT_EQ(r.PageAttachDetailBand(), f->QRGroupFooter);
  EXPECT_EQ(r.PageEndBand(), f->GroupFooterChildBand);
  // A new voucher starts when the voucher type joined with the number changes, which is what makes
  // the header band a voucher header.
  EXPECT_EQ(f->QRGroup->Expression(), "ClientDataSet1.TC001+ClientDataSet1.TC002");
  EXPECT_EQ(f->QRGroup->FooterBand(), f->QRGroupFooter);
  EXPECT_FALSE(f->QRGroup->ReprintOnNewPage());
  EXPECT_EQ(f->GroupFooterChildBand->ParentBand(), f->QRGroupFooter);
  EXPECT_EQ(r.Functions()->Text(), "PAGENUMBER\r\nCOLUMNNUMBER\r\nREPORTTITLE\r\nQRSTRINGSBAND1\r\n");
  struct Band {
    TQRCustomBand* band;
    int top, height, tag;
    const char* hint;
  };
  // The bands stack without gaps: 38 + 180 = 218, 218 + 15 = 233 and 233 + 154 = 387. Changing one
  // height moves the tops below it.
  for (const Band& b : {Band{f->QRGroup, 38, 180, 1, "单头"}, Band{f->QRDetailBand, 218, 15, 2, "单身"},
                        Band{f->QRGroupFooter, 233, 154, 3, "单尾"},
                        Band{f->GroupFooterChildBand, 387, 123, 4, "页脚签核"}}) {
    SCOPED_TRACE(b.band->Name());
    EXPECT_EQ(b.band->Left(), 38);
    EXPECT_EQ(b.band->Width(), 740);
    EXPECT_EQ(b.band->Top(), b.top);
    EXPECT_EQ(b.band->Height(), b.height);
    EXPECT_EQ(b.band->Tag(), b.tag);
    EXPECT_EQ(b.band->Hint(), GB(b.hint));
  }
  // A sample of the printed fields, with their band, place, column and hint.
  struct Field {
    const char* name;
    TQRCustomBand* band;
    int left, top, width;
    const char* column;
    const char* hint;
  };
  // Left and top are relative to the band. A header field therefore prints at its own top on the
  // voucher page, a detail field at its top plus the offset of its line.
  for (const Field& x : {Field{"txtTD005", f->QRDetailBand, 400, 1, 71, "TD005", "数量"},
                         Field{"txtBZNMV002", f->QRDetailBand, 286, 1, 106, "BZNMV002", "姓名"},
                         Field{"txtTC001", f->QRGroup, 35, 66, 29, "TC001", "单别"},
                         Field{"txtTC027", f->QRGroup, 58, 97, 70, "TC027", "单据日期"},
                         Field{"txtTC035", f->QRGroup, 443, 112, 90, "TC035", "减值准备增减金额"},
                         Field{"txtTC015", f->QRGroup, 594, 128, 21, "TC015", "审核码"}}) {
    SCOPED_TRACE(x.name);
    auto* t = Control(f, x.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Parent(), x.band);
    EXPECT_EQ(t->Left(), x.left);
    EXPECT_EQ(t->Top(), x.top);
    EXPECT_EQ(t->Width(), x.width);
    EXPECT_EQ(t->DataSet(), f->ClientDataSet1);
    EXPECT_EQ(t->DataField(), x.column);
    EXPECT_EQ(t->Hint(), GB(x.hint));
    EXPECT_TRUE(t->Enabled());
  }
  EXPECT_EQ(Control(f, "txtTD005")->Alignment(), taRightJustify);
  // The voucher-type name is bound to the column the statement selects it as.
  EXPECT_EQ(Control(f, "txtBZNMQ002")->DataField(), "MQ002");
  // Fields for the designer: disabled, left of the page.
  for (const char* name : {"txtTC003", "txtTC048", "txtTCK09", "txtUDF56M", "txtUDF01D", "txtTC047", "txtCREATOR",
                           "QRDBIDText4"}) {
    // txtTC048 in this list is the field that the tax rate test below enables and moves onto the
    // page.
    auto* t = Control(f, name);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->Enabled()) << name;
    EXPECT_LT(t->Left(), 0) << name;
  }
  EXPECT_EQ(Control(f, "txtUDF51M")->Hint(), GB("用户自定义字段7"));
  EXPECT_EQ(Control(f, "txtUDF06D")->Parent(), f->QRDetailBand);
  EXPECT_EQ(Control<TQRDBIDText>(f, "QRDBIDText2")->DataField(), "MF002C2");
  EXPECT_EQ(Control<TQRDBIDText>(f, "QRDBIDText2")->Parent(), f->GroupFooterChildBand);
  EXPECT_EQ(Control<TQRDBIDText>(f, "txtTC032")->Items()->Count(), 9);
  // Items holds lines of code=text, and the field prints the text belonging to the code in its
  // column.
  EXPECT_EQ(Control<TQRDBIDText>(f, "txtTC032")->Items()->Values("N"), GB("不运行电子签核"));
  EXPECT_EQ(Control<TQRDBIDText>(f, "txtTC047")->Items()->Text(),
            GB("1=应税内含\r\n2=应税外加\r\n3=零税率\r\n4=免税\r\n9=不计税\r\n"));
  EXPECT_FALSE(f->lblSeq->Enabled());
  EXPECT_FALSE(f->lblCreateDate2->Enabled());
  // The footer lines and sign-off lines of the footer child band.
  int top = 8;
  // The tops run 8, 24, 40, 56, 72 and 88. The first sign-off line's 56 returns in the page test
  // as kEnd + 56.
  for (TQRLabel* l : {f->lblNote1, f->lblNote2, f->lblNote3, f->lblSignIn1, f->lblSignIn2, f->lblSignIn3}) {
    EXPECT_EQ(l->Left(), 12);
    EXPECT_EQ(l->Top(), top);
    EXPECT_EQ(l->Width(), 706);
    top += 16;
  }
  EXPECT_EQ(f->RowsPerSheet, 1);  // counted when pages are generated
}

TEST_F(DisposalFormat, TheRuledFormIsThePicturePrintedBehindEveryVoucherPage) {
  TMetafile drawn = DrawRuledDisposalForm();
  // The drawing code is the source of the ruled form and the layout's resource is a stored copy of
  // it. Encoding the drawing allows a comparison byte by byte.
  std::string bytes = EncodeMetafile(drawn);
  // In this mode the test edits the source tree instead of checking it. KV_SOURCE_DIR has to be
  // set as well, since the path is built from it.
  if (std::getenv("KV_WRITE_RULED_FORM")) {
    // Writes the drawing into the layout's resource, for whoever changes it.
    std::string path = std::string(std::getenv("KV_SOURCE_DIR")) + "/disposal/TfrmFxmr19Fmt.dfm";
    std::string text = ReadWhole(path);
    // Takes the first picture in the layout text, from its property line through the next closing
    // brace. The indentation is part of the search text.
    size_t from = text.find("    Picture.Data = {");
    size_t to = text.find('}', from);
    // Has to come before the replacement, which throws when the start position was not found.
    ASSERT_NE(from, std::string::npos);
    text.replace(from, to + 1 - from, PictureDataLines(bytes));
    std::ofstream(path, std::ios::binary) << text;
    // Skipping leaves the test here, so the comparisons below run only when nothing was written.
    GTEST_SKIP() << "wrote " << path;
  }
  TfrmFxmr19Fmt* f = RunVoucher("C401", "20240301001");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->QuickRep1->PrintPicture());
  ASSERT_NE(f->QuickRep1->Picture()->Metafile(), nullptr)
      << "the layout has no ruled form: run the test with KV_WRITE_RULED_FORM=1";
  // At 96 pixels to the inch, 186.08 / 25.4 * 96 gives 703, and 96.90 mm gives 366 in the same
  // way.
  EXPECT_EQ(f->QuickRep1->Picture()->Width(), 703);   // 186.08 mm
  EXPECT_EQ(f->QuickRep1->Picture()->Height(), 366);  // 96.90 mm
  EXPECT_EQ(f->QuickRep1->Picture()->SaveData(), bytes)
      << "the layout's ruled form is not the drawing: run the test with KV_WRITE_RULED_FORM=1";
  // Behind both voucher pages of a sheet: its captions at each page's top-left corner.
  f->QuickRep1->Prepare();
  auto page = VoucherPage(f, 1);
  auto caption = Find(page, GB("资产编号"));
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0].x, 135);
  EXPECT_EQ(caption[0].y, 66);
}

// ---------------------------------------------------------------- data

TEST_F(DisposalFormat, OpenDataAnswersWhetherRowsWereFound) {
  TfrmFxmr19Fmt* f = RunVoucher("C401", "20240301001");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->ClientDataSet1->Active());
  EXPECT_EQ(f->ClientDataSet1->RecordCount(), 7);
  // The answer is 1 with rows, 0 without rows and -1 when the statement fails, here on an unknown
  // column. The data set stays open only after a 1, and the last call shows that a failure does
  // not block the next opening.
  EXPECT_EQ(f->OpenData(Variant(VoucherStatement("C401", "99999999999"))), 0);
  EXPECT_FALSE(f->ClientDataSet1->Active());
  EXPECT_EQ(f->OpenData(Variant(AnsiString("SELECT TC999 FROM $$FXMTC"))), -1);
  EXPECT_FALSE(f->ClientDataSet1->Active());
  EXPECT_EQ(f->OpenData(Variant(VoucherStatement("C402", "20240310001"))), 1);
  EXPECT_EQ(f->ClientDataSet1->RecordCount(), 1);
  // The report run shows W 000006 for a selection without rows and makes no form.
  EXPECT_EQ(Run<TfrmFxmr19Fmt>(VoucherStatement("C401", "99999999999")), nullptr);
}

TEST_F(DisposalFormat, AVoucherPagePrintsTheHeaderFieldsAndTheLines) {
  TfrmFxmr19Fmt* f = RunVoucher("C401", "20240301001");
  ASSERT_NE(f, nullptr);
  f->QuickRep1->Prepare();
  // 154 div 15 is 10, plus 1 gives 11, so the seven lines of this voucher fit on one page.
  EXPECT_EQ(f->RowsPerSheet, 11);  // 154 div 15 + 1
  EXPECT_EQ(f->QuickRep1->VoucherPageNumber(), 1);
  auto page = VoucherPage(f, 1);
  // Fields beside their captions of the ruled form.
  EXPECT_EQ(Row(page, 66), (std::vector<AnsiString>{GB("单别"), "C401", GB("资产出售"), GB("资产编号"), "A0001",
                                                    GB("取得成本"), "12000", GB("出售金额"), "8000"}));
  EXPECT_EQ(Find(page, "20240301001")[0].y, 81);
  // The document date in the option form's date style.
  AnsiString docDate = DateToStyledText(f->DateStyle, f->DateSeparator, rtl::EncodeDate(2024, 3, 2));
  // The expected text is built from the form's own style and separator, so the test holds for
  // whichever style the option form has set. The position is that of txtTC027 in the header band.
  ASSERT_EQ(Find(page, docDate).size(), 1u);
  EXPECT_EQ(Find(page, docDate)[0].x, 58);
  EXPECT_EQ(Find(page, docDate)[0].y, 97);
  EXPECT_EQ(Find(page, "3101-00012345")[0].x, 594);
  // Seven lines, one detail band apart, under the column captions.
  for (int i = 0; i < 7; ++i) {
    // Departments run from D01 to D07, and the field's top of 1 inside the detail band gives 181,
    // 196 and so on to 271.
    auto dept = Find(page, "D0" + rtl::IntToStr(i + 1));
    ASSERT_EQ(dept.size(), 1u) << i;
    EXPECT_EQ(dept[0].x, 6);
    EXPECT_EQ(dept[0].y, kHeader + kLine * i + 1);
  }
  EXPECT_EQ(Find(page, GB("第7行"))[0].y, kHeader + kLine * 6 + 1);
  // One page: no next-page label, the sign-off lines and the blank-below label after the last line.
  EXPECT_TRUE(Find(page, GB("接下页...")).empty());
  EXPECT_EQ(Find(page, GB("签核栏1"))[0].y, kEnd + 56);
  // 180 + 15 * 7 + 2 = 287, directly under the seventh line.
  EXPECT_EQ(Find(page, GB("以下空白//"))[0].y, kHeader + kLine * 7 + 2);
  EXPECT_EQ(Row(page, 46), (std::vector<AnsiString>{GB("制表日期"), GB("页次"), "1", "/", "1"}));
}

TEST_F(DisposalFormat, AHeaderWithoutDetailRowsGivesTheFooterTheLinesRoom) {
  struct Probe {
    TfrmFxmr19Fmt* form;
    int height = -1;
    // Stands in for the form's own handler. It notes the footer height first and then calls that
    // handler, so the page prints as usual and the noted height is the one before the handler's
    // changes.
    void Before(TObject* sender, bool& print) {
      height = form->QRGroupFooter->Height();
      form->QRGroupFooterBeforePrint(sender, print);
    }
  };
  struct Case {
    const char* type;
    const char* number;
    int footer;  // the filler's height when it prints
    int blankBelow;
    size_t departments;
  };
  // Without detail rows the footer gets one line more than its designed 154, which makes 169; with
  // one row it is 139. The label for the blank rest follows the lines, at 182 and at 197.
  for (Case c : {Case{"C402", "20240310001", 154 + 15, kHeader + 2, 0},
                 Case{"C401", "20240305001", 154 - 15, kHeader + 15 + 2, 1}}) {
    SCOPED_TRACE(c.number);
    TfrmFxmr19Fmt* f = RunVoucher(c.type, c.number);
    ASSERT_NE(f, nullptr);
    Probe probe{f};
    // The handler keeps the address of the local probe and must be set before Prepare, which does
    // the printing. The probe has to live until Prepare returns.
    f->QRGroupFooter->BeforePrint = decltype(f->QRGroupFooter->BeforePrint)::Of<&Probe::Before>(&probe);
    f->QuickRep1->Prepare();
    EXPECT_EQ(probe.height, c.footer);
    auto page = VoucherPage(f, 1);
    EXPECT_EQ(Find(page, GB("以下空白//"))[0].y, c.blankBelow);
    size_t lines = 0;
    // Texts at x 6 between the header and the sign-off band are department fields, so their number
    // is the number of printed detail lines.
    for (const PageText& t : page)
      if (t.x == 6 && t.y > kHeader && t.y < kEnd) ++lines;
    EXPECT_EQ(lines, c.departments);
    EXPECT_EQ(Row(page, 46).back(), "1");  // one page
    EXPECT_FALSE(Find(page, GB("签核栏1")).empty());
  }
}

// ---------------------------------------------------------------- print hooks

TEST_F(DisposalFormat, ATaxRatePrintsAsAPercentage) {
  TfrmFxmr19Fmt* f = RunVoucher("C401", "20240301002");
  ASSERT_NE(f, nullptr);
  // Brought into the layout as a user would in the designer.
  auto* rate = Control(f, "txtTC048");
  rate->SetEnabled(true);
  rate->SetLeft(594);
  rate->SetTop(144);
  f->QuickRep1->Prepare();
  auto shown = Find(VoucherPage(f, 1), "5%");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].x, 594);
  EXPECT_EQ(shown[0].y, 144);

  struct Case {
    const char* value;
    const char* printed;
  };
  // Text that is no number counts as 0, but an empty value stays empty. 0.07 times 100 is not
  // exactly 7 in binary floating point, and the printed text must not show that.
  for (Case c : {Case{"0.05", "5%"}, Case{"0.07", "7%"}, Case{"0.13", "13%"}, Case{"0", "0%"}, Case{"abc", "0%"},
                 Case{"", ""}, Case{"1.5", "150%"}}) {
    AnsiString v = c.value;
    // The print handlers change the text in place, so it needs a variable of its own.
    f->txtTC048Print(rate, v);
    EXPECT_EQ(v, c.printed) << c.value;
  }
}

TEST_F(DisposalFormat, DatesPrintInTheOptionFormsDateStyle) {
  TfrmFxmr19Fmt* f = RunVoucher("C401", "20240301002");
  ASSERT_NE(f, nullptr);
  f->DateSeparator = "-";
  struct Case {
    int style;
    const char* value;
    const char* printed;
  };
  // Styles 1 to 3 put the year, the month or the day first. Styles 4 and 5 count years from 1911,
  // so 2024 becomes 113. A value that is not eight digits long, or names no real day such as 30
  // February, prints as nothing.
  for (Case c : {Case{1, "20240305", "2024-03-05"}, Case{2, "20240305", "03-05-2024"}, Case{3, "20240305", "05-03-2024"},
                 Case{4, "20240305", "113-03-05"}, Case{5, "20240305", "113-03-05"}, Case{1, "2024030", ""},
                 Case{1, "20240230", ""}, Case{1, "", ""}, Case{1, "202403051", ""}}) {
    f->DateStyle = c.style;
    // Two copies, because each handler overwrites its argument and both must give the same text.
    AnsiString a = c.value, b = c.value;
    f->txtTC027Print(nullptr, a);
    f->txtTC003Print(nullptr, b);
    EXPECT_EQ(a, c.printed) << c.style << " " << c.value;
    EXPECT_EQ(b, c.printed) << c.style << " " << c.value;
  }
  AnsiString remark = GB("备注");
  // This handler gets ordinary text, which has to come through unchanged.
  f->txtTC013Print(nullptr, remark);
  EXPECT_EQ(remark, GB("备注"));
}

// ---------------------------------------------------------------- counts and recipients

class DisposalCounts : public DisposalFormat {
 protected:
  // The seven-line voucher on three voucher pages (three lines to a page).
  TfrmFxmr19Fmt* RunOnThreePages(const char* number = "20240301001") {
    TfrmFxmr19Fmt* f = RunVoucher("C401", number);
    // Three rows to a page split seven lines into 3, 3 and 1. The height must be set before
    // Prepare, which works out the rows per page from it.
    if (f) f->QRGroupFooter->SetHeight(30);  // 30 div 15 + 1
    return f;
  }
};

TEST_F(DisposalCounts, PrintingCountsEachVoucherOnceAndAPreviewNot) {
  TfrmFxmr19Fmt* f = RunOnThreePages();
  ASSERT_NE(f, nullptr);
  f->OutputMode = omPreview;
  f->QuickRep1->Prepare();
  // Makes sure there are several pages; with one page, a count per page and a count per voucher
  // would look the same.
  ASSERT_EQ(f->QuickRep1->VoucherPageNumber(), 3);
  EXPECT_EQ(Column("TC016", "C401", "20240301001"), "0");
  f->OutputMode = omPrint;
  f->QuickRep1->Prepare();
  EXPECT_EQ(Column("TC016", "C401", "20240301001"), "1");
  f->QuickRep1->Prepare();  // printed again
  EXPECT_EQ(Column("TC016", "C401", "20240301001"), "2");
  EXPECT_EQ(Column("TC016", "C401", "20240301002"), "2");  // another voucher is left alone
}

TEST_F(DisposalCounts, AQuoteInAVoucherNumberStaysInsideTheCountCondition) {
  seed.Call("RunFreeSQL", {Variant("INSERT INTO $$FXMTC (TC001, TC002, TC016) VALUES ('C401', 'A''1', 0)")});
  // The second voucher's number is the part before the quote. It must keep its 0 when the first
  // one is counted.
  seed.Call("RunFreeSQL", {Variant("INSERT INTO $$FXMTC (TC001, TC002, TC016) VALUES ('C401', 'A', 0)")});
  TfrmFxmr19Fmt* f = RunVoucher("C401", "A'1");
  ASSERT_NE(f, nullptr);
  // The quote is doubled inside the SQL literal, so A'1 is written 'A''1' and the condition still
  // names one voucher.
  EXPECT_EQ(f->VoucherCondition(), "TC001='C401' and TC002='A''1'");
  f->OutputMode = omPrint;
  f->QuickRep1->Prepare();
  EXPECT_EQ(Column("TC016", "C401", "A'1"), "1");
  EXPECT_EQ(Column("TC016", "C401", "A"), "0");
}

TEST_F(DisposalCounts, EverySheetRegistersItsPageForTheRecipientTheFirstWithTheVouchersCondition) {
  struct Case {
    TVRSendMode mode;
    const char* line;
  };
  // The condition goes with page 1 only. Pages 2 and 3 have an empty place there, which shows as
  // two semicolons in a row.
  const AnsiString where = "TC001='C401' and TC002='20240301001'";
  // The recipient's name stands before the equals sign, the mail address behind it and the fax
  // number between the bars. The send mode decides which of the two places is filled.
  for (Case c : {Case{smEmail, "ap@example.com=ap@example.com||"}, Case{smFax, "ap@example.com=|ap@example.com|"}}) {
    TfrmFxmr19Fmt* f = RunOnThreePages();
    ASSERT_NE(f, nullptr);
    opt->edtFaxEmailData->SetText("ap@example.com");
    f->SendMode = c.mode;
    f->OutputMode = omSend;
    f->QuickRep1->Prepare();
    ASSERT_EQ(f->RecipientPageList->Count(), 1);
    // One recipient has one line, to which the pages are appended as number, table, column and
    // condition.
    EXPECT_EQ((*f->RecipientPageList)[0], c.line + ("1,$$FXMTC;TC033;" + where + ";2,$$FXMTC;TC033;;3,$$FXMTC;TC033;;"));
    // Sending counts as printing, once per run. The database is kept between the two rounds, so
    // the fax round finds 1 and leaves 2; the order of the cases matters.
    EXPECT_EQ(Column("TC016", "C401", "20240301001"), c.mode == smEmail ? "1" : "2");
  }
  // Printing registers no recipient.
  TfrmFxmr19Fmt* f = RunOnThreePages();
  ASSERT_NE(f, nullptr);
  f->OutputMode = omPrint;
  f->QuickRep1->Prepare();
  EXPECT_EQ(f->RecipientPageList->Count(), 0);
}

// ---------------------------------------------------------------- the page as a picture

TEST_F(DisposalFormat, AVoucherPageRendersAsAPicture) {
  TfrmFxmr19Fmt* f = RunVoucher("C401", "20240301001");
  ASSERT_NE(f, nullptr);
  f->SetLabelText(0, GB("资产出售单"));
  TStringList signOff;
  signOff.Add(GB("核准:            复核:            经办:"));
  f->SetSignOffLines(signOff);
  f->QuickRep1->Prepare();
  const TMetafile* sheet = f->QuickRep1->QRPrinter()->GetPage(1);
  ASSERT_NE(sheet, nullptr);
  // The bitmap has the sheet's own size, so the drawing is not scaled and the pixel positions
  // below are sheet positions.
  TBitmap bitmap(sheet->Width(), sheet->Height());
  bitmap.Canvas().StretchDraw(Rect(0, 0, sheet->Width(), sheet->Height()), *sheet);
  TestFolder folder;
  std::string png = folder / "voucher.png";
  SaveBitmapAsPng(bitmap, png);
  // Set the variable to a file path to keep a copy for viewing, since the test's own picture is
  // written to a test folder.
  if (const char* copy = std::getenv("KV_STDLAYOUT_PNG")) SaveBitmapAsPng(bitmap, copy);
  EXPECT_GT(ReadWhole(png).size(), 1000u);
  // The ruled form's frame at the page's left margin, the header table's top line and the paper white beside it.
  EXPECT_EQ(bitmap.Pixel(38, 38 + 200), clBlack);
  EXPECT_EQ(bitmap.Pixel(38 + 300, 38 + 66), clBlack);
  EXPECT_EQ(bitmap.Pixel(20, 38 + 200), clWhite);
}

}  // namespace
