/*
 * Implements tab sheets with their page control, list views with their items and columns, and tool
 * bars with their buttons. A page control and its sheets point at each other, and InsertPage and
 * RemovePage change both sides together. Changes to list items run through the item, which asks
 * the list view for consent, reports the change and lets the view sort again. Tool buttons take
 * their order from their left edges, and the bar lays them out anew whenever its metrics or a
 * button's style change. References to image lists and menus are dropped in Notification when
 * those components go away.
 */
#include "platform/forms/comctrls.h"

#include <algorithm>

#include "platform/classes/component_refs.h"
#include "platform/forms/forms.h"
#include "platform/forms/publish.h"

namespace {
// Enumeration tables are built on first use: class tables of other files may need them during static initialisation.
const TEnumInfo& TabPositionInfo() {
  static const TEnumInfo info{"TTabPosition", {"tpTop", "tpBottom", "tpLeft", "tpRight"}};
  return info;
}
const TEnumInfo& TabStyleInfo() {
  static const TEnumInfo info{"TTabStyle", {"tsTabs", "tsButtons", "tsFlatButtons"}};
  return info;
}
const TEnumInfo& ViewStyleInfo() {
  static const TEnumInfo info{"TViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"}};
  return info;
}
const TEnumInfo& SortTypeInfo() {
  static const TEnumInfo info{"TSortType", {"stNone", "stData", "stText", "stBoth"}};
  return info;
}
const TEnumInfo& ArrangementInfo() {
  static const TEnumInfo info{"TIconArrangement", {"iaTop", "iaLeft"}};
  return info;
}
const TEnumInfo& ToolButtonStyleInfo() {
  static const TEnumInfo info{"TToolButtonStyle", {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"}};
  return info;
}
const TEnumInfo& EdgeBorderInfo() {
  static const TEnumInfo info{"TEdgeBorder", {"ebLeft", "ebTop", "ebRight", "ebBottom"}};
  return info;
}
}  // namespace

// ----------------------------------------------------------------- TTabSheet

KV_REGISTER_CLASS(TTabSheet) {
  c.Str("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption);
  // PageControl is not published: a form resource nests the sheet in its page
  // control (SetParentComponent).
  c.Int("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex);
  c.Bool("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, true);
  c.Int("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex, -1, "TImageIndex");
  c.Bool("Highlighted", &TTabSheet::Highlighted, &TTabSheet::SetHighlighted, false);
  c.Event("OnShow", &TTabSheet::OnShow);
  c.Event("OnHide", &TTabSheet::OnHide);
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(ControlStyle() | csAcceptsControls);
  // A sheet starts hidden; SetActivePage shows it when it becomes the active page.
  TWinControl::SetVisible(false);
  SetAlign(alClient);
}

TTabSheet::~TTabSheet() {
  // RemovePage clears pageControl_, so this does nothing when BeforeDestruction has already
  // detached the sheet.
  if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::BeforeDestruction() {
  TWinControl::BeforeDestruction();
  if (pageControl_) pageControl_->RemovePage(this);
}

TComponent* TTabSheet::GetParentComponent() const {
  return pageControl_ ? static_cast<TComponent*>(pageControl_) : TWinControl::GetParentComponent();
}

void TTabSheet::SetParentComponent(TComponent* parent) {
  // A page control as parent needs SetPageControl, which also enters the sheet in pages_; setting
  // the parent alone would leave it without an index or a tab.
  if (auto* pc = dynamic_cast<TPageControl*>(parent)) SetPageControl(pc);
  else TWinControl::SetParentComponent(parent);
}

void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == pageControl_) return;
  // The order matters: the old control lets go while it still lists the sheet, the parent changes,
  // and only then does InsertPage set the new back pointer and realign. A null pc leaves the sheet
  // with neither page control nor parent.
  if (pageControl_) pageControl_->RemovePage(this);
  SetParent(pc);
  if (pc) pc->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  auto& v = pageControl_->pages_;
  // The search finds the sheet as long as pageControl_ is set, because pages_ and pageControl_ are
  // kept in step by InsertPage and RemovePage.
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void TTabSheet::SetPageIndex(int i) {
  if (!pageControl_) return;
  auto& v = pageControl_->pages_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // The limit is taken after the sheet has been removed, so it is the end of the remaining list.
  // With three pages, index 9 is clamped to 2 and the sheet becomes the last one.
  v.insert(v.begin() + std::clamp(i, 0, static_cast<int>(v.size())), this);
}

// Counts only the visible tabs before this one, unlike PageIndex. With pages A, B and C and B's
// tab hidden, C has page index 2 but tab index 1, and B has -1.
int TTabSheet::TabIndex() const {
  if (!tabVisible_ || !pageControl_) return -1;
  int n = 0;
  for (TTabSheet* p : pageControl_->pages_) {
    if (p == this) return n;
    if (p->tabVisible_) ++n;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool v) {
  if (v == tabVisible_) return;
  tabVisible_ = v;
  Changed("TabVisible");
}

void TTabSheet::ShowingChanged() {
  // Neither event fires while the form is loading, so handlers do not run on a form that is only
  // partly read.
  if (Loading()) return;
  if (Showing()) OnShow.Fire(this);
  else OnHide.Fire(this);
}

// -------------------------------------------------------------- TPageControl

KV_REGISTER_CLASS(TPageControl) {
  c.Ref<TTabSheet>("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
  c.Bool("MultiLine", &TPageControl::MultiLine, &TPageControl::SetMultiLine, false);
  c.Enum("TabPosition", &TPageControl::TabPosition, &TPageControl::SetTabPosition, TabPositionInfo(), tpTop);
  c.Enum("Style", &TPageControl::Style, &TPageControl::SetStyle, TabStyleInfo(), tsTabs);
  c.Int("TabHeight", &TPageControl::TabHeight, &TPageControl::SetTabHeight, 0, "Smallint");
  c.Int("TabWidth", &TPageControl::TabWidth, &TPageControl::SetTabWidth, 0, "Smallint");
  c.Bool("HotTrack", &TPageControl::HotTrack, &TPageControl::SetHotTrack, false);
  c.Bool("OwnerDraw", &TPageControl::OwnerDraw, &TPageControl::SetOwnerDraw, false);
  c.Ref<TImageList>("Images", &TPageControl::Images, &TPageControl::SetImages);
  c.Event("OnChange", &TPageControl::OnChange);
  c.Event("OnChanging", &TPageControl::OnChanging, "TTabChangingEvent");
  c.Event("OnDrawTab", &TPageControl::OnDrawTab, "TDrawTabEvent");
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
  focusOnClick_ = true;
  SetTabStop(true);
  SetControlStyle(ControlStyle() | csAcceptsControls);
  SetBounds(0, 0, 289, 193);
}

void TPageControl::BeforeDestruction() {
  // Dropped first, so that a sheet removed during the teardown no longer matches the active page
  // and RemovePage does not go looking for a successor.
  activePage_ = nullptr;
  TWinControl::BeforeDestruction();
}

void TPageControl::InsertPage(TTabSheet* page) {
  // Inserting a sheet twice keeps its one entry and its position. The sheet does not become active
  // by being inserted.
  if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) pages_.push_back(page);
  page->pageControl_ = this;
  Realign();
  Changed("Pages");
}

void TPageControl::RemovePage(TTabSheet* page) {
  if (page == activePage_) {
    // During destruction no other page is activated, which would show pages and move the focus in
    // a control being torn down.
    if (HasState(csDestroying) || page->HasState(csDestroying)) activePage_ = nullptr;
    else SetActivePage(FindNextPage(page, true, false) == page ? nullptr : FindNextPage(page, true, false));
    // SetActivePage gives up when the focus will not settle on the old page. The pointer is
    // cleared all the same, because the page is about to leave the list.
    if (activePage_ == page) activePage_ = nullptr;
  }
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  page->pageControl_ = nullptr;
  Changed("Pages");
}

// Switches pages without firing OnChanging or OnChange; SelectPage is the way that asks and
// reports. A page of another page control is ignored, and null leaves no page active.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->pageControl_ != this) return;
  if (page == activePage_) return;
  TCustomForm* form = GetParentForm(this);
  TTabSheet* old = activePage_;
  if (form && old && old->ContainsControl(form->ActiveControl())) {
    // The focus leaves the old page first; a handler that keeps it there keeps the page.
    if (old->CanFocus()) form->SetActiveControl(old);
    // Returning here leaves activePage_ untouched, which is how SelectPage notices that the switch
    // did not happen.
    if (form->ActiveControl() != old) return;
  }
  if (page) {
    // The new page is shown before the old one is hidden, so CanFocus below is asked of a page
    // already made visible, and the focus can leave the old page before that disappears.
    page->BringToFront();
    page->SetVisible(true);
  }
  if (form && old && form->ActiveControl() == old) {
    if (page && page->CanFocus()) form->SetActiveControl(page);
    else if (CanFocus()) form->SetActiveControl(this);
  }
  if (old) old->SetVisible(false);
  activePage_ = page;
  // Runs after activePage_ is set, so code that reacts to the focus change already sees the new
  // page as the active one.
  if (form && page && form->ActiveControl() == page) page->SelectFirst();
  Changed("ActivePage");
}

int TPageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int i) {
  // An index outside the list deactivates the current page instead of raising an error.
  SetActivePage(i >= 0 && i < PageCount() ? pages_[i] : nullptr);
}

int TPageControl::TabIndex() const { return activePage_ ? activePage_->TabIndex() : -1; }

void TPageControl::SetTabIndex(int i) {
  // Goes by tab index, which skips hidden tabs, so i may differ from the position in pages_. When
  // no page reports i, the active page stays.
  for (TTabSheet* p : pages_)
    if (p->TabIndex() == i) {
      SetActivePage(p);
      return;
    }
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
  int n = PageCount();
  if (n == 0) return nullptr;
  auto it = std::find(pages_.begin(), pages_.end(), current);
  // An unknown or null current starts so that the first step lands on an end of the list: going
  // forward from n - 1 reaches page 0, going back from 0 reaches page n - 1.
  int start = it == pages_.end() ? (goForward ? n - 1 : 0) : static_cast<int>(it - pages_.begin());
  int i = start;
  do {
    // Adding n keeps the remainder from going negative: with three pages, one step back from 0 is
    // (0 + 2) % 3 = 2.
    i = goForward ? (i + 1) % n : (i + n - 1) % n;
    // The start page is tested last, after a full round, so the result can be current itself. Null
    // comes back only when there are no pages, or when visible tabs are asked for and there are
    // none.
    if (!checkTabVisible || pages_[i]->TabVisible()) return pages_[i];
  } while (i != start);
  return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible) {
  TTabSheet* page = FindNextPage(activePage_, goForward, checkTabVisible);
  // The search returns the active page when no other qualifies; that is not a change and must not
  // fire events.
  if (page && page != activePage_) SelectPage(page);
}

// The switch with events: OnChanging may refuse it, then SetActivePage runs, and OnChange fires
// only once the page is really active. The result tells whether the switch took place.
bool TPageControl::SelectPage(TTabSheet* page) {
  if (!page || page == activePage_ || page->pageControl_ != this) return false;
  if (!CanChange()) return false;
  SetActivePage(page);
  if (activePage_ != page) return false;
  Change();
  return true;
}

bool TPageControl::CanChange() {
  // Starts as true, so a control without an OnChanging handler accepts the change.
  bool allow = true;
  OnChanging.Fire(this, allow);
  return allow;
}

void TPageControl::Change() { OnChange.Fire(this); }

void TPageControl::SetImages(TImageList* images) { SetComponentRef(this, images_, images); }

void TPageControl::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op == TOperation::opRemove) {
    ForgetComponentRef(images_, c);
    // The active page is a plain pointer like the image list and would dangle if the sheet were
    // removed without being forgotten here.
    ForgetComponentRef(activePage_, c);
  }
}

void TPageControl::Loaded() { TWinControl::Loaded(); }

void TPageControl::AlignControls(TRect& rect) {
  // Every sheet gets the full area, hidden ones included, so a page already has its size when it
  // is shown.
  for (TTabSheet* p : pages_) p->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  TWinControl::AlignControls(rect);
}

TRect TPageControl::TabRect(int tabIndex) const {
  // A size of 0 stands for the default of 20 high or 60 wide. With the defaults, tab 2 spans 122
  // to 182 across and 2 to 22 down.
  int h = tabHeight_ > 0 ? tabHeight_ : 20;
  int w = tabWidth_ > 0 ? tabWidth_ : 60;
  return Rect(2 + tabIndex * w, 2, 2 + (tabIndex + 1) * w, 2 + h);
}

void TPageControl::DrawTab(int tabIndex, const TRect& rect, bool active) {
  OnDrawTab.Fire(this, tabIndex, rect, active);
}

TRect TPageControl::AlignRect() const {
  // The extra 4 are the 2 pixels above the tab in TabRect and 2 below it. With default tabs and a
  // client area of 289 by 193 the pages get left 4, top 24, right 285 and bottom 189.
  int h = (tabHeight_ > 0 ? tabHeight_ : 20) + 4;
  return Rect(4, h, ClientWidth() - 4, ClientHeight() - 4);
}

std::vector<TComponent*> TPageControl::GetChildren(TComponent* root) const {
  std::vector<TComponent*> out;
  // Walks pages_ and not the child controls, so the sheets come out in page order. Sheets owned by
  // something other than root are left out.
  for (TTabSheet* p : pages_)
    if (p->Owner() == root) out.push_back(p);
  return out;
}

void TPageControl::WndProc(TMessage& m) {
  // Ctrl+Tab goes to the next page and Ctrl+Shift+Tab to the previous one, but only while the
  // focus is inside this control. The key counts as handled even when OnChanging refuses the
  // switch.
  if (m.Msg == CM_DIALOGKEY && m.WParam == VK_TAB && (m.LParam & ssCtrl)) {
    TCustomForm* form = GetParentForm(this);
    if (form && ContainsControl(form->ActiveControl())) {
      SelectNextPage(!(m.LParam & ssShift));
      m.Result = 1;
      return;
    }
  }
  TWinControl::WndProc(m);
}

// ---------------------------------------------------------------- list views

KV_REGISTER_CLASS(TListColumn) {
  c.Str("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
  c.Int("Width", &TListColumn::Width, &TListColumn::SetWidth, 50, "TWidth");
  c.Enum("Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment, AlignmentInfo(), taLeftJustify);
  c.Bool("AutoSize", &TListColumn::AutoSize, &TListColumn::SetAutoSize, false);
  c.Int("MinWidth", &TListColumn::MinWidth, &TListColumn::SetMinWidth, 0, "TWidth");
  c.Int("MaxWidth", &TListColumn::MaxWidth, &TListColumn::SetMaxWidth, 0, "TWidth");
  c.Int("ImageIndex", &TListColumn::ImageIndex, &TListColumn::SetImageIndex, -1, "TImageIndex");
}
KV_REGISTER_CLASS(TListColumns) {}
KV_REGISTER_CLASS(TListItem) {}
KV_REGISTER_CLASS(TListItems) {}
KV_REGISTER_CLASS(TIconOptions) {
  c.Enum("Arrangement", &TIconOptions::Arrangement, &TIconOptions::SetArrangement, ArrangementInfo(), iaTop);
  c.Bool("AutoArrange", &TIconOptions::AutoArrange, &TIconOptions::SetAutoArrange, false);
  c.Bool("WrapText", &TIconOptions::WrapText, &TIconOptions::SetWrapText, true);
}

int TListColumn::Width() const {
  if (!autoSize_) return width_;
  // The stored width is the lower limit when sizing to the caption: with a width of 50, a caption
  // of 70 pixels gives 82 and one of 20 still gives 50.
  return std::max(width_, TextWidthOf(nullptr, caption_) + 12);
}

// Null when the item has no collection, or when the collection has lost its list view, as happens
// while the view is destroyed. Callers have to test for it.
TCustomListView* TListItem::ListView() const { return owner_ ? owner_->owner_ : nullptr; }

int TListItem::Index() const { return owner_ ? owner_->IndexOf(this) : -1; }

void TListItem::SetCaption(const AnsiString& s) {
  if (s == caption_) return;
  // OnChanging is asked before anything is stored, so a refusal leaves the old caption. An item
  // without a list view changes unasked.
  if (TCustomListView* lv = ListView(); lv && !lv->CanChange(this, ctText)) return;
  caption_ = s;
  if (TCustomListView* lv = ListView()) {
    lv->OnChange.Fire(lv, this, ctText);
    // The sort can move the item, so an index read before the caption was set may no longer be its
    // index afterwards.
    lv->SortIfNeeded();
  }
}

void TListItem::SetSelected(bool v) {
  if (v == selected_) return;
  TCustomListView* lv = ListView();
  if (lv && !lv->CanChange(this, ctState)) return;
  // With single selection the others go through SetSelected, so that each deselected item asks
  // OnChanging and reports its own change. This happens before the new item is marked.
  if (v && lv && !lv->MultiSelect())
    for (TListItem* other : owner_->items_)
      if (other != this && other->selected_) other->SetSelected(false);
  selected_ = v;
  // Selecting moves the focus mark here and takes it from all other items; deselecting leaves the
  // mark where it was.
  if (v && lv)
    for (TListItem* other : owner_->items_) other->focused_ = other == this;
  if (lv) lv->ItemSelected(this, v);
}

void TListItem::Delete() {
  // The collection destroys this object, so nothing may touch the item after this call.
  if (owner_) owner_->Delete(Index());
}

TListItems::~TListItems() {
  // Frees the items directly, without OnDeletion; handlers hear only of items removed through
  // Delete or Clear.
  for (TListItem* i : items_) delete i;
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
  // Positions outside the list are pulled to its ends: -1 inserts at the front, 99 in a list of
  // three appends.
  index = std::clamp(index, 0, Count());
  auto* item = new TListItem(this);
  items_.insert(items_.begin() + index, item);
  if (owner_) {
    owner_->OnInsert.Fire(owner_, item);
    // With sorting on, the item may not stay at index. Callers should keep the returned pointer
    // and not the position.
    owner_->SortIfNeeded();
  }
  return item;
}

TListItem* TListItems::Item(int i) const {
  if (i < 0 || i >= Count()) throw EListError("List index out of bounds (" + rtl::IntToStr(i) + ")");
  return items_[i];
}

int TListItems::IndexOf(const TListItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TListItems::Delete(int i) {
  // Item throws EListError for an index out of range, so a bad index, including the -1 of an
  // unknown item, fires no event and removes nothing.
  TListItem* item = Item(i);
  if (owner_) owner_->OnDeletion.Fire(owner_, item);
  // Looks the item up again by pointer, because an OnDeletion handler may have reordered the list
  // and i may now name another item.
  items_.erase(std::find(items_.begin(), items_.end(), item));
  delete item;
}

void TListItems::Clear() {
  // Holds off sorting while OnDeletion handlers run. The count is lowered directly and not through
  // EndUpdate, since the emptied list needs no sort.
  ++updateCount_;
  while (!items_.empty()) Delete(Count() - 1);
  --updateCount_;
}

void TListItems::EndUpdate() {
  // Only the outermost call sorts: a count of 2 falls to 1 and nothing happens, the next call
  // reaches 0 and sorts. A call without a pending update is ignored, so the count cannot go
  // negative.
  if (updateCount_ > 0 && --updateCount_ == 0 && owner_) owner_->SortIfNeeded();
}

KV_REGISTER_CLASS(TCustomListView) {}
KV_REGISTER_CLASS(TListView) {
  c.Object<TListColumns>("Columns", &TListView::Columns);
  c.Object<TIconOptions>("IconOptions", &TListView::IconOptions);
  c.Enum("ViewStyle", &TListView::ViewStyle, &TListView::SetViewStyle, ViewStyleInfo(), vsIcon);
  c.Enum("SortType", &TListView::SortType, &TListView::SetSortType, SortTypeInfo(), stNone);
  c.Bool("ReadOnly", &TListView::ReadOnly, &TListView::SetReadOnly, false);
  c.Bool("RowSelect", &TListView::RowSelect, &TListView::SetRowSelect, false);
  c.Bool("MultiSelect", &TListView::MultiSelect, &TListView::SetMultiSelect, false);
  c.Bool("HideSelection", &TListView::HideSelection, &TListView::SetHideSelection, true);
  c.Bool("ShowColumnHeaders", &TListView::ShowColumnHeaders, &TListView::SetShowColumnHeaders, true);
  c.Bool("ColumnClick", &TListView::ColumnClick, &TListView::SetColumnClick, true);
  c.Bool("GridLines", &TListView::GridLines, &TListView::SetGridLines, false);
  c.Bool("Checkboxes", &TListView::Checkboxes, &TListView::SetCheckboxes, false);
  c.Ref<TImageList>("LargeImages", &TListView::LargeImages, &TListView::SetLargeImages);
  c.Ref<TImageList>("SmallImages", &TListView::SmallImages, &TListView::SetSmallImages);
  c.Ref<TImageList>("StateImages", &TListView::StateImages, &TListView::SetStateImages);
  PublishEvent(c, "OnEdited", &TListView::OnEdited, "TLVEditedEvent");
  PublishEvent(c, "OnEditing", &TListView::OnEditing, "TLVEditingEvent");
  PublishEvent(c, "OnCompare", &TListView::OnCompare, "TLVCompareEvent");
  PublishEvent(c, "OnSelectItem", &TListView::OnSelectItem, "TLVSelectItemEvent");
  PublishEvent(c, "OnChange", &TListView::OnChange, "TLVChangeEvent");
  PublishEvent(c, "OnChanging", &TListView::OnChanging, "TLVChangingEvent");
  PublishEvent(c, "OnDeletion", &TListView::OnDeletion, "TLVDeletedEvent");
  PublishEvent(c, "OnInsert", &TListView::OnInsert, "TLVDeletedEvent");
  PublishEvent(c, "OnColumnClick", &TListView::OnColumnClick, "TLVColumnClickEvent");
}

TCustomListView::TCustomListView(TComponent* owner) : TWinControl(owner), items_(this) {
  focusOnClick_ = true;
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 250, 150);
}

// items_ is a member and is destroyed after this body. Cutting the link first means that its items
// no longer reach a half-destroyed list view.
TCustomListView::~TCustomListView() { items_.owner_ = nullptr; }

void TCustomListView::SetViewStyle(TViewStyle v) {
  if (v == viewStyle_) return;
  viewStyle_ = v;
  Changed("ViewStyle");
}

TListItem* TCustomListView::Selected() const {
  // With several items selected this is the first in list order, not the one selected last.
  for (TListItem* i : items_.items_)
    if (i->selected_) return i;
  return nullptr;
}

void TCustomListView::SetSelected(TListItem* item) {
  if (!item) {
    for (TListItem* i : items_.items_)
      if (i->selected_) i->SetSelected(false);
    return;
  }
  // An item of another list view is ignored. With MultiSelect on, this adds the item to the
  // selection and does not replace it.
  if (item->ListView() == this) item->SetSelected(true);
}

int TCustomListView::ItemIndex() const {
  TListItem* s = Selected();
  return s ? s->Index() : -1;
}

void TCustomListView::SetItemIndex(int i) { SetSelected(i >= 0 && i < items_.Count() ? items_.items_[i] : nullptr); }

TListItem* TCustomListView::ItemFocused() const {
  for (TListItem* i : items_.items_)
    if (i->focused_) return i;
  return nullptr;
}

int TCustomListView::SelCount() const {
  int n = 0;
  for (TListItem* i : items_.items_) n += i->selected_ ? 1 : 0;
  return n;
}

void TCustomListView::SetSortType(TSortType t) {
  sortType_ = t;
  SortIfNeeded();
}

void TCustomListView::SortIfNeeded() {
  // The sort types other than stNone all lead to the same AlphaSort. During an update the sort
  // waits for EndUpdate.
  if (sortType_ != stNone && !items_.Updating()) AlphaSort();
}

void TCustomListView::AlphaSort() {
  auto& v = items_.items_;
  // Items that compare equal keep their relative order, so repeated sorting does not shuffle them.
  // An OnCompare handler must order the items consistently, as std::stable_sort requires.
  std::stable_sort(v.begin(), v.end(), [this](TListItem* a, TListItem* b) {
    if (OnCompare.Assigned()) {
      // A handler that leaves r alone declares the two items equal.
      int r = 0;
      OnCompare(this, a, b, 0, r);
      return r < 0;
    }
    return rtl::CompareText(a->caption_, b->caption_) < 0;
  });
}

bool TCustomListView::CanChange(TListItem* item, TItemChange change) {
  bool allow = true;
  OnChanging.Fire(this, item, change, allow);
  return allow;
}

void TCustomListView::ItemSelected(TListItem* item, bool selected) {
  OnSelectItem.Fire(this, item, selected);
  OnChange.Fire(this, item, ctState);
}

void TCustomListView::SetLargeImages(TImageList* l) { SetComponentRef(this, largeImages_, l); }
void TCustomListView::SetSmallImages(TImageList* l) { SetComponentRef(this, smallImages_, l); }
void TCustomListView::SetStateImages(TImageList* l) { SetComponentRef(this, stateImages_, l); }

void TCustomListView::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op != TOperation::opRemove) return;
  ForgetComponentRef(largeImages_, c);
  ForgetComponentRef(smallImages_, c);
  ForgetComponentRef(stateImages_, c);
}

bool TCustomListView::EditCaption(TListItem* item, const AnsiString& text) {
  // A null item, an item of another list view or a read-only view ends the edit before any event
  // fires.
  if (!item || item->ListView() != this || readOnly_) return false;
  bool allow = true;
  OnEditing.Fire(this, item, allow);
  if (!allow) return false;
  AnsiString s = text;
  // The handler gets a copy of the text that it can change, and what it leaves in s becomes the
  // caption. SetCaption then asks OnChanging as for any other caption change.
  OnEdited.Fire(this, item, s);
  item->SetCaption(s);
  return true;
}

void TCustomListView::ClickColumn(int index) {
  if (!columnClick_ || index < 0 || index >= columns_.Count()) return;
  OnColumnClick.Fire(this, columns_.Items(index));
}

// ---------------------------------------------------------------- tool bars

KV_REGISTER_CLASS(TToolButton) {
  c.Str("Caption", &TToolButton::Caption, &TToolButton::SetCaption);
  c.Enum("Style", &TToolButton::Style, &TToolButton::SetStyle, ToolButtonStyleInfo(), tbsButton);
  c.Int("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex, -1, "TImageIndex");
  c.Ref<TPopupMenu>("DropdownMenu", &TToolButton::DropdownMenu, &TToolButton::SetDropdownMenu);
  c.Bool("Down", &TToolButton::Down, &TToolButton::SetDown, false);
  c.Bool("Grouped", &TToolButton::Grouped, &TToolButton::SetGrouped, false);
  c.Bool("AllowAllUp", &TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp, false);
  c.Bool("Indeterminate", &TToolButton::Indeterminate, &TToolButton::SetIndeterminate, false);
  c.Bool("Marked", &TToolButton::Marked, &TToolButton::SetMarked, false);
  c.Bool("Wrap", &TToolButton::Wrap, &TToolButton::SetWrap, false);
  c.Bool("AutoSize", &TToolButton::AutoSize, &TToolButton::SetAutoSize, false);
}

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(csCaptureMouse | csClickEvents | csSetCaption);
  SetBounds(0, 0, 23, 22);
}

TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

int TToolButton::Index() const {
  TToolBar* bar = ToolBar();
  if (!bar) return -1;
  for (int i = 0; i < bar->ButtonCount(); ++i)
    if (bar->Buttons(i) == this) return i;
  return -1;
}

void TToolButton::SetParent(TWinControl* parent) {
  TGraphicControl::SetParent(parent);
  // The bar is looked up after the base class has set the parent, so it is the new bar that gets
  // arranged. A parent that is not a tool bar needs no layout.
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetStyle(TToolButtonStyle s) {
  if (s == style_) return;
  style_ = s;
  // Separators and dividers are narrower than buttons, so a change of style can shift all buttons
  // to the right of this one.
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
  Changed("Style");
}

void TToolButton::SetDropdownMenu(TPopupMenu* m) { SetComponentRef(this, dropdownMenu_, m); }

void TToolButton::Notification(TComponent* c, TOperation op) {
  TGraphicControl::Notification(c, op);
  if (op == TOperation::opRemove) ForgetComponentRef(dropdownMenu_, c);
}

void TToolButton::SetDown(bool v) {
  if (v == down_) return;
  down_ = v;
  TToolBar* bar = ToolBar();
  if (v && grouped_ && bar) {
    // The group: the grouped check buttons next to this one.
    int me = Index();
    for (int step : {-1, 1})
      for (int i = me + step; i >= 0 && i < bar->ButtonCount(); i += step) {
        TToolButton* b = bar->Buttons(i);
        // The first button that is not a grouped check button ends the group on that side. With
        // check buttons at 0, 1, 3 and 4 and a separator at 2, pressing 3 releases 4 but leaves 0
        // and 1 alone.
        if (!b->grouped_ || b->style_ != tbsCheck) break;
        b->down_ = false;
      }
  }
  Changed("Down");
  Invalidate();
}

void TToolButton::UserClick() {
  if (style_ == tbsCheck) {
    if (!down_) SetDown(true);
    else if (allowAllUp_ || !grouped_) SetDown(false);
  }
  Click();
  // Runs after Click, so the click handler is done before the menu opens. A tbsDropDown button
  // does not open its menu here; that takes a separate call of CheckMenuDropdown.
  if (style_ != tbsDropDown && dropdownMenu_) CheckMenuDropdown();
}

bool TToolButton::CheckMenuDropdown() {
  if (!dropdownMenu_) return false;
  // The menu opens at the button's lower left corner, given in screen coordinates.
  TPoint p = ClientToScreen({0, Height()});
  dropdownMenu_->SetPopupComponent(this);
  dropdownMenu_->Popup(p.X, p.Y);
  return true;
}

KV_REGISTER_CLASS(TToolBar) {
  c.Bool("Flat", &TToolBar::Flat, &TToolBar::SetFlat, false);
  c.Ref<TImageList>("Images", &TToolBar::Images, &TToolBar::SetImages);
  c.Ref<TImageList>("HotImages", &TToolBar::HotImages, &TToolBar::SetHotImages);
  c.Ref<TImageList>("DisabledImages", &TToolBar::DisabledImages, &TToolBar::SetDisabledImages);
  c.Int("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth, 23);
  c.Int("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight, 22);
  c.Bool("ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions, false);
  c.Bool("List", &TToolBar::List, &TToolBar::SetList, false);
  c.Bool("Wrapable", &TToolBar::Wrapable, &TToolBar::SetWrapable, true);
  c.Bool("AutoSize", &TToolBar::AutoSize, &TToolBar::SetAutoSize, false);
  c.Int("Indent", &TToolBar::Indent, &TToolBar::SetIndent, 0);
  c.Set("EdgeBorders", &TToolBar::EdgeBorders, &TToolBar::SetEdgeBorders, EdgeBorderInfo(), "TEdgeBorders",
        1 << ebTop);
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(ControlStyle() | csAcceptsControls);
  SetAlign(alTop);
  SetBounds(0, 0, 150, 29);
}

void TToolBar::SetFlat(bool v) {
  flat_ = v;
  Changed("Flat");
}

void TToolBar::SetImages(TImageList* l) { SetComponentRef(this, images_, l); }
void TToolBar::SetHotImages(TImageList* l) { SetComponentRef(this, hotImages_, l); }
void TToolBar::SetDisabledImages(TImageList* l) { SetComponentRef(this, disabledImages_, l); }

void TToolBar::SetButtonWidth(int v) {
  buttonWidth_ = v;
  ArrangeButtons();
}

void TToolBar::SetButtonHeight(int v) {
  buttonHeight_ = v;
  ArrangeButtons();
}

void TToolBar::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op != TOperation::opRemove) return;
  ForgetComponentRef(images_, c);
  ForgetComponentRef(hotImages_, c);
  ForgetComponentRef(disabledImages_, c);
}

int TToolBar::ButtonCount() const {
  int n = 0;
  // The bar may hold controls other than tool buttons; these are neither counted here nor given an
  // index by Buttons.
  for (int i = 0; i < ControlCount(); ++i) n += dynamic_cast<TToolButton*>(Controls(i)) ? 1 : 0;
  return n;
}

TToolButton* TToolBar::Buttons(int i) const {
  std::vector<TToolButton*> v;
  for (int k = 0; k < ControlCount(); ++k)
    if (auto* b = dynamic_cast<TToolButton*>(Controls(k))) v.push_back(b);
  // Buttons count from left to right, whatever order they were added in. Those with the same Left,
  // such as new ones not yet arranged, keep their order among the controls.
  std::stable_sort(v.begin(), v.end(), [](TToolButton* a, TToolButton* b) { return a->Left() < b->Left(); });
  // An index out of range throws std::out_of_range, so callers keep to ButtonCount.
  return v.at(i);
}

void TToolBar::ArrangeButtons() {
  // Left alone while loading, so the buttons keep their loaded positions, from which their order
  // is read later.
  if (Loading()) return;
  std::vector<TToolButton*> v;
  // The whole order is collected before the first button moves. Buttons sorts by Left on each
  // call, so moving buttons during this loop could repeat one and miss another.
  for (int k = 0; k < ButtonCount(); ++k) v.push_back(Buttons(k));
  int x = indent_;
  for (TToolButton* b : v) {
    bool separator = b->Style() == tbsSeparator || b->Style() == tbsDivider;
    // With an indent of 0 and a width of 23, a button, a separator and a button start at 0, 23 and
    // 31.
    int w = separator ? 8 : buttonWidth_;
    b->SetBounds(x, 0, w, buttonHeight_);
    x += w;
  }
}

void TToolBar::AlignControls(TRect& rect) {
  TWinControl::AlignControls(rect);
  // Comes after the base class, so the row layout has the last word on the tool buttons' bounds.
  ArrangeButtons();
}
