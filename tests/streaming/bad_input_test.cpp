// Texts and streams that do not read: each is an EReadError that says where
// and what, and leaves the root whole.
#include <gtest/gtest.h>

#include "platform/classes/form_binary.h"
#include "stream_classes.h"

namespace {

// The body goes inside "object Box1: TBox" on line 3 onwards.
AnsiString InBox(const AnsiString& body, const AnsiString& name = "Box1") {
  return "object Root: TBareRoot\n  Caption = 'r'\n  object " + name + ": TBox\n" + body + "  end\nend\n";
}

// One text that must fail. The message is searched for as a part, so a case may leave out the line
// number or the tail, and the flag decides which of the two exception classes has to arrive.
struct BadCase {
  const char* what;
  AnsiString text;
  const char* message;  // a part of the message
  bool parser;          // the text itself is malformed (EParserError)
};

// Reads the text into a fresh root, checks the class and message of the exception, and then checks
// the state the failure left behind. Every case passes through the same final checks, so a text
// used here must not leave a finished Box1 in the root.
void ExpectReadError(const BadCase& c) {
  SCOPED_TRACE(c.what);
  auto* r = Create<TBareRoot>(nullptr);
  FreeLater g{r};
  // EParserError is caught first because it is an EReadError too; with the handlers the other way
  // round, the general one would take both and the parser flag could not be checked.
  try {
    ReadComponentFromText(r, c.text);
    // Reached only when the reading succeeds, which is a failure for every case.
    ADD_FAILURE() << "no error";
  } catch (const EParserError& e) {
    EXPECT_TRUE(c.parser) << e.Message();
    EXPECT_NE(e.Message().find(c.message), AnsiString::npos) << e.Message();
  } catch (const EReadError& e) {
    EXPECT_FALSE(c.parser) << e.Message();
    EXPECT_NE(e.Message().find(c.message), AnsiString::npos) << e.Message();
  }
  // The component that failed is gone, with its field; nothing stays loading.
  EXPECT_EQ(r->Box1, nullptr);
  // The field and the component list are checked separately, since a component could be gone from
  // one and still be reachable through the other.
  EXPECT_EQ(r->FindComponent("Box1"), nullptr);
  EXPECT_FALSE(r->HasState(csLoading));
  EXPECT_FALSE(r->HasState(csReading));
  // Components finished before the error, such as the first T1 of the duplicate name case, may
  // remain in the root, but none may be left in the loading state.
  for (int i = 0; i < r->ComponentCount(); ++i) EXPECT_FALSE(r->Components(i)->HasState(csLoading));
}

}  // namespace

TEST(BadInput, ReadErrorsNameTheLineAndTheProblem) {
  const BadCase cases[] = {
      {"unknown class", "object Root: TBareRoot\n  object Box1: TNoSuchBox\n  end\nend\n",
       "Line 2: Class TNoSuchBox not found", false},
      {"not a component class", "object Root: TBareRoot\n  object Box1: TStreamFont\n  end\nend\n",
       "Line 2: Class TStreamFont is no component class", false},
      {"unknown property", InBox("    Left = 1\n    Colour = 3\n"),
       "Line 5: Error reading Box1.Colour: Property Colour does not exist", false},
      {"unknown sub-property", InBox("    Font.Nmae = 'x'\n"), "Line 4: Error reading Box1.Font.Nmae: Property Nmae", false},
      {"text for an integer", InBox("    Width = 'abc'\n"), "Line 4: Error reading Box1.Width: Invalid property value 'abc' for Width (Integer)", false},
      {"integer out of range", InBox("    Width = 99999999999\n"), "Invalid property value 99999999999 for Width", false},
      {"unknown enumeration name", InBox("    Align = alMiddle\n"), "Invalid property value alMiddle for Align (TTestAlign)", false},
      {"unknown colour name", InBox("    Font.Color = clPurpleRain\n"), "Invalid property value clPurpleRain for Color (TTestColor)", false},
      {"unknown set element", InBox("    Anchors = [akLeft, akNowhere]\n"), "Unknown element akNowhere of set Anchors", false},
      {"identifier for a text", InBox("    Caption = Hello\n"), "Invalid property value Hello for Caption (String)", false},
      {"list item that is no text", InBox("    Lines.Strings = ('a' 1)\n"), "Invalid list item 1 for Lines", false},
      {"binary for a text", InBox("    Caption = {00}\n"), "Invalid property value binary data for Caption", false},
      {"number for binary data", InBox("    Glyph.Data = 5\n"), "Invalid property value 5 for Data (binary data)", false},
      {"value for a sub-object", InBox("    Font = 1\n"), "Invalid property value 1 for Font (TStreamFont)", false},
      {"path through a number", InBox("    Width.Low = 1\n"), "Property Width is no object", false},
      {"read-only property", InBox("    Count = 3\n"), "Line 4: Error reading Box1.Count: Property Count is read-only", false},
      {"unknown method", InBox("    OnClick = NoSuchHandler\n"), "Method NoSuchHandler not found in TBareRoot", false},
      {"method with other parameters", InBox("    OnClick = FormResize\n"),
       "Method FormResize does not have the parameters of OnClick (TNotifyEvent)", false},
      {"unresolved reference", InBox("    FocusControl = Nobody\n", "Box2"),
       "Line 4: Error reading Box2.FocusControl: Component Nobody not found", false},
      {"reference of the wrong class", "object Root: TBareRoot\n  object T1: TTicker\n  end\n  object Box2: TBox\n    FocusControl = T1\n  end\nend\n",
       "Line 5: Error reading Box2.FocusControl: T1 is no TBox", false},
      {"duplicate name", "object Root: TBareRoot\n  object T1: TTicker\n  end\n  object T1: TTicker\n  end\nend\n",
       "Line 4: A component named T1 already exists", false},
      {"inherited component missing", "object Root: TBareRoot\n  inherited Box1: TBox\n  end\nend\n",
       "Line 2: Component Box1 not found in Root (inherited)", false},
      {"invalid component name", "object Root: TBareRoot\n  object 1: TBox\n  end\nend\n", "Line 2: a component name or class name expected", true},
      {"root of another class", "object Root: TBox\nend\n", "Line 1: The text describes a TBox, which a TBareRoot is not", false},
      {"error in a collection item", InBox("    Columns = <\n      item\n        Widht = 1\n      end>\n"),
       "Line 6: Error reading Box1.Columns[0].Widht: Property Widht does not exist", false},

      {"unbalanced end", InBox("") + "end\n", "Line 6: end of text expected after the final 'end'", true},
      {"truncated text", "object Root: TBareRoot\n  object Box1: TBox\n    Left = 1\n", "Line 4: unexpected end of the text, 'end' expected", true},
      {"truncated value", "object Root: TBareRoot\n  Caption =", "unexpected end of the text, a property value expected", true},
      {"empty text", "", "Line 1: unexpected end of the text, 'object' or 'inherited' expected", true},
      {"unterminated text", InBox("    Caption = 'abc\n"), "Line 4: unterminated text", true},
      {"text joined to nothing", InBox("    Caption = 'a' +\n    Left = 1\n"), "Line 5: a text after '+' expected, found 'Left'", true},
      {"truncated binary data", "object Root: TBareRoot\n  object Box1: TBox\n    Glyph.Data = {0011", "'}' expected at the end of binary data", true},
      {"odd binary data", InBox("    Glyph.Data = {001}\n"), "Line 4: odd number of digits in binary data", true},
      {"bad number", InBox("    Width = 12abc\n"), "Line 4: invalid number", true},
      {"character code out of range", InBox("    Caption = #99999999\n"), "character code out of range", true},
      {"missing =", InBox("    Width 12\n"), "Line 4: '=' expected, found a number", true},
      {"property after a child", "object Root: TBareRoot\n  object Box1: TBox\n  end\n  Caption = 'x'\nend\n",
       "Line 4: 'end' expected, found 'Caption'", true},
      {"unclosed set", InBox("    Anchors = [akLeft\n"), "Line 5: ']' expected", true},
      {"unclosed collection", InBox("    Columns = < item end\n"), "'>' expected", true},
      {"stray character", InBox("    Width = ?\n"), "Line 4: invalid character", true},
  };
  // Each case gets its own root, so what one failure leaves behind cannot influence the next.
  for (const auto& c : cases) ExpectReadError(c);
}

TEST(BadInput, DeepNestingIsRefused) {
  // None of the 200 objects is closed, so the text is also truncated. Expecting the nesting
  // message shows that the depth limit stops the parser before it reaches the end of the text.
  AnsiString text = "object Root: TBareRoot\n";
  for (int i = 0; i < 200; ++i) text += "object TTicker\n";
  ExpectReadError({"deep objects", text, "nesting too deep", true});
  // The same for values: 200 opening brackets without a closing one have to meet the depth limit
  // before the parser misses the first ')'.
  AnsiString lists = "object Root: TBareRoot\n  Caption = " + AnsiString(200, '(') + "\nend\n";
  ExpectReadError({"deep lists", lists, "nesting too deep", true});
}

// A failed reading is not rolled back. Values already set and children already completed stay, and
// only the component in which the error occurred is removed.
TEST(BadInput, WhatWasReadBeforeTheErrorStays) {
  auto* f = Create<TStreamForm>(nullptr);
  FreeLater g{f};
  // Extra1 is complete when Bogus stops the reading inside Extra2, while the inherited Panel1
  // around both is still open. One text thus covers a changed property, a finished child and an
  // unfinished one.
  const char* text =
      "inherited StreamForm: TStreamForm\n"
      "  Caption = 'changed'\n"
      "  inherited Panel1: TBox\n"
      "    object Extra1: TBox\n"
      "      FocusControl = Button1\n"
      "    end\n"
      "    object Extra2: TBox\n"
      "      Caption = 'half'\n"
      "      Bogus = 1\n"
      "    end\n"
      "  end\n"
      "end\n";
  EXPECT_THROW(ReadComponentFromText(f, text), EReadError);
  EXPECT_EQ(f->Caption, "changed");
  auto* extra1 = dynamic_cast<TBox*>(f->FindComponent("Extra1"));
  ASSERT_NE(extra1, nullptr);
  // Exactly one call: the clean-up after the error has to finish the loading of Extra1, but must
  // not do so twice.
  EXPECT_EQ(extra1->loadedCalls, 1);  // it leaves the loading state
  EXPECT_EQ(extra1->FocusControl, nullptr);  // references are not resolved after a failure
  // Its caption had been read before Bogus failed, yet the whole component is dropped and not kept
  // half filled.
  EXPECT_EQ(f->FindComponent("Extra2"), nullptr);
  EXPECT_FALSE(extra1->HasState(csLoading));
}

TEST(BadInput, MalformedBinaryStreamsAreConversionErrors) {
  // A valid stream, from which most of the bad ones below are made by changing a single thing.
  std::string good = ObjectTextToBinary("object Root: TBareRoot\n  Caption = 'x'\n  Lines = ('a')\nend\n");
  // Nothing at all, a bare four-character start, a different start, and a complete stream with one
  // byte too many. The last one shows that data after the root's end is refused and not ignored.
  std::vector<std::string> bad = {"", "KVFB", "XXXX\x01", good + "x"};
  // The cuts run from five bytes up to one byte short of the whole, so each place where the stream
  // can break off is tried.
  for (size_t n = 5; n < good.size(); ++n) bad.push_back(good.substr(0, n));  // every truncation
  std::string huge = good;
  // 0x7F claims 127 characters for a name that has four ("Root"), so the length has to be checked
  // against the bytes that are left.
  huge[6] = '\x7F';  // the root's name said longer than the stream
  bad.push_back(huge);
  for (const auto& b : bad) {
    auto* r = Create<TBareRoot>(nullptr);
    FreeLater g{r};
    // Reading into a component and converting to text are both tried on each stream, and both must
    // report it as EParserError.
    EXPECT_THROW(ReadComponentFromBinary(r, b), EParserError);
    EXPECT_THROW(ObjectBinaryToText(b), EParserError);
  }
}

TEST(BadInput, ReadOptionsRefuseClassesAndMethods) {
  // Each predicate returns true for what is allowed. Only one is set in each of the two options,
  // so the two refusals are tested apart from each other.
  TReadOptions noTickers;
  noTickers.allowClass = [](TClass c) { return c != TTicker::StaticClass(); };
  TReadOptions onlyClicks;
  onlyClicks.allowMethod = [](const TMethodInfo& m) { return m.name == "ButtonClick"; };
  auto* r = Create<TBareRoot>(nullptr);
  FreeLater g{r};
  try {
    ReadComponentFromText(r, "object Root: TBareRoot\n  object T: TTicker\n  end\nend\n", noTickers);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    // Compared as a whole, unlike the table cases above: a refusal by an option has its own
    // wording, which differs from that for a class not found.
    EXPECT_EQ(e.Message(), "Line 2: Class TTicker may not be created here");
  }
  const char* text = "object Root: TBareRoot\n  object Box1: TBox\n    OnClick = ButtonClick\n  end\n"
                     "  object T: TTicker\n    OnTimer = TimerTick\n  end\nend\n";
  try {
    ReadComponentFromText(r, text, onlyClicks);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Line 6: Error reading T.OnTimer: Method TimerTick may not be bound here");
  }
  // Box1 was complete before the refusal, so it stays in the root and its field stays set.
  EXPECT_NE(r->Box1, nullptr);
}

TEST(BadInput, ResourceErrorsNameTheResourceAndTheFormIsNotMade) {
  try {
    // The exception leaves the creation itself, so there is no form to hold or free here.
    Create<TBrokenForm>(nullptr);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    // The resource's name is put in front of the usual message, and the line number counts within
    // the resource text.
    EXPECT_EQ(e.Message(), "Form resource TBrokenForm: Line 4: Error reading Button1.Wdth: Property Wdth does not exist");
  }
}

TEST(BadInput, AnAbandonedReadingRefusesToGoOn) {
  auto* r = Create<TBareRoot>(nullptr);
  FreeLater g{r};
  TComponentReader reader(r);
  // The first call fails because the node describes a TBox while the reader's root is a TBareRoot.
  EXPECT_THROW(reader.Read(TFormObject{TFormObject::Header::Object, "X", "TBox", {}, {}, 1, 1}), EReadError);
  // This node names the right class and differs from the first in nothing else, so the error comes
  // from the reader having been given up after the first failure. A new attempt needs a new
  // reader.
  EXPECT_THROW(reader.Read(TFormObject{TFormObject::Header::Object, "X", "TBareRoot", {}, {}, 1, 1}), EReadError);
  // Neither call may have got as far as giving the root the node's name.
  EXPECT_NE(r->Name(), "X");
}
