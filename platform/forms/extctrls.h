// Panels, splitters and radio groups.
#pragma once

#include <vector>

#include "platform/forms/stdctrls.h"

enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
  KV_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut b);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut b);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int w);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle s);
  bool FullRepaint() const { return fullRepaint_; }
  void SetFullRepaint(bool v) { fullRepaint_ = v; }
  // The children's area: inside the border and the bevels.
  TRect AlignRect() const override;

 private:
  TAlignment alignment_ = taCenter;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TBorderStyle borderStyle_ = bsNone;
  bool fullRepaint_ = true;
};

class TPanel : public TCustomPanel {
  KV_CLASS(TPanel, TCustomPanel)
 public:
  explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

enum TResizeStyle : uint8_t { rsNone, rsLine, rsUpdate, rsPattern };
using TCanResizeEvent = Event<void(TObject* Sender, int& NewSize, bool& Accept)>;

// A splitter resizes the control it stands next to in its alignment.
class TSplitter : public TGraphicControl {
  KV_CLASS(TSplitter, TGraphicControl)
 public:
  explicit TSplitter(TComponent* owner);
  int MinSize() const { return minSize_; }
  void SetMinSize(int v) { minSize_ = v; }
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool v) { beveled_ = v; }
  bool AutoSnap() const { return autoSnap_; }
  void SetAutoSnap(bool v) { autoSnap_ = v; }
  TResizeStyle ResizeStyle() const { return resizeStyle_; }
  void SetResizeStyle(TResizeStyle s) { resizeStyle_ = s; }
  // The control the splitter resizes: the nearest one aligned the same way before it.
  TControl* FindControl() const;
  // A person dragged the splitter by delta pixels (towards right/bottom when positive).
  void MoveBy(int delta);

  TCanResizeEvent OnCanResize;
  TNotifyEvent OnMoved;

 private:
  int minSize_ = 30;
  bool beveled_ = false;
  bool autoSnap_ = true;
  TResizeStyle resizeStyle_ = rsPattern;
};

class TCustomRadioGroup;

// One button of a radio group; clicking it chooses its item.
class TGroupButton : public TRadioButton {
  KV_CLASS(TGroupButton, TRadioButton)
 public:
  explicit TGroupButton(TComponent* owner) : TRadioButton(owner) {}
  void Click() override;
  // Groups are made of their own buttons only.
  bool IsGroupSibling(const TControl* other) const override;
};

class TCustomRadioGroup : public TCustomGroupBox {
  KV_CLASS(TCustomRadioGroup, TCustomGroupBox)
 public:
  explicit TCustomRadioGroup(TComponent* owner);
  TStringList* Items() { return &items_; }
  // Clamped to -1 .. Count-1; choosing checks that item's button (and so fires OnClick).
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  int Columns() const { return columns_; }
  void SetColumns(int v);  // 1 .. 16
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  TGroupButton* Buttons(int i) const { return buttons_.at(i); }
  // False refuses the user's choice.
  virtual bool CanModify() { return true; }
  std::vector<TComponent*> GetChildren(TComponent* root) const override { return {}; }

 protected:
  void Loaded() override;
  void Resize() override;

 private:
  friend class TGroupButton;
  void ButtonClicked(TGroupButton* button);
  void UpdateButtons();
  void ArrangeButtons();
  TStringList items_;
  std::vector<TGroupButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
  bool updating_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
  KV_CLASS(TRadioGroup, TCustomRadioGroup)
 public:
  explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
};
