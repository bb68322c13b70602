/*
 * Exercises the run-time class information of components: creation through class references,
 * lookup by name, ownership, and published properties, methods and events. Each test class pairs
 * KV_CLASS with a KV_REGISTER_CLASS block that fills its table, and the tests then reach getters,
 * setters and handlers by name through that table. What happens when a component is freed is
 * observed through TWidget's shared log, TWatcher's pointer or a field of the owner.
 */
#include <gtest/gtest.h>

#include "platform/classes/component.h"

namespace {

const TEnumInfo kAlignInfo{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};

class TWidget : public TComponent {
  KV_CLASS(TWidget, TComponent)
 public:
  using TComponent::TComponent;
  AnsiString Caption() const { return caption_; }
  void SetCaption(const AnsiString& s) { caption_ = s; }
  int Align() const { return align_; }
  void SetAlign(int a) { align_ = a; }
  TNotifyEvent OnClick;
  // Shared by all widgets, derived ones included, so a test clears it before relying on its
  // contents.
  static inline std::vector<AnsiString> log;
  // Logged here and not in the constructor, where a virtual call would not yet reach the derived
  // class.
  void AfterConstruction() override { log.push_back("created " + ClassName()); }
  void BeforeDestruction() override {
    log.push_back("destroying " + ClassName());
    TComponent::BeforeDestruction();
  }

 private:
  AnsiString caption_;
  int align_ = 0;
};

class TFancyWidget : public TWidget {
  KV_CLASS(TFancyWidget, TWidget)
 public:
  using TWidget::TWidget;
  int clicks = 0;
  void Clicked(TObject*) { ++clicks; }
};

class TWatcher : public TComponent {
  KV_CLASS(TWatcher, TComponent)
 public:
  using TComponent::TComponent;
  TComponent* gone = nullptr;

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // Keeps the address for comparison only; the component it points to is being destroyed and
    // must not be used through it.
    if (op == TOperation::opRemove) gone = c;
  }
};

}  // namespace

KV_REGISTER_CLASS(TWidget) {
  c.Str("Caption", &TWidget::Caption, &TWidget::SetCaption);
  c.Enum("Align", &TWidget::Align, &TWidget::SetAlign, kAlignInfo, 0);
  c.Event("OnClick", &TWidget::OnClick);
}
// Only the new method is listed; Caption, Align and OnClick are still found on a TFancyWidget
// through its base class.
KV_REGISTER_CLASS(TFancyWidget) { c.Method<&TFancyWidget::Clicked>("Clicked"); }
KV_REGISTER_CLASS(TWatcher) {}

TEST(Classes, ClassReferencesCreateAndRegistryFindsByName) {
  TClass cls = FindClass("tfancywidget");
  EXPECT_TRUE(cls->InheritsFrom(TWidget::StaticClass()));
  TWidget::log.clear();
  // Created without an owner, so the test has to free it itself.
  TComponent* c = cls->Create(nullptr);
  EXPECT_EQ(c->ClassName(), "TFancyWidget");
  EXPECT_EQ(TWidget::log.back(), "created TFancyWidget");  // virtual call reaches the derived class
  c->Free();
  EXPECT_EQ(TWidget::log.back(), "destroying TFancyWidget");
  // For an unknown name GetClass answers null where FindClass throws.
  EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
  EXPECT_THROW(FindClass("TNoSuchClass"), EClassNotFound);
}

TEST(Classes, OwnerFreesOwnedAndNamesAreUnique) {
  auto* owner = Create<TComponent>(nullptr);
  auto* a = Create<TWidget>(owner);
  a->SetName("Edit1");
  auto* b = Create<TWidget>(owner);
  // Names are compared without regard to case, so EDIT1 clashes with its sibling Edit1.
  EXPECT_THROW(b->SetName("EDIT1"), EComponentError);
  EXPECT_THROW(b->SetName("1bad"), EComponentError);
  EXPECT_EQ(owner->FindComponent("edit1"), a);
  auto* w = Create<TWatcher>(nullptr);
  // The watcher is outside this owner, so it asks explicitly to be told when a goes.
  a->FreeNotification(w);
  a->Free();
  EXPECT_EQ(w->gone, a);
  // Freeing a took it off the owner's list; b is the one left and goes with the owner.
  EXPECT_EQ(owner->ComponentCount(), 1);
  owner->Free();
  w->Free();
}

TEST(Classes, PublishedPropertiesAndMethodsByName) {
  auto* f = Create<TFancyWidget>(nullptr);
  const TPropInfo* p = rtti::FindProp(f, "caption");
  ASSERT_NE(p, nullptr);
  p->setStr(f, "OK");
  EXPECT_EQ(f->Caption(), "OK");
  const TPropInfo* al = rtti::FindProp(f, "Align");
  int64_t v;
  // ASSERT and not EXPECT, because v has no value to go on with if the name is not found.
  ASSERT_TRUE(rtti::IdentToOrd(*al, "alClient", v));
  al->setOrd(f, v);
  EXPECT_EQ(rtti::OrdToIdent(*al, al->getOrd(f)), "alClient");

  const TMethodInfo* m = f->ClassType()->FindMethod("clicked");
  ASSERT_NE(m, nullptr);
  const TPropInfo* ev = rtti::FindProp(f, "OnClick");
  // A bound method is just a code and a data pointer without a type, so matching signatures are
  // what makes the binding below valid.
  EXPECT_EQ(ev->signature, m->signature);
  ev->setMethod(f, m->Bind(f));
  f->OnClick.Fire(f);
  EXPECT_EQ(f->clicks, 1);
  // Saved and restored as two integers, the pair still calls the handler.
  auto code = reinterpret_cast<uintptr_t>(f->OnClick.Code);
  auto data = reinterpret_cast<uintptr_t>(f->OnClick.Data);
  f->OnClick.Clear();
  // The integers hold the method's code address and the instance f, so this works only while f is
  // alive.
  f->OnClick = TMethod{reinterpret_cast<void*>(code), reinterpret_cast<void*>(data)};
  f->OnClick(f);
  EXPECT_EQ(f->clicks, 2);
  f->Free();
}

namespace {
// A class whose own table names it (a reference to another of its kind).
class TLinked : public TComponent {
  KV_CLASS(TLinked, TComponent)
 public:
  using TComponent::TComponent;
  TLinked* Next() const { return next_; }
  void SetNext(TLinked* n) { next_ = n; }

 private:
  TLinked* next_ = nullptr;
};
}  // namespace

KV_REGISTER_CLASS(TLinked) { c.Ref<TLinked>("Next", &TLinked::Next, &TLinked::SetNext); }

TEST(Classes, ATableMayNameItsOwnClass) {
  const TPropInfo* p = TLinked::StaticClass()->FindProperty("Next");
  ASSERT_NE(p, nullptr);
  // The property must refer to the very same class object, not merely one of equal name.
  EXPECT_EQ(p->propClass, TLinked::StaticClass());
}

namespace {
class TOwnerWithField : public TComponent {
  KV_CLASS(TOwnerWithField, TComponent)
 public:
  using TComponent::TComponent;
  TWidget* Button1 = nullptr;
};
}  // namespace

KV_REGISTER_CLASS(TOwnerWithField) { c.Field("Button1", &TOwnerWithField::Button1); }

TEST(Classes, FreeingAComponentClearsItsOwnersField) {
  auto* owner = Create<TOwnerWithField>(nullptr);
  owner->Button1 = Create<TWidget>(owner);
  // The component takes the name under which the owner's field is published.
  owner->Button1->SetName("Button1");
  owner->Button1->Free();
  EXPECT_EQ(owner->Button1, nullptr);
  owner->Free();
}
