/*
 * Keeps fields and rows in memory behind one row index and two end flags, and lets a report read
 * them. Rows are sized by the fields known so far, so the fields have to be added first. The
 * registered adapter wraps the dataset in a TTestCursor, which forwards each move, so both share
 * one position, and looks fields up by name.
 */
#include "report/test_dataset.h"

#include "platform/rtl/numbers.h"

KV_REGISTER_CLASS(TTestDataSet) {}

void TTestDataSet::AddField(const AnsiString& name, TQRFieldKind kind) { fields_.push_back({name, kind}); }

void TTestDataSet::AddRow(std::vector<Variant> values) {
  // Padding or cutting to the field count lets Value index each field of the row: with three
  // fields, a row of two values gets an empty third.
  values.resize(fields_.size());
  rows_.push_back(std::move(values));
}

void TTestDataSet::Open() {
  active_ = true;
  First();
}

void TTestDataSet::First() {
  row_ = 0;
  bof_ = true;
  eof_ = rows_.empty();
}

void TTestDataSet::Next() {
  bof_ = false;
  // At the last row the index stays and only Eof is set: with 3 rows it stops at 2, and a Prior
  // after that goes to 1.
  if (row_ + 1 < RecordCount()) ++row_;
  else eof_ = true;
}

void TTestDataSet::Prior() {
  ++priorCalls_;
  eof_ = false;
  if (row_ > 0) --row_;
  else bof_ = true;
}

int TTestDataSet::FieldIndex(std::string_view name) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (rtl::SameText(fields_[i].name, name)) return static_cast<int>(i);
  return -1;
}

const Variant& TTestDataSet::Value(int field) const {
  static const Variant null = Variant::Null();
  if (rows_.empty()) return null;
  return rows_[static_cast<size_t>(row_)][static_cast<size_t>(field)];
}

namespace {

class TTestCursor : public TQRDataCursor {
 public:
  explicit TTestCursor(TTestDataSet& ds) : ds_(ds) {}
  bool Active() const override { return ds_.Active(); }
  void First() override { ds_.First(); }
  void Next() override { ds_.Next(); }
  void Prior() override { ds_.Prior(); }
  bool Eof() const override { return ds_.Eof(); }
  bool Bof() const override { return ds_.Bof(); }
  int RecNo() const override { return ds_.RecNo(); }
  int RecordCount() const override { return ds_.RecordCount(); }
  bool HasField(std::string_view name) const override { return ds_.FieldIndex(name) >= 0; }
  TQRFieldKind FieldKind(std::string_view name) const override { return ds_.Kind(Index(name)); }
  Variant FieldValue(std::string_view name) const override { return ds_.Value(Index(name)); }
  AnsiString FieldText(std::string_view name) const override {
    const Variant& v = ds_.Value(Index(name));
    if (v.IsEmptyOrNull()) return {};
    if (v.IsString()) return v.AsString();
    if (v.IsOrdinal()) return rtl::IntToStr(v.AsInt64());
    return rtl::FloatToStr(v.AsDouble());
  }

 private:
  int Index(std::string_view name) const {
    int i = ds_.FieldIndex(name);
    // Stops an unknown name here, as -1 would index outside the row.
    if (i < 0) throw EDatabaseError(ds_.Name() + ": Field '" + AnsiString(name) + "' not found");
    return i;
  }
  TTestDataSet& ds_;
};

// Initialised for the registration alone; components of another class get null.
[[maybe_unused]] const bool kAdapterRegistered = [] {
  RegisterReportCursorAdapter([](TComponent* c) -> std::unique_ptr<TQRDataCursor> {
    if (auto* ds = dynamic_cast<TTestDataSet*>(c)) return std::make_unique<TTestCursor>(*ds);
    return nullptr;
  });
  return true;
}();

}  // namespace
