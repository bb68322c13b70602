// Index definitions of a client dataset: a name, the key fields ("A;B;C")
// and options. The active index (IndexName, or the fields of IndexFieldNames)
// orders the records.
#pragma once

#include "platform/classes/collection.h"
#include "platform/db/db_types.h"

enum TIndexOption : uint8_t {
  ixPrimary,
  ixUnique,
  ixDescending,
  ixCaseInsensitive,
  ixExpression,
  ixNonMaintained,
};
using TIndexOptions = int64_t;  // bit mask of 1 << TIndexOption

class TIndexDef : public TCollectionItem {
  KV_CLASS(TIndexDef, TCollectionItem)
 public:
  const AnsiString& Name() const { return name_; }
  void SetName(const AnsiString& name) { name_ = name; }
  const AnsiString& Fields() const { return fields_; }
  void SetFields(const AnsiString& fields) { fields_ = fields; }
  TIndexOptions Options() const { return options_; }
  void SetOptions(TIndexOptions options) { options_ = options; }
  bool Has(TIndexOption o) const { return (options_ & (int64_t{1} << o)) != 0; }

 private:
  AnsiString name_, fields_;
  TIndexOptions options_ = 0;
};

class TIndexDefs : public TCollection {
  KV_CLASS(TIndexDefs, TCollection)
 public:
  TIndexDefs() : TCollection(TIndexDef::StaticClass()) {}
  TIndexDef* Items(int i) const { return static_cast<TIndexDef*>(TCollection::Items(i)); }
  TIndexDef* AddIndexDef(const AnsiString& name, const AnsiString& fields, TIndexOptions options = 0);
  TIndexDef* Find(std::string_view name) const;  // names compare ignoring case; nullptr when none
};
