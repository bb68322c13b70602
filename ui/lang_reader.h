// The language-file reader: applies an open language document to a component
// and everything it owns. A form takes the root element's attributes; every
// named component takes those of the first element named after it anywhere
// in the document. Attribute names are property paths and values the texts
// to set:
//   Caption, Hint, Font.Name       a property, or one of a sub-object
//   Lines_3, Items_0               line 3 (0) of a string list, padded with empty lines
//   Columns_1.Caption, Items_2.Caption   a list view's column or item
//   Panels.Items_0.Text            an item of a collection reached by name
// Each attribute is applied on its own; one that names nothing settable has no
// effect. Only direct writes (a list line, an item's caption) are unguarded.
#pragma once

#include <memory>

#include "platform/classes/component.h"
#include "platform/xml/xml_document.h"

// xComponent and its element.
using TLoadComponentEvent = Event<void(TComponent* xComponent, const XmlNode& xComponentNode)>;

// The reader of one element for one component.
class ILangRead {
 public:
  virtual ~ILangRead() = default;
  virtual TComponent* GetComponent() const = 0;
  virtual XmlNode GetNode() const = 0;
  virtual void SetComponent(TComponent* component) = 0;
  virtual void SetNode(const XmlNode& node) = 0;
  // The attribute at a position (an integer) or of a name (a text), applied;
  // nothing for any other value or an attribute that is not there.
  virtual void Read(const Variant& which) = 0;
  // Every attribute in document order.
  virtual void ReadAll() = 0;
};

class TComponentRead : public ILangRead {
 public:
  TComponentRead(TComponent* component, const XmlNode& node) : component_(component), node_(node) {}
  TComponent* GetComponent() const override { return component_; }
  XmlNode GetNode() const override { return node_; }
  void SetComponent(TComponent* component) override { component_ = component; }
  void SetNode(const XmlNode& node) override { node_ = node; }
  void Read(const Variant& which) override;
  void ReadAll() override;

 protected:
  // One attribute applied to the component.
  virtual void Apply(const XmlNode& attribute);

 private:
  TComponent* component_;
  XmlNode node_;
};

// A combo box keeps its selected index while its lines change.
class TCustomComboBoxRead : public TComponentRead {
 public:
  using TComponentRead::TComponentRead;
  void ReadAll() override;
};

class TReaderFactory {
 public:
  static std::unique_ptr<ILangRead> CreateReader(TComponent* component, const XmlNode& node);
};

class TLangReader : public TObject {
  KV_CLASS(TLangReader, TObject)
 public:
  explicit TLangReader(XmlDocumentPtr document);

  // Applies the document to the component and, recursively, to all it owns.
  virtual void Read(TComponent* component);
  // The exclusion list becomes a copy of the list (none clears it).
  void SetExcludeControls(const TStringList* names);
  // The first element of that name anywhere in the document; none without one.
  XmlNode FindElement(const AnsiString& name) const;
  // True when an entry of the exclusion list equals the name, both trimmed, ignoring case.
  bool IsExcluded(const AnsiString& name) const;

  TLoadComponentEvent AfterLoadComponent;
  TLoadComponentEvent BeforeLoadComponent;

 protected:
  virtual void DoAfterLoadComponent(TComponent* component, const XmlNode& node);
  virtual void DoBeforeLoadComponent(TComponent* component, const XmlNode& node);

 private:
  void ReadElement(TComponent* component, const XmlNode& element);

  TStringList excludeControls_;
  XmlDocumentPtr document_;
};

// An attribute node's text in the system code page; empty for other nodes.
AnsiString GetAttributeText(const XmlNode& node);
