// The workflow sign-off request on its own: the voucher keys of a group
// expression, the FormSet text character by character, and keys that hold
// the characters of XML.
#include <gtest/gtest.h>

#include "platform/rtl/codepage.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_escape.h"
#include "voucher/vr_signoff_keys.h"
#include "voucher/vr_signoff_request.h"

namespace {

using Keys = std::vector<AnsiString>;

TEST(SignOffKeys, EachPlusPartNamesTheFieldAfterItsFirstDot) {
  EXPECT_EQ(SignOffKeyFields("ClientDataSet1.TC001+ClientDataSet1.TC002"), (Keys{"TC001", "TC002"}));
  EXPECT_EQ(SignOffKeyFields(" ClientDataSet1. TC001 + TC002+a.b.c"), (Keys{"TC001", "TC002", "b.c"}));
  EXPECT_EQ(SignOffKeyFields("ClientDataSet1.TC001"), (Keys{"TC001"}));
  EXPECT_TRUE(SignOffKeyFields("").empty());
  EXPECT_TRUE(SignOffKeyFields("  ").empty());
  EXPECT_EQ(SignOffKeyValues(nullptr, {"TC001", "TC002"}), (Keys{"", ""}));
}

TEST(SignOffRequest, TwoVouchersGiveOneFormEachAtTheirLastRowInDataOrder) {
  // 001 with three rows, 002 with one.
  std::vector<Keys> rows = {{"C402", "001"}, {"C402", "001"}, {"C402", "001"}, {"C402", "002"}};
  EXPECT_EQ(BuildSignOffRequest(rows),
            "<FormSet> "
            " <Form vlProgramID=''  vlFormType='C402'  vlSheetNo ='001'  vlParameter3=''  vlParameter4='' /> \r\n"
            " <Form vlProgramID=''  vlFormType='C402'  vlSheetNo ='002'  vlParameter3=''  vlParameter4='' /> \r\n"
            "</FormSet> ");
  // Vouchers without type or number are not asked for; no rows, no Form.
  EXPECT_EQ(BuildSignOffRequest({{"", "001"}, {"C402", ""}, {"C402", "003"}}),
            "<FormSet> "
            " <Form vlProgramID=''  vlFormType='C402'  vlSheetNo ='003'  vlParameter3=''  vlParameter4='' /> \r\n"
            "</FormSet> ");
  EXPECT_EQ(BuildSignOffRequest({}), "<FormSet> </FormSet> ");
  // A voucher is a run of equal keys: the same keys later again are another voucher.
  AnsiString again = BuildSignOffRequest({{"A", "1"}, {"B", "1"}, {"A", "1"}});
  EXPECT_EQ(again, "<FormSet> " + SignOffFormElement({"A", "1"}) + SignOffFormElement({"B", "1"}) +
                       SignOffFormElement({"A", "1"}) + "</FormSet> ");
}

TEST(SignOffRequest, KeysThreeAndFourGoToTheParameters) {
  struct Case {
    Keys keys;
    const char* parameters;
  };
  const Case cases[] = {
      {{"A", "1"}, " vlParameter3=''  vlParameter4='' "},
      {{"A", "1", "x"}, " vlParameter3='x'  vlParameter4='' "},
      {{"A", "1", "x", "y"}, " vlParameter3='x'  vlParameter4='y' "},
      {{"A", "1", "x", "y", "z"}, " vlParameter3='x'  vlParameter4='y' "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size());
    EXPECT_EQ(SignOffFormElement(c.keys),
              AnsiString(" <Form vlProgramID=''  vlFormType='A'  vlSheetNo ='1' ") + c.parameters + "/> \r\n");
  }
}

// Keys are outside text: a quote, "<" or "&" stays inside its attribute, and
// the request still reads as the FormSet it is.
TEST(SignOffRequest, KeysAreEscapedAsXmlText) {
  Keys keys = {"C4'02", "1' vlProgramID='X", "a<b&c", "\"q\""};
  AnsiString request = BuildSignOffRequest({keys});
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadXml(rtl::AnsiToWide(request))) << rtl::WideToAnsi(doc.ParseError().Reason);
  XmlNode form = doc.DocumentElement().SelectSingleNode(u"/FormSet/Form");
  ASSERT_TRUE(form);
  EXPECT_EQ(form.Attribute(u"vlFormType").AnsiText(), "C4'02");
  EXPECT_EQ(form.Attribute(u"vlSheetNo").AnsiText(), "1' vlProgramID='X");
  EXPECT_EQ(form.Attribute(u"vlProgramID").AnsiText(), "");
  EXPECT_EQ(form.Attribute(u"vlParameter3").AnsiText(), "a<b&c");
  EXPECT_EQ(form.Attribute(u"vlParameter4").AnsiText(), "\"q\"");
}

TEST(XmlEscape, TheCharactersOfXmlBecomeReferencesAndForbiddenControlsBlanks) {
  EXPECT_EQ(xml::EscapeText("a&b<c>d'e\"f"), "a&amp;b&lt;c&gt;d&apos;e&quot;f");
  EXPECT_EQ(xml::EscapeText("t\tl\nr\r\x01z"), "t\tl\nr\r z");
  // Double-byte texts keep their bytes.
  EXPECT_EQ(xml::EscapeText(GB("签核")), GB("签核"));
}

}  // namespace
