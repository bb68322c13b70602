// A radio group built on TKvRadioButtons: one TKvGroupButton per item, owned
// and parented by the group (and never stored in form files), arranged in
// Columns columns. A click on a button chooses its item (ItemIndex) and raises
// the group's OnClick; CanModify lets a descendant lock the group.
#pragma once

#include <vector>

#include "platform/forms/stdctrls.h"
#include "ui/controls/kv_radio_button.h"

class TKvRadioGroup;

class TKvGroupButton : public TKvRadioButton {
  KV_CLASS(TKvGroupButton, TKvRadioButton)
 public:
  explicit TKvGroupButton(TKvRadioGroup* group);
  void BeforeDestruction() override;
  // Acted on only while the group can be modified; a click arriving while one
  // is handled is ignored; an exception goes to the application's handler.
  void UserClick() override;

 protected:
  // The button's own handling, then the group's; backspace and blank go no
  // further while the group cannot be modified.
  void KeyPress(char& key) override;
  void KeyDown(Word& key, TShiftState shift) override;

 private:
  TKvRadioGroup* group_;
  bool inClick_ = false;
};

class TKvRadioGroup : public TCustomGroupBox {
  KV_CLASS(TKvRadioGroup, TCustomGroupBox)
 public:
  explicit TKvRadioGroup(TComponent* owner);
  ~TKvRadioGroup() override;

  TStringList* Items() { return &items_; }
  void SetItems(const TStringList& items) { items_.Assign(items); }
  // Clamped to -1 .. ButtonCount - 1 (kept as read while a form is read).
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int v);
  // Clamped to 1 .. 16.
  int Columns() const { return columns_; }
  void SetColumns(int v);
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode m);
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool v) { parentBiDiMode_ = v; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  TKvGroupButton* Buttons(int i) const { return buttons_.at(i); }

  // True; a descendant may lock the group.
  virtual bool CanModify() { return true; }
  // The buttons are the group's own parts: none is stored.
  std::vector<TComponent*> GetChildren(TComponent* root) const override { return {}; }
  void WndProc(TMessage& m) override;

 protected:
  void Loaded() override;

 private:
  friend class TKvGroupButton;
  void ButtonClick(TObject* Sender);
  void ItemsChanged();
  void UpdateButtons();
  void ArrangeButtons();
  TStringList items_;
  std::vector<TKvGroupButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
  bool updating_ = false;
  TBiDiMode biDiMode_ = bdLeftToRight;
  bool parentBiDiMode_ = true;
};
