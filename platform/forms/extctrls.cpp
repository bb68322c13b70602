/*
 * Implements panels, splitters and radio groups, and registers their published properties. A panel
 * turns its border and bevel settings into the area left for its children, and realigns them when
 * one of these changes. A splitter keeps no link to its neighbour but searches the parent for it
 * on each move. A radio group keeps one button per item: a change of the items rebuilds the
 * buttons, and a click on a button comes back to the group as the new item index. The updating_
 * flag separates the group's own changes from a choice that has to be reported.
 */
#include "platform/forms/extctrls.h"

#include <algorithm>

#include "platform/forms/publish.h"

namespace {
// Enumeration tables are built on first use: class tables of other files may need them during static initialisation.
const TEnumInfo& BevelInfo() {
  static const TEnumInfo info{"TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};
  return info;
}
const TEnumInfo& ResizeStyleInfo() {
  static const TEnumInfo info{"TResizeStyle", {"rsNone", "rsLine", "rsUpdate", "rsPattern"}};
  return info;
}
}  // namespace

// -------------------------------------------------------------------- panels

KV_REGISTER_CLASS(TCustomPanel) {}
// The values given here match the initial values of the fields in extctrls.h; change both
// together.
KV_REGISTER_CLASS(TPanel) {
  c.Str("Caption", &TPanel::Caption, &TPanel::SetCaption);
  c.Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, AlignmentInfo(), taCenter);
  c.Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, BevelInfo(), bvNone);
  c.Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, BevelInfo(), bvRaised);
  c.Int("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1, "TBevelWidth");
  c.Int("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth, 0, "TBorderWidth");
  c.Enum("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle, ControlBorderStyleInfo(), bsNone);
  c.Bool("FullRepaint", &TPanel::FullRepaint, &TPanel::SetFullRepaint, true);
  PublishEvent(c, "OnResize", &TControl::OnResize);
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() | csAcceptsControls | csSetCaption | csOpaque);
  SetBounds(0, 0, 185, 41);
}

// Alignment plays no part in AlignRect, so a repaint is enough; the bevel and border setters also
// have to realign the children.
void TCustomPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut b) {
  bevelInner_ = b;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut b) {
  bevelOuter_ = b;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int w) {
  bevelWidth_ = w;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int w) {
  borderWidth_ = w;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle s) {
  borderStyle_ = s;
  Realign();
}

// The inset is the same on all four sides. A bevel other than bvNone, bvSpace included, adds the
// full bevel width: border 5, bsSingle and two bevels of width 2 give 5 + 1 + 2 + 2 = 10. With the
// initial settings it is 1, so a client area of 185 by 41 yields (1, 1, 184, 40).
TRect TCustomPanel::AlignRect() const {
  int inset = borderWidth_ + (borderStyle_ == bsSingle ? 1 : 0);
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  return Rect(inset, inset, ClientWidth() - inset, ClientHeight() - inset);
}

// ----------------------------------------------------------------- splitter

KV_REGISTER_CLASS(TSplitter) {
  c.Int("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize, 30, "NaturalNumber");
  c.Bool("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled, false);
  c.Bool("AutoSnap", &TSplitter::AutoSnap, &TSplitter::SetAutoSnap, true);
  c.Enum("ResizeStyle", &TSplitter::ResizeStyle, &TSplitter::SetResizeStyle, ResizeStyleInfo(), rsPattern);
  c.Event("OnCanResize", &TSplitter::OnCanResize, "TCanResizeEvent");
  c.Event("OnMoved", &TSplitter::OnMoved);
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  SetAlign(alLeft);
  SetBounds(0, 0, 3, 100);
  SetCursor(crHSplit);
}

TControl* TSplitter::FindControl() const {
  TWinControl* p = Parent();
  // Without a parent, or with no side to lean on, there is nothing to resize.
  if (!p || Align() == alNone || Align() == alClient) return nullptr;
  TControl* best = nullptr;
  for (int i = 0; i < p->ControlCount(); ++i) {
    TControl* c = p->Controls(i);
    // Hidden controls are passed over, as they take up no room next to the splitter.
    if (c == this || !c->Visible() || c->Align() != Align()) continue;
    bool before = false;
    switch (Align()) {
      case alLeft: before = c->Left() + c->Width() <= Left(); break;
      case alRight: before = c->Left() >= Left() + Width(); break;
      case alTop: before = c->Top() + c->Height() <= Top(); break;
      case alBottom: before = c->Top() >= Top() + Height(); break;
      default: break;
    }
    if (before) best = c;  // the last one before the splitter in z-order stands next to it
  }
  return best;
}

void TSplitter::MoveBy(int delta) {
  TControl* c = FindControl();
  if (!c || delta == 0) return;
  bool horizontal = Align() == alLeft || Align() == alRight;
  int size = horizontal ? c->Width() : c->Height();
  // A right or bottom splitter lies in front of its control, so a positive drag makes that control
  // smaller. With alRight, width 100 and delta 20 the new width is 80; delta 90 would leave 10 and
  // is raised to the initial minimum of 30.
  int grow = (Align() == alLeft || Align() == alTop) ? delta : -delta;
  int newSize = std::max(size + grow, minSize_);
  bool accept = true;
  // The handler gets newSize and accept by reference, after the minimum has been applied; the size
  // it leaves there is the one used. OnMoved fires only if the move was accepted.
  OnCanResize.Fire(this, newSize, accept);
  if (!accept) return;
  if (horizontal) c->SetWidth(newSize);
  else c->SetHeight(newSize);
  OnMoved.Fire(this);
}

// -------------------------------------------------------------- radio group

KV_REGISTER_CLASS(TGroupButton) {}
KV_REGISTER_CLASS(TCustomRadioGroup) {}
KV_REGISTER_CLASS(TRadioGroup) {
  c.Str("Caption", &TRadioGroup::Caption, &TRadioGroup::SetCaption);
  c.Strings("Items", &TRadioGroup::Items);
  c.Int("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1);
  c.Int("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1);
}

void TGroupButton::Click() {
  // The base click runs first, so that Checked() below shows the state after it. The owner is the
  // group, since UpdateButtons creates the buttons with it as owner.
  TRadioButton::Click();
  if (auto* group = dynamic_cast<TCustomRadioGroup*>(Owner()); group && Checked()) group->ButtonClicked(this);
}

bool TGroupButton::IsGroupSibling(const TControl* other) const {
  return dynamic_cast<const TGroupButton*>(other) != nullptr;
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {
  SetTabStop(false);
  // Each change of the items brings the buttons into step; items_ belongs to the group, so the
  // captured pointer lasts as long as the list.
  items_.OnChange = [this] { UpdateButtons(); };
}

void TCustomRadioGroup::SetColumns(int v) {
  // The lower bound of 1 also keeps ArrangeButtons from dividing by zero.
  columns_ = std::clamp(v, 1, 16);
  ArrangeButtons();
}

void TCustomRadioGroup::SetItemIndex(int i) {
  // While loading, the buttons may not match the items yet, so the number is kept unchecked and
  // Loaded applies it.
  if (Loading()) {
    itemIndex_ = i;
    return;
  }
  // With no buttons both bounds are -1, so the index becomes -1.
  i = std::clamp(i, -1, ButtonCount() - 1);
  if (i == itemIndex_) return;
  if (itemIndex_ >= 0) buttons_[itemIndex_]->SetChecked(false);
  itemIndex_ = i;
  if (i >= 0) buttons_[i]->SetChecked(true);  // the button's click reports the choice
}

void TCustomRadioGroup::ButtonClicked(TGroupButton* button) {
  // Buttons checked by UpdateButtons or Loaded are not a user's choice and must not fire the
  // group's click.
  if (updating_) return;
  auto it = std::find(buttons_.begin(), buttons_.end(), button);
  if (it == buttons_.end()) return;
  itemIndex_ = static_cast<int>(it - buttons_.begin());
  Click();
}

void TCustomRadioGroup::UpdateButtons() {
  updating_ = true;
  while (ButtonCount() > items_.Count()) {
    TGroupButton* b = buttons_.back();
    // Taken off the list before it is freed, so buttons_ never holds a dead pointer. Buttons are
    // added and removed at the end only; the others are reused with new captions.
    buttons_.pop_back();
    b->Free();
  }
  while (ButtonCount() < items_.Count()) {
    auto* b = ::Create<TGroupButton>(this);
    b->SetParent(this);
    buttons_.push_back(b);
  }
  for (int i = 0; i < ButtonCount(); ++i) {
    buttons_[i]->SetCaption(items_[i]);
    buttons_[i]->SetChecked(i == itemIndex_);
  }
  updating_ = false;
  // The chosen item was cut off with the end of the list: index 4 with three items left becomes 2.
  // updating_ is already false, so checking that button counts as a choice. An empty list just
  // leaves -1.
  if (itemIndex_ >= ButtonCount()) {
    itemIndex_ = ButtonCount() - 1;
    if (itemIndex_ >= 0) buttons_[itemIndex_]->SetChecked(true);
  }
  ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
  int n = ButtonCount();
  if (n == 0) return;
  // Rounds up, and the buttons fill column by column. Five buttons in two columns need (5 + 1) / 2
  // = 3 rows, so items 0 to 2 stand in the first column and item 4 at column 1, row 1.
  int rows = (n + columns_ - 1) / columns_;
  TRect r = AlignRect();
  int colWidth = (r.Width() - 8) / columns_;
  // At least one pixel, even when the group is too low for its rows.
  int rowHeight = std::max((r.Height() - 4) / std::max(rows, 1), 1);
  for (int i = 0; i < n; ++i) {
    int col = i / rows, row = i % rows;
    buttons_[i]->SetBounds(r.Left + 6 + col * colWidth, r.Top + row * rowHeight, colWidth, rowHeight);
  }
}

void TCustomRadioGroup::Loaded() {
  // Comes first, because while Loading() holds SetItemIndex would only store the number again.
  TCustomGroupBox::Loaded();
  int wanted = itemIndex_;
  // Without this reset SetItemIndex would find the index unchanged and return before checking the
  // button.
  itemIndex_ = -1;
  UpdateButtons();
  // Set again because UpdateButtons clears it on its way out; it keeps the loaded index from being
  // reported as a click.
  updating_ = true;
  SetItemIndex(wanted);
  updating_ = false;
}

void TCustomRadioGroup::Resize() {
  TCustomGroupBox::Resize();
  // The button bounds are derived from the group's size, so they have to be worked out anew.
  ArrangeButtons();
}
