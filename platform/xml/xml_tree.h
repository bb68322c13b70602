// Inside the XML layer only: the parsed tree that documents and nodes share,
// the safe parser, and the capture of the XML library's error reports.
#pragma once

#include <memory>
#include <string_view>

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include "platform/rtl/strings.h"

struct XmlParseError;

// A parsed document, freed with the last document or node that holds it.
struct XmlTree {
  explicit XmlTree(xmlDocPtr d) : doc(d) {}
  ~XmlTree() { xmlFreeDoc(doc); }
  XmlTree(const XmlTree&) = delete;
  XmlTree& operator=(const XmlTree&) = delete;
  xmlDocPtr doc;
};

namespace xml_detail {

// Collects the first error the XML library reports on this thread while it
// lives, instead of letting the library print it (its unstructured messages
// are dropped); restores the previous handlers afterwards.
class ErrorCapture {
 public:
  ErrorCapture();
  ~ErrorCapture();
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  bool Failed() const { return code_ != 0; }
  int Code() const { return code_; }
  int Line() const { return line_; }
  int Column() const { return column_; }
  const std::string& Message() const { return message_; }  // UTF-8, trimmed

 private:
  static void OnError(void* self, xmlErrorPtr error);
  xmlStructuredErrorFunc savedHandler_;
  void* savedContext_;
  xmlGenericErrorFunc savedGeneric_;
  void* savedGenericContext_;
  int code_ = 0, line_ = 0, column_ = 0;
  std::string message_;
};

// Parses bytes without DTD loading, entity substitution or network access.
// With `encoding` (for example "UTF-8") that encoding is used whatever the
// declaration says; without, the declaration or byte-order mark decides.
// Declared GB2312 and BIG5 decode as the code pages 936 and 950 (their
// supersets), as the system's texts do. Null with `error` filled on failure.
std::shared_ptr<const XmlTree> ParseXml(std::string_view bytes, const char* encoding, XmlParseError& error);

WideString FromXmlText(const xmlChar* text);  // UTF-8 of the library to UTF-16; null gives ""

}  // namespace xml_detail
