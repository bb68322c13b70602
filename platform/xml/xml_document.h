// The XML DOM document: loaded from a file or from text, with the parse error
// of the last load, the root element and node selection by XPath.
//
// Parsing is safe for outside input: no DTD is loaded and nothing validates,
// entities are not substituted and external ones never read, no network is
// used, and a document may hold at most kMaxXmlSize bytes (the library's own
// limits on nesting depth and text size apply as well). A failed load leaves
// the document empty (no root element) and reports the reason in ParseError;
// loading never raises.
#pragma once

#include <memory>

#include "platform/xml/xml_node.h"

// The answer of the last load: ErrorCode 0 when it parsed. Positive codes are
// the XML parser's error numbers, with its reason (the first error found) and
// the position (line and column from 1); the negative codes are the file's.
struct XmlParseError {
  int ErrorCode = 0;
  WideString Reason;
  int Line = 0;
  int LinePos = 0;
};

constexpr size_t kMaxXmlSize = 32u << 20;
constexpr int kXmlFileUnreadable = -1;    // missing, not a file, or unreadable
constexpr int kXmlDocumentTooLarge = -2;  // more than kMaxXmlSize bytes

class XmlDocument {
 public:
  // The file named by a path text of the system (through the path layer),
  // decoded by its byte-order mark or declaration. True when it parsed.
  bool Load(std::string_view path);
  // Text that is already decoded: an encoding declaration in it is ignored.
  bool LoadXml(const WideString& text);

  const XmlParseError& ParseError() const { return error_; }
  // The root element; null for an empty document.
  XmlNode DocumentElement() const;
  // The first node the expression selects from the document (see XmlNode).
  XmlNode SelectSingleNode(const WideString& xpath) const;

 private:
  bool Parse(std::string_view bytes, const char* encoding);
  bool Fail(int code, const AnsiString& reason);

  std::shared_ptr<const XmlTree> tree_;
  XmlParseError error_;
};

using XmlDocumentPtr = std::shared_ptr<XmlDocument>;
