// TCollection: an owned, ordered list of items of one class (list-view
// columns, status-bar panels, report functions). Items are TCollectionItem
// descendants with their own published properties; the form text writes a
// collection as "Columns = < item ... end item ... end >".
//
// A component holds its collection as a sub-object published with
// c.Object<TMyCollection>("Columns", getter) and frees it with itself.
#pragma once

#include <vector>

#include "platform/classes/persistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
  KV_CLASS(TCollectionItem, TPersistent)
 public:
  TCollectionItem() = default;
  ~TCollectionItem() override;  // leaves its collection

  TCollection* Collection() const { return collection_; }
  // Moves the item into another collection (or out of any, with nullptr).
  void SetCollection(TCollection* c);
  int Index() const;  // -1 outside a collection

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

class TCollection : public TPersistent {
  KV_CLASS(TCollection, TPersistent)
 public:
  // itemClass: a registered TCollectionItem class that can be created (Add).
  explicit TCollection(TClass itemClass);
  ~TCollection() override;  // frees the items

  TClass ItemClass() const { return itemClass_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TCollectionItem* Items(int i) const;  // raises EListError out of range
  // A new item of the item class, appended.
  TCollectionItem* Add();
  template <class T>
  T* AddItem() {
    return static_cast<T*>(Add());
  }
  void Delete(int i);
  void Clear();

 private:
  friend class TCollectionItem;
  void Detach(TCollectionItem* item);
  TClass itemClass_;
  std::vector<TCollectionItem*> items_;
};
