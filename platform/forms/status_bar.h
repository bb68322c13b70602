// TStatusBar: the bar at the bottom of a form with its panels, each a text
// with a width and an alignment; or, with SimplePanel, one text across.
#pragma once

#include "platform/classes/collection.h"
#include "platform/forms/controls.h"

class TStatusBar;

class TStatusPanel : public TCollectionItem {
  KV_CLASS(TStatusPanel, TCollectionItem)
 public:
  TStatusPanel() = default;
  const AnsiString& Text() const { return text_; }
  void SetText(const AnsiString& s);
  int Width() const { return width_; }
  void SetWidth(int v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);

 private:
  void Changed(const char* property);
  AnsiString text_;
  int width_ = 50;
  TAlignment alignment_ = taLeftJustify;
};

// The panels of a status bar, streamed as "Panels = < item ... end >".
class TStatusPanels : public TCollection {
  KV_CLASS(TStatusPanels, TCollection)
 public:
  explicit TStatusPanels(TStatusBar* bar = nullptr) : TCollection(TStatusPanel::StaticClass()), bar_(bar) {}
  TStatusPanel* Add() { return AddItem<TStatusPanel>(); }
  TStatusPanel* Items(int i) const { return static_cast<TStatusPanel*>(TCollection::Items(i)); }
  TStatusBar* StatusBar() const { return bar_; }

 private:
  TStatusBar* bar_;
};

class TStatusBar : public TWinControl {
  KV_CLASS(TStatusBar, TWinControl)
 public:
  explicit TStatusBar(TComponent* owner);
  TStatusPanels* Panels() { return &panels_; }
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool v);
  const AnsiString& SimpleText() const { return simpleText_; }
  void SetSimpleText(const AnsiString& s);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool v) { sizeGrip_ = v; }

 private:
  friend class TStatusPanel;
  TStatusPanels panels_{this};
  bool simplePanel_ = false;
  AnsiString simpleText_;
  bool sizeGrip_ = true;
};
