// The common base of a report, its bands and their printable controls:
// bounds in page pixels (96 to the inch, relative to the parent: a control
// to its band), Enabled, Hint, Frame, Color and Font with ParentFont, and the
// parent/child tree that form text nests ("object QRGroup: TQRGroup" inside
// "object QuickRep1: TQuickRep").
#pragma once

#include <vector>

#include "platform/classes/component.h"
#include "platform/graphics/canvas.h"
#include "platform/report/report_types.h"

// The lines drawn around a band or control.
class TQRFrame : public TPersistent {
  KV_CLASS(TQRFrame, TPersistent)
 public:
  bool DrawTop = false;
  bool DrawBottom = false;
  bool DrawLeft = false;
  bool DrawRight = false;
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;

  bool Any() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }
  void Assign(const TPersistent* source) override;
  // Draws the chosen sides along the inside of r.
  void Draw(TCanvas& canvas, const TRect& r) const;
};

// Narrows the canvas's clipping to r for its lifetime, then restores it.
class TQRClip {
 public:
  TQRClip(TCanvas& canvas, const TRect& r) : canvas_(canvas), previous_(canvas.ClipRect()) {
    canvas_.SetClipRect(previous_.Intersect(r));
  }
  ~TQRClip() { canvas_.SetClipRect(previous_); }
  TQRClip(const TQRClip&) = delete;
  TQRClip& operator=(const TQRClip&) = delete;

 private:
  TCanvas& canvas_;
  TRect previous_;
};

class TQRBasePanel : public TComponent {
  KV_CLASS(TQRBasePanel, TComponent)
 public:
  explicit TQRBasePanel(TComponent* owner);
  ~TQRBasePanel() override;

  int Left() const { return left_; }
  void SetLeft(int v) { left_ = v; }
  int Top() const { return top_; }
  void SetTop(int v) { top_ = v; }
  int Width() const { return width_; }
  virtual void SetWidth(int v) { width_ = v < 0 ? 0 : v; }
  int Height() const { return height_; }
  virtual void SetHeight(int v) { height_ = v; }
  void SetBounds(int left, int top, int width, int height);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  const AnsiString& Hint() const { return hint_; }
  void SetHint(const AnsiString& h) { hint_ = h; }
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }

  TQRFrame* Frame() { return &frame_; }
  const TQRFrame* Frame() const { return &frame_; }
  // The font the panel edits; setting any of its values clears ParentFont.
  TFont* Font() { return &font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool on) { parentFont_ = on; }
  // The font it prints with: its parent's when ParentFont is set.
  const TFontData& PrintFont() const;

  TQRBasePanel* Parent() const { return parent_; }
  void SetParent(TQRBasePanel* parent);
  const std::vector<TQRBasePanel*>& Children() const { return children_; }

  bool HasParent() const override { return parent_ != nullptr; }
  TComponent* GetParentComponent() const override { return parent_; }
  void SetParentComponent(TComponent* parent) override;
  std::vector<TComponent*> GetChildren(TComponent* root) const override;

 protected:
  // Whether a panel of this kind may hold `child` (bands on a report, controls on a band).
  virtual bool AcceptsChild(const TQRBasePanel* child) const { return false; }

 private:
  int left_ = 0;
  int top_ = 0;
  int width_ = 65;
  int height_ = 17;
  bool enabled_ = true;
  AnsiString hint_;
  TColor color_ = clWhite;
  TQRFrame frame_;
  TFont font_;
  bool parentFont_ = true;
  TQRBasePanel* parent_ = nullptr;
  std::vector<TQRBasePanel*> children_;
};
