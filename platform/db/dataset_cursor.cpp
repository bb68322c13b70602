// TDataSet: the cursor, Locate and bookmarks.
#include <algorithm>

#include "platform/db/dataset.h"
#include "platform/db/field_values.h"

// Puts the cursor on a row and clears both end flags, even when that row is the first or the last.
// No range check is made here: SetRecNo clamps beforehand, while Locate and GotoBookmark pass an
// index they have just found.
void TDataSet::MoveTo(int index) {
  cur_ = index;
  bof_ = eof_ = false;
}

void TDataSet::First() {
  CheckBrowseMode();
  cur_ = rows_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = rows_.empty();
}

void TDataSet::Last() {
  CheckBrowseMode();
  // With no rows this gives 0 - 1 = -1, the same "no current row" value that First sets.
  cur_ = static_cast<int>(rows_.size()) - 1;
  eof_ = true;
  bof_ = rows_.empty();
}

int TDataSet::MoveBy(int distance) {
  CheckBrowseMode();
  // A set end flag stops further movement that way, so a loop running until eof_ ends.
  if (distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
  bof_ = eof_ = false;
  if (rows_.empty()) {
    bof_ = eof_ = true;
    return 0;
  }
  long long last = static_cast<long long>(rows_.size()) - 1;
  // The sum is made in 64 bits so that a very large distance cannot overflow int before it is
  // clamped.
  long long target = std::clamp<long long>(static_cast<long long>(cur_) + distance, 0, last);
  int moved = static_cast<int>(target - cur_);
  // Falling short of the distance is what sets an end flag. With 5 rows and cur_ 3, MoveBy(4)
  // clamps 7 to 4, moves 1, sets eof_ and returns 1. MoveBy(1) from there would have landed on the
  // last row with eof_ still false.
  if (moved != distance) (distance > 0 ? eof_ : bof_) = true;
  cur_ = static_cast<int>(target);
  return moved;
}

int TDataSet::RecNo() const {
  if (!Active() || rows_.empty() || state_ == dsInsert) return -1;
  return cur_ + 1;
}

void TDataSet::SetRecNo(int recNo) {
  // Record numbers are 1-based and out-of-range ones go to the nearest row: with 5 rows, 0 selects
  // row index 0 and 9 selects index 4.
  CheckBrowseMode();
  if (rows_.empty()) return;
  MoveTo(std::clamp(recNo, 1, static_cast<int>(rows_.size())) - 1);
}

int TDataSet::RecordCount() const { return Active() ? static_cast<int>(rows_.size()) : 0; }

// --- Locate

bool TDataSet::RowMatches(const TRow& row, const std::vector<std::pair<TField*, Variant>>& keys,
                          TLocateOptions o) const {
  bool caseless = (o & loCaseInsensitive) != 0;
  for (const auto& [field, key] : keys) {
    const Variant& value = row.values.at(static_cast<size_t>(field->column_));
    if (key.IsEmptyOrNull() || value.IsEmptyOrNull()) {
      // Null matches Null only; a Null on one side rules the row out before any conversion is
      // tried.
      if (key.IsEmptyOrNull() != value.IsEmptyOrNull()) return false;
      continue;
    }
    if (IsTextFieldType(field->DataType())) {
      AnsiString text = value.AsString(), want = key.AsString();
      // A partial key compares against a prefix of equal length: "Smithson" is cut to "Smith" for
      // the key "Smith". A text shorter than the key stays whole and so cannot match.
      if ((o & loPartialKey) && text.size() > want.size()) text.resize(want.size());
      if ((caseless ? rtl::CompareText(text, want) : text.compare(want)) != 0) return false;
    } else if (CompareFieldValues(value, key, field->DataType(), caseless) != 0) {
      return false;
    }
  }
  return true;
}

bool TDataSet::Locate(const AnsiString& keyFields, const Variant& keyValues, TLocateOptions options) {
  CheckBrowseMode();
  std::vector<TField*> fields;
  for (const AnsiString& name : SplitFieldNames(keyFields)) fields.push_back(FieldByName(name));
  if (fields.empty()) DatabaseError("Locate needs at least one key field", this);

  const Variant& kv = keyValues.Deref();
  std::vector<Variant> values;
  // A single field takes either a plain value or a one-element array. Several fields need a
  // one-dimensional array; a plain value leaves the list empty and fails the count check below.
  if (fields.size() == 1) values.push_back(kv.IsArray() && kv.DimCount() == 1 && kv.Elements().size() == 1
                                               ? kv.Elements()[0]
                                               : kv);
  else if (kv.IsArray() && kv.DimCount() == 1) values = kv.Elements();
  if (values.size() != fields.size())
    DatabaseError("Locate needs one key value for each of the fields " + keyFields, this);

  std::vector<std::pair<TField*, Variant>> keys;
  for (size_t i = 0; i < fields.size(); ++i) {
    // Text keys stay text (partial keys compare as prefixes); others take the field's kind.
    const Variant& v = values[i].Deref();
    // Converting once before the scan means a key that does not fit its field raises before a row
    // is examined.
    keys.emplace_back(fields[i], IsTextFieldType(fields[i]->DataType()) ? v : fields[i]->Coerce(v));
  }
  // The scan starts at the first row, not at the cursor, and stops at the first match. Without a
  // match it leaves the cursor and end flags alone.
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (RowMatches(*rows_[i], keys, options)) {
      MoveTo(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

// --- bookmarks

TBookmark TDataSet::GetBookmark() const {
  if (!Active() || rows_.empty() || cur_ < 0) return {};
  // The row's id is stored instead of its position, which GotoBookmark looks up again on each use.
  return TBookmark{rows_[static_cast<size_t>(cur_)]->id};
}

bool TDataSet::BookmarkValid(const TBookmark& b) const { return Active() && b.Assigned() && IndexOfRow(b.id) >= 0; }

void TDataSet::GotoBookmark(const TBookmark& b) {
  CheckBrowseMode();
  // An unassigned bookmark takes the same error path as one whose row is gone.
  int at = b.Assigned() ? IndexOfRow(b.id) : -1;
  if (at < 0) DatabaseError("Record not found", this);
  MoveTo(at);
}
