/*
 * Reads and writes published properties by name on live components, covering text, ordinal and
 * event values and the presence check. The local classes publish their members through
 * registration blocks. The tests go through the by-name functions on one side and look at the
 * members directly on the other, so a fault in either direction shows. Lookup ignores letter case
 * and reaches properties registered for an ancestor. A request that does not fit, such as an
 * unknown name or a property of another kind, must give an empty answer or change nothing.
 */
#include <gtest/gtest.h>

#include "lib/property_access.h"
#include "platform/classes/component.h"

namespace {

const TEnumInfo kModalResultInfo{"TModalResult", {"mrNone", "mrOk", "mrCancel"}};

// Components with published properties of each family, declared as the
// control classes declare theirs.
class TPropButton : public TComponent {
  KV_CLASS(TPropButton, TComponent)
 public:
  using TComponent::TComponent;
  AnsiString caption, hint;
  int color = 0x0F;  // clBtnFace-like
  bool isDefault = false;
  int modalResult = 0;
  // Wider than the 32-bit result expected of the ordinal getter, so that the narrowing can be
  // tested.
  int64_t big = 0;
  TNotifyEvent OnClick, OnEnter, OnExit;
};

class TPropEdit : public TPropButton {
  KV_CLASS(TPropEdit, TPropButton)
 public:
  using TPropButton::TPropButton;
  AnsiString text, editMask;
  // Registered as "Fixed" with a getter and no setter, which makes it the read-only case.
  AnsiString ReadOnlyText() const { return "fixed"; }
};

class THandler : public TComponent {
  KV_CLASS(THandler, TComponent)
 public:
  using TComponent::TComponent;
  int calls = 0;
  // Counts calls, so a test can tell that a stored event really reaches its object and not only
  // compares equal.
  void Exit(TObject*) { ++calls; }
};

}  // namespace

KV_REGISTER_CLASS(TPropButton) {
  c.Str("Caption", &TPropButton::caption, [](TPropButton* b, const AnsiString& v) { b->caption = v; });
  c.Str("Hint", &TPropButton::hint, [](TPropButton* b, const AnsiString& v) { b->hint = v; });
  // Ordinal setters receive an int64_t whatever the width of the member, hence the cast here and
  // the comparison with zero for the Boolean.
  c.Int("Color", &TPropButton::color, [](TPropButton* b, int64_t v) { b->color = static_cast<int>(v); },
        std::nullopt, "TColor");
  c.Bool("Default", &TPropButton::isDefault, [](TPropButton* b, int64_t v) { b->isDefault = v != 0; });
  c.Enum("ModalResult", &TPropButton::modalResult,
         [](TPropButton* b, int64_t v) { b->modalResult = static_cast<int>(v); }, kModalResultInfo);
  c.Int("Big", &TPropButton::big, [](TPropButton* b, int64_t v) { b->big = v; });
  c.Event("OnClick", &TPropButton::OnClick);
  c.Event("OnEnter", &TPropButton::OnEnter);
  c.Event("OnExit", &TPropButton::OnExit);
}
KV_REGISTER_CLASS(TPropEdit) {
  c.Str("Text", &TPropEdit::text, [](TPropEdit* e, const AnsiString& v) { e->text = v; });
  c.Str("EditMask", &TPropEdit::editMask, [](TPropEdit* e, const AnsiString& v) { e->editMask = v; });
  c.Str("Fixed", &TPropEdit::ReadOnlyText);
}
KV_REGISTER_CLASS(THandler) { c.Method<&THandler::Exit>("Exit"); }

TEST(PropertyAccess, TextProperties) {
  auto* edit = Create<TPropEdit>(nullptr);
  SetStrPropByName(edit, "text", "2024/03/05");
  EXPECT_EQ(edit->text, "2024/03/05");
  EXPECT_EQ(GetStrPropByName(edit, "TEXT"), "2024/03/05");
  SetStrPropByName(edit, "Caption", "inherited");  // a property of the ancestor
  EXPECT_EQ(GetStrPropByName(edit, "Caption"), "inherited");
  EXPECT_EQ(GetStrPropByName(edit, "Fixed"), "fixed");
  SetStrPropByName(edit, "Fixed", "changed");  // no setter: nothing happens
  EXPECT_EQ(GetStrPropByName(edit, "Fixed"), "fixed");
  // An ordinal property is not turned into text: the read gives "" and the write below leaves the
  // colour at 0x0F.
  EXPECT_EQ(GetStrPropByName(edit, "Color"), "");  // another kind: the absent answer
  SetStrPropByName(edit, "Color", "clRed");
  EXPECT_EQ(edit->color, 0x0F);
  EXPECT_EQ(GetStrPropByName(edit, "Font.Name"), "");
  edit->Free();
}

TEST(PropertyAccess, OrdinalProperties) {
  auto* edit = Create<TPropEdit>(nullptr);
  EXPECT_EQ(GetOrdPropByName(edit, "Color"), 0x0F);
  SetOrdPropByName(edit, "color", 0x0000FF);
  EXPECT_EQ(edit->color, 0xFF);
  SetOrdPropByName(edit, "Default", 1);
  EXPECT_TRUE(edit->isDefault);
  EXPECT_EQ(GetOrdPropByName(edit, "Default"), 1);
  // Ordinal 2 is the third name of the enumeration, mrCancel, because the names count from 0.
  SetOrdPropByName(edit, "ModalResult", 2);
  EXPECT_EQ(GetOrdPropByName(edit, "ModalResult"), 2);
  // The value is 4294967301, and its low 32 bits are 5. The int64_t cast is needed because
  // shifting a 32-bit int by 32 is undefined.
  edit->big = (int64_t(1) << 32) + 5;
  EXPECT_EQ(GetOrdPropByName(edit, "Big"), 5);  // as a 32-bit integer
  // A text property and an unknown name both give 0, which looks the same as a real zero;
  // HasPropByName is what tells presence.
  EXPECT_EQ(GetOrdPropByName(edit, "Text"), 0);
  EXPECT_EQ(GetOrdPropByName(edit, "NoSuchProperty"), 0);
  edit->Free();
}

TEST(PropertyAccess, EventPropertiesKeepCodeAndObject) {
  auto* button = Create<TPropButton>(nullptr);
  auto* handler = Create<THandler>(nullptr);
  TNotifyEvent exit = TNotifyEvent::Of<&THandler::Exit>(handler);
  SetMethodPropByName(button, "OnExit", exit);
  TMethod back = GetMethodPropByName(button, "onexit");
  // An event is a pair of code address and object. Both halves have to survive the round trip, or
  // firing would run on the wrong object.
  EXPECT_EQ(back.Code, exit.Code);
  EXPECT_EQ(back.Data, static_cast<void*>(handler));
  button->OnExit.Fire(button);
  EXPECT_EQ(handler->calls, 1);
  // Writing an empty TMethod is the way to detach a handler by name.
  SetMethodPropByName(button, "OnExit", TMethod{});
  EXPECT_FALSE(button->OnExit.Assigned());
  EXPECT_FALSE(GetMethodPropByName(button, "OnExit").Assigned());
  EXPECT_FALSE(GetMethodPropByName(button, "Caption").Assigned());
  SetMethodPropByName(button, "Caption", exit);  // no event: nothing happens
  EXPECT_EQ(button->caption, "");
  button->Free();
  handler->Free();
}

TEST(PropertyAccess, PresenceAndTheAbsentAnswers) {
  auto* button = Create<TPropButton>(nullptr);
  auto* edit = Create<TPropEdit>(nullptr);
  EXPECT_TRUE(HasPropByName(button, "Caption"));
  EXPECT_TRUE(HasPropByName(button, "caption"));
  EXPECT_FALSE(HasPropByName(button, "EditMask"));
  EXPECT_TRUE(HasPropByName(edit, "EditMask"));
  EXPECT_TRUE(HasPropByName(edit, "OnEnter"));
  TNotifyEvent some;
  // Merely a non-null code address that is never called. If a setter stored it by mistake, the
  // Assigned checks would have something to find.
  some.Code = reinterpret_cast<void*>(&HasPropByName);
  // The first round pairs a nil object with a valid name, the second a valid object with an empty
  // name, so each missing half is tried alone.
  for (TObject* obj : {static_cast<TObject*>(nullptr), static_cast<TObject*>(button)}) {
    const AnsiString name = obj ? "" : "Caption";  // a nil object, or an empty name
    EXPECT_EQ(GetStrPropByName(obj, name), "");
    SetStrPropByName(obj, name, "x");
    EXPECT_EQ(GetOrdPropByName(obj, name), 0);
    SetOrdPropByName(obj, name, 7);
    EXPECT_FALSE(GetMethodPropByName(obj, name).Assigned());
    SetMethodPropByName(obj, name, some);
    EXPECT_FALSE(HasPropByName(obj, name));
  }
  // The writes of "x", 7 and the method in the loop must not have landed on a property of the
  // button.
  EXPECT_EQ(button->caption, "");
  EXPECT_EQ(button->color, 0x0F);
  EXPECT_FALSE(button->OnClick.Assigned());
  button->Free();
  edit->Free();
}
