/*
 * Holds a reference to a dataset, forgets it when that dataset is removed, and publishes it beside
 * an Enabled flag that defaults to true.
 */
#include "platform/db/data_source.h"

#include "platform/classes/component_refs.h"

void TDataSource::SetDataSet(TDataSet* ds) { SetComponentRef(this, dataSet_, ds); }

void TDataSource::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  ForgetComponentRef(dataSet_, c, op);
}

KV_REGISTER_CLASS(TDataSource) {
  c.Ref<TDataSet>("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
  c.Bool("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled, true);
}
