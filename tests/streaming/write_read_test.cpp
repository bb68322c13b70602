// Writing a form relative to a fresh instance of its class, and reading the
// text back into another one.
#include <gtest/gtest.h>

#include "platform/classes/form_binary.h"
#include "platform/rtl/codepage.h"
#include "stream_classes.h"

namespace {

// The form as a user redesigned it: two properties changed, one box added.
TStreamChildForm* Redesigned() {
  // The caller owns the returned form and has to free it. Panel1 and Button1 start as null
  // pointers and are used here without a check, so Create must already have read the form's
  // resources by the time it returns.
  auto* f = Create<TStreamChildForm>(nullptr);
  f->Width = 500;
  f->Button1->SetCaption(GB("保存"));
  auto* extra = Create<TBox>(f);
  extra->SetName("Extra1");
  extra->SetParentComponent(f->Panel1);
  extra->SetCaption("x");
  extra->Left = 1;
  extra->Top = 2;
  extra->Width = 3;
  extra->Height = 4;
  return f;
}

// The keyword tells where an object comes from: "inherited" stands before one that the fresh
// instance has too, "object" before one that was added. Panel1 has no changed property of its own
// and appears just to carry the changed Button1 and the new Extra1. The texts are compared
// exactly, so indentation, order and line ends count.
AnsiString Golden() {
  return "inherited StreamChildForm: TStreamChildForm\r\n"
         "  Width = 500\r\n"
         "  inherited Panel1: TBox\r\n"
         "    inherited Button1: TBox\r\n"
         "      Caption = '" + GB("保存") + "'\r\n"
         "    end\r\n"
         "    object Extra1: TBox\r\n"
         "      Caption = 'x'\r\n"
         "      Left = 1\r\n"
         "      Top = 2\r\n"
         "      Width = 3\r\n"
         "      Height = 4\r\n"
         "    end\r\n"
         "  end\r\n"
         "end\r\n";
}

// The ancestor is built from the form's runtime class, so a TStreamChildForm is compared with
// another TStreamChildForm even though the parameter is a plain TComponent. The guard frees the
// fresh instance after the returned text has been built.
AnsiString DiffAgainstFresh(TComponent* form) {
  TComponent* fresh = form->ClassType()->Create(nullptr);
  FreeLater g{fresh};
  return WriteComponentToText(form, fresh);
}

}  // namespace

TEST(WriteRead, OnlyTheDifferenceToAFreshInstanceIsWritten) {
  TStreamChildForm* f = Redesigned();
  FreeLater g{f};
  EXPECT_EQ(DiffAgainstFresh(f), Golden());
  // Writing must leave no state flag behind on the form.
  EXPECT_FALSE(f->HasState(csWriting));
}

TEST(WriteRead, TheTextReadIntoAFreshInstanceReproducesTheLayout) {
  TStreamChildForm* f = Redesigned();
  FreeLater g1{f};
  AnsiString text = DiffAgainstFresh(f);

  auto* other = Create<TStreamChildForm>(nullptr);
  FreeLater g2{other};
  ReadComponentFromText(other, text);
  EXPECT_EQ(other->Width, 500);
  EXPECT_EQ(other->Button1->Caption(), GB("保存"));
  // No published field exists for Extra1, so it has to be looked up by name. The cast gives null
  // for an absent box as well as for one of another class, and the assertion stops the test before
  // it is used.
  auto* extra = dynamic_cast<TBox*>(other->FindComponent("Extra1"));
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->GetParentComponent(), other->Panel1);
  EXPECT_EQ(extra->Owner(), other);
  EXPECT_EQ(extra->loadedCalls, 1);
  // Writing the second form again covers whatever the single checks above leave out.
  EXPECT_EQ(DiffAgainstFresh(other), text);
}

TEST(WriteRead, TheTextReadsBackWithEveryLineTrimmed) {
  TStreamChildForm* f = Redesigned();
  FreeLater g1{f};
  TStringList lines;
  lines.SetText(DiffAgainstFresh(f));
  AnsiString trimmed;
  // Trimming removes the indentation and the bare "\n" replaces "\r\n", so the reader can rely on
  // neither to find where an object or a value ends.
  for (int i = 0; i < lines.Count(); ++i) trimmed += rtl::Trim(lines[i]) + "\n";
  auto* other = Create<TStreamChildForm>(nullptr);
  FreeLater g2{other};
  ReadComponentFromText(other, trimmed);
  EXPECT_EQ(DiffAgainstFresh(other), Golden());
}

TEST(WriteRead, MultiLineValuesReadBackTrimmedToo) {
  TStreamChildForm* f = Redesigned();
  FreeLater g1{f};
  f->Button1->SetCaption(AnsiString(70, 'c') + "\r\n" + GB("第二行"));
  // These blanks stand inside the quotes of the written value, so trimming the text lines must not
  // touch them.
  f->Button1->Lines.Add("  padded  ");
  f->Button1->Lines.Add(AnsiString(80, 'l'));
  f->Button1->Glyph->Bytes = std::string(40, '\x5A');
  AnsiString text = DiffAgainstFresh(f);
  TStringList lines;
  lines.SetText(text);
  AnsiString trimmed;
  for (int i = 0; i < lines.Count(); ++i) trimmed += rtl::Trim(lines[i]) + "\r\n";
  auto* other = Create<TStreamChildForm>(nullptr);
  FreeLater g2{other};
  ReadComponentFromText(other, trimmed);
  EXPECT_EQ(other->Button1->Lines[0], "  padded  ");
  // The comparison is with the text written first, not with Golden(), because Button1 carries more
  // changes here.
  EXPECT_EQ(DiffAgainstFresh(other), text);
}

TEST(WriteRead, BinaryStreamRoundTrips) {
  TStreamChildForm* f = Redesigned();
  FreeLater g1{f};
  TComponent* fresh = f->ClassType()->Create(nullptr);
  FreeLater g2{fresh};
  std::string bin = WriteComponentToBinary(f, fresh);
  EXPECT_EQ(ObjectBinaryToText(bin), Golden());
  // This conversion runs from text to binary and back without a component instance, so it depends
  // on the two converters alone.
  EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(Golden())), Golden());

  auto* other = Create<TStreamChildForm>(nullptr);
  FreeLater g3{other};
  ReadComponentFromBinary(other, bin);
  EXPECT_EQ(DiffAgainstFresh(other), Golden());
}

TEST(WriteRead, WithoutAncestorEverythingBesidesDefaultsIsWritten) {
  auto* r = Create<TBareRoot>(nullptr);
  FreeLater g{r};
  r->SetName("Bare");
  auto* t = Create<TTicker>(r);
  t->SetName("Ticker1");
  // The handler's object is the root itself, which lets the event be stored as the bare method
  // name.
  t->OnTimer = TNotifyEvent::Of<&TBareRoot::TimerTick>(r);
  auto* b = Create<TBox>(r);
  b->SetName("Box1");
  b->SetParentComponent(r);
  b->FocusControl = b;
  b->Font->Color = 255;
  b->Anchors = 0;
  // The lines follow the order of the properties, not of the assignments: Anchors comes before
  // Font.Color although it was set later. Left to Height are written although they still hold 0,
  // while Visible, still true, is left out. The number 255 comes out as clRed and the empty set as
  // [].
  EXPECT_EQ(WriteComponentToText(r),
            "object Bare: TBareRoot\r\n"
            "  object Ticker1: TTicker\r\n"
            "    OnTimer = TimerTick\r\n"
            "  end\r\n"
            "  object Box1: TBox\r\n"
            "    Left = 0\r\n"
            "    Top = 0\r\n"
            "    Width = 0\r\n"
            "    Height = 0\r\n"
            "    Anchors = []\r\n"
            "    Font.Color = clRed\r\n"
            "    FocusControl = Box1\r\n"
            "  end\r\n"
            "end\r\n");
}

TEST(WriteRead, HandlersAndReferencesOutsideTheRootAreNotStored) {
  auto* r = Create<TBareRoot>(nullptr);
  auto* elsewhere = Create<TBareRoot>(nullptr);
  FreeLater g1{r}, g2{elsewhere};
  auto* b = Create<TBox>(r);
  b->SetName("Box1");
  auto* foreign = Create<TBox>(elsewhere);
  foreign->SetName("Far");
  b->FocusControl = foreign;
  // The method exists in the root's class too, but it is bound to another instance. A stored name
  // would be looked up in the root being read and would bind to the wrong object.
  b->OnClick = TNotifyEvent::Of<&TBareRoot::ButtonClick>(elsewhere);
  AnsiString text = WriteComponentToText(r);
  EXPECT_EQ(text.find("FocusControl"), AnsiString::npos);
  EXPECT_EQ(text.find("OnClick"), AnsiString::npos);
}

TEST(WriteRead, ChangesBackToTheAncestorValueAreWrittenAsNil) {
  auto* f = Create<TStreamForm>(nullptr);
  FreeLater g{f};
  // Both values are set in a fresh TStreamForm; that is why clearing them makes a difference that
  // has to be written.
  f->Button1->FocusControl = nullptr;
  f->Button1->OnClick.Clear();
  AnsiString text = DiffAgainstFresh(f);
  EXPECT_NE(text.find("FocusControl = nil"), AnsiString::npos);
  EXPECT_NE(text.find("OnClick = nil"), AnsiString::npos);
  auto* other = Create<TStreamForm>(nullptr);
  FreeLater g2{other};
  // The second form starts with both values set as well, so the two nil lines have to clear them.
  // Leaving the properties alone would not pass.
  ReadComponentFromText(other, text);
  EXPECT_EQ(other->Button1->FocusControl, nullptr);
  EXPECT_FALSE(other->Button1->OnClick.Assigned());
}
