// One-page PDF files checked with the poppler tools.
#include <gtest/gtest.h>

#include <png.h>

#include <fstream>
#include <sstream>

#include "graphics_test_util.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/rtl/codepage.h"

using namespace gtest_graphics;

namespace {

// Opposite corners get different colours so that a flipped or mirrored page is noticed, and the
// text lies between them without touching either. The bitmap uses 16-bit pixels, so the writer is
// also tried on a source that is not 24-bit.
TBitmap Page() {
  TBitmap b(300, 120, pf16bit);
  TCanvas& c = b.Canvas();
  c.Brush().SetColor(clBlue);
  c.FillRect(Rect(0, 0, 60, 40));
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(240, 80, 300, 120));
  c.Font().SetCharset(GB2312_CHARSET);
  c.Font().SetHeight(-24);
  c.Brush().SetStyle(bsClear);
  c.TextOut(80, 40, GB("资产处分单"));
  return b;
}

// Makes the page as large as the bitmap, one point per pixel, and returns the path of the finished
// file. Title, compression, size and name are set before BeginDoc, and drawing is possible only
// between BeginDoc and EndDoc.
std::string Write(const TBitmap& bitmap, bool compress, const AnsiString& title,
                  const char* name) {
  TPrintPDF pdf;
  pdf.SetTitle(title);
  pdf.SetCompress(compress);
  pdf.SetPageWidth(bitmap.Width());
  pdf.SetPageHeight(bitmap.Height());
  std::string path = (ScratchDir() / name).string();
  pdf.SetFileName(path);
  pdf.BeginDoc();
  pdf.Draw(0, 0, bitmap);
  pdf.EndDoc();
  return path;
}

std::string Slurp(const std::string& path) {
  // Binary mode keeps the bytes as they are, since a PDF may hold compressed data.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The page rendered by pdftoppm at 72 dots per inch: one pixel per point.
TBitmap Render(const std::string& pdf) {
  // With -singlefile the tool adds only ".png" to this prefix and no page number, which is the
  // name opened below.
  std::string prefix = pdf + ".render";
  int status;
  RunProgram({"pdftoppm", "-r", "72", "-png", "-singlefile", pdf, prefix}, status);
  TBitmap out;
  // A failed run or decode returns an empty or unfilled bitmap, so callers check the size before
  // trusting pixels.
  if (status != 0) return out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, (prefix + ".png").c_str())) return out;
  // The format is set after the header is read and before the buffer is sized, because
  // PNG_IMAGE_SIZE depends on it.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return out;
  out.SetSize(image.width, image.height);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      // Rows are packed without padding, three bytes per pixel: in a 300-pixel-wide image, (10, 1)
      // starts at 3 * 310 = 930.
      const uint8_t* p = &rgb[3 * (size_t(y) * out.Width() + x)];
      out.SetPixel(x, y, RGB(p[0], p[1], p[2]));
    }
  return out;
}

// pdfinfo's answer as key and value.
std::string InfoValue(const std::string& info, const std::string& key) {
  // A line counts only if it begins with the key and a colon, so "Pages" does not match "Page
  // size". "(none)" marks a missing key, which keeps it apart from a key with an empty value.
  std::istringstream lines(info);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind(key + ":", 0) == 0) return rtl::Trim(line.substr(key.size() + 1));
  return "(none)";
}

// Counts pixels whose three channels add up to less than 384, an average below 128. Unlike
// InkCount, this passes over the pale edges of smoothed glyphs.
int DarkCount(const TBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      TColor c = b.Pixel(x, y);
      n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
    }
  return n;
}

// Compares the four edges one by one, so a shift and a change of size are both held to the slack.
bool Near(const TRect& a, const TRect& b, int slack) {
  return std::abs(a.Left - b.Left) <= slack && std::abs(a.Top - b.Top) <= slack &&
         std::abs(a.Right - b.Right) <= slack && std::abs(a.Bottom - b.Bottom) <= slack;
}

class PdfWriter : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so machines without the tools report
  // skipped tests and not failures.
  void SetUp() override {
    if (!HaveProgram("pdfinfo") || !HaveProgram("pdftoppm"))
      GTEST_SKIP() << "poppler-utils are not installed";
  }
};

}  // namespace

TEST_F(PdfWriter, OnePageOfTheBitmapsPixelSizeThatPopplerAcceptsAndRenders) {
  TBitmap page = Page();
  std::string path = Write(page, true, "", "page.pdf");
  int status;
  std::string info = RunProgram({"pdfinfo", path}, status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_EQ(InfoValue(info, "PDF version"), "1.4") << info;
  EXPECT_EQ(InfoValue(info, "Pages"), "1") << info;
  EXPECT_EQ(InfoValue(info, "Page size"), "300 x 120 pts") << info;
  // Empty, not "(none)": pdfinfo must still list the title entry.
  EXPECT_EQ(InfoValue(info, "Title"), "") << info;
  EXPECT_NE(Slurp(path).find("/FlateDecode"), std::string::npos);

  // The renderer may stretch the image by a pixel at its edges.
  TBitmap shown = Render(path);
  ASSERT_EQ(shown.Width(), 300);
  ASSERT_EQ(shown.Height(), 120);
  EXPECT_EQ(shown.Pixel(10, 10), clBlue);  // top-left stays top-left
  EXPECT_EQ(shown.Pixel(290, 110), clRed);
  EXPECT_EQ(shown.Pixel(150, 5), clWhite);
  TBitmap text(300, 120), shownText(300, 120);
  // Copies only the text area onto blank pages, because the coloured corners would otherwise widen
  // the ink bounds and add to the dark count.
  text.Canvas().CopyRect(Rect(70, 30, 240, 80), page, Rect(70, 30, 240, 80));
  shownText.Canvas().CopyRect(Rect(70, 30, 240, 80), shown, Rect(70, 30, 240, 80));
  EXPECT_TRUE(Near(InkBounds(shownText), InkBounds(text), 1));
  // Rendering may soften the strokes, so a fifth of the dark pixels may differ.
  EXPECT_NEAR(DarkCount(shownText), DarkCount(text), DarkCount(text) / 5);
}

TEST_F(PdfWriter, UncompressedDocumentsAndTitlesInTheSystemCodePage) {
  TBitmap page = Page();
  // Parentheses delimit literal strings in PDF, so this title also shows that they survive being
  // written.
  std::string plain = Write(page, false, GB("资产处分单") + " (1)", "plain.pdf");
  std::string packed = Write(page, true, "", "packed.pdf");
  EXPECT_EQ(Slurp(plain).find("/FlateDecode"), std::string::npos);
  EXPECT_GT(std::filesystem::file_size(plain), 3 * std::filesystem::file_size(packed));
  int status;
  std::string info = RunProgram({"pdfinfo", plain}, status);
  ASSERT_EQ(status, 0) << info;
  // The title went in as GB2312 bytes and is compared as UTF-8, so the writer has to convert it.
  EXPECT_EQ(InfoValue(info, "Title"), "资产处分单 (1)") << info;
  EXPECT_EQ(Render(plain).Pixel(10, 10), clBlue);
}

TEST_F(PdfWriter, ABitmapDrawnAtAnOffsetKeepsItsTopLeftCorner) {
  TBitmap tile(20, 10);
  tile.Fill(clRed);
  TPrintPDF pdf;
  pdf.SetPageWidth(100);
  pdf.SetPageHeight(50);
  std::string path = (ScratchDir() / "offset.pdf").string();
  pdf.SetFileName(path);
  pdf.BeginDoc();
  pdf.Draw(30, 5, tile);
  pdf.EndDoc();
  TBitmap shown = Render(path);
  ASSERT_EQ(shown.Width(), 100);
  // Bounds takes width and height, so the tile spans 30 to 50 and 5 to 15. PDF measures up from
  // the bottom, which puts its lower edge at 50 - 15 = 35 points; a missed flip would show here.
  EXPECT_TRUE(Near(InkBounds(shown), Bounds(30, 5, 20, 10), 1));
  EXPECT_EQ(shown.Pixel(30, 5), clRed);
}

TEST_F(PdfWriter, BadDocumentsFailAndLeaveNoFile) {
  TPrintPDF pdf;
  std::string path = (ScratchDir() / "bad.pdf").string();
  pdf.SetFileName(path);
  TBitmap page = Page();
  // Neither drawing nor ending is allowed before BeginDoc.
  EXPECT_THROW(pdf.Draw(0, 0, page), EInvalidOperation);
  EXPECT_THROW(pdf.EndDoc(), EInvalidOperation);
  pdf.SetPageWidth(page.Width());
  pdf.SetPageHeight(0);  // a zero-height picture
  // Beginning and drawing accept the bad height; only EndDoc rejects it.
  pdf.BeginDoc();
  pdf.Draw(0, 0, page);
  EXPECT_THROW(pdf.EndDoc(), EInvalidGraphic);
  // The failed EndDoc must also close the document, because the same object begins a new one
  // below.
  EXPECT_FALSE(pdf.Printing());
  EXPECT_FALSE(std::filesystem::exists(path));
  pdf.SetPageHeight(10);
  pdf.BeginDoc();
  // Now the page is valid and the bitmap has no rows, which is again reported at the end.
  pdf.Draw(0, 0, TBitmap(5, 0));
  EXPECT_THROW(pdf.EndDoc(), EInvalidGraphic);
  pdf.SetFileName((ScratchDir() / "no" / "such.pdf").string());
  pdf.BeginDoc();
  // The folder "no" does not exist, and this shows only when EndDoc writes the file.
  EXPECT_THROW(pdf.EndDoc(), EInOutError);
}
