// TImageList: a list of equally sized images that buttons, tool bars, list
// views and menus refer to by index.
#pragma once

#include <vector>

#include "platform/classes/component.h"
#include "platform/forms/graphics_link.h"

class TImageList : public TComponent {
  KV_CLASS(TImageList, TComponent)
 public:
  explicit TImageList(TComponent* owner) : TComponent(owner) {}

  int Width() const { return width_; }
  void SetWidth(int v);
  int Height() const { return height_; }
  void SetHeight(int v);
  int Count() const { return static_cast<int>(images_.size()); }
  // Adds an image (resized to the list's size); answers its index.
  int Add(const TBitmap& image);
  const TBitmap& Image(int index) const;
  void Delete(int index);
  void Clear() { images_.clear(); }
  // Draws image `index` at (x, y); an index outside the list draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index) const;

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<TBitmap> images_;
};
