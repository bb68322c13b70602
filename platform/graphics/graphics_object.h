// Base of the drawing tools (font, pen, brush): a change notification that
// the owner of the tool (a control, a canvas) installs.
#pragma once

#include <functional>
#include <utility>

using TNotifyHandler = std::function<void()>;

class TGraphicsObject {
 public:
  TGraphicsObject() = default;
  TGraphicsObject(const TGraphicsObject&) = delete;
  TGraphicsObject& operator=(const TGraphicsObject&) = delete;
  virtual ~TGraphicsObject() = default;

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
