/*
 * Turns bytes into a shared XmlTree and collects libxml2's errors on the way. ParseXml prepares
 * the library, clears the caller's error and puts an ErrorCapture in place before parsing. It then
 * answers the tree, or null with the captured code, reason and position. ErrorCapture works by
 * swapping the library's error handlers for its own and putting the old ones back in its
 * destructor, so captures must end in reverse order of creation.
 */
#include "platform/xml/xml_tree.h"

#include <libxml/globals.h>
#include <libxml/parser.h>

#include <mutex>

#include "platform/rtl/codepage.h"
#include "platform/xml/xml_document.h"

namespace xml_detail {
namespace {

void InitLibrary() {
  // Encoding aliases belong to the whole library, so they are registered once, before the first
  // parse.
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    // Texts declared GB2312 or BIG5 are written in the code pages 936 and 950
    // that hold more characters; decode them as the system does.
    xmlAddEncodingAlias("CP936", "GB2312");
    xmlAddEncodingAlias("CP950", "BIG5");
  });
}

void DropMessage(void*, const char*, ...) {}

std::string TrimmedUtf8(const char* s) {
  return s ? rtl::Trim(s) : std::string();
}

}  // namespace

ErrorCapture::ErrorCapture()
    : savedHandler_(xmlStructuredError),
      savedContext_(xmlStructuredErrorContext),
      savedGeneric_(xmlGenericError),
      savedGenericContext_(xmlGenericErrorContext) {
  xmlSetStructuredErrorFunc(this, &ErrorCapture::OnError);
  xmlSetGenericErrorFunc(nullptr, &DropMessage);
}

ErrorCapture::~ErrorCapture() {
  xmlSetStructuredErrorFunc(savedContext_, savedHandler_);
  xmlSetGenericErrorFunc(savedGenericContext_, savedGeneric_);
}

void ErrorCapture::OnError(void* self, xmlErrorPtr error) {
  auto* capture = static_cast<ErrorCapture*>(self);
  // Warnings are skipped and later errors ignored, since they often only follow from the first.
  if (!error || error->level < XML_ERR_ERROR || capture->Failed()) return;
  // Failed() tests for a code other than 0, so an error reported with code 0 needs a substitute to
  // be noticed.
  capture->code_ = error->code != 0 ? error->code : XML_ERR_INTERNAL_ERROR;
  capture->line_ = error->line;
  capture->column_ = error->int2;
  capture->message_ = TrimmedUtf8(error->message);
}

WideString FromXmlText(const xmlChar* text) {
  return text ? rtl::Utf8ToWide(reinterpret_cast<const char*>(text)) : WideString();
}

std::shared_ptr<const XmlTree> ParseXml(std::string_view bytes, const char* encoding, XmlParseError& error) {
  InitLibrary();
  error = {};
  ErrorCapture capture;
  xmlDocPtr doc = nullptr;
  if (xmlParserCtxtPtr ctxt = xmlNewParserCtxt()) {
    // A caller that names the encoding has already decoded the text. A leftover declaration such
    // as GB2312 must then not make the parser decode it again.
    int options = XML_PARSE_NONET | XML_PARSE_NOWARNING | (encoding ? XML_PARSE_IGNORE_ENC : 0);
    doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), nullptr, encoding, options);
    xmlFreeParserCtxt(ctxt);
  }
  // The document decides success: if the parser reported an error but still built one, error stays
  // cleared.
  if (doc) return std::make_shared<const XmlTree>(doc);
  error.ErrorCode = capture.Failed() ? capture.Code() : XML_ERR_INTERNAL_ERROR;
  error.Reason = capture.Failed() ? rtl::Utf8ToWide(capture.Message()) : u"The document could not be parsed";
  error.Line = capture.Line();
  error.LinePos = capture.Column();
  return nullptr;
}

}  // namespace xml_detail
