/*
 * Covers the variant helpers: choosing between two values, the blank check, code page conversion
 * of texts and arrays, and packing an array into one delimited text. Much of it deals with wide
 * text whose bytes were decoded through the wrong code page; the conversion has to narrow it back
 * to the bytes and widen them again through the right one. When that fails, the input must come
 * back unchanged and the reason goes to a log. The failure tests change global settings and put
 * them back themselves.
 */
#include <gtest/gtest.h>

#include "lib/host_fixture.h"
#include "lib/variant_helpers.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"

namespace {

const WideString kZiChan = u"资产";

// A wide text built the way a mis-decoded layout text looks: BIG5 bytes
// widened through the system code page (GB2312).
Variant WrongWide(const AnsiString& big5) { return Variant(rtl::AnsiToWide(big5, rtl::CP_GB2312)); }

}  // namespace

TEST(VariantHelpers, IIfAndBlank) {
  EXPECT_EQ(VarIIf(true, Variant(1), Variant("b")), Variant(1));
  EXPECT_EQ(VarIIf(false, Variant(1), Variant("b")), Variant("b"));
  EXPECT_TRUE(VarIsBlank(Variant()));
  EXPECT_TRUE(VarIsBlank(Variant::Null()));
  // Only Empty and Null count as blank; an empty text and a zero are values.
  EXPECT_FALSE(VarIsBlank(Variant("")));
  EXPECT_FALSE(VarIsBlank(Variant(0)));
}

TEST(VariantHelpers, AnsiToWideCP) {
  EXPECT_EQ(AnsiToWideCP(GB("资产"), 936), kZiChan);
  AnsiString big5 = rtl::FromUtf8("資產", rtl::CP_BIG5);
  EXPECT_EQ(AnsiToWideCP(big5, 950), u"資產");
  // The fallback gives the right characters only while the system code page is GB2312, the
  // encoding of the input.
  EXPECT_EQ(AnsiToWideCP(GB("资产"), 12345), kZiChan);  // no converter: the system code page
  EXPECT_EQ(AnsiToWideCP("", 936), u"");
}

// Values that are not text keep their type and value. ANSI text is widened through code page 950,
// and even an empty ANSI text comes out wide.
TEST(VariantHelpers, VarToWideCPByKind) {
  AnsiString big5 = rtl::FromUtf8("資產", rtl::CP_BIG5);
  struct Case {
    Variant in;
    Variant out;
  } cases[] = {
      {Variant::Null(), Variant::Null()},
      {Variant(), Variant()},
      {Variant(42), Variant(42)},
      {Variant(2.5), Variant(2.5)},
      {Variant(true), Variant(true)},
      {Variant::FromDate(rtl::EncodeDate(2024, 3, 5)), Variant::FromDate(rtl::EncodeDate(2024, 3, 5))},
      {Variant(big5), Variant(u"資產")},       // ANSI text
      {WrongWide(big5), Variant(u"資產")},     // wide text
      {Variant(""), Variant(u"")},
  };
  for (const auto& c : cases) {
    Variant r = VarToWideCP(c.in, 950);
    EXPECT_EQ(r, c.out) << Variant::TypeName(c.in.VarType());
  }
}

TEST(VariantHelpers, ArraysAreConvertedByTheirShape) {
  AnsiString big5 = rtl::FromUtf8("資產", rtl::CP_BIG5);
  // One dimension: wide texts and nested arrays are converted, ANSI texts stay.
  Variant nested = Variant::ArrayOf({WrongWide(big5), Variant(big5), Variant(7),
                                     Variant::ArrayOf({WrongWide(big5), Variant::ArrayOf({WrongWide(big5)})})});
  Variant r = VarToWideCP(nested, 950);
  EXPECT_EQ(r[0], Variant(u"資產"));
  // An ANSI text inside an array stays as it is, although the same text passed on its own is
  // converted.
  EXPECT_EQ(r[1], Variant(big5));
  EXPECT_EQ(r[2], Variant(7));
  EXPECT_EQ(r[3][0], Variant(u"資產"));
  EXPECT_EQ(r[3][1][0], Variant(u"資產"));
  EXPECT_EQ(nested[0], WrongWide(big5));  // the input is untouched
  // Two dimensions: wide-text cells are converted, nested arrays stay.
  Variant grid = Variant::CreateArray2(0, 1, 1, 2);
  grid.At(0, 1) = WrongWide(big5);
  grid.At(1, 2) = Variant::ArrayOf({WrongWide(big5)});
  Variant g = VarToWideCP(grid, 950);
  EXPECT_EQ(g.At(0, 1), Variant(u"資產"));
  EXPECT_EQ(g.At(1, 2)[0], WrongWide(big5));
  EXPECT_TRUE(g.At(0, 2).IsEmpty());
}

namespace {
using VarToWideCPFailure = HostFixture;
}

TEST_F(VarToWideCPFailure, AFailureIsLoggedAndTheInputReturned) {
  // The fixed clock makes both the date in the log's file name and the time stamp in its line
  // predictable.
  TDateTime now = rtl::EncodeDate(2024, 3, 5);
  rtl::SetClock([now] { return now; });
  int saved = rtl::SystemCodePage();
  rtl::SetSystemCodePage(1250);  // a system code page without converter: narrowing fails
  Variant in = Variant::ArrayOf({Variant(u"x")});
  Variant out = VarToWideCP(in, 950);
  // Both settings are global, so they are put back before the checks; otherwise later tests would
  // run with them.
  rtl::SetSystemCodePage(saved);
  rtl::SetClock(nullptr);
  EXPECT_EQ(out, in);
  std::string log = ReadWhole(Host() + "/Log/Alert_libstrs_20240305.log");
  // The message names 1250, the page used for narrowing, and not the requested 950.
  EXPECT_EQ(log, "[2024/03/05 00:00:00:000] LINE[115] Unsupported code page 1250\r\n");
}

TEST_F(VarToWideCPFailure, ALogThatCannotBeWrittenLosesNothing) {
  folder.Write("NotAFolder", "x");
  // The log folder is set to a plain file, so no log can be created in it. That second failure
  // must not escape or replace the returned input.
  UseRegistry("registry.ini", "0", folder / "NotAFolder");
  int saved = rtl::SystemCodePage();
  rtl::SetSystemCodePage(1250);
  Variant in = Variant::ArrayOf({Variant(u"x"), Variant(3)});
  Variant out = VarToWideCP(in, 950);
  rtl::SetSystemCodePage(saved);
  EXPECT_EQ(out, in);
}

TEST(VariantHelpers, PackVarArrayText) {
  Variant v = Variant::ArrayOf({Variant(2), Variant("A01"), Variant(u"B02"), Variant("not counted")});
  // The first element is the count of those to pack, so the fourth text is left out. Each field
  // ends with \x03. The literals are split because a hex escape takes in following hex digits:
  // "\x03" joined to "2" would read as \x032.
  EXPECT_EQ(PackVarArrayText("Rights", v), u"Rights\x03" u"2\x03" u"A01\x03" u"B02\x03");
  EXPECT_EQ(PackVarArrayText("N", Variant::ArrayOf({Variant(0)})), u"N\x03" u"0\x03");
  // The count may also be text, and a Null packs as an empty field that still gets its terminator.
  EXPECT_EQ(PackVarArrayText(GB("资产"), Variant::ArrayOf({Variant("1"), Variant::Null()})),
            kZiChan + u"\x03" u"1\x03\x03");
  // A count of 3 with a single element behind it raises instead of packing what is there.
  EXPECT_THROW(PackVarArrayText("N", Variant::ArrayOf({Variant(3), Variant("a")})), EVariantError);
  EXPECT_THROW(PackVarArrayText("N", Variant("x")), EVariantError);
}
