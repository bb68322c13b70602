// What the report library asks of a dataset: the cursor operations it walks
// the rows with and the field values it prints, named as the datasets name
// them (First, Next, Prior, Eof, RecNo, RecordCount, FieldByName, FindField).
//
// The report's DataSet and the data texts' DataSet are components; the
// library reaches their rows through a cursor that an adapter registered for
// the dataset's class makes. Handlers that move the dataset (a row stepped
// back so that it prints again) move the same rows the cursor reads.
//
// Cursor semantics are the runtime's: Next on the last row sets Eof and stays
// on that row; Prior on the first row sets Bof and stays there; RecNo counts
// from 1.
#pragma once

#include <functional>
#include <memory>

#include "platform/classes/component.h"
#include "platform/rtl/variant.h"

// How a field's value reads in expressions and masks.
enum class TQRFieldKind { Text, Number, Date, Boolean };

class TQRDataCursor {
 public:
  virtual ~TQRDataCursor() = default;
  virtual bool Active() const = 0;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual void Prior() = 0;
  virtual bool Eof() const = 0;
  virtual bool Bof() const = 0;
  virtual int RecNo() const = 0;
  virtual int RecordCount() const = 0;
  // FindField: whether the dataset has the field (names compare ignoring case).
  virtual bool HasField(std::string_view name) const = 0;
  // FieldByName: the field's kind, value (Null when empty) and display text;
  // an unknown field raises EDatabaseError.
  virtual TQRFieldKind FieldKind(std::string_view name) const = 0;
  virtual Variant FieldValue(std::string_view name) const = 0;
  virtual AnsiString FieldText(std::string_view name) const = 0;
};

// Makes a cursor over `dataSet`, or answers nullptr when it is not of the
// adapter's kind. Adapters are tried newest first.
using TQRCursorAdapter = std::function<std::unique_ptr<TQRDataCursor>(TComponent* dataSet)>;
void RegisterReportCursorAdapter(TQRCursorAdapter adapter);

// A cursor over the component; nullptr for none or a component that is no dataset.
std::unique_ptr<TQRDataCursor> ReportCursor(TComponent* dataSet);
