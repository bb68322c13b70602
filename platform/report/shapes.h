// Drawn controls of a band: shapes (rectangle, circle, lines) and images.
#pragma once

#include "platform/graphics/pen_brush.h"
#include "platform/report/picture.h"
#include "platform/report/printable.h"

class TQRShape : public TQRPrintable {
  KV_CLASS(TQRShape, TQRPrintable)
 public:
  explicit TQRShape(TComponent* owner) : TQRPrintable(owner) {}
  TQRShapeType Shape() const { return shape_; }
  void SetShape(TQRShapeType s) { shape_ = s; }
  // Returns a pointer into the shape itself, so it is valid only while the shape lives; changes
  // made through it, like those through Brush, alter the member directly and call no setter.
  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  void Print(TQRPrintContext& ctx, int bandLeft, int bandTop) override;

 private:
  TQRShapeType shape_ = qrsRectangle;
  TPen pen_;
  TBrush brush_;
};

class TQRImage : public TQRPrintable {
  KV_CLASS(TQRImage, TQRPrintable)
 public:
  explicit TQRImage(TComponent* owner) : TQRPrintable(owner) {}
  // The image holds its picture by value: callers work on it through this pointer, must not delete
  // it, and must drop it before the image goes.
  TQRPicture* Picture() { return &picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on) { stretch_ = on; }
  bool Center() const { return center_; }
  void SetCenter(bool on) { center_ = on; }
  void Print(TQRPrintContext& ctx, int bandLeft, int bandTop) override;

 private:
  TQRPicture picture_;
  bool stretch_ = false;
  bool center_ = false;
};
