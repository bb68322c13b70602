// The label that sticks to its control: its place per Pos and Gap, its caption
// from the bound field's display label, and its one-control rule.
#include "controls_fixture.h"
#include "platform/db/client_dataset.h"
#include "platform/forms/mask.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/db_label.h"
#include "ui/controls/kv_db_edit.h"

namespace {

using DBLabelTest = ControlsTest;

// The defaults are more than decoration: TheLabelMovesWhenItsSettingsChangeButNotWithoutAutoAlign
// never sets psLeft, the gap of 4 or AutoAlign before it checks a place, so a changed default
// moves its first rectangle too.
TEST_F(DBLabelTest, ANewLabelStandsLeftOfItsControl) {
  auto* label = Add<TDBLabel>("lblNew");
  EXPECT_EQ(label->Caption(), GB("挂靠标签"));
  EXPECT_EQ(label->Pos(), psLeft);
  EXPECT_EQ(label->Gap(), 4);
  EXPECT_TRUE(label->AutoAlign());
  EXPECT_TRUE(label->AutoCaption());
  EXPECT_EQ(label->GetFocusControl(), nullptr);
}

// Beside the control, x is Left - Gap - width or Right + Gap, and y sets middle against middle
// with both halves rounded down. psLeft at 100 gives 100 - 4 - 52 = 44; at 20 it gives -36, which
// is kept at 0. psTop and psBottom share the control's left edge: 50 - 4 - 13 = 33 above, 50 + 21
// + 6 = 77 below, and 5 - 4 - 13 = -12 becomes 0.
TEST_F(DBLabelTest, TheLabelTakesItsPlaceBesideTheControl) {
  struct Case {
    TPos pos;
    int gap;
    TRect control;
    int w, h;
    TPoint at;
  } cases[] = {
      {psLeft, 4, Bounds(100, 8, 85, 21), 52, 13, {44, 12}},    // top 8 + 10 - 6
      {psLeft, 4, Bounds(20, 8, 85, 21), 52, 13, {0, 12}},      // never left of 0
      {psRight, 4, Bounds(100, 8, 85, 21), 52, 13, {189, 12}},
      {psLeft, 4, Bounds(100, 8, 85, 13), 52, 13, {44, 8}},     // as high as the control
      {psTop, 4, Bounds(100, 5, 85, 21), 52, 13, {100, 0}},     // never above 0
      {psTop, 4, Bounds(100, 50, 85, 21), 52, 13, {100, 33}},
      {psBottom, 6, Bounds(100, 50, 85, 21), 52, 13, {100, 77}},
      {psRight, 0, Bounds(10, 0, 85, 21), 52, 30, {95, 0}},     // a taller label: top 0 - 5 kept at 0
  };
  for (const Case& c : cases) {
    auto* edit = Add<TEdit>("edTarget");
    edit->SetBoundsRect(c.control);
    auto* label = Add<TDBLabel>("lblTarget");
    // AutoSize goes off first so that the width and height of the case hold, not those measured
    // from the caption.
    label->SetAutoSize(false);
    label->SetBounds(300, 300, c.w, c.h);
    label->SetPos(c.pos);
    label->SetGap(c.gap);
    // The control is bound last, with Pos, Gap and size already in place, so this one call has to
    // move the label away from 300, 300.
    label->SetFocusControl(edit);
    EXPECT_EQ(label->BoundsRect(), Bounds(c.at.X, c.at.Y, c.w, c.h)) << c.pos << " " << c.control.Left;
    // Both go at the end of the round, so the next one can use the same names and finds no label
    // left on an edit.
    label->Free();
    edit->Free();
  }
}

// Each setter places the label anew from the current values: 100 - 4 - 32 = 64 at first, 100 - 10
// - 32 = 58 with the wider gap, then 8 + 21 + 10 = 39 as the top below the edit.
TEST_F(DBLabelTest, TheLabelMovesWhenItsSettingsChangeButNotWithoutAutoAlign) {
  auto* edit = Add<TEdit>("edTarget");
  edit->SetBounds(100, 8, 85, 21);
  auto* label = Add<TDBLabel>("lblTarget");
  label->SetCaption("Date");  // 32 by 13
  label->SetFocusControl(edit);
  EXPECT_EQ(label->BoundsRect(), Bounds(64, 12, 32, 13));
  label->SetGap(10);
  EXPECT_EQ(label->Left(), 58);
  label->SetPos(psBottom);
  EXPECT_EQ(label->BoundsRect(), Bounds(100, 39, 32, 13));
  label->SetAutoAlign(false);
  // With AutoAlign off the new side is stored but the label stays. Switching it on again applies
  // the stored side: 100 + 85 + 10 = 195.
  label->SetPos(psRight);
  EXPECT_EQ(label->BoundsRect(), Bounds(100, 39, 32, 13));
  label->SetAutoAlign(true);
  EXPECT_EQ(label->BoundsRect(), Bounds(195, 12, 32, 13));
}

// The caption is replaced only when the whole chain from control to data source, dataset and field
// can be followed. A break at one of these links leaves the caption as it was and does not empty
// it.
TEST_F(DBLabelTest, AutoCaptionTakesTheDisplayLabelOfTheBoundField) {
  auto* data = Create<TClientDataSet>(form);
  auto* field = Create<TField>(data);
  field->SetFieldName("FA001");
  field->SetDisplayLabel(GB("资产编号"));
  // The field joins the dataset after it has its name, which is what the label's control looks it
  // up by.
  field->SetDataSet(data);
  auto* source = Create<TDataSource>(form);
  source->SetDataSet(data);
  auto* empty = Create<TDataSource>(form);

  struct Case {
    const char* what;
    bool autoCaption;
    TDataSource* source;
    const char* dataField;
    bool plainEdit;
    AnsiString caption;
  } cases[] = {
      {"bound field", true, source, "FA001", false, GB("资产编号")},
      {"field name in any case", true, source, "fa001", false, GB("资产编号")},
      {"AutoCaption off", false, source, "FA001", false, "Kept"},
      {"no such field", true, source, "FA999", false, "Kept"},
      {"data source without dataset", true, empty, "FA001", false, "Kept"},
      {"no data source", true, nullptr, "FA001", false, "Kept"},
      {"control without DataSource", true, nullptr, "", true, "Kept"},
  };
  for (const Case& c : cases) {
    TWinControl* target;
    if (c.plainEdit) {
      target = Add<TMaskEdit>("edTarget");
    } else {
      auto* edit = Add<TKvDBEdit>("edTarget");
      edit->SetDataSource(c.source);
      edit->SetDataField(c.dataField);
      target = edit;
    }
    auto* label = Add<TDBLabel>("lblTarget");
    label->SetAutoCaption(c.autoCaption);
    // The marker caption is set before the binding. The binding is the step that reads the field,
    // so "Kept" survives only where no display label was found.
    label->SetCaption("Kept");
    label->SetFocusControl(target);
    EXPECT_EQ(label->Caption(), c.caption) << c.what;
    label->Free();
    target->Free();
  }
}

// The rule is checked when a control is assigned: the second label stays unbound and the user gets
// an error box, while the first keeps its edit.
TEST_F(DBLabelTest, ASecondLabelOnOneControlIsRefused) {
  auto* edit = Add<TEdit>("edTarget");
  auto* first = Add<TDBLabel>("lblFirst");
  auto* second = Add<TDBLabel>("lblSecond");
  first->SetFocusControl(edit);
  // Binding the same label again must not count the label itself as the other one on this edit.
  first->SetFocusControl(edit);
  EXPECT_TRUE(Messages().empty()) << "the label's own control is refused silently";
  second->SetFocusControl(edit);
  EXPECT_EQ(second->GetFocusControl(), nullptr);
  EXPECT_EQ(Messages(), std::vector<AnsiString>{GB("不能同时有两个 DBLabel 指到同一个 Control.")});
  EXPECT_EQ(driver.Record()[0].dlgType, "mtError");
  // Letting go of the edit is enough to make it free for another label; the first label need not
  // be destroyed.
  first->SetFocusControl(nullptr);
  second->SetFocusControl(edit);
  EXPECT_EQ(second->GetFocusControl(), edit);
  edit->Free();
  EXPECT_EQ(second->GetFocusControl(), nullptr) << "a freed control is forgotten";
}

}  // namespace
