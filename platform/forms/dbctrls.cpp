/*
 * Registers the published properties of TDBEdit and ties the edit to a dataset field through a
 * stored data source and field name, which Field() resolves afresh on each call.
 */
#include "platform/forms/dbctrls.h"

#include "platform/classes/component_refs.h"
#include "platform/forms/publish.h"

KV_REGISTER_CLASS(TDBEdit) {
  c.Str("DataField", &TDBEdit::DataField, &TDBEdit::SetDataField);
  c.Ref<TDataSource>("DataSource", &TDBEdit::DataSource, &TDBEdit::SetDataSource);
  c.Int("MaxLength", &TDBEdit::MaxLength, &TDBEdit::SetMaxLength, 0);
  c.Bool("ReadOnly", &TDBEdit::ReadOnly, &TDBEdit::SetReadOnly, false);
  c.Int("PasswordChar", &TDBEdit::PasswordChar, &TDBEdit::SetPasswordChar, 0, "Char");
  c.Bool("AutoSelect", &TDBEdit::AutoSelect, &TDBEdit::SetAutoSelect, true);
  c.Bool("AutoSize", &TDBEdit::AutoSize, &TDBEdit::SetAutoSize, true);
  c.Str("ImeName", &TDBEdit::ImeName, &TDBEdit::SetImeName);
  PublishEvent(c, "OnChange", &TDBEdit::OnChange);
}

void TDBEdit::SetDataSource(TDataSource* ds) { SetComponentRef(this, dataSource_, ds); }

// The name is stored unchecked, so it may be set before the data source.
void TDBEdit::SetDataField(const AnsiString& name) { dataField_ = name; }

// Returns nullptr while the source, its dataset or the field name is unset, so callers must test
// the result.
TField* TDBEdit::Field() const {
  if (!dataSource_ || !dataSource_->DataSet() || dataField_.empty()) return nullptr;
  return dataSource_->DataSet()->FindField(dataField_);
}

// Field() dereferences dataSource_, so the pointer must not outlive the component it refers to.
void TDBEdit::Notification(TComponent* c, TOperation op) {
  TCustomMaskEdit::Notification(c, op);
  ForgetComponentRef(dataSource_, c, op);
}
