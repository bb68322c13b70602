// The language-file reader: property paths, indexes into lists, columns and
// items, and what a file cannot do.
#include <gtest/gtest.h>

#include "localisation/lang_fixture.h"
#include "platform/graphics/colors.h"
#include "ui/lang_reader.h"
#include "ui/property_paths.h"

namespace {

// Applies one element <name attr="value"/> (inside a root) to the form.
void ApplyElement(TComponent* form, const char* element) {
  auto doc = std::make_shared<XmlDocument>();
  // ASSERT_TRUE leaves only this helper, so after malformed XML the calling test still goes on,
  // with the form untouched.
  ASSERT_TRUE(doc->LoadXml(rtl::Utf8ToWide(std::string("<Root>") + element + "</Root>")));
  TLangReader reader(doc);
  reader.Read(form);
}

// The installation is declared before the form, so it exists when the form is made and is still
// there when the destructor frees it. The form has no owner, so it must be freed here.
struct Form {
  LangInstall lang;
  TLocTestForm* f = Create<TLocTestForm>(nullptr);
  ~Form() { f->Free(); }
};

TEST(LanguageReader, AttributeNamesArePropertyPaths) {
  // Each case turns the property it reads into text, so one comparison serves captions, colours,
  // font styles and lists alike.
  struct Case {
    const char* element;
    std::function<AnsiString(TLocTestForm*)> read;
    AnsiString expected;
  };
  auto caption = [](TLocTestForm* f) { return f->lblTitle->Caption(); };
  auto color = [](TLocTestForm* f) { return rtl::IntToStr(f->lblTitle->Font()->Color()); };
  // CommaText makes the padding visible: Lines_3 on a list holding only "one" fills indexes 1 and
  // 2 with empty lines, which gives "one,,,four".
  auto lines = [](TLocTestForm* f) { return f->memNotes->Lines()->CommaText(); };
  // The selected index is appended so that a change of the items that lost the selection would
  // show: "sale,,scrap|0" still selects the first item.
  auto items = [](TLocTestForm* f) { return f->cboKind->Items()->CommaText() + "|" + rtl::IntToStr(f->cboKind->ItemIndex()); };
  // Index 1 is the second column, which a path reaches either as Columns_1 or through the
  // collection as Columns.Items_1.
  auto column = [](TLocTestForm* f) { return f->lvwAssets->Column(1)->Caption(); };
  auto item = [](TLocTestForm* f) { return f->lvwAssets->Items()->Item(0)->Caption(); };
  // The limit cases work as a pair: index 100000 is accepted and leaves 100001 lines, as counting
  // starts at 0, while 100001 leaves the memo at its one line.
  const Case cases[] = {
      {"<lblTitle Caption='Asset'/>", caption, "Asset"},
      {"<lblTitle Font.Name='Tahoma'/>", [](TLocTestForm* f) { return f->lblTitle->Font()->Name(); }, "Tahoma"},
      {"<lblTitle Font.Color='clRed'/>", color, rtl::IntToStr(clRed)},
      {"<lblTitle Font.Color='255'/>", color, "255"},
      {"<lblTitle Font.Color='xyz'/>", color, rtl::IntToStr(clWindowText)},
      {"<lblTitle Font.Style=' [fsBold] '/>",
       [](TLocTestForm* f) { return rtl::IntToStr(f->lblTitle->Font()->Style().Bits()); }, rtl::IntToStr(1 << fsBold)},
      {"<memNotes Lines_3='four'/>", lines, "one,,,four"},
      {"<cboKind Items_2='scrap'/>", items, "sale,,scrap|0"},
      {"<lvwAssets Columns_1.Caption='Asset name'/>", column, "Asset name"},
      {"<lvwAssets Columns.Items_1.Caption='by the collection'/>", column, "by the collection"},
      {"<lvwAssets Items_0.Caption='First'/>", item, "First"},
      // Out of range: the walk stays on the list view, which has no Caption.
      {"<lvwAssets Items_5.Caption='nothing'/>", item, "A001"},
      // The walk ends at Lines, which cannot be set from text.
      {"<memNotes Lines_2.Foo='nothing'/>", lines, "one"},
      // Absurdly large indexes are malformed and ignored.
      {"<memNotes Lines_100001='huge'/>", lines, "one"},
      {"<lblTitle Caption_999999='huge'/>", caption, "Title"},
      {"<memNotes Lines_100000='last allowed'/>",
       [](TLocTestForm* f) { return rtl::IntToStr(f->memNotes->Lines()->Count()); }, "100001"},
      // Two elements of one name: the first counts.
      {"<lblTitle Caption='first'/><lblTitle Caption='second'/>", caption, "first"},
      // A nested element is found wherever it stands.
      {"<Group><lblTitle Caption='nested'/></Group>", caption, "nested"},
  };
  for (const Case& c : cases) {
    // A new form for every case keeps a value set by one element from hiding the failure of the
    // next.
    Form form;
    ApplyElement(form.f, c.element);
    EXPECT_EQ(c.read(form.f), c.expected) << c.element;
  }
}

TEST(LanguageReader, TheFormTakesTheRootAndItsOwnElement) {
  Form form;
  // The name has to be set before reading, because the form's own element is matched by it.
  form.f->SetName("frmTest");
  ApplyElement(form.f, "<frmTest Hint='own element'/>");
  EXPECT_EQ(form.f->Hint(), "own element");
  // The root here does not carry the form's name, which shows that its attributes are applied
  // whatever it is called. They also replace the hint that the first document set.
  auto doc = std::make_shared<XmlDocument>();
  ASSERT_TRUE(doc->LoadXml(u"<Anything Caption='root' Hint='root hint'/>"));
  TLangReader(doc).Read(form.f);
  EXPECT_EQ(form.f->Caption(), "root");
  EXPECT_EQ(form.f->Hint(), "root hint");
}

TEST(LanguageReader, ReadsOneAttributeByPositionOrName) {
  Form form;
  auto doc = std::make_shared<XmlDocument>();
  ASSERT_TRUE(doc->LoadXml(u"<Root><lblTitle Caption='by name' Hint='by position'/></Root>"));
  TLangReader reader(doc);
  XmlNode element = reader.FindElement("lblTitle");
  auto r = TReaderFactory::CreateReader(form.f->lblTitle, element);
  // Positions count from 0, so 1 is Hint. Caption must keep its old text, which shows that a
  // single attribute was applied and not the whole element.
  r->Read(Variant(1));
  EXPECT_EQ(form.f->lblTitle->Hint(), "by position");
  EXPECT_EQ(form.f->lblTitle->Caption(), "Title");
  // Position 5 lies past the two attributes and a boolean names none of them. The two calls only
  // have to return without raising.
  r->Read(Variant(5));
  r->Read(Variant(true));
  r->Read(Variant("Caption"));
  EXPECT_EQ(form.f->lblTitle->Caption(), "by name");
  EXPECT_TRUE(reader.FindElement("missing").IsNull());
  // The name holds both kinds of quote, so neither could delimit it in a query. It must come back
  // as not found like a plain missing name.
  EXPECT_TRUE(reader.FindElement("a'b\"c").IsNull());
  // A reader without a document finds nothing and must not fail.
  EXPECT_TRUE(TLangReader(nullptr).FindElement("lblTitle").IsNull());
}

TEST(PropertyPaths, IndexesAndSetters) {
  struct Case {
    const char* segment;
    const char* name;
    int index;
  };
  // An index of -1 means that the segment has no usable index: no suffix, a suffix that is not a
  // number, a sign, a second underscore or a number above 100000. The name is still cut at the
  // first underscore, so "A_1_2" gives "A" and -1.
  for (const Case& c : {Case{"Lines_3", "Lines", 3}, Case{"Lines", "Lines", -1}, Case{"Lines_x", "Lines", -1},
                        Case{"Lines_-2", "Lines", -1}, Case{"A_1_2", "A", -1}, Case{"Lines_", "Lines", -1},
                        Case{"Lines_100000", "Lines", 100000}, Case{"Lines_100001", "Lines", -1}}) {
    EXPECT_EQ(IndexedName(c.segment), c.name) << c.segment;
    EXPECT_EQ(IndexSuffix(c.segment), c.index) << c.segment;
  }
  Form form;
  TLabel* l = form.f->lblTitle;
  // The charset is accepted as a number and, below, as the name of its constant. The result tells
  // whether the path could be applied, not whether a value changed, as the unknown last name
  // shows.
  EXPECT_TRUE(TrySetPropertyByPath(l, "Font.Charset", 134));
  EXPECT_EQ(l->Font()->Charset(), 134);
  EXPECT_TRUE(TrySetPropertyByPath(l, "Font.Charset", "GB2312_CHARSET"));
  EXPECT_TRUE(TrySetPropertyByPath(l, "NoSuchProperty", "x"));  // names nothing: nothing happens
  EXPECT_FALSE(TrySetPropertyByPath(l, "NoSuch.Name", "x"));    // a missing object fails
  EXPECT_FALSE(TrySetPropertyByPath(l, "Font", "x"));           // a class-typed property cannot be set
  // A text that is no boolean is refused, and the check after it makes sure that the old value was
  // kept.
  EXPECT_FALSE(TrySetPropertyByPath(l, "Visible", "maybe"));
  EXPECT_TRUE(l->Visible());
  TStringList list;
  // An index of -1 adds nothing to the list, while index 2 on the empty list first adds two empty
  // lines and then the text, hence ",,c".
  SetStringsLine(list, -1, "x");
  EXPECT_EQ(list.Count(), 0);
  SetStringsLine(list, 2, "c");
  EXPECT_EQ(list.CommaText(), ",,c");
}

}  // namespace
