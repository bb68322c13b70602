// TDataSet: opening and closing, fields, editing. The cursor is in dataset_cursor.cpp.
#include "platform/db/dataset.h"

#include <algorithm>

#include "platform/db/field_values.h"

namespace {
// FieldValue returns a reference, so the Null it gives when there is no record must outlive the
// call.
const Variant kNull = Variant::Null();
}

TDataSet::TDataSet(TComponent* owner) : TComponent(owner), fields_(this) {}

TDataSet::~TDataSet() {
  // Fields that outlive the dataset (persistent fields of another owner, or
  // dynamic ones the component destructor frees next) forget it.
  for (TField* f : fields_.fields_) {
    f->dataSet_ = nullptr;
    f->column_ = -1;
  }
}

// Closing happens here and not in the destructor, where the virtual InternalClose would no longer
// reach the descendant's version.
void TDataSet::BeforeDestruction() {
  if (Active()) {
    try {
      Close();
    } catch (const Exception&) {
      // a descendant's close failing must not stop the destruction
    }
  }
  TComponent::BeforeDestruction();
}

void TDataSet::CheckActive() const {
  if (!Active()) DatabaseError("Cannot perform this operation on a closed dataset", this);
}

// Raises during an edit, unlike CheckBrowseMode, which ends the edit by posting or cancelling it.
void TDataSet::CheckBrowse(const char* operation) const {
  CheckActive();
  if (state_ != dsBrowse) DatabaseError(AnsiString("Cannot ") + operation + " while a record is edited", this);
}

void TDataSet::SetActive(bool active) {
  if (HasState(csLoading)) {
    streamedActive_ = active;
    return;
  }
  if (active == Active()) return;
  if (active) {
    try {
      InternalOpen();
      BindFields();
    } catch (...) {
      // state_ is still dsInactive here, so only the partial load needs undoing. InternalClose
      // runs after the rows are gone in this path but before that in a normal close, so an
      // override must cope with both.
      UnbindFields();
      rows_.clear();
      defs_.clear();
      InternalClose();
      throw;
    }
    state_ = dsBrowse;
    // Sorts the fresh rows by the order the descendant set up in InternalOpen, before First picks
    // the first record.
    Resync();
    First();
  } else {
    if (state_ == dsEdit || state_ == dsInsert) Cancel();
    InternalClose();
    UnbindFields();
    rows_.clear();
    defs_.clear();
    state_ = dsInactive;
    cur_ = -1;
    bof_ = eof_ = true;
  }
}

void TDataSet::Loaded() {
  // The base call goes first because SetActive merely records the request while csLoading is set.
  TComponent::Loaded();
  if (streamedActive_) {
    streamedActive_ = false;
    SetActive(true);
  }
}

std::vector<TComponent*> TDataSet::GetChildren(TComponent* root) const {
  std::vector<TComponent*> out;
  for (TField* f : fields_.fields_)
    if (!f->dynamic_ && f->Owner() == root) out.push_back(f);
  return out;
}

void TDataSet::SetRows(std::vector<TFieldDef> defs, std::vector<std::vector<Variant>> rows) {
  defs_ = std::move(defs);
  rows_.clear();
  rows_.reserve(rows.size());
  for (auto& values : rows) {
    if (values.size() != defs_.size()) DatabaseError("A record does not hold one value per field", this);
    auto row = std::make_unique<TRow>();
    // Ids keep counting across loads: three rows loaded first get 1 to 3, and a reload of three
    // gets 4 to 6. The cursor is left to the caller, which follows up with Resync.
    row->id = NewRowId();
    row->values.reserve(values.size());
    for (size_t c = 0; c < values.size(); ++c)
      row->values.push_back(CoerceFieldValue(values[c], defs_[c].DataType, defs_[c].Name));
    rows_.push_back(std::move(row));
  }
}

// Persistent fields take the columns of their names; without any, one
// dynamic field is made per column.
void TDataSet::BindFields() {
  auto column = [this](const AnsiString& name) {
    for (size_t c = 0; c < defs_.size(); ++c)
      if (rtl::SameText(defs_[c].Name, name)) return static_cast<int>(c);
    return -1;
  };
  if (fields_.Count() > 0) {
    for (TField* f : fields_.fields_) {
      int c = column(f->FieldName());
      if (c < 0) DatabaseError("Field '" + f->FieldName() + "' not found", this);
      TFieldType want = f->DataType(), actual = defs_[static_cast<size_t>(c)].DataType;
      // A persistent field may differ from its column within one family (text, integer or date),
      // and ftUnknown accepts any type.
      bool fits = want == ftUnknown || want == actual || (IsTextFieldType(want) && IsTextFieldType(actual)) ||
                  (IsIntegerFieldType(want) && IsIntegerFieldType(actual)) ||
                  (IsDateFieldType(want) && IsDateFieldType(actual));
      if (!fits)
        DatabaseError("Type mismatch for field '" + f->FieldName() + "', expecting: " +
                          FieldTypeName(want) + " actual: " + FieldTypeName(actual),
                      this);
      f->column_ = c;
    }
    return;
  }
  for (size_t c = 0; c < defs_.size(); ++c) {
    TField* f = CreateFieldOfType(defs_[c].DataType, this);
    f->fieldName_ = defs_[c].Name;
    f->size_ = defs_[c].Size;
    f->dynamic_ = true;
    f->column_ = static_cast<int>(c);
    f->dataSet_ = this;
    fields_.Add(f);
  }
}

void TDataSet::UnbindFields() {
  // Collected first and freed afterwards, so that the loop does not depend on fields_ staying
  // unchanged while fields are freed.
  std::vector<TField*> dynamic;
  for (TField* f : fields_.fields_) {
    f->column_ = -1;
    if (f->dynamic_) dynamic.push_back(f);
  }
  for (TField* f : dynamic) f->Free();
}

const Variant& TDataSet::FieldValue(const TField* f) const {
  size_t c = static_cast<size_t>(f->column_);
  // During an edit, reads come from the buffer, so the caller sees unposted values while the
  // stored row stays untouched.
  if (state_ == dsEdit || state_ == dsInsert) return buffer_.at(c);
  if (cur_ < 0 || cur_ >= static_cast<int>(rows_.size())) return kNull;
  return rows_[static_cast<size_t>(cur_)]->values.at(c);
}

void TDataSet::SetFieldValue(TField* f, const Variant& v) {
  if (state_ != dsEdit && state_ != dsInsert) DatabaseError("Dataset not in edit or insert mode", this);
  buffer_.at(static_cast<size_t>(f->column_)) = v;
  // Set on every assignment, even of an equal value, so CheckBrowseMode will post the record.
  modified_ = true;
}

void TDataSet::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  if (rows_.empty()) {
    Insert();
    return;
  }
  buffer_ = rows_[static_cast<size_t>(cur_)]->values;
  modified_ = false;
  state_ = dsEdit;
}

void TDataSet::Insert() {
  CheckActive();
  CheckBrowseMode();
  // Read after CheckBrowseMode, as a post there can move the cursor. With the cursor at index 2,
  // the new row takes index 2 and the old one moves to 3.
  insertAt_ = rows_.empty() ? 0 : cur_;
  buffer_.assign(defs_.size(), Variant::Null());
  modified_ = false;
  state_ = dsInsert;
}

void TDataSet::Append() {
  CheckActive();
  CheckBrowseMode();
  insertAt_ = static_cast<int>(rows_.size());
  buffer_.assign(defs_.size(), Variant::Null());
  modified_ = false;
  state_ = dsInsert;
}

void TDataSet::Post() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) DatabaseError("Dataset not in edit or insert mode", this);
  if (state_ == dsInsert) {
    auto row = std::make_unique<TRow>();
    row->id = NewRowId();
    row->values = std::move(buffer_);
    int at = std::clamp(insertAt_, 0, static_cast<int>(rows_.size()));
    // The reference survives the move below, because only the pointer changes hands and the row
    // stays where it is in memory.
    TRow& posted = *row;
    rows_.insert(rows_.begin() + at, std::move(row));
    cur_ = at;
    state_ = dsBrowse;
    RowPosted(posted, nullptr);
  } else {
    TRow& row = *rows_[static_cast<size_t>(cur_)];
    // The old values live only until this branch ends, so a RowPosted override must copy what it
    // wants to keep.
    std::vector<Variant> before = std::move(row.values);
    row.values = std::move(buffer_);
    state_ = dsBrowse;
    RowPosted(row, &before);
  }
  buffer_.clear();
  modified_ = false;
  // Under an active order the posted row may move to another index; Resync finds it by id and the
  // cursor follows.
  Resync();
  bof_ = eof_ = false;
}

void TDataSet::Cancel() {
  if (state_ != dsEdit && state_ != dsInsert) return;
  buffer_.clear();
  modified_ = false;
  state_ = dsBrowse;
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  if (modified_) Post();
  else Cancel();
}

void TDataSet::Delete() {
  CheckActive();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (rows_.empty()) DatabaseError("Cannot perform this operation on an empty dataset", this);
  // Drops an open edit, so that RowDeleted sees the row's stored values.
  Cancel();
  // Called before the erase, while the row and its neighbours are still in place for the
  // descendant.
  RowDeleted(*rows_[static_cast<size_t>(cur_)]);
  rows_.erase(rows_.begin() + cur_);
  // Deleting the last of three rows moves the cursor from 2 to 1; deleting the only row leaves it
  // at -1.
  if (cur_ >= static_cast<int>(rows_.size())) cur_ = static_cast<int>(rows_.size()) - 1;
  bof_ = eof_ = rows_.empty();
}

void TDataSet::Resync() {
  // The id is taken before sorting, since the index may name another row afterwards. The stable
  // sort keeps rows with equal keys in their present order.
  int64_t id = (cur_ >= 0 && cur_ < static_cast<int>(rows_.size())) ? rows_[static_cast<size_t>(cur_)]->id : -1;
  if (HasOrder())
    std::stable_sort(rows_.begin(), rows_.end(),
                     [this](const auto& a, const auto& b) { return CompareRows(*a, *b) < 0; });
  int at = id >= 0 ? IndexOfRow(id) : -1;
  if (at >= 0) cur_ = at;
  else cur_ = std::min(std::max(cur_, 0), static_cast<int>(rows_.size()) - 1);
  if (rows_.empty()) bof_ = eof_ = true;
}

int TDataSet::IndexOfRow(int64_t id) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i]->id == id) return static_cast<int>(i);
  return -1;
}

// --- published properties

KV_REGISTER_CLASS(TDataSet) { c.Bool("Active", &TDataSet::Active, &TDataSet::SetActive, false); }
