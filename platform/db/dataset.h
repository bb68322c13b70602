// TDataSet: records in memory, a cursor over them and the fields of the
// current record. A descendant supplies the records when the dataset opens
// (InternalOpen) and may order them (CompareRows) and follow every change
// (RowPosted, RowDeleted); TClientDataSet is the one this runtime has.
//
// Cursor rules are the runtime's: opening moves to the first record; Next on
// the last record sets Eof and stays there, Prior on the first sets Bof; a
// move first posts a modified record (CheckBrowseMode) or drops an unmodified
// edit. Edit on an empty dataset inserts. Close drops an unposted edit.
#pragma once

#include <memory>

#include "platform/db/field.h"

// A column as a descendant declares it when it opens.
struct TFieldDef {
  AnsiString Name;
  TFieldType DataType = ftString;
  int Size = 0;
};

class TDataSet : public TComponent {
  KV_CLASS(TDataSet, TComponent)
 public:
  explicit TDataSet(TComponent* owner);
  ~TDataSet() override;
  void BeforeDestruction() override;

  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  TDataSetState State() const { return state_; }

  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  // Moves up to `distance` records; answers how many it moved.
  int MoveBy(int distance);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  // 1-based number of the current record; -1 when empty or inserting.
  int RecNo() const;
  void SetRecNo(int recNo);
  int RecordCount() const;
  bool IsEmpty() const { return rows_.empty(); }

  TFields& Fields() { return fields_; }
  const TFields& Fields() const { return fields_; }
  int FieldCount() const { return fields_.Count(); }
  TField* FindField(std::string_view name) const { return fields_.FindField(name); }
  TField* FieldByName(std::string_view name) const { return fields_.FieldByName(name); }

  // Moves to the first record whose key fields ("A;B") hold the key values:
  // one value for one field, a variant array of one value per field
  // otherwise. Answers False and stays where it was when none matches.
  bool Locate(const AnsiString& keyFields, const Variant& keyValues, TLocateOptions options = 0);

  TBookmark GetBookmark() const;  // unassigned when there is no current record
  void GotoBookmark(const TBookmark& b);  // raises EDatabaseError for a record that is gone
  void FreeBookmark(TBookmark& b) { b = TBookmark{}; }
  bool BookmarkValid(const TBookmark& b) const;

  void DisableControls() { ++disableCount_; }
  void EnableControls() {
    if (disableCount_ > 0) --disableCount_;
  }
  bool ControlsDisabled() const { return disableCount_ > 0; }

  void Edit();
  void Insert();
  void Append();
  void Post();
  void Cancel();
  void Delete();
  bool Modified() const { return modified_; }
  // Posts a modified record and drops an unmodified edit.
  void CheckBrowseMode();

  void Loaded() override;
  std::vector<TComponent*> GetChildren(TComponent* root) const override;

 protected:
  struct TRow {
    int64_t id = 0;
    std::vector<Variant> values;  // one per column, brought to the column's kind
  };
  using TRows = std::vector<std::unique_ptr<TRow>>;

  // Declares the columns and fills the records (called by InternalOpen).
  void SetRows(std::vector<TFieldDef> defs, std::vector<std::vector<Variant>> rows);
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  // Order of the records; a descendant without order leaves them as given.
  virtual bool HasOrder() const { return false; }
  virtual int CompareRows(const TRow& a, const TRow& b) const { return 0; }
  // A record was posted: `before` holds its values before the edit, or is
  // null for an inserted record.
  virtual void RowPosted(const TRow& row, const std::vector<Variant>* before) {}
  // A record is about to be deleted.
  virtual void RowDeleted(const TRow& row) {}

  const std::vector<TFieldDef>& FieldDefs() const { return defs_; }
  const TRows& Rows() const { return rows_; }
  // Direct access for a descendant that restores records (a cancelled change
  // log); it calls Resync afterwards.
  TRows& MutableRows() { return rows_; }
  int64_t NewRowId() { return nextId_++; }
  // Sorts the records again and keeps the cursor on its record (or the
  // nearest position when that record is gone).
  void Resync();
  void CheckActive() const;
  void CheckBrowse(const char* operation) const;

 private:
  friend class TField;
  const Variant& FieldValue(const TField* f) const;
  void SetFieldValue(TField* f, const Variant& v);
  void BindFields();
  void UnbindFields();
  void AddField(TField* f) { fields_.Add(f); }
  void RemoveField(TField* f) { fields_.Remove(f); }
  void MoveTo(int index);
  int IndexOfRow(int64_t id) const;
  bool RowMatches(const TRow& row, const std::vector<std::pair<TField*, Variant>>& keys, TLocateOptions o) const;

  TDataSetState state_ = dsInactive;
  TFields fields_;
  std::vector<TFieldDef> defs_;
  TRows rows_;
  int cur_ = -1;
  bool bof_ = true, eof_ = true;
  int64_t nextId_ = 1;
  std::vector<Variant> buffer_;  // the record being edited or inserted
  int insertAt_ = -1;            // where an inserted record goes
  bool modified_ = false;
  int disableCount_ = 0;
  bool streamedActive_ = false;
};
