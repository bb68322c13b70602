// A node of an XML document: an element, an attribute, a text or the document
// itself. Nodes share the tree they come from, so a node stays valid as long as
// someone holds it, even when its document is loaded again or dropped.
//
// Answers are wide texts (UTF-16), as the DOM gives them; AnsiText gives a
// node's text in a code page. A null node (none found) answers empty texts,
// no attributes, no children and no nodes.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"

struct _xmlNode;

// A failure of the document object itself (an XPath expression it rejects).
// An EOleException, as the failures of the system's DOM document are.
KV_DECLARE_EXCEPTION(EXmlError, EOleException);

// Node kinds, numbered as the DOM numbers them.
enum class XmlNodeType {
  None = 0,
  Element = 1,
  Attribute = 2,
  Text = 3,
  CData = 4,
  EntityReference = 5,
  ProcessingInstruction = 7,
  Comment = 8,
  Document = 9,
  Other = 99,
};

struct XmlTree;

class XmlNode {
 public:
  XmlNode() = default;
  XmlNode(std::shared_ptr<const XmlTree> tree, _xmlNode* node);

  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }

  XmlNodeType NodeType() const;
  // The qualified name ("prefix:name") of an element or attribute; "#text",
  // "#cdata-section", "#comment", "#document" for those nodes; a processing
  // instruction's target.
  WideString NodeName() const;
  // An attribute's value, a text's content exactly; for an element or the
  // document, the text of all its descendants with leading and trailing white
  // space removed. Internal entities are expanded; external ones never are.
  WideString Text() const;
  // Text() in a code page (characters it cannot hold become '?').
  AnsiString AnsiText(int codePage = rtl::SystemCodePage()) const;

  // The attributes of an element in document order (namespace declarations
  // are not attributes here); no attributes for other nodes.
  int AttributeCount() const;
  XmlNode Attribute(int index) const;                 // null outside 0..count-1
  XmlNode Attribute(const WideString& name) const;    // by qualified name; null when absent
  WideString AttributeValue(const WideString& name) const;  // empty when absent

  // The element children in document order.
  std::vector<XmlNode> ChildElements() const;

  // The first node, in document order, that the XPath 1.0 expression selects
  // with this node as context; null when it selects no node (or a number, a
  // text, a Boolean). An expression that does not compile or evaluate raises
  // EXmlError with the reason.
  XmlNode SelectSingleNode(const WideString& xpath) const;

 private:
  std::shared_ptr<const XmlTree> tree_;
  _xmlNode* node_ = nullptr;
};

namespace xml {

// Text as an XPath string literal, so that outside text put into an
// expression stays one literal: 'text', or "text" when it holds a single
// quote, or concat('...', "'", '...') when it holds both kinds of quote.
WideString XPathLiteral(const WideString& text);

}  // namespace xml
