#include "platform/db/change_log.h"

#include <algorithm>

TChange* TChangeLog::Find(int64_t rowId) {
  for (auto& c : changes_)
    if (c.RowId == rowId) return &c;
  return nullptr;
}

void TChangeLog::Posted(int64_t rowId, const std::vector<Variant>* before) {
  if (Find(rowId)) return;  // an insert stays an insert; a modify keeps the fetched values
  if (before) changes_.push_back({ukModify, rowId, *before, -1});
  else changes_.push_back({ukInsert, rowId, {}, -1});
}

void TChangeLog::Deleted(int64_t rowId, const std::vector<Variant>& values, int64_t nextId) {
  TChange* c = Find(rowId);
  if (c && c->Kind == ukInsert) {
    // The record never reached the server: it leaves the log, and a deleted
    // record that was placed before it now lies before its successor.
    changes_.erase(changes_.begin() + (c - changes_.data()));
    for (auto& other : changes_)
      if (other.Kind == ukDelete && other.NextId == rowId) other.NextId = nextId;
    return;
  }
  std::vector<Variant> original = c ? c->Original : values;
  if (c) changes_.erase(changes_.begin() + (c - changes_.data()));
  changes_.push_back({ukDelete, rowId, std::move(original), nextId});
}

void TChangeLog::KeepOnly(const std::vector<size_t>& positions) {
  std::vector<TChange> kept;
  for (size_t i = 0; i < changes_.size(); ++i)
    if (std::find(positions.begin(), positions.end(), i) != positions.end()) kept.push_back(changes_[i]);
  changes_ = std::move(kept);
}
