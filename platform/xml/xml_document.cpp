/*
 * Both ways of loading end in Parse: Load checks and reads a file, while LoadXml converts wide
 * text to UTF-8. Each load replaces tree_ and error_ together, and the queries wrap nodes of tree_
 * in XmlNode, which shares ownership of the tree.
 */
#include "platform/xml/xml_document.h"

#include <sys/stat.h>

#include "platform/os/files.h"
#include "platform/os/path_map.h"
#include "platform/xml/xml_tree.h"

bool XmlDocument::Fail(int code, const AnsiString& reason) {
  // Dropping the tree here keeps a load that fails before Parse from leaving the previous document
  // in place.
  tree_.reset();
  error_ = XmlParseError{code, rtl::AnsiToWide(reason), 0, 0};
  return false;
}

bool XmlDocument::Parse(std::string_view bytes, const char* encoding) {
  tree_.reset();
  // Exactly kMaxXmlSize bytes still pass. The bound also keeps the size within the int that
  // ParseXml casts it to.
  if (bytes.size() > kMaxXmlSize) return Fail(kXmlDocumentTooLarge, "The document is larger than the limit");
  tree_ = xml_detail::ParseXml(bytes, encoding, error_);
  return tree_ != nullptr;
}

bool XmlDocument::Load(std::string_view path) {
  // Only a regular file of bounded size is read (never a device or a pipe).
  std::string fsPath = os::MapPath(path);
  struct stat st;
  if (fsPath.empty() || ::stat(fsPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return Fail(kXmlFileUnreadable, "The file cannot be opened: " + AnsiString(path));
  // Checked before reading, so an oversized file is not brought into memory; Parse checks the
  // bytes actually read.
  if (static_cast<unsigned long long>(st.st_size) > kMaxXmlSize)
    return Fail(kXmlDocumentTooLarge, "The file is larger than the limit: " + AnsiString(path));
  std::string bytes;
  if (!os::ReadFileBytes(path, bytes)) return Fail(kXmlFileUnreadable, "The file cannot be read: " + AnsiString(path));
  return Parse(bytes, nullptr);
}

bool XmlDocument::LoadXml(const WideString& text) { return Parse(rtl::WideToUtf8(text), "UTF-8"); }

XmlNode XmlDocument::DocumentElement() const {
  return tree_ ? XmlNode(tree_, xmlDocGetRootElement(tree_->doc)) : XmlNode();
}

XmlNode XmlDocument::SelectSingleNode(const WideString& xpath) const {
  return tree_ ? XmlNode(tree_, reinterpret_cast<xmlNode*>(tree_->doc)).SelectSingleNode(xpath) : XmlNode();
}
