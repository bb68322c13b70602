// The data-aware edits: the caption label and the lookup button beside the
// edit, the button's click, and the labelled-edit caption.
#include "controls_fixture.h"
#include "platform/db/client_dataset.h"
#include "platform/forms/input.h"
#include "support/test_install.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/kv_db_edit.h"
#include "ui/kv_form.h"

namespace {

using KvDBEditTest = ControlsTest;

// The label is placed by the same kind of sum on each side, with a spacing of 4: left 100 - 4 - 40
// = 56, above 50 - 4 - 13 = 33, below 50 + 21 + 4 = 75, right 100 + 121 + 4 = 225. Beside the edit
// it is centred, 50 + (21 - 13) / 2 = 54.
TEST_F(KvDBEditTest, TheCaptionLabelStandsOnTheChosenSide) {
  auto* edit = Add<TKvDBEdit>("edName");
  edit->SetBounds(100, 50, 121, 21);
  edit->SetCaption("Names");  // 5 characters: 40 by 13
  ASSERT_NE(edit->EditLabel(), nullptr);
  EXPECT_EQ(edit->EditLabel()->Name(), "EditLabel");
  // The edit owns the label although the label is shown on the edit's parent, which ties its
  // lifetime to the edit.
  EXPECT_EQ(edit->EditLabel()->Owner(), edit);
  EXPECT_EQ(edit->EditLabel()->FocusControl(), edit);
  struct Case {
    TLabelPosition pos;
    TRect at;
  } cases[] = {
      {lpLeft, Bounds(56, 54, 40, 13)},
      {lpAbove, Bounds(100, 33, 40, 13)},
      {lpBelow, Bounds(100, 75, 40, 13)},
      {lpRight, Bounds(225, 54, 40, 13)},
  };
  for (const Case& c : cases) {
    edit->SetLabelPosition(c.pos);
    EXPECT_EQ(edit->EditLabel()->BoundsRect(), c.at) << c.pos;
  }
  edit->SetLabelPosition(lpLeft);
  edit->SetLabelSpacing(-1);
  EXPECT_EQ(edit->LabelSpacing(), 4) << "a negative spacing is ignored";
  // A valid spacing moves the label at once: 100 - 10 - 40 = 50.
  edit->SetLabelSpacing(10);
  EXPECT_EQ(edit->EditLabel()->Left(), 50);
  EXPECT_EQ(edit->GetCaption(), "Names");
  EXPECT_EQ(GetLabelledEditCaption(edit), "Names");
}

// The label is a sibling on the same parent, not a child, so the edit has to pass on each change
// of bounds, parent, enabled and visible state itself.
TEST_F(KvDBEditTest, TheLabelFollowsTheEdit) {
  auto* panel = Add<TPanel>("pnlHost");
  auto* other = Add<TEdit>("edOther");
  auto* edit = Add<TKvDBEdit>("edName");
  // The ampersand marks the accelerator and is not measured, so the width is still 5 * 8 = 40 and
  // the left edge 200 - 4 - 40 = 156.
  edit->SetCaption("&Names");
  TLabel* label = edit->EditLabel();
  EXPECT_EQ(label->Parent(), form);
  edit->SetBounds(200, 100, 121, 21);
  EXPECT_EQ(label->BoundsRect(), Bounds(156, 104, 40, 13));
  edit->SetEnabled(false);
  EXPECT_FALSE(label->Enabled());
  edit->SetVisible(false);
  EXPECT_FALSE(label->Visible());
  edit->SetVisible(true);
  edit->SetEnabled(true);
  EXPECT_TRUE(label->Visible());
  EXPECT_TRUE(label->Enabled());
  edit->SetParent(panel);
  EXPECT_EQ(label->Parent(), panel);
  // The focus has to be elsewhere first, or the key could not be seen to move it.
  other->SetFocus();
  PressKey(other, 'N', ssAlt);
  EXPECT_EQ(form->ActiveControl(), edit) << "the label's accelerator focuses the edit";
  edit->Free();
  EXPECT_EQ(panel->ControlCount(), 0) << "the label goes with its edit";
}

// Label and button are separate components that can be freed before their edit. The edit must then
// drop its pointers, and each setter that passes a value on has to do without them.
TEST_F(KvDBEditTest, AFreedLabelOrButtonIsForgotten) {
  auto* edit = Add<TKvBtnDBEdit>("edCode");
  edit->SetCaption("Code");
  edit->EditLabel()->Free();
  edit->F2Button()->Free();
  EXPECT_EQ(edit->EditLabel(), nullptr);
  EXPECT_EQ(edit->F2Button(), nullptr);
  edit->SetCaption("Other");
  edit->SetLabelPosition(lpAbove);
  edit->SetGlyphIndex(9);
  edit->SetButtonHint("lookup");
  // New bounds run the placing code, here with neither label nor button to place.
  edit->SetBounds(10, 10, 50, 21);
  EXPECT_EQ(edit->GetCaption(), "");
  EXPECT_EQ(GetLabelledEditCaption(edit), "");
  EXPECT_EQ(edit->LabelPosition(), lpLeft) << "no label: the position keeps its value";
  // The values set above are not kept for later. Without its button the edit answers with the
  // default glyph 8 and an empty hint, not with 9 and "lookup".
  EXPECT_EQ(edit->GlyphIndex(), 8);
  EXPECT_EQ(edit->ButtonHint(), "");
}

// Three ways to an empty result: a component of another kind, no component, and a labelled edit
// whose caption was never set. The last also shows that naming the edit does not fill its caption.
TEST_F(KvDBEditTest, TheLabelledEditCaptionOfOtherComponentsIsEmpty) {
  EXPECT_EQ(GetLabelledEditCaption(Add<TEdit>("edPlain")), "");
  EXPECT_EQ(GetLabelledEditCaption(nullptr), "");
  EXPECT_EQ(GetLabelledEditCaption(Add<TKvDBEdit>("edBare")), "");
}

// The edit hands glyph, hint and enabled state on to its button and places it from its own bounds:
// 100 + 121 + 2 = 223, and 227 with a spacing of 6.
TEST_F(KvDBEditTest, TheLookupButtonStandsSquareRightOfTheEdit) {
  auto* edit = Add<TKvBtnDBEdit>("edCode");
  TGSpeedButton* b = edit->F2Button();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Name(), "F2Button");
  EXPECT_EQ(b->Owner(), edit);
  EXPECT_EQ(b->Parent(), form);
  EXPECT_TRUE(b->Flat());
  EXPECT_EQ(b->GlyphIndex(), 8);
  EXPECT_EQ(edit->GlyphIndex(), 8);
  EXPECT_EQ(edit->ButtonSpacing(), 2);
  edit->SetBounds(100, 50, 121, 21);
  EXPECT_EQ(b->BoundsRect(), Bounds(223, 50, 21, 21));
  edit->SetButtonSpacing(6);
  EXPECT_EQ(b->Left(), 227);
  edit->SetGlyphIndex(9);
  EXPECT_EQ(b->GlyphIndex(), 9);
  edit->SetButtonHint("[F2] codes");
  EXPECT_EQ(b->Hint(), "[F2] codes");
  EXPECT_EQ(edit->ButtonHint(), "[F2] codes");
  edit->SetEnabled(false);
  EXPECT_FALSE(b->Enabled());
}

// A handler in OnDialog replaces the lookup entirely: no request goes to the form and the focus
// stays on the other edit. Without one, the edit takes the focus and the form is asked.
TEST_F(KvDBEditTest, TheButtonRunsOnDialogOrAsksForTheLookup) {
  auto* edit = Add<TKvBtnDBEdit>("edCode");
  auto* other = Add<TEdit>("edOther");
  other->SetFocus();
  ClickControl(edit->F2Button());
  EXPECT_EQ(form->events, std::vector<AnsiString>{"WM_OPENWIN edCode"});
  EXPECT_EQ(form->ActiveControl(), edit);

  other->SetFocus();
  form->events.clear();
  edit->OnDialog = TNotifyEvent::Of<&TControlsHostForm::Clicked>(form);
  ClickControl(edit->F2Button());
  EXPECT_EQ(form->events, std::vector<AnsiString>{"OnClick"}) << "OnDialog instead of the lookup";
  EXPECT_EQ(form->ActiveControl(), other);

  // OnDialog is emptied so that the call below gets as far as the lookup branch.
  edit->OnDialog = {};
  edit->SetEnabled(false);
  form->events.clear();
  // The button is disabled together with its edit, so the handler is called directly to reach the
  // edit's own check.
  edit->ButtonClick(edit->F2Button());
  EXPECT_TRUE(form->events.empty()) << "a disabled edit gets no lookup";
}

// The display label is copied only while the edit is being designed, at the moment the field name
// is set. At run time the same assignment binds the field and leaves the caption alone.
TEST_F(KvDBEditTest, InDesignModeAFieldGivesTheLabelItsDisplayLabel) {
  auto* data = Create<TClientDataSet>(form);
  auto* field = Create<TField>(data);
  field->SetFieldName("FA001");
  field->SetDisplayLabel("Asset");
  field->SetDataSet(data);
  auto* source = Create<TDataSource>(form);
  source->SetDataSet(data);
  auto* edit = Add<TKvDBEdit>("edAsset");
  edit->SetDataSource(source);
  edit->SetDataField("FA001");
  EXPECT_EQ(edit->Field(), field);
  EXPECT_EQ(edit->GetCaption(), "") << "not while the system runs";
  edit->SetDesigning(true);
  // The name is the one already set; assigning it again still has to fetch the caption.
  edit->SetDataField("FA001");
  EXPECT_EQ(edit->GetCaption(), "Asset");
  // A freed data source must not leave a pointer behind in the edit.
  source->Free();
  EXPECT_EQ(edit->DataSource(), nullptr);
}

// Adds nothing to its base; it only gives the test a form whose FormCreate is the one under test.
class TKvEditForm : public TKVForm {
  KV_CLASS(TKvEditForm, TKVForm)
 public:
  using TKVForm::TKVForm;
};

}  // namespace

KV_REGISTER_CLASS(TKvEditForm) {}

namespace {

// Runs without the fixture, as the form itself is the subject. The edit is created before
// FormCreate is called by hand, so that the form finds it among its components.
TEST(KvBtnDBEditOnAForm, TheFormBaseGivesItsButtonADisabledImage) {
  TestInstall install;
  auto* f = Create<TKvEditForm>(nullptr);
  auto* edit = Create<TKvBtnDBEdit>(f);
  f->FormCreate(f);
  // Glyph 8 holds one image of 16 pixels. The form adds a second for the disabled state, which
  // makes the bitmap 32 wide.
  EXPECT_EQ(edit->F2Button()->NumGlyphs(), 2);
  EXPECT_EQ(edit->F2Button()->Glyph().Width(), 32);
  // Column 31 is the last of the second image, which covers 16 to 31. ColorToRGB turns the system
  // colour into the actual value that a pixel holds.
  EXPECT_EQ(edit->F2Button()->Glyph().Pixel(31, 0), ColorToRGB(clBtnFace)) << "the embossed copy";
  f->Free();
}

}  // namespace
