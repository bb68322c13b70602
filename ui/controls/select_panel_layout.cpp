// The selection panel's layout arithmetic. Text extents come from the drawing
// layer's metrics; divisions round toward zero.
#include "ui/controls/select_panel.h"

namespace {
int W(const TControl* c) { return c->Width(); }
int L(const TControl* c) { return c->Left(); }

// Text i of the words, or the last one there is ("" for none).
AnsiString WordAt(const TStringList& words, int i) {
  if (words.Count() == 0) return "";
  return words[std::min(i, words.Count() - 1)];
}

void SetLabelText(TLabel* label, const AnsiString& caption) {
  label->SetCaption(caption);
  label->AdjustBounds();  // also when the caption stayed and the font changed
}
}  // namespace

// The box is measured before the layout because PlaceChoicePanels keeps the width and height it
// finds.
void TSelectPanel::Relayout() {
  if (!ValueList) return;  // still being built
  SizeChoiceCheck();
  switch (style_) {
    case sp_Range: LayoutRange(); break;
    case sp_Discrete: LayoutDiscrete(); break;
    case sp_UserChoice: LayoutUserChoice(); break;
  }
}

// Left and top stay; only the extent follows the text and font. A caption measuring 64 x 12 gives
// a box of 88 x 14.
void TSelectPanel::SizeChoiceCheck() {
  const TFontData font = ChoiceCheck->Font()->Data();
  ChoiceCheck->SetBounds(L(ChoiceCheck), ChoiceCheck->Top(), TextWidth(font, ChoiceCheck->Caption()) + 24,
                         TextHeight(font, ChoiceCheck->Caption()) + 2);
}

// The panel is placed before its content, as the Arrange methods divide up the size it has by
// then. The other two layouts keep the same order.
void TSelectPanel::LayoutRange() {
  ChoiceCheck->Hide();
  PlaceRangePanel();
  if (useVertical_) ArrangeRangeVertical();
  else ArrangeRangeHorizontal();
}

void TSelectPanel::LayoutDiscrete() {
  ChoiceCheck->Hide();
  PlaceListPanel();
  ArrangeList();
}

// Both panels are arranged, not just the one in front, so a click on the box only has to change
// which is shown. The range is stacked here whatever useVertical_ says.
void TSelectPanel::LayoutUserChoice() {
  ChoiceCheck->Show();
  PlaceChoicePanels();
  ArrangeRangeVertical();
  ArrangeList();
}

namespace {
// The panel in front under the caption; the other one behind it with the same bounds.
void PlaceFront(TSelectPanel* p, TPanel* front, TPanel* back) {
  p->ChoiceCheck->SendToBack();
  front->BringToFront();
  back->SendToBack();
  const int h = TextHeight(p->Font()->Data(), p->Caption()), b = front->BevelWidth();
  const int top = h + 3;
  front->SetBounds(2, top, p->Width() - 2 - b - 2, p->Height() - top - b - 2);
  back->SetBoundsRect(front->BoundsRect());
}
}  // namespace

void TSelectPanel::PlaceRangePanel() { PlaceFront(this, RangePanel, ListPanel); }
void TSelectPanel::PlaceListPanel() { PlaceFront(this, ListPanel, RangePanel); }

// Like PlaceFront, but the panels start below the box. In a panel of 200 x 105 with both texts 12
// high, the box stands at y 13, top is 12 + 13 + 2 = 27 and each panel gets 196 x 76. It goes by
// userChoice_, so callers bring that in line with the box first.
void TSelectPanel::PlaceChoicePanels() {
  const int h = TextHeight(Font()->Data(), Caption());
  ChoiceCheck->BringToFront();
  ChoiceCheck->SetBounds(16, h + 1, W(ChoiceCheck), ChoiceCheck->Height());
  TPanel* front = userChoice_ ? RangePanel : ListPanel;
  TPanel* back = userChoice_ ? ListPanel : RangePanel;
  front->BringToFront();
  back->SendToBack();
  const int top = TextHeight(ChoiceCheck->Font()->Data(), ChoiceCheck->Caption()) + ChoiceCheck->Top() + 2;
  front->SetBounds(2, top, Width() - 2 - 2, Height() - top - 2);
  back->SetBoundsRect(front->BoundsRect());
}

// One row, left to right, each child placed from the right edge of the one before. The order of
// the calls therefore matters, and the label text is set before its width is read.
void TSelectPanel::ArrangeRangeHorizontal() {
  SetLabelText(BeginLabel, WordAt(beginWords_, 0));
  const int top = (RangePanel->Height() - BeginEdit->Height()) / 2;
  BeginLabel->SetBounds(2, top, W(BeginLabel), BeginLabel->Height());
  BeginEdit->SetBounds(L(BeginLabel) + W(BeginLabel) + 1, top, W(BeginEdit), BeginEdit->Height());
  if (canOpenWin_) {
    // The room left for both edits, halved. In a RangePanel 348 wide, with labels of 14 and
    // buttons of 23, a is 264 and each edit gets 131; the last button then ends at 347.
    const int a = W(RangePanel) - L(BeginLabel) - W(BeginLabel) - W(BeginF2Button) - W(FinalLabel) -
                  W(FinalF2Button) - 8;
    BeginEdit->SetWidth(a / 2 - 1);
    BeginF2Button->SetBounds(L(BeginEdit) + W(BeginEdit) + 2, top, W(BeginF2Button), BeginF2Button->Height());
  } else {
    const int a = W(RangePanel) - L(BeginLabel) - W(BeginLabel) - W(FinalLabel) - 4;
    BeginEdit->SetWidth(a / 2 - 1);
  }
  SetLabelText(FinalLabel, WordAt(finalWords_, 0));
  const int finalLeft = canOpenWin_ ? L(BeginF2Button) + W(BeginF2Button) + 2 : L(BeginEdit) + W(BeginEdit) + 4;
  FinalLabel->SetBounds(finalLeft, top, W(FinalLabel), FinalLabel->Height());
  FinalEdit->SetBounds(L(FinalLabel) + W(FinalLabel) + 2, top, W(BeginEdit), FinalEdit->Height());
  if (canOpenWin_)
    FinalF2Button->SetBounds(L(FinalEdit) + W(FinalEdit) + 2, top, W(FinalF2Button), FinalF2Button->Height());
}

// Two rows, with the free height cut into thirds above, between and below. At height 76 with edits
// of 24, g is 28 / 3 = 9, so the rows start at 9 and 9 + 9 + 24 = 42, and the rest of the division
// falls to the bottom.
void TSelectPanel::ArrangeRangeVertical() {
  SetLabelText(BeginLabel, WordAt(beginWords_, 1));
  const int g = (RangePanel->Height() - BeginEdit->Height() - FinalEdit->Height()) / 3;
  BeginLabel->SetBounds(2, g, W(BeginLabel), BeginLabel->Height());
  BeginEdit->SetBounds(L(BeginLabel) + W(BeginLabel) + 2, g, W(BeginEdit), BeginEdit->Height());
  if (canOpenWin_) {
    BeginEdit->SetWidth(W(RangePanel) - L(BeginLabel) - W(BeginLabel) - W(BeginF2Button) - 4);
    BeginF2Button->SetBounds(L(BeginEdit) + W(BeginEdit) + 1, g, W(BeginF2Button), BeginF2Button->Height());
  } else {
    BeginEdit->SetWidth(W(RangePanel) - L(BeginLabel) - W(BeginLabel) - 2);
  }
  SetLabelText(FinalLabel, WordAt(finalWords_, 1));
  const int finalTop = BeginLabel->Top() + g + BeginEdit->Height();
  FinalLabel->SetBounds(L(BeginLabel), finalTop, W(FinalLabel), FinalLabel->Height());
  // The second row takes its left edge and width from the first, so the edits line up even when
  // the labels differ in width.
  FinalEdit->SetBounds(L(BeginEdit), finalTop, W(BeginEdit), FinalEdit->Height());
  if (canOpenWin_) FinalF2Button->SetBounds(L(BeginF2Button), finalTop, W(FinalF2Button), FinalF2Button->Height());
}

// The three buttons form a column to the right of the list, each hung from the one above.
// ListF2Button is placed even when it is hidden, because the others take their position from it.
// With a ListPanel 196 wide, the list at left 0 and buttons of 23, the list gets 170 and the
// column starts at 172.
void TSelectPanel::ArrangeList() {
  ValueList->SetBounds(L(ValueList), 0, W(ListPanel) - L(ValueList) - W(ListF2Button) - 3, ListPanel->Height());
  ListF2Button->SetBounds(W(ValueList) + 2, ValueList->Top(), W(ListF2Button), ListF2Button->Height());
  DeleteButton->SetBounds(L(ListF2Button), ListF2Button->Top() + ListF2Button->Height(), W(DeleteButton),
                          DeleteButton->Height());
  ClearButton->SetBounds(L(DeleteButton), DeleteButton->Top() + DeleteButton->Height(), W(ClearButton),
                         ClearButton->Height());
}
