/*
 * Checks how a Variant converts, copies and carries values into late-bound calls, and how Chinese
 * text moves between code pages. Conversions that make no sense raise EVariantError, as does an
 * array index out of bounds.
 */
#include <gtest/gtest.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/dispatch.h"
#include "platform/rtl/variant.h"

TEST(Variant, ConvertsScalarsAsTheRuntimeDoes) {
  // An unassigned Variant counts as 0, whereas Null below raises unless it goes through VarToStr.
  EXPECT_EQ(Variant().AsInteger(), 0);
  EXPECT_EQ(Variant("42").AsInteger(), 42);
  // True is -1, all bits set, as in OLE automation.
  EXPECT_EQ(Variant(true).AsInteger(), -1);
  EXPECT_EQ(Variant(2.5).AsInteger(), 2);  // ties to even
  EXPECT_EQ(Variant(3.5).AsInteger(), 4);
  EXPECT_EQ(Variant(1.5).AsString(), "1.5");
  EXPECT_TRUE(Variant("true").AsBoolean());
  EXPECT_THROW(Variant::Null().AsString(), EVariantError);
  EXPECT_EQ(VarToStr(Variant::Null()), "");
  EXPECT_THROW(Variant("abc").AsInteger(), EVariantError);
}

TEST(Variant, ArraysHaveBoundsAndValueSemantics) {
  Variant a = Variant::CreateArray(1, 3);
  a[1] = 10;
  // The assignment copies the whole array, so writing 20 to b leaves the 10 in a.
  Variant b = a;
  b[1] = 20;
  EXPECT_EQ(a[1].AsInteger(), 10);
  EXPECT_EQ(b[1].AsInteger(), 20);
  EXPECT_EQ(a.LowBound(), 1);
  EXPECT_EQ(a.HighBound(), 3);
  EXPECT_THROW(a[4], EVariantError);
  Variant m = Variant::CreateArray2(0, 1, 0, 2);
  m.At(1, 2) = "x";
  EXPECT_EQ(m.At(1, 2).AsString(), "x");
  EXPECT_EQ(m.HighBound(2), 2);
  Variant nested = Variant::ArrayOf({Variant::ArrayOf({1, 2}), "a"});
  EXPECT_EQ(nested[0][1].AsInteger(), 2);
}

TEST(Variant, TypedArraysStartWithValuesOfTheirType) {
  // Without a type the elements would not be typed texts; with varOleStr they start as empty wide
  // strings.
  Variant w = Variant::CreateArray(0, 1, varOleStr);
  EXPECT_EQ(w[0].AsWideString(), u"");
  Variant a = Variant::CreateArray2(0, 1, 0, 1, varString);
  EXPECT_EQ(a.At(1, 1).AsString(), "");
  EXPECT_EQ(Variant::CreateArray(0, 0, varDouble)[0].AsDouble(), 0.0);
  EXPECT_EQ(Variant::CreateArray(0, 0, varBoolean)[0].AsBoolean(), false);
}

TEST(Variant, OleCopyWidensAnsiTexts) {
  Variant v = Variant::ArrayOf({Variant(GB("资产")), 5});
  Variant c = v.OleCopy();
  // Only the text changes its type; the integer beside it stays varInteger.
  EXPECT_EQ(c[0].VarType(), varOleStr);
  EXPECT_EQ(c[0].AsWideString(), u"资产");
  EXPECT_EQ(c[1].VarType(), varInteger);
}

TEST(Variant, LateBoundCallsWriteBackByReferenceArguments) {
  auto obj = std::make_shared<TDispatchTable>("Test.Object");
  obj->Method("Double", [](std::vector<Variant>& args) {
    args[1] = args[0].AsInteger() * 2;
    return Variant(true);
  });
  Variant o{DispatchPtr(obj)};
  Variant out;
  // The method is registered as "Double" and found as "double", so names ignore case. ByRef ties
  // args[1] to out, which receives 21 * 2 = 42.
  EXPECT_TRUE(o.Call("double", {21, Variant::ByRef(out)}).AsBoolean());
  EXPECT_EQ(out.AsInteger(), 42);
  EXPECT_THROW(o.Call("Missing"), EOleException);
}

TEST(CodePage, GB2312AndBig5RoundTrip) {
  AnsiString gb = GB("资产处分单");
  // Five characters at two bytes each.
  EXPECT_EQ(gb.size(), 10u);
  AnsiString big5 = rtl::ConvertGB2312ToBig5(gb, "?");
  EXPECT_EQ(rtl::ToUtf8(big5, rtl::CP_BIG5), "資產處分單");
  // These characters map one to one between the simplified and traditional forms, so converting
  // back restores the same bytes.
  EXPECT_EQ(rtl::ConvertBig5ToGB2312(big5, "?"), gb);
  EXPECT_EQ(rtl::WideToAnsi(u"中文", rtl::CP_GB2312), GB("中文"));
}
