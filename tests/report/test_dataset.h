// A dataset held in memory for the report tests and benchmarks: named fields
// of a kind and rows of values, with the runtime's cursor semantics. The
// report reaches it through a cursor adapter registered with this file.
#pragma once

#include <vector>

#include "platform/report/report_cursor.h"

class TTestDataSet : public TComponent {
  KV_CLASS(TTestDataSet, TComponent)
 public:
  explicit TTestDataSet(TComponent* owner) : TComponent(owner) {}

  void AddField(const AnsiString& name, TQRFieldKind kind = TQRFieldKind::Text);
  void AddRow(std::vector<Variant> values);
  void Open();
  void Close() { active_ = false; }
  bool Active() const { return active_; }

  void First();
  void Next();
  void Prior();
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  int RecNo() const { return rows_.empty() ? 0 : row_ + 1; }
  int RecordCount() const { return static_cast<int>(rows_.size()); }
  int FieldIndex(std::string_view name) const;  // -1 when none
  TQRFieldKind Kind(int field) const { return fields_[static_cast<size_t>(field)].kind; }
  const Variant& Value(int field) const;
  // How often the cursor was moved back.
  int PriorCalls() const { return priorCalls_; }

 private:
  struct Field {
    AnsiString name;
    TQRFieldKind kind;
  };
  std::vector<Field> fields_;
  std::vector<std::vector<Variant>> rows_;
  bool active_ = false;
  int row_ = 0;
  bool eof_ = true;
  bool bof_ = true;
  int priorCalls_ = 0;
};
