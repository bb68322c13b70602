// The drawing tools as persistent objects with published properties.
#include <gtest/gtest.h>

#include "platform/classes/typeinfo.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen_brush.h"

namespace {

// An object that publishes a font, as controls do.
class TLabelLike : public TPersistent {
  KV_CLASS(TLabelLike, TPersistent)
 public:
  // Hands out the label's own font, so the pointer is valid only as long as the label lives.
  TFont* Font() { return &font_; }

 private:
  TFont font_;
};

}  // namespace

// Publishes the font as an object property through its getter, which lets a path such as
// "Font.Name" step from the label into the font.
KV_REGISTER_CLASS(TLabelLike) { c.Object<TFont>("Font", &TLabelLike::Font); }

TEST(GraphicsClasses, FontPropertiesAreReachedByPath) {
  TLabelLike label;
  // ResolvePath fills both: prop describes the last name in the path and holder is the object that
  // has it. Accessors must be called with holder, here the font, and not with the label the path
  // started from.
  TObject* holder = nullptr;
  const TPropInfo* prop = nullptr;
  ASSERT_TRUE(rtti::ResolvePath(&label, "Font.Name", holder, prop));
  prop->setStr(holder, "Tahoma");
  EXPECT_EQ(label.Font()->Name(), "Tahoma");
  ASSERT_TRUE(rtti::ResolvePath(&label, "Font.Charset", holder, prop));
  // The type name is more than a label: the next lookup uses it to choose the identifiers that
  // "GB2312_CHARSET" is searched in.
  EXPECT_EQ(prop->typeName, "TFontCharset");
  int64_t charset = 0;
  ASSERT_TRUE(IdentToInt(prop->typeName, "GB2312_CHARSET", charset));
  prop->setOrd(holder, charset);
  EXPECT_EQ(label.Font()->Charset(), GB2312_CHARSET);
  ASSERT_TRUE(rtti::ResolvePath(&label, "Font.Color", holder, prop));
  int64_t color = 0;
  ASSERT_TRUE(IdentToInt("TColor", "clBtnFace", color));
  prop->setOrd(holder, color);
  EXPECT_EQ(label.Font()->Color(), clBtnFace);
  AnsiString ident;
  // The stored number is turned back into its name, which closes the round trip from text to
  // property and back.
  ASSERT_TRUE(IntToIdent("TColor", prop->getOrd(holder), ident));
  EXPECT_EQ(ident, "clBtnFace");

  const TPropInfo* style = rtti::FindProp(label.Font(), "Style");
  ASSERT_NE(style, nullptr);
  int64_t mask = 0;
  // A set travels as an integer mask, so the bracketed text is parsed first and then stored
  // through the same ordinal setter as a charset or colour.
  ASSERT_TRUE(rtti::StringToSet(*style, "[fsBold,fsUnderline]", mask));
  style->setOrd(label.Font(), mask);
  EXPECT_EQ(label.Font()->Style(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(rtti::SetToString(*style, style->getOrd(label.Font())), "[fsBold,fsUnderline]");
  const TPropInfo* size = rtti::FindProp(label.Font(), "Size");
  ASSERT_NE(size, nullptr);
  size->setOrd(label.Font(), 12);
  // Setting the size goes through the height: 12 * 96 / 72 = 16 pixels, stored as -16.
  EXPECT_EQ(label.Font()->Height(), -16);
}

TEST(GraphicsClasses, PensAndBrushesPublishTheirStylesAndAssignOnlyTheirOwnKind) {
  TPen pen;
  const TPropInfo* style = rtti::FindProp(&pen, "Style");
  ASSERT_NE(style, nullptr);
  int64_t ord = 0;
  // An enumerated style also passes as an ordinal, but its name is resolved through the property
  // itself.
  ASSERT_TRUE(rtti::IdentToOrd(*style, "psDot", ord));
  style->setOrd(&pen, ord);
  EXPECT_EQ(pen.Style(), psDot);
  EXPECT_EQ(pen.ClassName(), "TPen");
  EXPECT_TRUE(pen.InheritsFrom(TGraphicsObject::StaticClass()));
  TBrush brush;
  EXPECT_EQ(rtti::OrdToIdent(*rtti::FindProp(&brush, "Style"), bsClear), "bsClear");

  TPen other;
  other.SetColor(clRed);
  // The cast hides the concrete type from the call, so whether the source is of the same kind can
  // only be decided at run time. A pen is accepted; the brush below, also a drawing tool, raises
  // EConvertError.
  pen.Assign(static_cast<const TPersistent*>(&other));
  EXPECT_EQ(pen.Color(), clRed);
  EXPECT_THROW(pen.Assign(static_cast<const TPersistent*>(&brush)), EConvertError);
  TFont a, b;
  b.SetName("Arial");
  a.Assign(static_cast<const TPersistent*>(&b));
  EXPECT_EQ(a.Name(), "Arial");
  EXPECT_THROW(a.Assign(static_cast<const TPersistent*>(&pen)), EConvertError);
}
