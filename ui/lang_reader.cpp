/*
 * Walks a component tree, looks up a language element for each named component and writes that
 * element's attributes into published properties. TLangReader::Read drives the recursion, and
 * ReadElement wraps each element in the before and after events, between which a short-lived
 * reader from TReaderFactory applies the attributes. Each attribute ends in Apply, which follows
 * its dotted name to an object or string list and then sets the text there. The document and the
 * exclusion list are the state shared by the whole walk.
 */
#include "ui/lang_reader.h"

#include "platform/classes/collection.h"
#include "platform/classes/typeinfo.h"
#include "platform/forms/comctrls.h"
#include "platform/forms/forms.h"
#include "platform/rtl/codepage.h"
#include "ui/property_paths.h"

KV_REGISTER_CLASS(TLangReader) {}

AnsiString GetAttributeText(const XmlNode& node) {
  return node.NodeType() == XmlNodeType::Attribute ? node.AnsiText() : AnsiString();
}

namespace {

// What the path walk stands on: an object, or a string list (no object here).
using TPathTarget = TPropObject;

// True when some segment carries an index above the limit ("Lines_999999"):
// such an attribute is malformed and ignored as a whole.
bool HasOverlargeIndex(std::string_view path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    const AnsiString seg = rtl::Trim(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
    size_t u = seg.find('_');
    if (u != std::string_view::npos) {
      std::string_view digits = std::string_view(seg).substr(u + 1);
      bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
      // IndexSuffix also gives -1 for a suffix that is no number, so the digits are checked first:
      // "Lines_100001" rejects the whole path, "Lines_x" does not.
      if (allDigits && IndexSuffix(seg) < 0) return true;
    }
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return false;
}

// One indexed step ("Items_K", "Columns_K") on the object; the object itself
// when the index is out of range.
TPathTarget IndexedStep(TObject* o, const AnsiString& p, int k) {
  if (auto* coll = dynamic_cast<TCollection*>(o)) return {k < coll->Count() ? coll->Items(k) : o, nullptr};
  if (auto* lv = dynamic_cast<TCustomListView*>(o)) {
    if (rtl::SameText(p, "Columns")) return {k < lv->Columns()->Count() ? lv->Column(k) : o, nullptr};
    return {k < lv->Items()->Count() ? lv->Items()->Item(k) : o, nullptr};
  }
  if (dynamic_cast<TListItems*>(o)) return {o, nullptr};
  return GetClassPropObject(o, p);
}

}  // namespace

// Steps o from the component along the path until only the name to set, s, is left. For
// "Panels.Items_0.Text", "Panels" leads to the collection and "Items_0" to its first item; "Text"
// has nothing after it, so it becomes s and is set on that item.
void TComponentRead::Apply(const XmlNode& attribute) {
  TComponent* c = component_;
  AnsiString n = rtl::WideToAnsi(attribute.NodeName());
  const AnsiString v = GetAttributeText(attribute);
  if (!c || HasOverlargeIndex(n)) return;
  TPathTarget o{c, nullptr};
  AnsiString s = n;
  if (n.find('.') != AnsiString::npos) {
    while (true) {
      size_t dot = n.find('.');
      AnsiString seg = rtl::Trim(n.substr(0, dot));
      n = dot == AnsiString::npos ? AnsiString() : n.substr(dot + 1);
      // A trailing dot ends the walk as well: "Caption." sets Caption.
      if (rtl::Trim(n).empty()) {
        s = seg;
        break;
      }
      if (seg.find('_') == AnsiString::npos) {
        o = GetClassPropObject(o.object, seg);
      } else {
        AnsiString p = IndexedName(seg);
        int k = IndexSuffix(seg);
        if (k < 0 || !(rtl::SameText(p, "Items") || rtl::SameText(p, "Columns"))) {
          s = p;  // the walk ends here; the index is dropped
          break;
        }
        o = IndexedStep(o.object, p, k);
      }
      if (o.IsNull()) return;
    }
  }
  const int k = IndexSuffix(s);
  const AnsiString p = IndexedName(s);
  if (o.object == c && k >= 0) o = GetClassPropObject(c, p);
  if (o.IsNull()) return;
  // When the last name carries no index, k is -1 and SetStringsLine leaves the list alone.
  if (o.strings) return SetStringsLine(*o.strings, k, v);
  if (auto* item = dynamic_cast<TListItem*>(o.object)) {
    if (rtl::SameText(p, "Caption")) return item->SetCaption(v);
    TrySetPropertyByPath(item, p, v);
    return;
  }
  TrySetPropertyByPath(o.object, p, v);
}

void TComponentRead::Read(const Variant& which) {
  const Variant& w = which.Deref();
  XmlNode attribute;
  // A boolean is kept out because it would otherwise be taken as an attribute position.
  if (w.IsOrdinal() && w.BaseType() != varBoolean) attribute = node_.Attribute(w.AsInteger());
  else if (w.IsString()) attribute = node_.Attribute(w.AsWideString());
  if (attribute) Apply(attribute);
}

void TComponentRead::ReadAll() {
  const int count = node_.AttributeCount();
  for (int i = 0; i < count; ++i) Read(Variant(i));
}

// The index is taken before the first attribute and set again after the last, so the earlier
// selection wins over anything the attributes did to it, and -1 (nothing selected) is put back
// too. The cast is checked because SetComponent can hand this reader a component of another kind.
void TCustomComboBoxRead::ReadAll() {
  auto* combo = dynamic_cast<TCustomComboBox*>(GetComponent());
  const int index = combo ? combo->ItemIndex() : -1;
  TComponentRead::ReadAll();
  if (combo) combo->SetItemIndex(index);
}

std::unique_ptr<ILangRead> TReaderFactory::CreateReader(TComponent* component, const XmlNode& node) {
  if (dynamic_cast<TCustomComboBox*>(component)) return std::make_unique<TCustomComboBoxRead>(component, node);
  return std::make_unique<TComponentRead>(component, node);
}

TLangReader::TLangReader(XmlDocumentPtr document) : document_(std::move(document)) {}

void TLangReader::SetExcludeControls(const TStringList* names) {
  if (names) excludeControls_.Assign(*names);
  else excludeControls_.Clear();
}

XmlNode TLangReader::FindElement(const AnsiString& name) const {
  if (!document_) return {};
  // Any element of that name, with the name as a literal (a name is no expression).
  WideString path = u"//*[name()=" + xml::XPathLiteral(rtl::AnsiToWide(name)) + u"]";
  // A query that fails counts as no element, so one odd name does not stop the walk over the other
  // components. The XPath comparison is case-sensitive, unlike the one in IsExcluded.
  try {
    return document_->SelectSingleNode(path);
  } catch (const Exception&) {
    return {};
  }
}

bool TLangReader::IsExcluded(const AnsiString& name) const {
  const AnsiString n = rtl::Trim(name);
  for (int i = 0; i < excludeControls_.Count(); ++i)
    if (rtl::SameText(rtl::Trim(excludeControls_[i]), n)) return true;
  return false;
}

void TLangReader::DoAfterLoadComponent(TComponent* component, const XmlNode& node) {
  AfterLoadComponent.Fire(component, node);
}

void TLangReader::DoBeforeLoadComponent(TComponent* component, const XmlNode& node) {
  BeforeLoadComponent.Fire(component, node);
}

// If a direct write in ReadAll throws, the after event does not fire and the exception leaves the
// whole walk.
void TLangReader::ReadElement(TComponent* component, const XmlNode& element) {
  DoBeforeLoadComponent(component, element);
  TReaderFactory::CreateReader(component, element)->ReadAll();
  DoAfterLoadComponent(component, element);
}

void TLangReader::Read(TComponent* component) {
  if (!component) return;
  // The root comes first, so where the form's own named element sets the same property, that later
  // value stays. The exclusion list does not apply to the root's attributes.
  if (dynamic_cast<TCustomForm*>(component) && document_) {
    if (XmlNode root = document_->DocumentElement()) ReadElement(component, root);
  }
  // Exclusion skips this component's own element only; the components it owns are still visited
  // below.
  if (!component->Name().empty() && !IsExcluded(component->Name())) {
    if (XmlNode element = FindElement(component->Name())) ReadElement(component, element);
  }
  for (int i = 0; i < component->ComponentCount(); ++i) Read(component->Components(i));
}
