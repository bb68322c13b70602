/*
 * Implements a fixed-size image list, the tree of menu items and the menus that hold such a tree.
 * A menu owns one root item, marked by its menu_ pointer, and the visible items hang below it.
 * Items are linked by raw pointers both ways, items_ downwards and parent_ upwards, which Insert
 * and Remove change together. Destroying an item unlinks it from its parent, and the loops that
 * free sub-items rely on this to end. SetParentComponent and GetParentComponent hide the root, so
 * top-level items appear as children of the menu itself.
 */
#include "platform/forms/menus.h"

#include <algorithm>

#include "platform/classes/typeinfo.h"
#include "platform/classes/component_refs.h"

KV_REGISTER_CLASS(TImageList) {
  c.Int("Width", &TImageList::Width, &TImageList::SetWidth, 16);
  c.Int("Height", &TImageList::Height, &TImageList::SetHeight, 16);
}

void TImageList::SetWidth(int v) {
  // Assigning the current width must keep the images, since a real change clears them.
  if (v == width_) return;
  width_ = v;
  images_.clear();  // changing the size empties the list
}

void TImageList::SetHeight(int v) {
  if (v == height_) return;
  height_ = v;
  images_.clear();
}

int TImageList::Add(const TBitmap& image) {
  // The image is drawn onto a new bitmap of the list's size, so entries are width_ by height_
  // whatever the caller passes.
  TBitmap b(width_, height_);
  b.Canvas().Draw(0, 0, image);
  images_.push_back(b);
  return Count() - 1;
}

const TBitmap& TImageList::Image(int index) const {
  if (index < 0 || index >= Count()) throw EInvalidOperation("Image list index out of bounds");
  return images_[index];
}

void TImageList::Delete(int index) {
  if (index < 0 || index >= Count()) throw EInvalidOperation("Image list index out of bounds");
  images_.erase(images_.begin() + index);
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  // An index out of range draws nothing instead of throwing as Image does, so an item's default
  // ImageIndex of -1 is accepted here.
  if (index >= 0 && index < Count()) canvas.Draw(x, y, images_[index]);
}

// ---------------------------------------------------------------- TMenuItem

KV_REGISTER_CLASS(TMenuItem) {
  c.Str("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  c.Str("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  c.Bool("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false);
  c.Bool("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, false);
  c.Int("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, 0, "Byte");
  c.Bool("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true);
  c.Bool("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true);
  c.Int("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex, -1, "TImageIndex");
  c.Bool("Default", &TMenuItem::Default, &TMenuItem::SetDefault, false);
  c.Event("OnClick", &TMenuItem::OnClick);
}

// Clearing parent_ in sub-items that are still linked keeps their destructors from calling Remove
// on this destroyed item.
TMenuItem::~TMenuItem() {
  if (parent_) parent_->Remove(this);
  for (TMenuItem* i : items_) i->parent_ = nullptr;
}

// Frees the sub-items while this item is still whole: each one's destructor calls Remove here,
// which shrinks items_ until the loop ends.
void TMenuItem::BeforeDestruction() {
  TComponent::BeforeDestruction();
  while (!items_.empty()) items_.back()->Free();
}

void TMenuItem::SetChecked(bool v) {
  checked_ = v;
  // Siblings are changed through checked_ directly, so this does not recurse. With radio items A
  // and B in group 1 and C in group 2, checking B clears A and leaves C. Unchecking an item
  // touches no sibling.
  if (v && radioItem_ && parent_)
    for (TMenuItem* sibling : parent_->items_)
      if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  // An item has at most one parent, so it must be removed from the old one before it is inserted
  // again.
  if (item->parent_) throw EInvalidOperation("Menu inserted twice");
  // With three items, index -1 becomes 0 and index 9 becomes 3, which appends.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

// Unlinks without freeing; an item that is not a direct sub-item is ignored.
void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
}

// Takes the item out but does not free it, unlike Clear.
void TMenuItem::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError("Menu index out of bounds");
  Remove(items_[index]);
}

void TMenuItem::Clear() {
  while (!items_.empty()) items_.back()->Free();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Climbs to the topmost item, as menu_ is set on the root alone; a tree outside a menu gives
// nullptr.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* i = this;
  while (i->parent_) i = i->parent_;
  return i->menu_;
}

void TMenuItem::Click() {
  if (enabled_) OnClick.Fire(this);
}

TComponent* TMenuItem::GetParentComponent() const {
  if (parent_ && parent_->menu_) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  // Unlinks first because Insert refuses an item that has a parent. A parent that is neither a
  // menu nor an item leaves this one detached.
  if (parent_) parent_->Remove(this);
  if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

// Sub-items with an owner other than root are left out.
std::vector<TComponent*> TMenuItem::GetChildren(TComponent* root) const {
  std::vector<TComponent*> out;
  for (TMenuItem* i : items_)
    if (i->Owner() == root) out.push_back(i);
  return out;
}

// -------------------------------------------------------------------- TMenu

KV_REGISTER_CLASS(TMenu) {
  c.Ref<TImageList>("Images", &TMenu::Images, &TMenu::SetImages);
  c.Bool("OwnerDraw", &TMenu::OwnerDraw, &TMenu::SetOwnerDraw, false);
}

// The root item has no owner, so the menu must free it in its own destructor.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(::Create<TMenuItem>(nullptr)) { items_->menu_ = this; }

TMenu::~TMenu() { items_->Free(); }

void TMenu::SetImages(TImageList* images) { SetComponentRef(this, images_, images); }

void TMenu::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove) ForgetComponentRef(images_, c);
}

std::vector<TComponent*> TMenu::GetChildren(TComponent* root) const { return items_->GetChildren(root); }

// --------------------------------------------------------------- TPopupMenu

KV_REGISTER_CLASS(TPopupMenu) {
  c.Bool("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true);
  c.Event("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::Popup(int x, int y) {
  // Position and count are stored before the event, so an OnPopup handler already sees the new
  // values.
  popupX_ = x;
  popupY_ = y;
  ++popupCount_;
  OnPopup.Fire(this);
}

void TPopupMenu::SetPopupComponent(TComponent* c) { SetComponentRef(this, popupComponent_, c); }

void TPopupMenu::Notification(TComponent* c, TOperation op) {
  TMenu::Notification(c, op);
  if (op == TOperation::opRemove) ForgetComponentRef(popupComponent_, c);
}
