/*
 * Checks the XML loading helpers: a new document is empty and distinct, text in the system code
 * page arrives as Unicode and converts back, and text that does not parse still yields a usable
 * document. Bad input shows in ParseError and in a missing document element, not as an exception.
 */
#include <gtest/gtest.h>

#include "lib/xml_loading.h"
#include "platform/rtl/codepage.h"

TEST(XmlLoading, NewDocumentIsEmpty) {
  XmlDocumentPtr doc = NewXmlDocument();
  ASSERT_TRUE(doc);
  EXPECT_FALSE(doc->DocumentElement());
  EXPECT_EQ(doc->ParseError().ErrorCode, 0);
  EXPECT_NE(NewXmlDocument(), doc);
}

TEST(XmlLoading, LoadsTextOfTheSystemCodePage) {
  // The sign-off answer as the workflow reader loads it: a GB2312 declaration
  // in front of the server's FormSet text.
  AnsiString answer = "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                      GB("<FormSet><Form vlFormType='A1' vlSheetNo='001'>张三 经理||核准</Form></FormSet>");
  XmlDocumentPtr doc;
  LoadXmlDocument(answer, doc);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->DocumentElement().NodeName(), u"FormSet");
  XmlNode form = doc->DocumentElement().SelectSingleNode(u"//FormSet/Form[@vlFormType='A1' and @vlSheetNo='001']");
  EXPECT_EQ(form.Text(), u"张三 经理||核准");
  EXPECT_EQ(form.AnsiText(), GB("张三 经理||核准"));
}

TEST(XmlLoading, TextThatDoesNotParseGivesAnEmptyDocument) {
  XmlDocumentPtr previous = NewXmlDocument();
  for (const char* text : {"", "<FormSet><Form>", "not xml at all", "<a></b>"}) {
    // doc starts out holding an existing document, so the inequality below proves that
    // LoadXmlDocument puts a new one in the pointer instead of refilling the one it was handed.
    XmlDocumentPtr doc = previous;
    EXPECT_NO_THROW(LoadXmlDocument(text, doc)) << text;
    ASSERT_TRUE(doc) << text;
    EXPECT_NE(doc, previous) << "a new document each time";
    EXPECT_FALSE(doc->DocumentElement()) << text;
    EXPECT_FALSE(doc->SelectSingleNode(u"//Form")) << text;
    EXPECT_NE(doc->ParseError().ErrorCode, 0) << text;
  }
}
