/*
 * Turns a parsed form tree into live components below a given root. Read walks the tree, finding
 * or creating components and setting their properties, and queues references to other components
 * by name; Finish then resolves the queue and calls Loaded on each component still listed. Read
 * may run several times before Finish, so references can cross texts. A failure in reading or
 * resolving abandons the whole reading: the queue is dropped and the remaining components leave
 * the loading state. A guard component removes destroyed components from the shared lists
 * meanwhile.
 */
#include "platform/classes/component_reader.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/classes/collection.h"
#include "platform/classes/filer.h"
#include "platform/classes/property_values.h"

namespace {

// Where a property is read: the component and the path shown in messages
// ("Grid1.Columns[0]"), and the collections whose items hold it.
struct Place {
  TComponent* component;
  AnsiString path;
  std::vector<TCollection*> collections;
};

// A component reference waiting for Finish, since its target may stand later in the text. The
// target is kept as a name, so destroying the target leaves no stale pointer here.
struct Fixup {
  TComponent* component;  // the component the holder belongs to
  TObject* holder;
  const TPropInfo* prop;
  AnsiString target;
  int line;
  AnsiString where;
  // The collections around the holder, outermost first. Refilling one of them frees the holder,
  // and the reference must go with it.
  std::vector<TCollection*> collections;
};

AnsiString At(int line) { return line > 0 ? "Line " + rtl::IntToStr(line) + ": " : AnsiString(); }

[[noreturn]] void Fail(int line, const AnsiString& what) { throw EReadError(At(line) + what); }

// A problem with one property, located by the caller.
[[noreturn]] void Problem(const AnsiString& what) { throw EPropertyError(what); }

// Climbs the parent classes, so an object also counts as any of its ancestors.
bool IsA(const TObject* obj, std::string_view className) {
  for (TClass c = obj->ClassType(); c; c = c->parent)
    if (rtl::SameText(c->name, className)) return true;
  return false;
}

// Equal signatures may sit at different addresses, hence the text comparison. A missing signature
// matches nothing, not even another missing one.
bool SameSignature(const char* a, const char* b) { return a && b && (a == b || std::strcmp(a, b) == 0); }

// "Font.Name" gives "Font" and "Name". An empty path gives one empty part, so the result is never
// empty and back() is valid.
std::vector<AnsiString> SplitPath(const AnsiString& path) {
  std::vector<AnsiString> out;
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    out.push_back(path.substr(start, dot == AnsiString::npos ? AnsiString::npos : dot - start));
    if (dot == AnsiString::npos) return out;
    start = dot + 1;
  }
}

}  // namespace

// Told when a component read by this reading is destroyed (by a failed
// reading, or by anyone's code while the reading runs), so no pointer to it stays.
class TReadGuard : public TComponent {
 public:
  explicit TReadGuard(TComponentReader::State* s) : TComponent(nullptr), state(s) {}
  TComponentReader::State* state;

 protected:
  void Notification(TComponent* c, TOperation op) override;
};

struct TComponentReader::State {
  TComponent* root;
  TReadOptions options;
  TReadGuard* guard = nullptr;
  std::vector<TComponent*> loaded;  // in reading order, each once
  std::vector<Fixup> fixups;
  // Set by Finish or by Abandon; after that Read raises and Finish does nothing.
  bool finished = false;

  // Runs while c is being destroyed. The fixups dropped are those whose holder belongs to c, as
  // their holder pointers would dangle; the root's field is cleared if it still points at c.
  void Forget(TComponent* c) {
    loaded.erase(std::remove(loaded.begin(), loaded.end(), c), loaded.end());
    std::erase_if(fixups, [c](const Fixup& f) { return f.component == c; });
    if (const TFieldInfo* f = root->ClassType()->FindField(c->Name()))
      if (f->get(root) == c) f->set(root, nullptr);
  }

  void Begin(TComponent* c) {
    c->SetState(csLoading, true);
    c->SetState(csReading, true);
    // A created component comes here twice, from CreateChild and from ReadChild, but must be
    // listed and get Loaded once.
    if (std::find(loaded.begin(), loaded.end(), c) == loaded.end()) {
      loaded.push_back(c);
      // The root is not watched, so it must outlive the reader.
      if (c != root) c->FreeNotification(guard);
    }
  }

  // Leaves the loading state: csReading off everywhere, then Loaded() in order.
  // With `quiet` (after a failure) a failing Loaded is dropped: the first error is the one reported.
  void EndLoading(bool quiet) {
    // Done for all components first, so a Loaded that looks at another component does not find it
    // still reading.
    for (TComponent* c : loaded) c->SetState(csReading, false);
    std::exception_ptr first;
    while (!loaded.empty()) {
      TComponent* c = loaded.front();
      // Taken off before the call: Loaded may destroy other components, and Forget then edits this
      // list. A failure does not stop the loop, so the rest still get their Loaded.
      loaded.erase(loaded.begin());
      try {
        c->Loaded();
      } catch (...) {
        if (!first) first = std::current_exception();
      }
    }
    if (first && !quiet) std::rethrow_exception(first);
  }

  void Abandon() {
    finished = true;
    fixups.clear();
    EndLoading(true);
  }

  // ---- the root ----

  void ReadRoot(const TFormObject& tree) {
    // The text may name an ancestor of the root's class, as IsA climbs the parents.
    if (!IsA(root, tree.className))
      Fail(tree.line, "The text describes a " + tree.className + ", which a " + root->ClassName() + " is not");
    if (!tree.name.empty()) NameRoot(tree);
    Begin(root);
    Place place{root, RootPath(), {}};
    ReadProperties(root, tree.properties, place);
    for (const auto& child : tree.children) ReadChild(child, root);
  }

  AnsiString RootPath() const { return root->Name().empty() ? root->ClassName() : root->Name(); }

  // The root takes the name the text gives it, made unique among its owner's other components.
  void NameRoot(const TFormObject& tree) {
    AnsiString name = tree.name;
    // If "Form1" is taken, "Form1_1" is tried, then "Form1_2", until the name is free or belongs
    // to the root itself.
    if (TComponent* owner = root->Owner())
      for (int i = 1; owner->FindComponent(name) && owner->FindComponent(name) != root; ++i)
        name = tree.name + "_" + rtl::IntToStr(i);
    if (name == root->Name()) return;
    try {
      root->SetName(name);
    } catch (const Exception& e) {
      Fail(tree.line, e.Message());
    }
  }

  // ---- components ----

  void ReadChild(const TFormObject& obj, TComponent* parent) {
    // Created components are owned by the root at whatever depth they are nested, so this one
    // search covers the whole tree.
    TComponent* c = obj.name.empty() ? nullptr : root->FindComponent(obj.name);
    using H = TFormObject::Header;
    // An inherited entry needs an existing component. A plain object entry needs a free name,
    // unless reuse is allowed and the class fits. With another header, an existing component is
    // taken and a missing one created.
    if (obj.header == H::Inherited && !c)
      Fail(obj.line, "Component " + obj.name + " not found in " + RootPath() + " (inherited)");
    if (obj.header == H::Object && c && !(options.reuseExisting && IsA(c, obj.className)))
      Fail(obj.line, "A component named " + obj.name + " already exists");
    if (c && !IsA(c, obj.className))
      Fail(obj.line, "Component " + obj.name + " is a " + c->ClassName() + ", not a " + obj.className);
    bool created = !c;
    if (created) c = CreateChild(obj, parent);
    Begin(c);
    try {
      Place place{c, c->Name().empty() ? c->ClassName() : c->Name(), {}};
      ReadProperties(c, obj.properties, place);
      for (const auto& child : obj.children) ReadChild(child, c);
    } catch (...) {
      // Just a component created by this call is freed; one that existed before stays, with the
      // properties set so far. The guard takes the freed one off the lists.
      if (created) c->Free();
      throw;
    }
  }

  TComponent* CreateChild(const TFormObject& obj, TComponent* parent) {
    TClass cls = GetClass(obj.className);
    if (!cls) Fail(obj.line, "Class " + obj.className + " not found");
    if (!cls->createComponent) Fail(obj.line, "Class " + obj.className + " is no component class");
    // Asked before anything is created, so a refused class never has its constructor run. Without
    // a callback every registered component class is accepted.
    if (options.allowClass && !options.allowClass(cls))
      Fail(obj.line, "Class " + obj.className + " may not be created here");
    TComponent* c = nullptr;
    try {
      c = cls->Create(root);
      // Before the name and parent are set, so those setters already see csLoading.
      Begin(c);
      if (!obj.name.empty()) c->SetName(obj.name);
      c->SetParentComponent(parent);
      // The root's field of the same name is pointed at the component. If the field's class does
      // not fit, creation fails and the component is freed.
      if (const TFieldInfo* f = obj.name.empty() ? nullptr : root->ClassType()->FindField(obj.name)) {
        if (!c->InheritsFrom(f->fieldClass))
          Problem("Field " + f->name + " of " + root->ClassName() + " is a " + f->fieldClass->name + ", not a " +
                  c->ClassName());
        f->set(root, c);
      }
    } catch (const EReadError&) {
      if (c) c->Free();
      throw;
    } catch (const EAbort&) {
      if (c) c->Free();
      throw;
    } catch (const Exception& e) {
      if (c) c->Free();
      Fail(obj.line, "Error creating " + (obj.name.empty() ? obj.className : obj.name) + ": " + e.Message());
    }
    return c;
  }

  // ---- properties ----

  void ReadProperties(TObject* target, const std::vector<TFormProperty>& props, const Place& place) {
    for (const auto& p : props) ReadProperty(target, p, place);
  }

  void ReadProperty(TObject* target, const TFormProperty& prop, const Place& place) {
    try {
      ApplyPath(target, prop, place);
    } catch (const EReadError&) {
      throw;
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      Fail(prop.line, "Error reading " + place.path + "." + prop.path + ": " + e.Message());
    }
  }

  void ApplyPath(TObject* target, const TFormProperty& prop, const Place& place) {
    std::vector<AnsiString> seg = SplitPath(prop.path);
    TObject* holder = target;
    // Walks all parts but the last: for "Font.Name" the holder becomes the Font object, and "Name"
    // is then set on it.
    for (size_t i = 0; i + 1 < seg.size(); ++i) {
      const TPropInfo* p = rtti::FindProp(holder, seg[i]);
      if (!p) Problem("Property " + seg[i] + " does not exist");
      if (p->isStrings) {
        // A text list has no properties to descend into; "Lines.Strings" is accepted just when
        // "Strings" is the last part.
        if (i + 2 == seg.size() && rtl::SameText(seg.back(), "Strings")) return ReadStrings(holder, *p, prop.value);
        Problem("Property " + seg[i] + " holds no " + seg[i + 1]);
      }
      if (p->kind != TTypeKind::tkClass || p->isComponentRef || !p->getObj)
        Problem("Property " + seg[i] + " is no object");
      holder = p->getObj(holder);
      if (!holder) Problem("Property " + seg[i] + " holds no object");
    }
    if (const TPropInfo* p = rtti::FindProp(holder, seg.back())) return Assign(holder, *p, prop, place);
    // Published properties come first; a name not among them may still be a defined property,
    // which takes binary data.
    for (auto& d : DefinedProperties(holder))
      if (rtl::SameText(d.name, seg.back())) {
        if (prop.value.kind != TFormValue::Kind::Binary)
          Problem("Invalid property value " + rtti::DescribeValue(prop.value) + " for " + d.name + " (binary data)");
        return d.read(prop.value.text);
      }
    Problem("Property " + seg.back() + " does not exist");
  }

  void Assign(TObject* holder, const TPropInfo& p, const TFormProperty& prop, const Place& place) {
    const TFormValue& v = prop.value;
    if (p.kind == TTypeKind::tkMethod) return BindEvent(holder, p, v);
    if (p.kind != TTypeKind::tkClass) return rtti::SetPropFromValue(holder, p, v);
    if (p.isStrings) return ReadStrings(holder, p, v);
    if (p.isComponentRef) {
      if (!p.setObj) Problem("Property " + p.name + " is read-only");
      // Clearing needs no target, so it is done at once instead of being queued.
      if (v.IsIdent("nil")) return p.setObj(holder, nullptr);
      if (v.kind != TFormValue::Kind::Ident) Problem("Invalid property value " + rtti::DescribeValue(v) + " for " + p.name + " (a component name)");
      fixups.push_back({place.component, holder, &p, v.text, prop.line, place.path + "." + prop.path, place.collections});
      return;
    }
    // Of the remaining object properties, a collection alone takes a value directly; others are
    // reached through a path such as "Font.Name".
    auto* coll = p.getObj ? dynamic_cast<TCollection*>(p.getObj(holder)) : nullptr;
    if (coll && v.kind == TFormValue::Kind::Collection) return ReadCollection(coll, v, place, prop.path);
    Problem("Invalid property value " + rtti::DescribeValue(v) + " for " + p.name + " (" + p.typeName + ")");
  }

  void BindEvent(TObject* holder, const TPropInfo& p, const TFormValue& v) {
    if (!p.setMethod) Problem("Property " + p.name + " is read-only");
    if (v.IsIdent("nil")) return p.setMethod(holder, TMethod{});
    if (v.kind != TFormValue::Kind::Ident)
      Problem("Invalid property value " + rtti::DescribeValue(v) + " for " + p.name + " (a method name)");
    // Handlers are looked up in the root's class and bound to the root, even when the event
    // belongs to a nested component.
    const TMethodInfo* m = root->ClassType()->FindMethod(v.text);
    if (!m) Problem("Method " + v.text + " not found in " + root->ClassName());
    if (!SameSignature(m->signature, p.signature))
      Problem("Method " + m->name + " does not have the parameters of " + p.name + " (" + p.typeName + ")");
    // Asked last, so the callback sees just methods that exist and match the event's signature.
    if (options.allowMethod && !options.allowMethod(*m)) Problem("Method " + m->name + " may not be bound here");
    p.setMethod(holder, m->Bind(root));
  }

  void ReadStrings(TObject* holder, const TPropInfo& p, const TFormValue& v) {
    if (v.kind != TFormValue::Kind::List) Problem("Invalid property value " + rtti::DescribeValue(v) + " for " + p.name + " (a list of texts)");
    // The whole list is checked before Clear, so a wrong item leaves the old texts in place.
    for (const auto& e : v.list)
      if (e.kind != TFormValue::Kind::String) Problem("Invalid list item " + rtti::DescribeValue(e) + " for " + p.name + " (texts only)");
    TStringList* list = p.getStrings ? p.getStrings(holder) : nullptr;
    if (!list) Problem("Property " + p.name + " holds no list");
    list->Clear();
    for (const auto& e : v.list) list->Add(e.text);
  }

  void ReadCollection(TCollection* coll, const TFormValue& v, const Place& place, const AnsiString& path) {
    // The items go: so do the references waiting to be set on them.
    std::erase_if(fixups, [coll](const Fixup& f) {
      return std::find(f.collections.begin(), f.collections.end(), coll) != f.collections.end();
    });
    // The text's items replace the existing ones. The purge above must come first, since this
    // frees the holders those references point to.
    coll->Clear();
    for (size_t i = 0; i < v.items.size(); ++i) {
      TCollectionItem* item = coll->Add();
      Place inner{place.component, place.path + "." + path + "[" + rtl::IntToStr(int64_t(i)) + "]", place.collections};
      // Added to the copied outer list, so a reference inside nested collections is dropped when
      // any collection around it is refilled.
      inner.collections.push_back(coll);
      ReadProperties(item, v.items[i].properties, inner);
    }
  }

  // ---- references ----

  void ResolveFixups() {
    while (!fixups.empty()) {
      // Copied and taken off first, because a setter may destroy components, and Forget then edits
      // the queue.
      Fixup f = fixups.front();
      fixups.erase(fixups.begin());
      // The root is not among its own components, so its name is compared separately.
      TComponent* target = rtl::SameText(f.target, root->Name()) ? root : root->FindComponent(f.target);
      if (!target) Fail(f.line, "Error reading " + f.where + ": Component " + f.target + " not found");
      try {
        f.prop->setObj(f.holder, target);
      } catch (const Exception& e) {
        Fail(f.line, "Error reading " + f.where + ": " + e.Message());
      }
    }
  }
};

void TReadGuard::Notification(TComponent* c, TOperation op) {
  // The base version drops the link to c; state is null once the reader is closing, and then
  // nothing is forgotten.
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove && state) state->Forget(c);
}

TComponentReader::TComponentReader(TComponent* root, TReadOptions options) : s_(std::make_unique<State>()) {
  s_->root = root;
  s_->options = std::move(options);
  s_->guard = Create<TReadGuard>(s_.get());
}

TComponentReader::~TComponentReader() {
  // A reader destroyed without Finish leaves its references unset, but its components still get
  // Loaded.
  if (!s_->finished) s_->Abandon();
  // Cut off before the state goes. Freeing the guard then removes its links from the surviving
  // components, so none keeps a pointer to it.
  s_->guard->state = nullptr;
  s_->guard->Free();
}

void TComponentReader::Read(const TFormObject& tree) {
  if (s_->finished) throw EReadError("The reading has ended");
  try {
    s_->ReadRoot(tree);
  } catch (...) {
    s_->Abandon();
    throw;
  }
}

void TComponentReader::Finish() {
  if (s_->finished) return;
  try {
    s_->ResolveFixups();
  } catch (...) {
    s_->Abandon();
    throw;
  }
  // Set before Loaded runs, because EndLoading may throw and the destructor must not abandon a
  // completed reading. References are already in place when the Loaded calls start.
  s_->finished = true;
  s_->EndLoading(false);
}
