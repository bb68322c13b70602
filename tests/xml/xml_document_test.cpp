/*
 * Checks the XML document wrapper: loading from files and wide strings, XPath selection, parse
 * errors, and how nodes behave once their document is reloaded or gone. Load and LoadXml report
 * malformed input through their result and ParseError, while an XPath expression that does not
 * compile raises an exception. A search without a hit gives an empty node, which tests false and
 * can still be asked for its text. Parser codes and reasons are compared exactly, so these tests
 * also depend on the parser's own wording.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "os/test_folder.h"
#include "platform/rtl/codepage.h"
#include "platform/xml/xml_document.h"

namespace {

// Without KV_SOURCE_DIR the path is relative to the working directory, so the tests must then be
// started from the source root.
std::string Fixture(const char* name) {
  const char* root = std::getenv("KV_SOURCE_DIR");
  return std::string(root ? root : ".") + "/tests/fixtures/xml/" + name;
}

// EXPECT is used because a gtest ASSERT cannot return from a function with a result. After a
// failed parse the test goes on with an empty document.
XmlDocument Loaded(const WideString& text) {
  XmlDocument doc;
  EXPECT_TRUE(doc.LoadXml(text)) << rtl::WideToUtf8(doc.ParseError().Reason);
  return doc;
}

// The second Form has line breaks and blanks around its text to show trimming; the third has an
// apostrophe in its type and no content, for the quoting and empty-text cases.
const WideString kFormSet =
    u"<FormSet>"
    u"<Form vlFormType='A1' vlSheetNo='001'>row 1||final 1</Form>"
    u"<Form vlFormType='A1' vlSheetNo='002'>\r\n  row 2||final 2  \r\n</Form>"
    u"<Form vlFormType=\"B'2\" vlSheetNo='001'/>"
    u"</FormSet>";

}  // namespace

TEST(XmlDocument, ReadsAGB2312LanguageFile) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Load(Fixture("TfrmSample.xml"))) << rtl::WideToUtf8(doc.ParseError().Reason);
  EXPECT_EQ(doc.ParseError().ErrorCode, 0);
  XmlNode root = doc.DocumentElement();
  EXPECT_EQ(root.NodeName(), u"TfrmSample");
  EXPECT_EQ(root.AttributeValue(u"Caption"), u"固定资产处置单");
  EXPECT_EQ(root.Attribute(u"Caption").AnsiText(rtl::CP_GB2312), GB("固定资产处置单"));
  // The code page passed in decides the bytes, not the encoding of the file: the same attribute
  // can be asked for in Big5 although the file is GB2312.
  EXPECT_EQ(root.Attribute(u"Font.Name").AnsiText(rtl::CP_BIG5), rtl::FromUtf8("宋体", rtl::CP_BIG5));

  XmlNode button = doc.SelectSingleNode(u"//btnOk");
  ASSERT_TRUE(button);
  ASSERT_EQ(button.AttributeCount(), 3);
  const char16_t* names[] = {u"Caption", u"Hint", u"Font.Charset"};
  const char16_t* values[] = {u"确定", u"打印凭证", u"GB2312_CHARSET"};
  for (int i = 0; i < 3; ++i) {
    XmlNode attribute = button.Attribute(i);
    EXPECT_EQ(attribute.NodeType(), XmlNodeType::Attribute);
    EXPECT_EQ(attribute.NodeName(), names[i]);
    EXPECT_EQ(attribute.Text(), values[i]);
  }
  // An index past either end gives an empty node instead of an error.
  EXPECT_FALSE(button.Attribute(3));
  EXPECT_FALSE(button.Attribute(-1));
  EXPECT_FALSE(button.Attribute(u"caption"));  // names are compared exactly
  EXPECT_EQ(button.AttributeValue(u"Missing"), u"");

  // A character of code page 936 outside GB2312 proper.
  XmlNode message = doc.SelectSingleNode(u"//M001/@Msg");
  EXPECT_EQ(message.NodeType(), XmlNodeType::Attribute);
  EXPECT_EQ(message.NodeName(), u"Msg");
  EXPECT_EQ(message.Text(), u"陈喆：找不到资料");
  XmlNode empty = doc.SelectSingleNode(u"//M002/@Msg");
  // An empty attribute is still a node, and a missing one is not. AttributeValue gives "" for
  // both, so code that must tell them apart has to test the node.
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty.Text(), u"");
  EXPECT_FALSE(doc.SelectSingleNode(u"//M003/@Msg"));
}

TEST(XmlDocument, ChildElementsAndTexts) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Load(Fixture("TfrmSample.xml")));
  std::vector<XmlNode> children = doc.DocumentElement().ChildElements();
  ASSERT_EQ(children.size(), 4u);  // the comment and the blanks between are no elements
  EXPECT_EQ(children[0].NodeName(), u"btnOk");
  EXPECT_EQ(children[3].NodeName(), u"pnlMain");
  std::vector<XmlNode> inner = children[3].ChildElements();
  ASSERT_EQ(inner.size(), 2u);
  EXPECT_EQ(inner[1].NodeName(), u"lblTC002");
  EXPECT_EQ(inner[1].Text(), u"单号说明");
  EXPECT_EQ(children[3].Text(), u"单号说明");  // the text of the descendants, trimmed
  EXPECT_TRUE(inner[0].ChildElements().empty());
  EXPECT_TRUE(inner[0].Attribute(0).ChildElements().empty());

  // Selection from a node as context.
  EXPECT_EQ(children[3].SelectSingleNode(u"lblTC001/@Caption").Text(), u"选择单别");
  EXPECT_FALSE(children[0].SelectSingleNode(u"lblTC001"));
  // A path with "//" starts at the document's root whatever the context node, so it finds lblTC001
  // outside btnOk, where the relative path above finds nothing.
  EXPECT_EQ(children[0].SelectSingleNode(u"//lblTC001").NodeName(), u"lblTC001");
  EXPECT_EQ(children[3].SelectSingleNode(u"..").NodeName(), u"TfrmSample");
  EXPECT_EQ(children[3].SelectSingleNode(u"/").NodeType(), XmlNodeType::Document);
  EXPECT_EQ(children[3].SelectSingleNode(u"//lblTC002/text()").NodeName(), u"#text");
}

TEST(XmlDocument, SelectsTheFirstNodeInDocumentOrder) {
  XmlDocument doc = Loaded(kFormSet);
  // A null text means no node, while "" means a node without text, as for the third Form. The
  // union names Form 2 first and still gives Form 1, because document order decides. Valid
  // expressions that yield a number or a string give no node and do not raise.
  struct Case {
    const char16_t* xpath;
    const char16_t* text;  // nullptr: no node
  } cases[] = {
      {u"//FormSet/Form[@vlFormType='A1' and @vlSheetNo='002']", u"row 2||final 2"},
      {u"//FormSet/Form[@vlFormType='A1' and @vlSheetNo='003']", nullptr},
      {u"//Form", u"row 1||final 1"},
      {u"//Form[2] | //Form[1]", u"row 1||final 1"},
      {u"//Form/@vlSheetNo", u"001"},
      {u"//Form[3]", u""},
      {u"count(//Form)", nullptr},  // a number, no node
      {u"string(//Form)", nullptr},
      {u"//namespace::*", nullptr},
  };
  for (const auto& c : cases) {
    XmlNode node = doc.SelectSingleNode(c.xpath);
    EXPECT_EQ(bool(node), c.text != nullptr) << rtl::WideToUtf8(c.xpath);
    if (node && c.text) {
      EXPECT_EQ(node.Text(), c.text) << rtl::WideToUtf8(c.xpath);
    }
  }
  // Outside text as a literal stays one literal.
  WideString key = u"B'2";
  EXPECT_TRUE(doc.SelectSingleNode(u"//Form[@vlFormType=" + xml::XPathLiteral(key) + u"]"));
  // Put between plain quotes, this key would make the condition "@vlFormType='x' or '1'='1'",
  // which holds for every Form. As one literal it is compared whole and matches none.
  EXPECT_FALSE(doc.SelectSingleNode(u"//Form[@vlFormType=" + xml::XPathLiteral(u"x' or '1'='1") + u"]"));
}

// The message is built from the expression and the parser's reason, so an empty expression leaves
// nothing between "expression " and the colon.
TEST(XmlDocument, RejectedExpressionsRaise) {
  XmlDocument doc = Loaded(kFormSet);
  struct Case {
    const char16_t* xpath;
    const char* message;
  } cases[] = {
      {u"//Form[", "XPath expression //Form[: Invalid expression"},
      {u"//x:Form", "XPath expression //x:Form: Undefined namespace prefix"},
      {u"nosuch(1)", "XPath expression nosuch(1): Unregistered function"},
      {u"", "XPath expression : Invalid expression"},
  };
  for (const auto& c : cases) {
    try {
      doc.SelectSingleNode(c.xpath);
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const EOleException& e) {
      // The handler catches EOleException while the class name is the more specific one, so
      // callers that handle only EOleException get these errors too.
      EXPECT_STREQ(e.ClassName(), "EXmlError");
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  // An empty document has no nodes to select from.
  XmlDocument none;
  // The same broken expression raises on a loaded document; here it gives no node, so an empty
  // document hides mistakes in an expression.
  EXPECT_FALSE(none.SelectSingleNode(u"//Form["));
  EXPECT_FALSE(XmlNode().SelectSingleNode(u"//Form"));
}

TEST(XmlDocument, XPathLiteralQuotes) {
  EXPECT_EQ(xml::XPathLiteral(u"A1"), u"'A1'");
  EXPECT_EQ(xml::XPathLiteral(u""), u"''");
  EXPECT_EQ(xml::XPathLiteral(u"O'Neil"), u"\"O'Neil\"");
  // XPath 1.0 has no escape for quotes in a string. A text with both kinds is therefore cut at its
  // apostrophes and joined by concat, each apostrophe standing in double quotes. The last piece is
  // '' because the text ends with an apostrophe.
  EXPECT_EQ(xml::XPathLiteral(u"a'b\"c'"), u"concat('a', \"'\", 'b\"c', \"'\", '')");
  XmlDocument doc = Loaded(u"<a v='x&apos;&quot;y'/>");
  EXPECT_TRUE(doc.SelectSingleNode(u"/a[@v=" + xml::XPathLiteral(u"x'\"y") + u"]"));
}

TEST(XmlDocument, ParseErrorsLeaveTheDocumentEmpty) {
  XmlDocument doc;
  EXPECT_FALSE(doc.Load(Fixture("malformed.xml")));
  EXPECT_EQ(doc.ParseError().ErrorCode, 76);
  EXPECT_EQ(doc.ParseError().Reason, u"Opening and ending tag mismatch: M001 line 3 and Language");
  EXPECT_EQ(doc.ParseError().Line, 4);
  EXPECT_GT(doc.ParseError().LinePos, 0);
  EXPECT_FALSE(doc.DocumentElement());
  EXPECT_FALSE(doc.SelectSingleNode(u"//M001"));

  // All cases load into the same document, so each failure has to replace the error of the one
  // before. The first two share code 4 and differ only in the reason.
  struct Case {
    const char16_t* text;
    int code;
    const char16_t* reason;
  } cases[] = {
      {u"", 4, u"Document is empty"},
      {u"   ", 4, u"Start tag expected, '<' not found"},
      {u"<a>", 77, u"Premature end of data in tag a line 1"},
      {u"<a></b>", 76, u"Opening and ending tag mismatch: a line 1 and b"},
      {u"<a/><b/>", 5, u"Extra content at the end of the document"},
      {u"<a x='1' x='2'/>", 42, u"Attribute x redefined"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(doc.LoadXml(c.text)) << rtl::WideToUtf8(c.text);
    EXPECT_EQ(doc.ParseError().ErrorCode, c.code) << rtl::WideToUtf8(c.text);
    if (c.reason) {
      EXPECT_EQ(doc.ParseError().Reason, c.reason) << rtl::WideToUtf8(c.text);
    }
    EXPECT_FALSE(doc.DocumentElement());
  }
  // A good load afterwards clears the error.
  EXPECT_TRUE(doc.LoadXml(u"<a/>"));
  EXPECT_EQ(doc.ParseError().ErrorCode, 0);
  EXPECT_EQ(doc.ParseError().Reason, u"");
}

TEST(XmlDocument, TextIsDecodedAlready) {
  // Wide text declared GB2312 is read as the text it is.
  XmlDocument doc = Loaded(u"<?xml version=\"1.0\" encoding=\"GB2312\"?><a t='中文'>签核</a>");
  // Following the declaration would read the 16-bit units as GB2312 bytes and garble both the
  // attribute and the text.
  EXPECT_EQ(doc.DocumentElement().AttributeValue(u"t"), u"中文");
  EXPECT_EQ(doc.DocumentElement().AnsiText(rtl::CP_GB2312), GB("签核"));
}

TEST(XmlDocument, FilesThatCannotBeRead) {
  TestFolder folder;
  folder.MakeFolder("sub");
  XmlDocument doc;
  EXPECT_FALSE(doc.Load(folder / "missing.xml"));
  EXPECT_EQ(doc.ParseError().ErrorCode, kXmlFileUnreadable);
  // A folder exists but has no content to read, and gives the same code as a missing file.
  EXPECT_FALSE(doc.Load(folder / "sub"));
  EXPECT_EQ(doc.ParseError().ErrorCode, kXmlFileUnreadable);

  // Larger than the limit: refused without reading it.
  std::string big = folder / "big.xml";
  folder.Write("big.xml", "<a>");
  // truncate lengthens the file to one byte over the limit without writing the data. Its content
  // "<a>" would fail to parse anyway, so the code checked below is what shows that the size was
  // the reason.
  ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(kMaxXmlSize) + 1), 0);
  EXPECT_FALSE(doc.Load(big));
  EXPECT_EQ(doc.ParseError().ErrorCode, kXmlDocumentTooLarge);
  EXPECT_FALSE(doc.DocumentElement());

  // Windows-style separators go through the path layer.
  folder.Write("sub/ok.xml", "<ok/>");
  EXPECT_TRUE(doc.Load(folder.Path() + "\\sub\\ok.xml"));
  EXPECT_EQ(doc.DocumentElement().NodeName(), u"ok");
}

TEST(XmlDocument, EntitiesAndDtdsAreNeverFetched) {
  TestFolder folder;
  folder.Write("secret.txt", "TOP-SECRET");
  folder.Write("secret.dtd", "<!ENTITY leak 'TOP-SECRET'>");
  std::string secret = folder / "secret.txt";
  std::string dtd = folder / "secret.dtd";
  // An external entity that is declared but not read expands to nothing, so the document loads and
  // "[&e;]" becomes "[]". The brackets prove that the text itself was read and only the reference
  // is missing. With the unread external DTD the undeclared "leak" is let pass in the same way.
  struct Case {
    const char* what;
    std::string text;
    bool loads;
  } cases[] = {
      {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM 'file://" + secret + "'>]><a x='1'>[&e;]</a>", true},
      {"external entity by path", "<!DOCTYPE a [<!ENTITY e SYSTEM '" + secret + "'>]><a>[&e;]</a>", true},
      // Not read, so "leak" stays undeclared: a parse error.
      {"parameter entity", "<!DOCTYPE a [<!ENTITY % p SYSTEM '" + dtd + "'> %p;]><a>[&leak;]</a>", false},
      {"external DTD", "<!DOCTYPE a SYSTEM '" + dtd + "'><a>[&leak;]</a>", true},
      {"network entity", "<!DOCTYPE a [<!ENTITY e SYSTEM 'http://127.0.0.1:9/x'>]><a>[&e;]</a>", true},
  };
  for (const auto& c : cases) {
    folder.Write("doc.xml", c.text);
    // Files and strings enter through different methods, so each case goes through both and must
    // end the same.
    for (bool fromFile : {true, false}) {
      XmlDocument doc;
      bool loaded = fromFile ? doc.Load(folder / "doc.xml") : doc.LoadXml(rtl::Utf8ToWide(c.text));
      XmlNode root = doc.DocumentElement();
      // This is checked for failed loads too; there the root is an empty node and its text is "".
      EXPECT_EQ(root.Text().find(u"SECRET"), WideString::npos) << c.what;
      EXPECT_EQ(loaded, c.loads) << c.what;
      if (loaded) {
        EXPECT_EQ(root.Text(), u"[]") << c.what;
        EXPECT_FALSE(doc.SelectSingleNode(u"//text()[contains(., 'SECRET')]")) << c.what;
      }
    }
  }
  // Internal entities expand as text.
  XmlDocument doc = Loaded(u"<!DOCTYPE a [<!ENTITY co 'Orvasto'>]><a n='&co;'>&co; Ltd</a>");
  EXPECT_EQ(doc.DocumentElement().Text(), u"Orvasto Ltd");
  EXPECT_EQ(doc.DocumentElement().AttributeValue(u"n"), u"Orvasto");
}

// The a0 text has 10 characters and each further level repeats the one before ten times, so a9
// would grow to 10 * 10^9 = 10^10 characters from a document of under a thousand. No entity refers
// back to itself; the load has to stop on the amount of expansion alone.
TEST(XmlDocument, EntityExpansionIsBounded) {
  std::u16string text = u"<!DOCTYPE a [<!ENTITY a0 '0123456789'>";
  for (int i = 1; i <= 9; ++i) {
    std::u16string prev = u"&a" + rtl::Utf8ToWide(std::to_string(i - 1)) + u";";
    std::u16string body;
    for (int k = 0; k < 10; ++k) body += prev;
    text += u"<!ENTITY a" + rtl::Utf8ToWide(std::to_string(i)) + u" '" + body + u"'>";
  }
  text += u"]><a>&a9;</a>";
  XmlDocument doc;
  EXPECT_FALSE(doc.LoadXml(text));
  EXPECT_EQ(doc.ParseError().ErrorCode, 89);  // an entity reference loop, as the parser calls it
  EXPECT_FALSE(doc.DocumentElement());
}

// A node has to keep the tree it came from alive: item is read after its document took another
// text, and root after its document was destroyed. A bare pointer into the tree would dangle in
// both cases.
TEST(XmlDocument, NodesOutliveTheirLoad) {
  XmlDocument doc = Loaded(u"<first><item v='1'/></first>");
  XmlNode item = doc.SelectSingleNode(u"//item");
  EXPECT_TRUE(doc.LoadXml(u"<second/>"));
  EXPECT_EQ(item.AttributeValue(u"v"), u"1");
  EXPECT_EQ(doc.DocumentElement().NodeName(), u"second");
  XmlNode root;
  {
    XmlDocument scoped = Loaded(u"<kept a='b'/>");
    root = scoped.DocumentElement();
  }
  EXPECT_EQ(root.AttributeValue(u"a"), u"b");

  XmlNode none;
  // A node that was never set answers these queries with empty values, which is why a selection
  // can be followed directly by a call such as Text().
  EXPECT_EQ(none.NodeType(), XmlNodeType::None);
  EXPECT_EQ(none.NodeName(), u"");
  EXPECT_EQ(none.Text(), u"");
  EXPECT_EQ(none.AttributeCount(), 0);
  EXPECT_FALSE(none.Attribute(0));
  EXPECT_TRUE(none.ChildElements().empty());
}

TEST(XmlDocument, NamesOfOtherNodes) {
  XmlDocument doc = Loaded(u"<r xmlns:k='urn:k' k:a='1'><!--c--><?pi data?><![CDATA[x<y]]><k:e/></r>");
  XmlNode root = doc.DocumentElement();
  EXPECT_EQ(root.AttributeCount(), 1);  // the namespace declaration is no attribute
  EXPECT_EQ(root.Attribute(0).NodeName(), u"k:a");
  EXPECT_EQ(root.AttributeValue(u"k:a"), u"1");
  // The comment, the processing instruction and the CDATA section stand before k:e but are no
  // elements, so it has index 0. Its name keeps the prefix as written.
  EXPECT_EQ(root.ChildElements().at(0).NodeName(), u"k:e");
  EXPECT_EQ(root.SelectSingleNode(u"comment()").NodeName(), u"#comment");
  EXPECT_EQ(root.SelectSingleNode(u"processing-instruction()").NodeName(), u"pi");
  // XPath counts a CDATA section as text, so text() selects it; the node type still tells it from
  // plain text, and its "<" comes back as a character.
  XmlNode cdata = root.SelectSingleNode(u"text()");
  EXPECT_EQ(cdata.NodeType(), XmlNodeType::CData);
  EXPECT_EQ(cdata.NodeName(), u"#cdata-section");
  EXPECT_EQ(cdata.Text(), u"x<y");
}
