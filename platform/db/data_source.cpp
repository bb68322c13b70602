#include "platform/db/data_source.h"

void TDataSource::SetDataSet(TDataSet* ds) {
  if (ds == dataSet_) return;
  if (dataSet_) dataSet_->RemoveFreeNotification(this);
  dataSet_ = ds;
  if (ds) ds->FreeNotification(this);
}

void TDataSource::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove && c == dataSet_) dataSet_ = nullptr;
}

KV_REGISTER_CLASS(TDataSource) {
  c.Ref<TDataSet>("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
  c.Bool("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled, true);
}
