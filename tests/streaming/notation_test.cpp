// Values of the form-text notation, read and written.
#include <gtest/gtest.h>

#include "platform/classes/form_text_writer.h"
#include "platform/classes/property_values.h"
#include "platform/rtl/codepage.h"
#include "stream_classes.h"

namespace {

// The body goes in as it stands, so each of its lines must bring its own CR LF; without it the
// closing "end" would run into the last value.
AnsiString RootText(const AnsiString& body) { return "object Root: TBareRoot\r\n" + body + "end\r\n"; }
// The four zero positions are spelled out because TBox registers them without a default and the
// writer puts them out even at 0. For a text that must come back unchanged, the body needs four
// spaces of indent and its values in the order of TBox's registration.
AnsiString BoxText(const AnsiString& body) {
  return RootText("  object Box1: TBox\r\n    Left = 0\r\n    Top = 0\r\n    Width = 0\r\n    Height = 0\r\n" + body +
                  "  end\r\n");
}

// The caller owns the returned root. If the read throws, no pointer reaches the caller, so the
// root is freed here before the exception goes on.
TBareRoot* Read(const AnsiString& text) {
  auto* r = Create<TBareRoot>(nullptr);
  try {
    ReadComponentFromText(r, text);
  } catch (...) {
    r->Free();
    throw;
  }
  return r;
}

// Reads the text, writes the root again (no ancestor) and expects the same text.
void ExpectWrittenBack(const AnsiString& text) {
  TBareRoot* r = Read(text);
  FreeLater g{r};
  // Compared byte for byte, so the text has to be in the writer's own form: values in registration
  // order, defaults left out, identifiers spelled as registered.
  EXPECT_EQ(WriteComponentToText(r), text);
}

}  // namespace

TEST(Notation, Texts) {
  struct Case {
    const char* notation;
    // An AnsiString and not a C string because of the #0 case: its value is one byte of zero,
    // which a plain literal would shorten to an empty text.
    AnsiString bytes;
  } cases[] = {
      {"'It''s'", "It's"},
      {"'a'#13#10'b'", "a\r\nb"},
      {"#65#66", "AB"},
      {"#$41'x'", "Ax"},
      {"'x' +\r\n    'y'", "xy"},
      {"''", ""},
      {"#20013#25991", GB("中文")},  // code points above 255 in the text's code page
      {"'\xD6\xD0\xCE\xC4'", GB("中文")},  // GB2312 bytes as they stand
      {"#0", AnsiString(1, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notation);
    // The first literal is made an AnsiString so that + joins texts; two char pointers cannot be
    // added.
    TBareRoot* r = Read(RootText(AnsiString("  Caption = ") + c.notation + "\r\n"));
    FreeLater g{r};
    EXPECT_EQ(r->Caption, c.bytes);
  }
}

TEST(Notation, TextsAreWrittenAsTheRuntimeWritesThem) {
  EXPECT_EQ(FormTextString("It's"), "'It''s'");
  EXPECT_EQ(FormTextString("a\r\nb"), "'a'#13#10'b'");
  // Control characters and 127 leave the quotes as # codes, while bytes of double-byte characters
  // stay inside them, as the next line checks.
  EXPECT_EQ(FormTextString("\tx\x7F"), "#9'x'#127");
  EXPECT_EQ(FormTextString(GB("中文")), "'" + GB("中文") + "'");
  EXPECT_EQ(FormTextString(""), "''");

  // Long texts: 64 bytes a line, joined by "+", never splitting a double-byte character.
  AnsiString chinese;
  for (int i = 0; i < 20; ++i) chinese += GB("凭证");  // 80 bytes
  AnsiString text = "a" + chinese;                       // the first cut would fall inside a character
  // "a" and 31 two-byte characters fill 63 bytes. The 64th byte would be the first half of the
  // next character, so the line ends one byte short and the second line takes the other 18 of the
  // 81 bytes.
  ExpectWrittenBack(RootText("  Caption =\r\n    '" + text.substr(0, 63) + "' +\r\n    '" + text.substr(63) + "'\r\n"));
  // The value has 67 bytes: exactly 64 on the first line, then "y", CR and LF. The # codes follow
  // the closing quote directly, with no "+" between them.
  ExpectWrittenBack(RootText("  Caption =\r\n    '" + AnsiString(64, 'x') + "' +\r\n    'y'#13#10\r\n"));
}

TEST(Notation, NumbersIdentifiersSetsAndVariants) {
  // This text is only read, never compared with a written one, so it may use forms the writer
  // would not choose: "false" in lower case, 2E3, and 255 for clRed.
  TBareRoot* r = Read(BoxText("    Caption = 'b'\r\n"
                              "    Align = alClient\r\n"
                              "    Anchors = [akLeft, akBottom]\r\n"
                              "    Visible = false\r\n"
                              "    Ratio = 2E3\r\n"
                              "    Data = 'v'\r\n"
                              "    Font.Color = 255\r\n"
                              "    Font.Charset = GB2312_CHARSET\r\n"
                              "    Font.Style = [fsBold]\r\n") +
                      "");
  FreeLater g{r};
  ASSERT_NE(r->Box1, nullptr);
  TBox* b = r->Box1;
  // An enumeration value is the position in its name list: alClient is the sixth name, so 5.
  EXPECT_EQ(b->Align, 5);
  // A set holds one bit for each name, by position: akLeft is bit 0 and akBottom bit 3, so 1 + 8 =
  // 9.
  EXPECT_EQ(b->Anchors, 9);
  EXPECT_FALSE(b->Visible);
  EXPECT_EQ(b->Ratio, 2000.0);
  EXPECT_EQ(b->Data.AsString(), "v");
  EXPECT_EQ(b->Font->Color, 255);
  // 134 is the number registered for GB2312_CHARSET in the identifier map of the property.
  EXPECT_EQ(b->Font->Charset, 134);
  EXPECT_EQ(b->Font->Style, 1);

  struct Case {
    const char* notation;
    int width;
  } widths[] = {{"-5", -5}, {"$10", 16}, {"-$10", -16}, {"2147483647", 2147483647}};
  // The minus sign comes before the $ of a hexadecimal number, so -$10 is -16. The last case is
  // the largest value a 32-bit int holds.
  for (const auto& c : widths) {
    SCOPED_TRACE(c.notation);
    TBareRoot* w = Read(RootText(AnsiString("  Width = ") + c.notation + "\r\n"));
    FreeLater g2{w};
    EXPECT_EQ(w->Width, c.width);
  }

  // As written: identifiers where the type has them, numbers otherwise.
  ExpectWrittenBack(BoxText("    Align = alClient\r\n"
                            "    Anchors = [akLeft, akBottom]\r\n"
                            "    Visible = False\r\n"
                            "    Ratio = -0.25\r\n"
                            "    Data = 5\r\n"
                            "    Font.Color = clRed\r\n"
                            "    Font.Charset = CHINESEBIG5_CHARSET\r\n"
                            "    Font.Style = [fsBold, fsUnderline]\r\n"));
  // A whole float keeps its ".0", a boolean in a Variant stays True, and a colour without a
  // registered name falls back to its number.
  ExpectWrittenBack(BoxText("    Ratio = 7.0\r\n    Data = True\r\n    Font.Color = 12345\r\n"));
  // 0.1 has no exact binary form, so this passes only if the writer picks the short digits and not
  // the long expansion of the stored double.
  ExpectWrittenBack(BoxText("    Ratio = 0.1\r\n    Data = 1.5\r\n"));
}

TEST(Notation, StringListsCollectionsAndBinaryData) {
  // The properties stand in TBox's registration order, Glyph, Lines, Columns, because the same
  // text is also compared with the writer's output. Binary data breaks after 32 bytes, and the
  // closing bracket of each value shares the line of its last element.
  const AnsiString body =
      "    Glyph.Data = {\r\n"
      "      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\r\n"
      "      FF80}\r\n"
      "    Lines.Strings = (\r\n"
      "      'one'\r\n"
      "      'it''s'\r\n"
      "      ''\r\n"
      "      '" + GB("第四行") + "'#9)\r\n"
      "    Columns = <\r\n"
      "      item\r\n"
      "        Caption = 'A'\r\n"
      "        Width = 10\r\n"
      "      end\r\n"
      "      item\r\n"
      "      end>\r\n";
  ExpectWrittenBack(BoxText(body));

  TBareRoot* r = Read(BoxText(body));
  FreeLater g{r};
  TBox* b = r->Box1;
  // 32 bytes on the first line, 00 to 1F, and two on the second.
  ASSERT_EQ(b->Glyph->Bytes.size(), 34u);
  // Where char is signed, the byte 0x80 would compare as -128 without the cast.
  EXPECT_EQ(static_cast<unsigned char>(b->Glyph->Bytes[33]), 0x80);
  ASSERT_EQ(b->Lines.Count(), 4);
  EXPECT_EQ(b->Lines[1], "it's");
  EXPECT_EQ(b->Lines[3], GB("第四行") + "\t");
  ASSERT_EQ(b->Columns->Count(), 2);
  auto* col = static_cast<TStreamColumn*>(b->Columns->Items(0));
  EXPECT_EQ(col->Caption, "A");
  EXPECT_EQ(col->Width, 10);
  EXPECT_EQ(static_cast<TStreamColumn*>(b->Columns->Items(1))->Width, 64);  // an empty item has the defaults

  // A list read again replaces the old one; "Lines = (...)" reads as "Lines.Strings".
  TBareRoot* r2 = Read(BoxText("    Lines.Strings = ('x' 'y')\r\n    Lines = ('z')\r\n    Columns = <>\r\n"));
  FreeLater g2{r2};
  // The first value held two lines, the second one; a list that was added to would have three.
  ASSERT_EQ(r2->Box1->Lines.Count(), 1);
  EXPECT_EQ(r2->Box1->Lines[0], "z");
  EXPECT_EQ(r2->Box1->Columns->Count(), 0);
}

TEST(Notation, CollectionsAgainstAnAncestorAreWrittenWhole) {
  auto* f = Create<TStreamForm>(nullptr);
  FreeLater g{f};
  auto* fresh = Create<TStreamForm>(nullptr);
  FreeLater g2{fresh};
  for (TStreamForm* x : {f, fresh}) {
    // Both forms get equal items that are separate objects, so the comparison below can succeed
    // only if items are compared by their contents.
    auto* c = x->Button1->Columns->AddItem<TStreamColumn>();
    c->Caption = "same";
    x->Button1->Columns->AddItem<TStreamColumn>()->Width = 90;
  }
  // Nothing differs from the ancestor, so only the root's header and end remain.
  EXPECT_EQ(WriteComponentToText(f, fresh), "inherited StreamForm: TStreamForm\r\nend\r\n");
  // One changed caption brings out the whole collection, the untouched first item included. Panel1
  // and Button1 appear without values of their own, just as the path to it.
  static_cast<TStreamColumn*>(f->Button1->Columns->Items(1))->Caption = "changed";
  EXPECT_EQ(WriteComponentToText(f, fresh),
            "inherited StreamForm: TStreamForm\r\n"
            "  inherited Panel1: TBox\r\n"
            "    inherited Button1: TBox\r\n"
            "      Columns = <\r\n"
            "        item\r\n"
            "          Caption = 'same'\r\n"
            "        end\r\n"
            "        item\r\n"
            "          Caption = 'changed'\r\n"
            "          Width = 90\r\n"
            "        end>\r\n"
            "    end\r\n"
            "  end\r\n"
            "end\r\n");
}

TEST(Notation, ReferencesInCollectionItems) {
  // Forward references from items resolve; those of items a later value replaced are dropped.
  TBareRoot* r = Read(RootText("  object Box1: TBox\r\n"
                               "    Columns = <\r\n      item\r\n        Link = Gone\r\n      end>\r\n"
                               "    Columns = <\r\n      item\r\n        Link = Later\r\n      end>\r\n"
                               "  end\r\n"
                               "  object Later: TTicker\r\n  end\r\n"));
  FreeLater g{r};
  // No component is called Gone. The read still succeeds because the item waiting for that name
  // went away when the second Columns value replaced the first.
  ASSERT_EQ(r->Box1->Columns->Count(), 1);
  EXPECT_EQ(static_cast<TStreamColumn*>(r->Box1->Columns->Items(0))->Link, r->FindComponent("Later"));
  // The zero positions appear though the input had none, since they have no default. Later shows
  // no values because its Interval and Enabled are still at theirs.
  EXPECT_EQ(WriteComponentToText(r), RootText("  object Box1: TBox\r\n"
                                              "    Left = 0\r\n    Top = 0\r\n    Width = 0\r\n    Height = 0\r\n"
                                              "    Columns = <\r\n      item\r\n        Link = Later\r\n      end>\r\n"
                                              "  end\r\n"
                                              "  object Later: TTicker\r\n  end\r\n"));
}

TEST(Notation, CharacterCodesTakeTheTextsCodePage) {
  TReadOptions big5;
  big5.codePage = rtl::CP_BIG5;
  auto* r = Create<TBareRoot>(nullptr);
  FreeLater g{r};
  // Called directly because Read passes no options. 20013 is hexadecimal 4E2D, the character given
  // to WideToAnsi below; in Big5 it takes two bytes, which with "x" makes the size of 3.
  ReadComponentFromText(r, RootText("  Caption = #20013'x'\r\n"), big5);
  EXPECT_EQ(r->Caption, rtl::WideToAnsi(u"\u4E2D", rtl::CP_BIG5) + "x");
  EXPECT_EQ(r->Caption.size(), 3u);
}

TEST(Notation, KeywordsIgnoreCaseAndLayoutIsFree) {
  // Values follow the header on the same line, the line breaks are LF and a lone CR, and no break
  // follows the last "End". The first END closes Box1, the second the root.
  TBareRoot* r = Read("OBJECT Root: TBareRoot Caption = 'c' Width=3\n\n  Object Box1 : TBox Left = 1 END\rEnd");
  FreeLater g{r};
  EXPECT_EQ(r->Caption, "c");
  EXPECT_EQ(r->Width, 3);
  ASSERT_NE(r->Box1, nullptr);
  EXPECT_EQ(r->Box1->Left, 1);
}

TEST(Notation, UnnamedComponentsAndInlineHeaders) {
  TBareRoot* r = Read(RootText("  object TTicker\r\n    Interval = 5\r\n  end\r\n"
                               "  inline Box1: TBox\r\n    Left = 1\r\n  end\r\n"
                               "  inline Box1: TBox\r\n    Top = 2\r\n  end\r\n"));
  FreeLater g{r};
  // Three headers give two components, because the second Box1 header found the existing box.
  ASSERT_EQ(r->ComponentCount(), 2);
  // A component without a name cannot be looked up by one, so it is taken by its position, which
  // follows the order of the text.
  auto* t = dynamic_cast<TTicker*>(r->Components(0));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Name(), "");
  EXPECT_EQ(t->Interval, 5);
  EXPECT_EQ(r->Box1->Left, 1);  // the second inline header changed the box the first created
  EXPECT_EQ(r->Box1->Top, 2);
}

TEST(Notation, PlainTextSetterForLanguageFiles) {
  auto* b = Create<TBox>(nullptr);
  FreeLater g{b};
  auto set = [&](TObject* o, const char* prop, const char* text) {
    // The result of FindProp is dereferenced at once, so prop must name a registered property of
    // the object's class.
    rtti::SetPropFromText(o, *rtti::FindProp(o, prop), text);
  };
  set(b->Font, "Color", "clRed");
  EXPECT_EQ(b->Font->Color, 255);
  set(b->Font, "Color", "$FF00");
  EXPECT_EQ(b->Font->Color, 0xFF00);
  set(b->Font, "Style", "  [fsBold]  ");
  EXPECT_EQ(b->Font->Style, 1);
  set(b->Font, "Charset", "GB2312_CHARSET");
  EXPECT_EQ(b->Font->Charset, 134);
  set(b, "Align", " alClient ");
  EXPECT_EQ(b->Align, 5);
  set(b, "Visible", "False");
  EXPECT_FALSE(b->Visible);
  set(b, "Ratio", "1.5");
  EXPECT_EQ(b->Ratio, 1.5);
  set(b, "Caption", " Tahoma ");
  EXPECT_EQ(b->Caption(), " Tahoma ");  // texts are taken as they are

  EXPECT_THROW(set(b->Font, "Color", "clPurpleRain"), EPropertyError);
  // The failed call left the colour at the value set before, $FF00.
  EXPECT_EQ(b->Font->Color, 0xFF00);
  EXPECT_THROW(set(b, "Align", "alMiddle"), EPropertyError);
  EXPECT_THROW(set(b, "Ratio", "x"), EPropertyError);
  // Count is registered without a setter, so it can be read but not set.
  EXPECT_THROW(set(b, "Count", "3"), EPropertyError);
  // Font is a sub-object; only the properties inside it take a text.
  EXPECT_THROW(set(b, "Font", "x"), EPropertyError);
}
