// TPen (lines and outlines) and TBrush (fills and text backgrounds).
#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/graphics_object.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

struct TPenData {
  TColor Color = clBlack;
  int Width = 1;  // pixels; 0 draws one pixel wide
  TPenStyle Style = psSolid;
  friend bool operator==(const TPenData&, const TPenData&) = default;
};

enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

struct TBrushData {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TBrushData&, const TBrushData&) = default;
};

class TPen : public TGraphicsTool<TPenData> {
  KV_CLASS(TPen, TGraphicsTool<TPenData>)
 public:
  TColor Color() const { return data_.Color; }
  void SetColor(TColor c) { Update(data_.Color, c); }
  int Width() const { return data_.Width; }
  void SetWidth(int w) { Update(data_.Width, w < 0 ? 0 : w); }
  TPenStyle Style() const { return data_.Style; }
  void SetStyle(TPenStyle s) { Update(data_.Style, s); }
};

class TBrush : public TGraphicsTool<TBrushData> {
  KV_CLASS(TBrush, TGraphicsTool<TBrushData>)
 public:
  TColor Color() const { return data_.Color; }
  // Setting a colour on a clear brush makes it solid, as the runtime does.
  void SetColor(TColor c);
  TBrushStyle Style() const { return data_.Style; }
  void SetStyle(TBrushStyle s) { Update(data_.Style, s); }
};
