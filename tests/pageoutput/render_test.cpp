// Single page pictures of a format form whose pages are generated: the halves
// of a half-page sheet, the margins cut or kept, the resolution and its
// bounds, pages that were not generated, and each kind of file read back.
#include <filesystem>

#include "graphics/graphics_test_util.h"
#include "graphics/picture_decoders.h"
#include "pageoutput/page_output_fixture.h"
#include "platform/graphics/bitmap.h"
#include "platform/report/quickrep.h"

using namespace gtest_graphics;

namespace {

using PageRender = PageOutputTest;

// Voucher C401 20240301001 has 7 lines, three to a voucher page: voucher
// pages 1 and 2 on sheet 1, page 3 on the upper half of sheet 2.
constexpr const char* kType = "C401";
constexpr const char* kNumber = "20240301001";

struct Rendered {
  bool ok = false;
  AnsiString name;
  TBitmap bitmap;
};

Rendered RenderBmp(TfrmVRBaseFmt* form, int page, const std::string& base) {
  Rendered r;
  r.name = base;
  r.ok = form->RenderPageToFile(r.name, pkBMP, page);
  if (r.ok) r.bitmap.LoadFromFile(r.name);
  return r;
}

TEST_F(PageRender, HalvesOfASheetWithMarginsKeptOrCut) {
  TfrmFxmPageFmt* form = Generated(kType, kNumber);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->PageCount, 3);
  ASSERT_EQ(form->QuickRep1->QRPrinter()->PageCount(), 2);
  // Letter at 96 dots per inch is 816 x 1056; 10 mm margins are 38 pixels
  // (37.795 rounded). The header frame of each voucher page stands at the
  // page's left margin and at the top of its half (the top margin for the
  // upper half, the middle of the sheet for the lower one).
  struct Case {
    int page;
    bool keepLeft, keepTop;
    int width, height, inkLeft, inkTop;
  };
  const Case cases[] = {
      {1, true, true, 816, 528, 38, 38},  {1, false, false, 816, 490, 0, 0}, {1, false, true, 816, 528, 0, 38},
      {1, true, false, 816, 490, 38, 0},  {2, true, true, 816, 528, 38, 0},  {2, false, false, 816, 528, 0, 0},
      {3, false, false, 816, 490, 0, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " keep " << c.keepLeft << c.keepTop);
    form->KeepLeftMargin = c.keepLeft;
    form->KeepTopMargin = c.keepTop;
    std::string base = out / ("p" + std::to_string(++n));
    Rendered r = RenderBmp(form, c.page, base);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.name, base + ".bmp");
    EXPECT_EQ(r.bitmap.Width(), c.width);
    EXPECT_EQ(r.bitmap.Height(), c.height);
    TRect ink = InkBounds(r.bitmap);
    EXPECT_EQ(ink.Left, c.inkLeft);
    EXPECT_EQ(ink.Top, c.inkTop);
    EXPECT_EQ(r.bitmap.Pixel(c.inkLeft + 100, c.inkTop), clBlack);  // the frame's top line is there
  }
  // Each half shows its own voucher page: page 2's frame is the one below
  // page 1's on the sheet, drawn 528 pixels further down.
  form->KeepLeftMargin = form->KeepTopMargin = true;
  EXPECT_EQ(RenderBmp(form, 1, out / "u").bitmap.Pixel(38, 38), clBlack);
  EXPECT_EQ(RenderBmp(form, 2, out / "l").bitmap.Pixel(38, 0), clBlack);
}

TEST_F(PageRender, AFullPageLayoutTakesAWholeSheetPerPage) {
  TfrmFxmPageFmt* form = FormatFormOf(kType, kNumber);
  ASSERT_NE(form, nullptr);
  form->QuickRep1->SetPageStyle(qrFullPage);
  ASSERT_TRUE(form->GeneratePages());
  ASSERT_EQ(form->QuickRep1->QRPrinter()->PageCount(), 3);
  form->KeepLeftMargin = form->KeepTopMargin = false;
  Rendered r = RenderBmp(form, 3, out / "full3");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.bitmap.Width(), 816);
  EXPECT_EQ(r.bitmap.Height(), 1056);
  EXPECT_EQ(InkBounds(r.bitmap).Top, 0);
}

TEST_F(PageRender, TheResolutionScalesThePictureAndIsBounded) {
  TfrmFxmPageFmt* form = Generated(kType, kNumber);
  ASSERT_NE(form, nullptr);
  form->KeepLeftMargin = form->KeepTopMargin = false;
  // 200 dots per inch: 1700 x 2200, margins of 79 pixels (78.74 rounded).
  form->PictureDPI = 200;
  Rendered r = RenderBmp(form, 1, out / "dpi200");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.bitmap.Width(), 1700);
  EXPECT_EQ(r.bitmap.Height(), 1100 - 79);
  EXPECT_LE(InkBounds(r.bitmap).Left, 1);
  // No resolution (0 or below) renders at 96 and stays 96.
  for (int dpi : {0, -5}) {
    form->PictureDPI = dpi;
    Rendered d = RenderBmp(form, 1, out / ("dpi" + std::to_string(dpi)));
    ASSERT_TRUE(d.ok) << dpi;
    EXPECT_EQ(d.bitmap.Width(), 816) << dpi;
    EXPECT_EQ(form->PictureDPI, 96) << dpi;
  }
  // Above 1200 nothing is rendered: a Letter page there would take hundreds
  // of megabytes.
  form->PictureDPI = 1201;
  AnsiString name = out / "dpi1201";
  EXPECT_FALSE(form->RenderPageToFile(name, pkBMP, 1));
  EXPECT_EQ(name, out / "dpi1201");
  EXPECT_EQ(form->PictureDPI, 1201);
  EXPECT_TRUE(OutputFiles() == (std::vector<std::string>{"dpi-5.bmp", "dpi0.bmp", "dpi200.bmp"}));
}

TEST_F(PageRender, PagesThatWereNotGeneratedAreRefused) {
  TfrmFxmPageFmt* form = Generated(kType, kNumber);
  ASSERT_NE(form, nullptr);
  // Two sheets: voucher pages 1 to 4 lie on them (page 4 is the empty lower
  // half of the second); page 5 would be on a third sheet.
  for (int page : {0, -1, 5, 6, 100}) {
    for (TVRPictureKind kind : {pkBMP, pkJPG, pkGIF, pkPDF}) {
      AnsiString name = out / "beyond";
      EXPECT_FALSE(form->RenderPageToFile(name, kind, page)) << page << " " << kind;
    }
  }
  EXPECT_TRUE(OutputFiles().empty());
  // Without generated pages there is nothing to render.
  TfrmFxmPageFmt* fresh = FormatFormOf(kType, kNumber);
  AnsiString name = out / "none";
  EXPECT_FALSE(fresh->RenderPageToFile(name, pkBMP, 1));
  EXPECT_TRUE(OutputFiles().empty());
}

TEST_F(PageRender, EveryKindWritesAFileThatTheStandardDecodersRead) {
  TfrmFxmPageFmt* form = Generated(kType, kNumber);
  ASSERT_NE(form, nullptr);
  form->KeepLeftMargin = form->KeepTopMargin = false;
  AnsiString bmp = out / "page", jpg = bmp, gif = bmp, pdf = bmp, other = bmp;
  ASSERT_TRUE(form->RenderPageToFile(bmp, pkBMP, 1));
  ASSERT_TRUE(form->RenderPageToFile(jpg, pkJPG, 1));
  ASSERT_TRUE(form->RenderPageToFile(gif, pkGIF, 1));
  ASSERT_TRUE(form->RenderPageToFile(pdf, pkPDF, 1));
  EXPECT_EQ(jpg, out / "page.jpg");  // the name the converter reported
  EXPECT_EQ(gif, out / "page.gif");
  EXPECT_EQ(pdf, out / "page.pdf");
  // A kind the converter does not know writes nothing.
  EXPECT_FALSE(form->RenderPageToFile(other, 7, 1));
  EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"page.bmp", "page.gif", "page.jpg", "page.pdf"}));

  Decoded j = DecodeJpeg(jpg);
  EXPECT_EQ(j.width, 816);
  EXPECT_EQ(j.height, 490);
  DecodedGif g = DecodeGif(gif);
  EXPECT_EQ(g.signature, "GIF89a");
  EXPECT_EQ(g.width, 816);
  EXPECT_EQ(g.height, 490);
  EXPECT_EQ(g.At(0, 0), clBlack);  // the frame's corner, margins cut
  EXPECT_EQ(g.At(400, 300), clWhite);
  if (HaveProgram("file")) {
    int status = -1;
    std::string answer = RunProgram({"file", "-b", bmp}, status);
    EXPECT_NE(answer.find("PC bitmap"), std::string::npos) << answer;
    EXPECT_NE(answer.find("816 x 490 x 16"), std::string::npos) << answer;
  }
  if (HaveProgram("pdfinfo")) {
    int status = -1;
    std::string info = RunProgram({"pdfinfo", pdf}, status);
    EXPECT_EQ(status, 0) << info;
    EXPECT_EQ(PdfInfoField(info, "Pages"), "1") << info;
    EXPECT_EQ(PdfInfoField(info, "Page size"), "816 x 490 pts") << info;
    EXPECT_EQ(PdfInfoField(info, "PDF version"), "1.4") << info;
    EXPECT_EQ(PdfInfoField(info, "Title"), "") << info;
  }
}

}  // namespace
