// TDBEdit: the data-aware edit, as far as the system's controls use it: it
// names a data source and a field of its dataset. It does not follow the
// dataset's records (no form of the system shows data through one).
#pragma once

#include "platform/db/data_source.h"
#include "platform/forms/mask.h"

class TDBEdit : public TCustomMaskEdit {
  KV_CLASS(TDBEdit, TCustomMaskEdit)
 public:
  explicit TDBEdit(TComponent* owner) : TCustomMaskEdit(owner) {}
  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* ds);
  const AnsiString& DataField() const { return dataField_; }
  virtual void SetDataField(const AnsiString& name);
  // The field DataField names in the data source's dataset; nullptr when there is none.
  TField* Field() const;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  TDataSource* dataSource_ = nullptr;
  AnsiString dataField_;
};
