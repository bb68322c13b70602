/*
 * Keeps one button per item and turns the checking of a button into the group's ItemIndex and
 * Click. A change of the items goes through ItemsChanged to UpdateButtons, which creates or frees
 * buttons until the counts match, captions them and lets ArrangeButtons lay them out; while a form
 * is read, this waits for Loaded. The buttons enter themselves in buttons_ and take themselves out
 * again, and a button's place there is its item index.
 */
#include "ui/controls/kv_radio_group.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/publish.h"

// ------------------------------------------------------------- TKvGroupButton

KV_REGISTER_CLASS(TKvGroupButton) {}

TKvGroupButton::TKvGroupButton(TKvRadioGroup* group) : TKvRadioButton(group), group_(group) {
  // Hidden until ArrangeButtons has given the button its bounds.
  SetVisible(false);
  SetEnabled(group->Enabled());
  SetParentShowHint(false);
  OnClick = TNotifyEvent::Of<&TKvRadioGroup::ButtonClick>(group);
  SetParent(group);
  group->buttons_.push_back(this);
}

void TKvGroupButton::BeforeDestruction() {
  auto& list = group_->buttons_;
  // Leaving the list here is what ends the freeing loop in UpdateButtons, and it keeps the group
  // from reaching a destroyed button.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  TKvRadioButton::BeforeDestruction();
}

void TKvGroupButton::UserClick() {
  if (inClick_ || !group_->CanModify()) return;
  inClick_ = true;
  try {
    TKvRadioButton::UserClick();
  } catch (...) {
    Application->HandleException(this);
  }
  // The catch above lets a throwing click handler reach this reset; with the flag left set, the
  // button would ignore later clicks.
  inClick_ = false;
}

void TKvGroupButton::KeyPress(char& key) {
  TKvRadioButton::KeyPress(key);
  group_->KeyPress(key);
  if ((key == '\b' || key == ' ') && !group_->CanModify()) key = 0;
}

void TKvGroupButton::KeyDown(Word& key, TShiftState shift) {
  TKvRadioButton::KeyDown(key, shift);
  group_->KeyDown(key, shift);
}

// -------------------------------------------------------------- TKvRadioGroup

KV_REGISTER_CLASS(TKvRadioGroup) {
  c.Enum("BiDiMode", &TKvRadioGroup::BiDiMode, &TKvRadioGroup::SetBiDiMode, BiDiModeInfo(), bdLeftToRight);
  c.Str("Caption", &TKvRadioGroup::Caption, &TKvRadioGroup::SetCaption);
  c.Int("Columns", &TKvRadioGroup::Columns, &TKvRadioGroup::SetColumns, 1);
  c.Int("ItemIndex", &TKvRadioGroup::ItemIndex, &TKvRadioGroup::SetItemIndex, -1);
  c.Strings("Items", &TKvRadioGroup::Items);
  c.Bool("ParentBiDiMode", &TKvRadioGroup::ParentBiDiMode, &TKvRadioGroup::SetParentBiDiMode, true);
}

TKvRadioGroup::TKvRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {
  SetTabStop(false);
  items_.OnChange = [this] { ItemsChanged(); };
}

// items_ outlives this body, so its callback is cut before the group is taken apart.
TKvRadioGroup::~TKvRadioGroup() { items_.OnChange = nullptr; }

void TKvRadioGroup::SetItemIndex(int v) {
  // The buttons are made only in Loaded; with none yet, the clamp below would turn any index into
  // -1.
  if (Loading()) {
    itemIndex_ = v;
    return;
  }
  v = std::clamp(v, -1, ButtonCount() - 1);
  if (v == itemIndex_) return;
  // When v is -1, this is the step that clears the old mark, as no other button gets checked.
  if (itemIndex_ >= 0) buttons_[itemIndex_]->SetChecked(false);
  itemIndex_ = v;
  if (v >= 0) buttons_[v]->SetChecked(true);  // the button's click reports the choice
}

void TKvRadioGroup::SetColumns(int v) {
  v = std::clamp(v, 1, 16);
  if (v == columns_) return;
  columns_ = v;
  ArrangeButtons();
  Invalidate();
}

void TKvRadioGroup::SetBiDiMode(TBiDiMode m) {
  if (m == biDiMode_) return;
  biDiMode_ = m;
  ArrangeButtons();
}

void TKvRadioGroup::ButtonClick(TObject* Sender) {
  if (updating_) return;
  auto it = std::find(buttons_.begin(), buttons_.end(), Sender);
  if (it == buttons_.end()) return;
  itemIndex_ = static_cast<int>(it - buttons_.begin());
  Changed("ItemIndex");
  Click();
}

void TKvRadioGroup::ItemsChanged() {
  if (Loading()) return;
  // With index 4 and 3 items left, the choice moves to 2; an emptied list gives -1.
  if (itemIndex_ >= items_.Count()) itemIndex_ = items_.Count() - 1;
  UpdateButtons();
}

void TKvRadioGroup::UpdateButtons() {
  while (ButtonCount() > items_.Count()) buttons_.back()->Free();
  while (ButtonCount() < items_.Count()) Create<TKvGroupButton>(this);
  for (int i = 0; i < ButtonCount(); ++i) buttons_[i]->SetCaption(items_[i]);
  itemIndex_ = std::min(itemIndex_, ButtonCount() - 1);  // an index read beyond the items
  if (itemIndex_ >= 0) {
    // Checking the button raises its click; the flag makes ButtonClick ignore it, so rebuilding
    // does not report a choice.
    updating_ = true;
    buttons_[itemIndex_]->SetChecked(true);
    updating_ = false;
  }
  ArrangeButtons();
  Invalidate();
}

void TKvRadioGroup::ArrangeButtons() {
  const int n = ButtonCount();
  if (Loading() || n == 0) return;
  const int t = TextHeightOf(this);
  // Rounded up: 7 buttons in 3 columns give 3 per column, the last column holding 1. Button 4 is
  // then in column 1, row 1.
  const int perColumn = (n + columns_ - 1) / columns_;
  const int w = (Width() - 10) / columns_;
  const int inner = Height() - t - 5;
  const int h = inner / perColumn;
  // The height left over by the division is split: Height 107 and text height 13 leave 89, so 3
  // rows get 29 each, and half of the remaining 2 makes the margin 15.
  const int margin = t + 1 + (inner % perColumn) / 2;
  const bool rightToLeft = biDiMode_ == bdRightToLeft;
  for (int i = 0; i < n; ++i) {
    int left = (i / perColumn) * w + 8;
    // Mirrors the column: in a client width of 310, a 100-pixel button at 8 moves to 202.
    if (rightToLeft) left = ClientWidth() - left - w;
    TKvGroupButton* b = buttons_[i];
    b->SetBiDiMode(biDiMode_);
    b->SetBounds(left, (i % perColumn) * h + margin, w, h);
    b->SetVisible(true);
  }
}

void TKvRadioGroup::Loaded() {
  // The inherited call ends the loading state, during which ArrangeButtons does nothing.
  TCustomGroupBox::Loaded();
  UpdateButtons();
}

void TKvRadioGroup::WndProc(TMessage& m) {
  TCustomGroupBox::WndProc(m);
  switch (m.Msg) {
    case CM_ENABLEDCHANGED:
      for (TKvGroupButton* b : buttons_) b->SetEnabled(Enabled());
      break;
    case CM_FONTCHANGED:
    case WM_SIZE:
      // The layout depends on the text height as well as on the size, so a new font needs it too.
      ArrangeButtons();
      break;
    default:
      break;
  }
}
