// The designer model on a format form: rights of a person's drags, the
// selection and what goes, deleting, creating, lining up, the active
// designer, the save event's silent abort and the designer's own keys.
#include "layoutdesign/layout_fixture.h"
#include "platform/designer/dream_designer.h"
#include "platform/forms/application.h"
#include "platform/forms/input.h"
#include "platform/forms/stdctrls.h"
#include "platform/report/labels.h"

namespace {

// Records the designer's delete and save events.
class TDesignerLog {
 public:
  // Names are kept rather than pointers, because the components are freed after the event.
  std::vector<AnsiString> deleted;
  bool abortSave = false;
  void Deleting(TObject*, TComponent* c) { deleted.push_back(c->Name()); }
  void Saving(TObject*, bool& handled) {
    // Abort raises the silent exception, so the line that reports the save as handled is not
    // reached.
    if (abortSave) Abort();
    handled = true;
  }
};

// Each test starts with a format form in the new format, whose designer reports deletes and saves
// to the log. The designer is not switched on here, and tests that need its keys do that
// themselves.
class Designer : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    OpenLayoutForm();
    form = NewFormatForm(kNewFormat);
    designer = form->DreamDesigner1;
    designer->OnDeleteComponent = TDesignerDeleteComponentEvent::Of<&TDesignerLog::Deleting>(&log);
    designer->OnSaveChanges = TDesignerSaveChangesEvent::Of<&TDesignerLog::Saving>(&log);
  }
  // The cast is unchecked, so the name must be that of a control. A name that is not found gives
  // null.
  TControl* Control(const char* name) { return static_cast<TControl*>(form->FindComponent(name)); }
  TDCFormDesigner& Model() { return designer->FormDesigner(); }

  TfrmFxmLayoutFmt* form = nullptr;
  TDreamDesigner* designer = nullptr;
  TDesignerLog log;
};

TEST_F(Designer, DragsNeedTheirRights) {
  TControl* title = Control("qrlTitle");
  Model().SelectComponent(title);
  // Just the two bits are cleared and the other rights stay as they were; they are put back the
  // same way further down.
  designer->SetAllowedActions(designer->AllowedActions() & ~(ActionBit(atMove) | ActionBit(atResize)));
  EXPECT_FALSE(Model().MoveSelected(10, 10));
  EXPECT_FALSE(Model().ResizeSelected(10, 10));
  EXPECT_EQ(title->BoundsRect(), Bounds(16, 8, 80, 17));
  designer->SetAllowedActions(designer->AllowedActions() | ActionBit(atMove) | ActionBit(atResize));
  EXPECT_TRUE(Model().MoveSelected(10, -3));
  // The width would become 80 - 200 = -120 and is held at 1 instead, while the height grows from
  // 17 to 20. Together with the move, the label ends at 26, 5.
  EXPECT_TRUE(Model().ResizeSelected(-200, 3));
  EXPECT_EQ(title->BoundsRect(), Bounds(26, 5, 1, 20));

  // The form itself may be selected (the inspector shows it) but is never moved.
  Model().SelectComponent(form);
  int left = form->Left();
  Model().MoveSelected(5, 5);
  EXPECT_EQ(form->Left(), left);
}

TEST_F(Designer, OnlyTheFormsComponentsAreSelectedAndThoseThatGoAreForgotten) {
  // This form has no owner, so the test has to free it, and its button goes with it.
  TForm* other = Create<TForm>(nullptr);
  TButton* outside = Create<TButton>(other);
  EXPECT_THROW(Model().SelectComponent(outside), EInvalidOperation);
  other->Free();

  TControl* code = Control("qrdbCode");
  Model().SelectComponent(Control("qrlTitle"));
  Model().AddToSelection(code);
  // Adding a component that is already selected changes nothing, so the count below is 2 and not
  // 3.
  Model().AddToSelection(code);
  EXPECT_EQ(Model().GetSelectedComponents().size(), 2u);
  // The label is freed directly, not through the designer, which still has to drop it from the
  // selection; a stale pointer would otherwise stay in the list.
  code->Free();
  ASSERT_EQ(Model().GetSelectedComponents().size(), 1u);
  EXPECT_EQ(Model().GetSelectedComponents()[0], Control("qrlTitle"));
}

TEST_F(Designer, DeletingRaisesTheEventForEachComponentOnce) {
  Model().SelectComponent(Control("qrlTitle"));
  Model().AddToSelection(form->FindComponent("QRBand1"));  // holds the title: freed with it
  // The form is passed over when the selection is deleted: it is neither reported nor freed, and
  // the checks below go on using it.
  Model().AddToSelection(form);
  Model().DeleteSelectedComponents();
  EXPECT_EQ(log.deleted, (std::vector<AnsiString>{"qrlTitle", "QRBand1"}));
  EXPECT_EQ(form->FindComponent("QRBand1"), nullptr);
  // This label lies on the band and disappears with it, but was not selected, so the log has no
  // entry for it.
  EXPECT_EQ(form->FindComponent("qrdbCode"), nullptr);
  EXPECT_TRUE(Model().GetSelectedComponents().empty());
}

TEST_F(Designer, TheDeleteKeyNeedsTheDeleteRight) {
  designer->SetActive(true);
  Model().SelectComponent(Control("qrlTitle"));
  PressKey(form, VK_DELETE);
  // The refused key leaves the selection as it was, so the second press, after the right is
  // granted, acts on the same label.
  EXPECT_NE(form->FindComponent("qrlTitle"), nullptr);
  designer->SetAllowedActions(designer->AllowedActions() | ActionBit(atDelete));
  PressKey(form, VK_DELETE);
  EXPECT_EQ(form->FindComponent("qrlTitle"), nullptr);
  designer->SetActive(false);
}

TEST_F(Designer, NewComponentsGetFreeNamesAndAreSelected) {
  TComponent* band = form->FindComponent("QRBand1");
  TComponent* a = Model().CreateComponent(TQRLabel::StaticClass(), band, 1, 2, 30, 13);
  TComponent* b = Model().CreateComponent(TQRLabel::StaticClass(), band, 1, 20, 30, 13);
  EXPECT_EQ(a->Name(), "QRLabel1");
  EXPECT_EQ(b->Name(), "QRLabel2");
  EXPECT_EQ(static_cast<TControl*>(b)->Parent(), band);
  EXPECT_EQ(static_cast<TControl*>(b)->BoundsRect(), Bounds(1, 20, 30, 13));
  // Creating a component replaces the selection; the first label is no longer in it.
  EXPECT_EQ(Model().GetSelectedComponents(), (std::vector<TComponent*>{b}));
}

TEST_F(Designer, SpacingEquallyKeepsTheOuterControls) {
  TComponent* band = form->FindComponent("QRBand1");
  std::vector<TControl*> c;
  // The third and fourth controls are out of order on purpose: spacing has to go by position and
  // not by the order of selection.
  for (int left : {10, 15, 100, 70})
    c.push_back(static_cast<TControl*>(Model().CreateComponent(TQRLabel::StaticClass(), band, left, 0, 10, 13)));
  Model().SelectComponent(c[0]);
  for (size_t i = 1; i < c.size(); ++i) Model().AddToSelection(c[i]);
  // The outer controls stay at 10 and 100, and the two between them share the 90 pixels in steps
  // of 30, giving 40 and 70. Vertically, each 13 high label is centred in the 120 high band, at 53
  // after integer division.
  Model().AlignSelected(daSpaceEqually, daCenterInParent);
  EXPECT_EQ(c[0]->Left(), 10);
  EXPECT_EQ(c[1]->Left(), 40);
  EXPECT_EQ(c[3]->Left(), 70);
  EXPECT_EQ(c[2]->Left(), 100);
  EXPECT_EQ(c[0]->Top(), (120 - 13) / 2);
  // The width is set to the given 25. The height goes to the smallest in the selection, which is
  // 13 for all four, and the 0 passed with it plays no part.
  Model().SizeSelected(szSetTo, 25, szShrinkToSmallest, 0);
  EXPECT_EQ(c[2]->Width(), 25);
  EXPECT_EQ(c[2]->Height(), 13);
}

TEST_F(Designer, TheActiveDesignerIsTheOneSwitchedOnLast) {
  EXPECT_EQ(GetActiveDesigner(), nullptr);
  TfrmFxmLayoutFmt* second = NewFormatForm(kNewFormat);
  designer->SetActive(true);
  second->DreamDesigner1->SetActive(true);
  EXPECT_EQ(GetActiveDesigner(), &second->DreamDesigner1->FormDesigner());
  second->Free();
  // The first designer is still switched on but does not become the active one again when the
  // second goes away.
  EXPECT_EQ(GetActiveDesigner(), nullptr);
  designer->SetActive(false);
}

TEST_F(Designer, ASilentAbortEndsTheSaveEventQuietly) {
  log.abortSave = true;
  // The abort ends inside SaveChanges and comes back as false; no exception reaches the caller and
  // no message is shown, as the empty record at the end confirms.
  EXPECT_FALSE(designer->SaveChanges());
  log.abortSave = false;
  EXPECT_TRUE(designer->SaveChanges());
  EXPECT_TRUE(driver.Record().empty());
}

TEST_F(Designer, DropsAreTheHandlersToAccept) {
  TComponent* band = form->FindComponent("QRBand1");
  // The fixture connects the delete and save events but no drag events, so both calls have nobody
  // to accept the drop.
  EXPECT_FALSE(designer->DragOver(nullptr, band, 5, 5));  // nobody accepts
  EXPECT_FALSE(designer->DragDrop(nullptr, band, 5, 5));
}

}  // namespace
