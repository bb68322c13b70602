/*
 * Builds the TFormObject tree of a live root, keeping what differs from an ancestor instance or
 * from the defaults. Root and Child each fill one node through Properties and then descend through
 * Children. Stored turns a property into its stream form for the object and for the ancestor
 * alike, so the two are compared as they would be written. Two sets are shared by the whole walk:
 * written_ gives a component at most one place in the tree, and visiting_ stops sub-objects that
 * refer back to each other.
 */
#include "platform/classes/component_writer.h"

#include <cmath>
#include <optional>
#include <set>

#include "platform/classes/collection.h"
#include "platform/classes/filer.h"

namespace {

using Value = std::optional<TFormValue>;

// The object to compare with: only one of the same class has the same properties.
TObject* SameClass(TObject* obj, TObject* other) {
  return other && other->ClassType() == obj->ClassType() ? other : nullptr;
}

class Writer {
 public:
  Writer(TComponent* root, TComponent* ancestor) : root_(root), ancestorRoot_(ancestor) {}

  TFormObject Root() {
    TFormObject obj;
    // An ancestor of another class gives no values to compare with: the header still says
    // inherited, but the properties are then measured against the defaults.
    TComponent* anc = ancestorRoot_ ? static_cast<TComponent*>(SameClass(root_, ancestorRoot_)) : nullptr;
    obj.header = ancestorRoot_ ? TFormObject::Header::Inherited : TFormObject::Header::Object;
    obj.name = root_->Name();
    obj.className = root_->ClassName();
    written_.insert(root_);
    Properties(root_, anc, "", obj.properties, root_);
    Children(root_, obj.children);
    return obj;
  }

 private:
  void Children(TComponent* parent, std::vector<TFormObject>& out) {
    for (TComponent* c : parent->GetChildren(root_)) {
      // The insert stands last so that only accepted components are marked. A component of another
      // owner is passed over together with whatever hangs below it.
      if (!c || c->Owner() != root_ || !written_.insert(c).second) continue;
      if (auto child = Child(c)) out.push_back(std::move(*child));
    }
  }

  std::optional<TFormObject> Child(TComponent* c) {
    TComponent* anc = nullptr;
    // Without a name there is nothing to look up in the ancestor, so an unnamed component is
    // written in full as an object.
    if (ancestorRoot_ && !c->Name().empty())
      anc = static_cast<TComponent*>(SameClass(c, ancestorRoot_->FindComponent(c->Name())));
    TFormObject obj;
    obj.header = anc ? TFormObject::Header::Inherited : TFormObject::Header::Object;
    obj.name = c->Name();
    obj.className = c->ClassName();
    Properties(c, anc, "", obj.properties, root_);
    Children(c, obj.children);
    // This test must follow Children: an unchanged panel with one changed button is still written,
    // with no properties of its own, because the button needs its enclosing node. Without a
    // counterpart in the ancestor even an empty node stays, since it creates the component.
    if (anc && obj.properties.empty() && obj.children.empty()) return std::nullopt;
    return obj;
  }

  // The properties of obj that differ from anc (or from the defaults without
  // anc); side is the root that obj's events and references belong to.
  void Properties(TObject* obj, TObject* anc, const AnsiString& prefix, std::vector<TFormProperty>& out,
                  TComponent* side) {
    if (!visiting_.insert(obj).second) return;  // a sub-object that leads back
    // Needed again for sub-objects, whose class may differ from the ancestor's even when their
    // holders have the same class.
    anc = SameClass(obj, anc);
    bool component = obj->InheritsFrom(TComponent::StaticClass());
    for (const TPropInfo* p : obj->ClassType()->AllProperties()) {
      if (component && rtl::SameText(p->name, "Name")) continue;
      AnsiString path = prefix + p->name;
      if (p->kind == TTypeKind::tkClass && !p->isStrings && !p->isComponentRef) {
        SubObject(obj, anc, *p, path, out, side);
        continue;
      }
      Value v = Stored(obj, *p, side);
      if (!v) continue;
      if (anc) {
        // The ancestor's value is taken with its own root as side. A handler bound to each root
        // thus gives the same method name on both, and references compare by component name, not
        // by address. If the ancestor's value cannot be stored, the property is written.
        if (Value a = Stored(anc, *p, ancestorRoot_); a && *a == *v) continue;
      } else if (IsDefault(obj, *p, *v)) {
        continue;
      }
      out.push_back({p->isStrings ? path + ".Strings" : path, std::move(*v)});
    }
    Defined(obj, anc, prefix, out);
    // Only objects on the current path stay in the set, so a sub-object shared by two properties
    // is written under both.
    visiting_.erase(obj);
  }

  void SubObject(TObject* obj, TObject* anc, const TPropInfo& p, const AnsiString& path,
                 std::vector<TFormProperty>& out, TComponent* side) {
    TObject* sub = p.getObj ? p.getObj(obj) : nullptr;
    if (!sub) return;
    TObject* ancSub = anc ? p.getObj(anc) : nullptr;
    if (auto* coll = dynamic_cast<TCollection*>(sub)) {
      TFormValue v = Collection(coll, side);
      auto* ancColl = dynamic_cast<TCollection*>(ancSub);
      // With an ancestor, an emptied collection differs from a filled one and is written empty;
      // without one, an empty collection is left out.
      bool same = anc ? (ancColl && Collection(ancColl, ancestorRoot_) == v) : v.items.empty();
      if (!same) out.push_back({path, std::move(v)});
      return;
    }
    Properties(sub, ancSub, path + ".", out, side);
  }

  // A collection in full, each item against the defaults.
  TFormValue Collection(TCollection* coll, TComponent* side) {
    std::vector<TFormItem> items;
    for (int i = 0; i < coll->Count(); ++i) {
      TFormItem item;
      // The empty prefix makes the paths relative to the item, and the null ancestor makes both
      // sides of a comparison use the same base.
      Properties(coll->Items(i), nullptr, "", item.properties, side);
      items.push_back(std::move(item));
    }
    return TFormValue::Collection(std::move(items));
  }

  void Defined(TObject* obj, TObject* anc, const AnsiString& prefix, std::vector<TFormProperty>& out) {
    std::vector<TDefinedProperty> theirs = anc ? DefinedProperties(anc) : std::vector<TDefinedProperty>{};
    for (auto& d : DefinedProperties(obj)) {
      std::string bytes = d.hasData ? d.write() : std::string();
      const TDefinedProperty* a = nullptr;
      for (auto& t : theirs)
        if (rtl::SameText(t.name, d.name)) a = &t;
      if (a) {
        // If the ancestor has data and this object has none, the test fails and an empty binary
        // value is written, which records that the data is gone. The write functions are compared
        // only when both have data.
        if (a->hasData == d.hasData && (!d.hasData || a->write() == bytes)) continue;
      } else if (!d.hasData) {
        continue;
      }
      out.push_back({prefix + d.name, TFormValue::Binary(std::move(bytes))});
    }
  }

  // The value as it would be stored, or nothing when it cannot be read back.
  static Value Stored(TObject* obj, const TPropInfo& p, TComponent* side) {
    // Apart from string lists, which need just their getter, each kind handled here first asks for
    // a setter, so a read-only property yields nothing.
    switch (p.kind) {
      case TTypeKind::tkEnumeration: {
        if (!p.setOrd || !p.enumInfo) return {};
        int64_t v = p.getOrd(obj);
        // An ordinal outside the name table has no identifier to be written with; the check also
        // keeps the index below in range.
        if (v < 0 || v >= int64_t(p.enumInfo->names.size())) return {};
        return TFormValue::Ident(p.enumInfo->names[v]);
      }
      case TTypeKind::tkSet: {
        if (!p.setOrd || !p.enumInfo) return {};
        int64_t mask = p.getOrd(obj);
        std::vector<AnsiString> names;
        // Bit i stands for name i, so a mask of 5 gives the names 0 and 2. The limit of 63 keeps
        // the shift clear of the sign bit.
        for (size_t i = 0; i < p.enumInfo->names.size() && i < 63; ++i)
          if (mask & (int64_t(1) << i)) names.push_back(p.enumInfo->names[i]);
        return TFormValue::Set(std::move(names));
      }
      case TTypeKind::tkInteger:
      case TTypeKind::tkInt64:
      case TTypeKind::tkChar: {
        if (!p.setOrd) return {};
        int64_t v = p.getOrd(obj);
        AnsiString ident;
        // A value with a registered identifier for this type is written by that name, any other as
        // a plain number.
        if (IntToIdent(p.typeName, v, ident)) return TFormValue::Ident(ident);
        return TFormValue::Int(v);
      }
      case TTypeKind::tkFloat: {
        if (!p.setFloat) return {};
        double d = p.getFloat(obj);
        if (!std::isfinite(d)) return {};
        return TFormValue::Float(d);
      }
      case TTypeKind::tkString:
      case TTypeKind::tkWString:
        if (!p.setStr) return {};
        return TFormValue::Str(p.getStr(obj));
      case TTypeKind::tkVariant: {
        if (!p.setVariant) return {};
        Variant v = p.getVariant(obj);
        // Arrays and by-reference variants have no stream form and are dropped first. Booleans
        // come before the numeric tests so that they are stored as True or False.
        if (v.IsArray() || v.IsByRef()) return {};
        if (v.BaseType() == varBoolean) return TFormValue::Ident(v.AsBoolean() ? "True" : "False");
        if (v.IsOrdinal()) return TFormValue::Int(v.AsInt64());
        if (v.IsNumeric() && std::isfinite(v.AsDouble())) return TFormValue::Float(v.AsDouble());
        if (v.IsString()) return TFormValue::Str(v.AsString());
        return {};
      }
      case TTypeKind::tkMethod: {
        if (!p.setMethod) return {};
        TMethod m = p.getMethod(obj);
        if (!m.Assigned()) return TFormValue::Ident("nil");
        const TMethodInfo* mi = side->ClassType()->FindMethodByCode(m.Code);
        // Finding the code is not enough: the same method bound to another instance has a
        // different Data pointer, and a name alone could not express that.
        if (!mi || mi->adjust(side) != m.Data) return {};
        return TFormValue::Ident(mi->name);
      }
      case TTypeKind::tkClass: {
        if (p.isStrings) {
          TStringList* list = p.getStrings ? p.getStrings(obj) : nullptr;
          if (!list) return {};
          std::vector<TFormValue> items;
          for (int i = 0; i < list->Count(); ++i) items.push_back(TFormValue::Str((*list)[i]));
          return TFormValue::List(std::move(items));
        }
        if (!p.isComponentRef || !p.setObj) return {};
        TObject* t = p.getObj(obj);
        if (!t) return TFormValue::Ident("nil");
        auto* c = dynamic_cast<TComponent*>(t);
        // A reference is stored as a bare name, so the target must have one and must be side
        // itself or owned by it.
        if (!c || c->Name().empty() || (c != side && c->Owner() != side)) return {};
        return TFormValue::Ident(c->Name());
      }
      default: return {};
    }
  }

  static bool IsDefault(TObject* obj, const TPropInfo& p, const TFormValue& v) {
    // Ordinals are judged by the raw value, so it does not matter whether v holds a number or an
    // identifier.
    if (p.IsOrdinal()) return p.defaultOrd && p.getOrd(obj) == *p.defaultOrd;
    switch (v.kind) {
      case TFormValue::Kind::Float: return v.real == 0;
      case TFormValue::Kind::String: return v.text.empty();
      case TFormValue::Kind::List: return v.list.empty();
      case TFormValue::Kind::Ident: return v.IsIdent("nil");
      default: return false;
    }
  }

  TComponent* root_;
  TComponent* ancestorRoot_;
  std::set<const TComponent*> written_;
  std::set<const TObject*> visiting_;
};

}  // namespace

TFormObject WriteComponentTree(TComponent* root, TComponent* ancestor) { return Writer(root, ancestor).Root(); }
