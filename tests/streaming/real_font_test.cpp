// The drawing layer's font as a sub-object: its colour and character-set
// identifiers are written by name, so stored layouts can swap
// "CHINESEBIG5_CHARSET" and "GB2312_CHARSET" as text.
#include <gtest/gtest.h>

#include "platform/graphics/font.h"
#include "stream_classes.h"

namespace {

class TFontLabel : public TComponent {
  KV_CLASS(TFontLabel, TComponent)
 public:
  explicit TFontLabel(TComponent* owner) : TComponent(owner), Font(Create<TFont>()) {}
  ~TFontLabel() override { Font->Free(); }
  TFont* Font;
};

}  // namespace

KV_REGISTER_CLASS(TFontLabel) { c.Object<TFont>("Font", &TFontLabel::Font); }

TEST(RealFont, CharsetNamesSurviveAStoredLayout) {
  auto* r = Create<TBareRoot>(nullptr);
  FreeLater g{r};
  r->SetName("Root");
  auto* label = Create<TFontLabel>(r);
  label->SetName("Label1");
  label->Font->SetCharset(CHINESEBIG5_CHARSET);
  label->Font->SetColor(clRed);
  label->Font->SetName("Arial");

  AnsiString text = WriteComponentToText(r);
  EXPECT_NE(text.find("    Font.Charset = CHINESEBIG5_CHARSET\r\n"), AnsiString::npos) << text;
  EXPECT_NE(text.find("    Font.Color = clRed\r\n"), AnsiString::npos) << text;
  EXPECT_NE(text.find("    Font.Name = 'Arial'\r\n"), AnsiString::npos) << text;

  // Stored with the GB2312 name, read back as GB2312.
  AnsiString stored = rtl::StringReplace(text, "CHINESEBIG5_CHARSET", "GB2312_CHARSET");
  auto* other = Create<TBareRoot>(nullptr);
  FreeLater g2{other};
  ReadComponentFromText(other, stored);
  auto* back = dynamic_cast<TFontLabel*>(other->FindComponent("Label1"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Font->Charset(), GB2312_CHARSET);
  EXPECT_EQ(back->Font->Color(), clRed);
  EXPECT_EQ(back->Font->Height(), label->Font->Height());
  EXPECT_EQ(WriteComponentToText(other), stored);
}
