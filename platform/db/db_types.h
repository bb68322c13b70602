// Types shared by fields, datasets and connections: field kinds, dataset
// states, locate options, bookmarks, and the runtime's database error.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/exceptions.h"

class TComponent;

enum TFieldType {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftWord,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftBytes,
  ftVarBytes,
  ftAutoInc,
  ftBlob,
  ftMemo,
  ftGraphic,
  ftFmtMemo,
  ftParadoxOle,
  ftDBaseOle,
  ftTypedBinary,
  ftCursor,
  ftFixedChar,
  ftWideString,
  ftLargeint,
};

// The name the runtime prints for a field kind ("String", "Integer"...).
AnsiString FieldTypeName(TFieldType t);

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TLocateOption : uint8_t {
  loCaseInsensitive = 1u << 0,
  loPartialKey = 1u << 1,
};
using TLocateOptions = uint8_t;

// A bookmark names one record for as long as the record exists, whatever
// rows are inserted, deleted or re-sorted around it.
struct TBookmark {
  int64_t id = -1;
  bool Assigned() const { return id >= 0; }
  bool operator==(const TBookmark&) const = default;
};

// Raises EDatabaseError; the message is prefixed with the component's name
// ("ClientDataSet1: Field 'X' not found") when it has one.
[[noreturn]] void DatabaseError(const AnsiString& message, const TComponent* component = nullptr);

// The names of a field list "A;B;C", trimmed, empty entries left out.
std::vector<AnsiString> SplitFieldNames(std::string_view names);
