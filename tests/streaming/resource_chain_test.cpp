// Forms built from the form resources of their class chain, base first.
#include <gtest/gtest.h>

#include "platform/rtl/codepage.h"
#include "stream_classes.h"

TEST(ResourceChain, BaseResourceCreatesComponentsFieldsEventsAndForwardReferences) {
  auto* f = Create<TStreamForm>(nullptr);
  FreeLater guard{f};
  EXPECT_EQ(f->Name(), "StreamForm");
  EXPECT_EQ(f->Caption, GB("基本窗体"));  // UTF-8 resource read as GB2312 bytes
  EXPECT_EQ(f->Font->Name, GB("宋体"));
  EXPECT_EQ(f->Color, int32_t(0x8000000F));  // clBtnFace through the identifier map
  EXPECT_EQ(f->created, 1);                   // OnCreate bound to FormCreate, fired after the resources

  ASSERT_NE(f->Panel1, nullptr);
  ASSERT_NE(f->Button1, nullptr);
  ASSERT_NE(f->Timer1, nullptr);
  EXPECT_EQ(f->Panel1->Align, 1);                   // alTop
  EXPECT_EQ(f->Button1->GetParentComponent(), f->Panel1);  // nested in the text, so parented
  EXPECT_EQ(f->Panel1->GetParentComponent(), f);
  EXPECT_EQ(f->Button1->Owner(), f);
  EXPECT_EQ(f->Timer1->Interval, 500);

  // Button1 names Edit0 before Edit0 is read: resolved at the end.
  EXPECT_EQ(f->Button1->FocusControl, f->FindComponent("Edit0"));
  f->Button1->OnClick.Fire(f->Button1);
  EXPECT_EQ(f->clickedBy, f->Button1);

  // Loaded ran once on each, after the references were set, and the states are clear.
  EXPECT_EQ(f->Button1->loadedCalls, 1);
  EXPECT_TRUE(f->Button1->focusSetWhenLoaded);
  EXPECT_TRUE(f->Button1->captionSetWhileLoading);
  for (int i = 0; i < f->ComponentCount(); ++i) {
    EXPECT_FALSE(f->Components(i)->HasState(csLoading));
    EXPECT_FALSE(f->Components(i)->HasState(csReading));
  }
  EXPECT_FALSE(f->HasState(csLoading));
}

TEST(ResourceChain, DescendantResourceChangesAndAddsAndItsValuesWin) {
  auto* f = Create<TStreamChildForm>(nullptr);
  FreeLater guard{f};
  EXPECT_EQ(f->Name(), "StreamChildForm");
  EXPECT_EQ(f->Caption, GB("派生窗体"));
  EXPECT_EQ(f->Button1->Caption(), GB("打印"));  // the descendant's value wins over "确定"
  EXPECT_EQ(f->Button1->Width, 75);              // what it does not change stays the base's
  EXPECT_FALSE(f->Timer1->Enabled);

  ASSERT_NE(f->Edit1, nullptr);  // the descendant's own field
  EXPECT_EQ(f->Edit1->GetParentComponent(), f->Panel1);
  EXPECT_EQ(f->Edit1->FocusControl, f->Button1);
  f->Edit1->OnClick.Fire(f->Edit1);
  EXPECT_EQ(f->childClickedBy, f->Edit1);
  f->Button1->OnClick.Fire(f->Button1);  // the base binding holds in the derived form
  EXPECT_EQ(f->clickedBy, f->Button1);

  // Loaded once for the whole chain, not once per resource.
  EXPECT_EQ(f->Button1->loadedCalls, 1);
  EXPECT_EQ(f->created, 1);
  EXPECT_EQ(f->ComponentCount(), 5);  // Panel1, Button1, Edit0, Timer1, Edit1
}

TEST(ResourceChain, TwoFormsOfOneOwnerGetUniqueNames) {
  auto* owner = Create<TComponent>(nullptr);
  FreeLater guard{owner};
  auto* a = Create<TStreamForm>(owner);
  auto* b = Create<TStreamForm>(owner);
  EXPECT_EQ(a->Name(), "StreamForm");
  EXPECT_EQ(b->Name(), "StreamForm_1");
}

TEST(ResourceChain, ClassWithoutResourcesReadsNothing) {
  auto* r = Create<TBareRoot>(nullptr);
  FreeLater guard{r};
  EXPECT_FALSE(InitInheritedComponent(r, TBareRoot::StaticClass()));
  EXPECT_EQ(r->ComponentCount(), 0);
}
