// A canvas that draws with cairo on any cairo surface: bitmaps, and the
// printer's pages. Lines and shapes are drawn without anti-aliasing, on the
// pixels the runtime's drawing calls cover; text is anti-aliased. Page
// pictures replay through the canvas under a scaling transform.
#pragma once

#include "platform/graphics/canvas.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoContext PangoContext;

class TCairoCanvas : public TCanvas {
 public:
  // Draws on the surface (which it references while bound).
  explicit TCairoCanvas(cairo_surface_t* target);
  ~TCairoCanvas() override;

  TColor Pixel(int x, int y) const override;
  TRect ClipRect() const override;
  void Execute(const TCanvasOp& op) override;

 protected:
  // Binds to another surface (a bitmap after resizing); clipping is reset.
  void Bind(cairo_surface_t* target);
  cairo_surface_t* Target() const;

 private:
  void Unbind();
  void DrawLine(const TLineOp& op);
  void DrawShape(const TShapeOp& op);
  void DrawFill(const TFillOp& op);
  void DrawText(const TTextOp& op);
  void DrawBitmap(const TBitmapOp& op);
  void DrawPicture(const TPictureOp& op);
  void DrawPixel(const TPixelOp& op);
  void SetClip(const TClipOp& op);

  cairo_t* cr_ = nullptr;
  PangoContext* pango_ = nullptr;
};
