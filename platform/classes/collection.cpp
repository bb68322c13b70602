/*
 * Keeps an owning, ordered list of items whose back pointers and list entries change together.
 * Attaching goes through SetCollection and leaving through Detach, which an item's destructor also
 * calls. Deleting or clearing therefore just frees items and lets them take themselves off the
 * list.
 */
#include "platform/classes/collection.h"

#include <algorithm>

KV_REGISTER_CLASS(TCollectionItem) {}
KV_REGISTER_CLASS(TCollection) {}

TCollectionItem::~TCollectionItem() {
  if (collection_) collection_->Detach(this);
}

void TCollectionItem::SetCollection(TCollection* c) {
  if (c == collection_) return;
  if (collection_) collection_->Detach(this);
  // The item goes to the end of the new collection, so a move does not keep its old index.
  if (c) {
    c->items_.push_back(this);
    collection_ = c;
  }
}

int TCollectionItem::Index() const {
  if (!collection_) return -1;
  auto& v = collection_->items_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

TCollection::TCollection(TClass itemClass) : itemClass_(itemClass) {
  if (!itemClass_ || !itemClass_->InheritsFrom(TCollectionItem::StaticClass()))
    throw EInvalidCast("A collection holds TCollectionItem descendants");
}

TCollection::~TCollection() { Clear(); }

TCollectionItem* TCollection::Items(int i) const {
  if (i < 0 || i >= Count()) throw EListError("List index out of bounds (" + rtl::IntToStr(i) + ")");
  return items_[i];
}

TCollectionItem* TCollection::Add() {
  TObject* obj = itemClass_->CreateObject();
  auto* item = dynamic_cast<TCollectionItem*>(obj);
  if (!item) {
    // Not in the list yet, so it must be freed here or it would leak.
    obj->Free();
    throw EInvalidCast("Class " + itemClass_->name + " is no collection item");
  }
  item->SetCollection(this);
  return item;
}

void TCollection::Delete(int i) { Items(i)->Free(); }

// Ends because each freed item detaches itself. Working from the back avoids shifting the
// remaining entries.
void TCollection::Clear() {
  while (!items_.empty()) items_.back()->Free();
}

void TCollection::Detach(TCollectionItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  item->collection_ = nullptr;
}
