// TDataSource: names the dataset that data-aware controls and report
// controls show (its DataSet property).
#pragma once

#include "platform/db/dataset.h"

class TDataSource : public TComponent {
  KV_CLASS(TDataSource, TComponent)
 public:
  using TComponent::TComponent;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* ds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  // The dataset's state; dsInactive without an enabled dataset.
  TDataSetState State() const { return dataSet_ && enabled_ ? dataSet_->State() : dsInactive; }

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  TDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
};
