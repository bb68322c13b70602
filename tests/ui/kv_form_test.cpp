/*
 * Checks what the common form class sets up and how disabled button images are drawn. The form
 * tests put a TestInstall in place before they create a form, because the form takes its code page
 * from the installation, and free the form while the installation still stands. Two of them call
 * FormCreate by hand after adding controls, so that it finds those controls. The glyph test needs
 * neither and calls MakeDisabledGlyph directly on small bitmaps.
 */
#include <gtest/gtest.h>

#include "platform/forms/buttons.h"
#include "platform/graphics/colors.h"
#include "support/test_install.h"
#include "ui/disabled_glyph.h"
#include "ui/kv_form.h"

namespace {

class TTestKVForm : public TKVForm {
  KV_CLASS(TTestKVForm, TKVForm)
 public:
  using TKVForm::TKVForm;
};

}  // namespace

KV_REGISTER_CLASS(TTestKVForm) {}

namespace {

TEST(FormBase, CreatesItsConverterAndLanguageControllerAndShowsWithoutLanguageFiles) {
  TestInstall install;
  auto* f = Create<TTestKVForm>(nullptr);
  ASSERT_NE(f->KvConverter, nullptr);
  ASSERT_NE(f->LangController, nullptr);
  EXPECT_EQ(f->Width(), 400);
  EXPECT_EQ(f->Height(), 191);
  EXPECT_TRUE(f->KeyPreview());
  EXPECT_FALSE(f->FormConverted);
  EXPECT_TRUE(f->ApplyLanguageOnShow);
  EXPECT_EQ(f->GetUICodePage(), "936");
  EXPECT_EQ(f->GetUIMode(), 0);
  EXPECT_EQ(f->GetTranslator(), nullptr);
  EXPECT_NO_THROW(f->Show());
  // No text exists under this key, so the third argument comes back.
  EXPECT_EQ(f->LangText("TTestKVForm", "Missing", "default"), "default");
  f->ConvertFormOnce();
  // The second call must do no harm and must leave FormConverted set.
  f->ConvertFormOnce();
  EXPECT_TRUE(f->FormConverted);
  f->Free();
}

TEST(FormBase, AnEnglishInterfaceGivesOwnedFontsTahomaButKeepsTheFormsFont) {
  HostInstallOptions o;
  o.uiCodePage = "437";
  TestInstall install(o);
  auto* g = Create<TTestKVForm>(nullptr);
  EXPECT_EQ(g->GetUICodePage(), "437");
  // The button has an owner but no parent, so the form has to find it among the components it
  // owns.
  auto* b = Create<TButton>(g);
  b->SetName("Button1");
  g->FormCreate(g);
  EXPECT_EQ(b->Font()->Name(), "Tahoma");
  EXPECT_EQ(b->Font()->Charset(), 134);
  EXPECT_NE(g->Font()->Name(), "Tahoma");
  g->Free();
}

TEST(FormBase, SingleImageButtonsGetADisabledImageOnce) {
  TestInstall install;
  auto* f = Create<TTestKVForm>(nullptr);
  auto* one = Create<TSpeedButton>(f);
  one->Glyph().SetSize(8, 8);
  one->Glyph().Fill(clWhite);
  one->Glyph().SetPixel(3, 3, clBlack);
  auto* two = Create<TSpeedButton>(f);
  two->Glyph().SetSize(16, 8);
  two->SetNumGlyphs(2);
  auto* empty = Create<TSpeedButton>(f);
  // One image 8 wide becomes two side by side, 16 wide. The button that already has two images
  // keeps its width of 16, and the one without a picture ends with a count of 2 and still no
  // picture.
  f->FormCreate(f);
  EXPECT_EQ(one->NumGlyphs(), 2);
  EXPECT_EQ(one->Glyph().Width(), 16);
  EXPECT_EQ(two->Glyph().Width(), 16);
  EXPECT_EQ(empty->NumGlyphs(), 2);
  EXPECT_TRUE(empty->Glyph().Empty());
  f->Free();
}

TEST(DisabledGlyph, MarksDarkAndOutlinePixels) {
  struct Case {
    const char* what;
    TColor centre;
    bool transparentNeighbour;
    bool marked;
  };
  const Case cases[] = {
      {"light pixel inside the picture", RGB(200, 200, 200), false, false},
      {"light pixel beside a transparent one", RGB(200, 200, 200), true, true},
      {"dark pixel inside the picture", RGB(10, 10, 10), false, true},
  };
  for (const auto& c : cases) {
    TBitmap g(5, 5, pf24bit);
    g.Fill(RGB(255, 0, 255));  // the transparent colour: the bottom-left pixel
    // A light 3 x 3 block inside a transparent border keeps the centre pixel (2, 2) away from the
    // edge. It touches a transparent pixel only when the case clears (2, 1).
    for (int y = 1; y < 4; ++y)
      for (int x = 1; x < 4; ++x) g.SetPixel(x, y, RGB(250, 250, 250));
    g.SetPixel(2, 2, c.centre);
    if (c.transparentNeighbour) g.SetPixel(2, 1, RGB(255, 0, 255));
    TBitmap d = MakeDisabledGlyph(g);
    // Marked means drawn in the shadow colour. Both sides go through ColorToRGB because
    // clBtnShadow is a system colour and not a plain RGB value.
    EXPECT_EQ(ColorToRGB(d.Pixel(2, 2)) == ColorToRGB(clBtnShadow), c.marked) << c.what;
  }
  TBitmap blank(4, 4, pf24bit);
  blank.Fill(clRed);
  // The bottom-left pixel is red like the rest, so the whole picture counts as transparent and
  // comes out as button face.
  TBitmap d = MakeDisabledGlyph(blank);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ColorToRGB(d.Pixel(x, y)), ColorToRGB(clBtnFace));
}

}  // namespace
