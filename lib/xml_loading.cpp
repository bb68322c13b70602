/*
 * Replaces the caller's document before parsing, so nodes of an earlier answer never survive.
 */
#include "lib/xml_loading.h"

#include "platform/rtl/codepage.h"

XmlDocumentPtr NewXmlDocument() { return std::make_shared<XmlDocument>(); }

void LoadXmlDocument(const AnsiString& XmlText, XmlDocumentPtr& Doc) {
  Doc = NewXmlDocument();
  Doc->LoadXml(rtl::AnsiToWide(XmlText));
}
