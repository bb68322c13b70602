// XML documents for the answers of the application server.
#pragma once

#include "platform/xml/xml_document.h"

// A new, empty document; the caller holds it. Documents never validate while
// they parse (no DTD is read).
XmlDocumentPtr NewXmlDocument();

// Doc := a new document holding XmlText, a text in the system code page,
// decoded to wide text first (so an encoding declaration in it is ignored).
// Whether it parsed is not reported: a text that is no well-formed XML, the
// empty text included, leaves an empty document (no root element, no nodes)
// and its reason in the document's ParseError.
void LoadXmlDocument(const AnsiString& XmlText, XmlDocumentPtr& Doc);
