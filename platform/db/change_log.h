// The change log of a client dataset: one entry per record changed since the
// data was fetched (or since the last ApplyUpdates), in the order of the
// changes, each with the record's values as fetched. Editing an inserted
// record keeps it an insert; deleting it removes it from the log.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/variant.h"

enum TUpdateKind { ukModify, ukInsert, ukDelete };

struct TChange {
  TUpdateKind Kind = ukModify;
  int64_t RowId = 0;
  std::vector<Variant> Original;  // values as fetched (empty for an insert)
  int64_t NextId = -1;            // a deleted record: the record that followed it (-1: it was the last)
};

class TChangeLog {
 public:
  // A record was posted; `before` is null for an inserted one.
  void Posted(int64_t rowId, const std::vector<Variant>* before);
  // A record with these values was deleted; `nextId` followed it.
  void Deleted(int64_t rowId, const std::vector<Variant>& values, int64_t nextId);

  int Count() const { return static_cast<int>(changes_.size()); }
  const std::vector<TChange>& Changes() const { return changes_; }
  // Keeps only the entries whose positions are listed (the changes a server refused).
  void KeepOnly(const std::vector<size_t>& positions);
  void Clear() { changes_.clear(); }

 private:
  TChange* Find(int64_t rowId);
  std::vector<TChange> changes_;
};
