// The picture printed behind every voucher page as layouts store it: a page
// picture (every kind of drawing operation) or a bitmap as the binary
// property Picture.Data, read back exactly; damaged data is refused.
#include <gtest/gtest.h>

#include <set>

#include "platform/classes/component_stream.h"
#include "platform/forms/forms.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphics_errors.h"
#include "platform/graphics/metafile_stream.h"
#include "platform/graphics/text_metrics.h"
#include "platform/report/quickrep.h"

namespace {

// A picture with one operation of every kind, a nested picture among them.
TMetafile EveryOperation() {
  TScopedTextMetrics fixed(6, 12);
  TMetafile inner(40, 20);
  {
    TMetafileCanvas c(inner);
    c.Brush().SetColor(RGB(1, 2, 3));
    c.FillRect(Rect(0, 0, 40, 20));
  }
  TMetafile m(703, 366);
  TMetafileCanvas c(m);
  c.Pen().SetColor(RGB(10, 20, 30));
  c.Pen().SetWidth(2);
  c.Pen().SetStyle(psDash);
  c.MoveTo(-5, 7);
  c.LineTo(700, 7);
  c.Brush().SetStyle(bsCross);
  c.Rectangle(1, 2, 30, 40);
  c.Ellipse(5, 6, 70, 80);
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(3, 3, 9, 9));
  c.FrameRect(Rect(10, 10, 20, 20));
  c.Font().SetName("Arial");
  c.Font().SetHeight(-13);
  c.Font().SetStyle({fsBold, fsUnderline});
  c.Font().SetCharset(134);
  c.Font().SetColor(clBlue);
  c.TextOut(12, 34, "Voucher");
  c.Brush().SetStyle(bsClear);
  c.TextRect(Rect(0, 50, 30, 70), 2, 52, "clipped text");
  TBitmap bitmap(3, 2);
  bitmap.SetPixel(1, 1, clGreen);
  c.StretchDraw(Rect(100, 100, 106, 104), bitmap);
  c.Draw(200, 200, inner);
  c.SetPixel(300, 301, clYellow);
  c.SetClipRect(Rect(0, 0, 10, 10));
  c.ResetClipRect();
  return m;
}

TEST(PictureData, APagePictureReadsBackAsItWasWritten) {
  TMetafile m = EveryOperation();
  std::set<size_t> kinds;
  for (const TCanvasOp& op : m.Ops()) kinds.insert(op.index());
  ASSERT_EQ(kinds.size(), std::variant_size_v<TCanvasOp>);
  std::string bytes = EncodeMetafile(m);
  EXPECT_EQ(bytes.substr(0, 5), std::string("KVMF\1"));
  TMetafile back = DecodeMetafile(bytes);
  EXPECT_EQ(back.Width(), 703);
  EXPECT_EQ(back.Height(), 366);
  ASSERT_EQ(back.Ops().size(), m.Ops().size());
  EXPECT_EQ(EncodeMetafile(back), bytes);
  // What the texts say and where, the nested picture's included.
  std::vector<TPictureText> a = m.Texts(), b = back.Texts();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Text, b[i].Text);
    EXPECT_EQ(a[i].Font, b[i].Font);
    EXPECT_EQ(a[i].Bounds, b[i].Bounds);
  }
  // And the pixels the two draw.
  TBitmap x(703, 366), y(703, 366);
  x.Canvas().Draw(0, 0, m);
  y.Canvas().Draw(0, 0, back);
  for (int row = 0; row < 366; ++row)
    for (int col = 0; col < 703; ++col) ASSERT_EQ(x.Pixel(col, row), y.Pixel(col, row)) << col << "," << row;
}

TEST(PictureData, DamagedDataIsRefused) {
  std::string good = EncodeMetafile(EveryOperation());
  std::vector<std::string> bad = {"", "KVMF", "KVMF\2" + good.substr(5), good.substr(0, good.size() - 1), good + "x",
                                  "BM"};
  std::string wrongKind = good;
  wrongKind[5 + 2 + 2 + 1] = 'Z';  // after the magic, width, height and count: the first kind
  bad.push_back(wrongKind);
  for (const std::string& b : bad) EXPECT_THROW(DecodeMetafile(b), EInvalidGraphic) << b.size();
  for (size_t cut = 5; cut < good.size(); cut += 7) EXPECT_THROW(DecodeMetafile(good.substr(0, cut)), EInvalidGraphic);
  TQRPicture p;
  EXPECT_THROW(p.LoadData("BMnot a bitmap"), EInvalidGraphic);
  EXPECT_THROW(p.LoadData("not a picture"), EInvalidGraphic);
}

TEST(PictureData, TheReportsPictureIsStoredInItsLayoutAsData) {
  TForm* root = Create<TForm>(nullptr);
  root->SetName("Layout");
  auto* report = Create<TQuickRep>(root);
  report->SetName("QuickRep1");
  report->SetParent(root);
  // Nothing is written for no picture.
  EXPECT_EQ(WriteComponentToText(root, nullptr, 936).find("Picture"), std::string::npos);

  report->Picture()->SetMetafile(EveryOperation());
  std::string text = WriteComponentToText(root, nullptr, 936);
  EXPECT_NE(text.find("Picture.Data = {"), std::string::npos);
  TForm* copy = Create<TForm>(nullptr);
  auto* copyReport = Create<TQuickRep>(copy);
  copyReport->SetName("QuickRep1");
  copyReport->SetParent(copy);
  TReadOptions options;
  options.reuseExisting = true;
  ReadComponentFromText(copy, text, options);
  ASSERT_NE(copyReport->Picture()->Metafile(), nullptr);
  EXPECT_EQ(copyReport->Picture()->SaveData(), report->Picture()->SaveData());
  // Written against an ancestor with the same picture: not written again.
  EXPECT_EQ(WriteComponentToText(root, copy, 936).find("Picture"), std::string::npos);

  // A bitmap is kept as a Windows bitmap file.
  TBitmap bitmap(4, 3);
  bitmap.SetPixel(2, 1, clRed);
  report->Picture()->SetBitmap(bitmap);
  std::string data = report->Picture()->SaveData();
  EXPECT_EQ(data.substr(0, 2), "BM");
  TQRPicture back;
  back.LoadData(data);
  ASSERT_NE(back.Bitmap(), nullptr);
  EXPECT_EQ(back.Bitmap()->Pixel(2, 1), clRed);
  back.LoadData("");
  EXPECT_TRUE(back.Empty());
  copy->Free();
  root->Free();
}

}  // namespace
