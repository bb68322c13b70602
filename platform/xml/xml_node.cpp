/*
 * Wraps libxml2 nodes as values that pair a raw node pointer with shared ownership of its tree.
 * Names, texts and attributes are read straight from the tree and converted from UTF-8 to wide
 * text. Navigation and XPath results are new XmlNode values holding the same tree, and a search
 * without a match ends in a null node. XPathLiteral builds quoted text for use in expressions
 * given to SelectSingleNode.
 */
#include "platform/xml/xml_node.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include "platform/xml/xml_tree.h"

using xml_detail::FromXmlText;

namespace {

WideString QualifiedName(const xmlNode* node) {
  WideString name = FromXmlText(node->name);
  // Prefix "a" and name "b" give "a:b"; a default namespace has no prefix, so its nodes keep the
  // bare name.
  if (node->ns && node->ns->prefix) return FromXmlText(node->ns->prefix) + u":" + name;
  return name;
}

WideString Content(const xmlNode* node) {
  // libxml2 returns an allocated copy that the caller must release, hence the conversion before
  // xmlFree.
  xmlChar* text = xmlNodeGetContent(node);
  WideString result = FromXmlText(text);
  xmlFree(text);
  return result;
}

bool IsXmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

WideString TrimXmlSpace(const WideString& s) {
  size_t begin = 0, end = s.size();
  while (begin < end && IsXmlSpace(s[begin])) ++begin;
  while (end > begin && IsXmlSpace(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

xmlAttr* Attributes(const xmlNode* node) {
  // The type test must come first: an xmlAttr cast to xmlNode has no properties field to read.
  return node && node->type == XML_ELEMENT_NODE ? node->properties : nullptr;
}

}  // namespace

XmlNode::XmlNode(std::shared_ptr<const XmlTree> tree, _xmlNode* node)
    : tree_(node ? std::move(tree) : nullptr), node_(node) {}

XmlNodeType XmlNode::NodeType() const {
  if (!node_) return XmlNodeType::None;
  switch (node_->type) {
    case XML_ELEMENT_NODE: return XmlNodeType::Element;
    case XML_ATTRIBUTE_NODE: return XmlNodeType::Attribute;
    case XML_TEXT_NODE: return XmlNodeType::Text;
    case XML_CDATA_SECTION_NODE: return XmlNodeType::CData;
    case XML_ENTITY_REF_NODE: return XmlNodeType::EntityReference;
    case XML_PI_NODE: return XmlNodeType::ProcessingInstruction;
    case XML_COMMENT_NODE: return XmlNodeType::Comment;
    case XML_DOCUMENT_NODE: return XmlNodeType::Document;
    default: return XmlNodeType::Other;
  }
}

WideString XmlNode::NodeName() const {
  switch (NodeType()) {
    case XmlNodeType::None: return {};
    case XmlNodeType::Element:
    case XmlNodeType::Attribute: return QualifiedName(node_);
    case XmlNodeType::Text: return u"#text";
    case XmlNodeType::CData: return u"#cdata-section";
    case XmlNodeType::Comment: return u"#comment";
    case XmlNodeType::Document: return u"#document";
    default: return FromXmlText(node_->name);
  }
}

WideString XmlNode::Text() const {
  switch (NodeType()) {
    case XmlNodeType::None: return {};
    case XmlNodeType::Element:
    case XmlNodeType::Document: return TrimXmlSpace(Content(node_));
    default: return Content(node_);
  }
}

AnsiString XmlNode::AnsiText(int codePage) const { return rtl::WideToAnsi(Text(), codePage); }

int XmlNode::AttributeCount() const {
  int count = 0;
  for (xmlAttr* a = Attributes(node_); a; a = a->next) ++count;
  return count;
}

XmlNode XmlNode::Attribute(int index) const {
  if (index < 0) return {};
  xmlAttr* a = Attributes(node_);
  // Index 2 takes two steps along the list. Running off the end leaves a null, which the
  // constructor turns into a null node.
  for (; a && index > 0; a = a->next) --index;
  return XmlNode(tree_, reinterpret_cast<xmlNode*>(a));
}

XmlNode XmlNode::Attribute(const WideString& name) const {
  for (xmlAttr* a = Attributes(node_); a; a = a->next) {
    xmlNode* n = reinterpret_cast<xmlNode*>(a);
    if (QualifiedName(n) == name) return XmlNode(tree_, n);
  }
  return {};
}

WideString XmlNode::AttributeValue(const WideString& name) const { return Attribute(name).Text(); }

std::vector<XmlNode> XmlNode::ChildElements() const {
  std::vector<XmlNode> children;
  if (NodeType() != XmlNodeType::Element && NodeType() != XmlNodeType::Document) return children;
  for (xmlNode* c = node_->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) children.emplace_back(tree_, c);
  return children;
}

XmlNode XmlNode::SelectSingleNode(const WideString& xpath) const {
  if (!node_) return {};
  // Must exist before the evaluation, so that the library's message is collected for the exception
  // below.
  xml_detail::ErrorCapture capture;
  xmlXPathContextPtr context = xmlXPathNewContext(tree_->doc);
  if (!context) throw EXmlError("Out of memory for an XPath expression");
  // Relative expressions start at this node; one beginning with "/" still starts at the document.
  context->node = node_;
  std::string expression = rtl::WideToUtf8(xpath);
  xmlXPathObjectPtr result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression.c_str()), context);
  // Released before the result is checked, so the throwing path does not leak it.
  xmlXPathFreeContext(context);
  if (!result) {
    AnsiString reason = capture.Failed() ? rtl::FromUtf8(capture.Message(), rtl::SystemCodePage()) : "not valid";
    throw EXmlError("XPath expression " + rtl::WideToAnsi(xpath) + ": " + reason);
  }
  xmlNode* found = nullptr;
  if (result->type == XPATH_NODESET && result->nodesetval && result->nodesetval->nodeNr > 0) {
    // Evaluation does not promise document order, so the set is sorted before its first entry is
    // taken.
    xmlXPathNodeSetSort(result->nodesetval);
    found = result->nodesetval->nodeTab[0];
    // A namespace entry is an xmlNs rather than an xmlNode, and it is released with the result, so
    // it must not be kept.
    if (found->type == XML_NAMESPACE_DECL) found = nullptr;  // no node of the tree
  }
  // Frees the result and its set, while the selected tree nodes stay owned by the document.
  xmlXPathFreeObject(result);
  return XmlNode(tree_, found);
}

namespace xml {

WideString XPathLiteral(const WideString& text) {
  if (text.find(u'\'') == WideString::npos) return u"'" + text + u"'";
  if (text.find(u'"') == WideString::npos) return u"\"" + text + u"\"";
  // XPath 1.0 has no escape inside a literal, so the text is split at its single quotes. For a'b"c
  // the first round writes 'a' and the separator "'", the second writes 'b"c', giving concat('a',
  // "'", 'b"c').
  WideString out = u"concat(";
  size_t start = 0;
  while (true) {
    size_t quote = text.find(u'\'', start);
    // In the last round quote is npos; the length is then larger than what remains, and substr
    // stops at the end of the text.
    out += u"'" + text.substr(start, quote - start) + u"'";
    if (quote == WideString::npos) break;
    out += u", \"'\", ";
    start = quote + 1;
  }
  return out + u")";
}

}  // namespace xml
