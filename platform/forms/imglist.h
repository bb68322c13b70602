// TImageList: a list of equally sized images that buttons, tool bars, list
// views and menus refer to by index.
#pragma once

#include "platform/classes/component.h"

class TImageList : public TComponent {
  KV_CLASS(TImageList, TComponent)
 public:
  explicit TImageList(TComponent* owner) : TComponent(owner) {}

  int Width() const { return width_; }
  void SetWidth(int v);
  int Height() const { return height_; }
  void SetHeight(int v);
  // GRAPHICS HOOK: the images themselves arrive with the graphics layer; until
  // then the list keeps their number.
  int Count() const { return count_; }
  int Add() { return count_++; }
  void Delete(int index);
  void Clear() { count_ = 0; }

 private:
  int width_ = 16;
  int height_ = 16;
  int count_ = 0;
};
