// Menus: TMenuItem trees held by a TPopupMenu.
//
// A pop-up menu headless: Popup fires OnPopup and remembers where and for
// which control it was asked for; nothing waits for a choice. A script picks
// an item by clicking it (TMenuItem::Click).
#pragma once

#include <vector>

#include "platform/classes/component.h"
#include "platform/forms/imglist.h"

class TMenu;

class TMenuItem : public TComponent {
  KV_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  ~TMenuItem() override;
  void BeforeDestruction() override;

  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& s) { caption_ = s; }
  const AnsiString& Hint() const { return hint_; }
  void SetHint(const AnsiString& s) { hint_ = s; }
  // Checking a radio item unchecks the other radio items of its group.
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool v) { radioItem_ = v; }
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v) { groupIndex_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { imageIndex_ = v; }
  bool Default() const { return default_; }
  void SetDefault(bool v) { default_ = v; }

  // Sub-items.
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(i); }
  TMenuItem* Parent() const { return parent_; }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  void Delete(int index);
  void Clear();  // frees the sub-items
  int IndexOf(const TMenuItem* item) const;
  // The menu this item belongs to.
  TMenu* GetParentMenu() const;

  // The user chose the item: OnClick when it is enabled.
  virtual void Click();
  TNotifyEvent OnClick;

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  std::vector<TComponent*> GetChildren(TComponent* root) const override;

 private:
  friend class TMenu;
  AnsiString caption_;
  AnsiString hint_;
  bool checked_ = false;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  int imageIndex_ = -1;
  bool default_ = false;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on the root item of a menu
  std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
  KV_CLASS(TMenu, TComponent)
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  TMenuItem* Items() const { return items_; }
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  // The items are drawn by the program (headless: only remembered).
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool v) { ownerDraw_ = v; }
  std::vector<TComponent*> GetChildren(TComponent* root) const override;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  TMenuItem* items_;
  TImageList* images_ = nullptr;
  bool ownerDraw_ = false;
};

class TPopupMenu : public TMenu {
  KV_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}

  virtual void Popup(int x, int y);
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool v) { autoPopup_ = v; }
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* c);
  int PopupCount() const { return popupCount_; }
  int PopupX() const { return popupX_; }
  int PopupY() const { return popupY_; }

  TNotifyEvent OnPopup;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  bool autoPopup_ = true;
  TComponent* popupComponent_ = nullptr;
  int popupCount_ = 0;
  int popupX_ = 0;
  int popupY_ = 0;
};
