// Base of the drawing tools (font, pen, brush): persistent objects with a
// change notification that the owner of the tool (a control, a canvas)
// installs. Their properties are published (graphics_classes.cpp), so that
// form resources and language files set them by path ("Font.Name").
#pragma once

#include <functional>
#include <utility>

#include "platform/classes/persistent.h"

using TNotifyHandler = std::function<void()>;

class TGraphicsObject : public TPersistent {
  KV_CLASS(TGraphicsObject, TPersistent)
 public:
  const TNotifyHandler& OnChange() const { return onChange_; }
  void SetOnChange(TNotifyHandler handler) { onChange_ = std::move(handler); }

 protected:
  void Changed() {
    if (onChange_) onChange_();
  }
  // Sets a field and notifies when the value differs.
  template <typename T, typename V>
  void Update(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    Changed();
  }

 private:
  TNotifyHandler onChange_;
};

// A tool whose values are one plain struct (the pen's, the brush's): Data()
// is copied into page pictures, Assign copies all values and notifies once.
template <typename D>
class TGraphicsTool : public TGraphicsObject {
 public:
  const D& Data() const { return data_; }
  void Assign(const TGraphicsTool& source) {
    if (&source != this) Assign(source.data_);
  }
  void Assign(const D& data) {
    data_ = data;
    Changed();
  }
  void Assign(const TPersistent* source) override {
    if (auto* tool = dynamic_cast<const TGraphicsTool*>(source))
      Assign(*tool);
    else
      TGraphicsObject::Assign(source);
  }

 protected:
  D data_;
};
