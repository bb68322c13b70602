// Page controls and tab sheets, list views, tool bars and tool buttons.
#pragma once

#include <memory>
#include <vector>

#include "platform/classes/collection.h"
#include "platform/forms/imglist.h"
#include "platform/forms/menus.h"
#include "platform/forms/stdctrls.h"

class TPageControl;

// ------------------------------------------------------------ pages

class TTabSheet : public TWinControl {
  KV_CLASS(TTabSheet, TWinControl)
 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;
  void BeforeDestruction() override;
  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pc);
  int PageIndex() const;
  void SetPageIndex(int i);
  // The tab's place among the visible tabs; -1 when its tab is hidden.
  int TabIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { imageIndex_ = v; }
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool v) { highlighted_ = v; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 protected:
  // OnShow when the sheet comes to the front of a showing page control, OnHide when it leaves.
  void ShowingChanged() override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
  int imageIndex_ = -1;
  bool highlighted_ = false;
};

enum TTabPosition : uint8_t { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle : uint8_t { tsTabs, tsButtons, tsFlatButtons };
using TTabChangingEvent = Event<void(TObject* Sender, bool& AllowChange)>;
using TDrawTabEvent = Event<void(TObject* Control, int TabIndex, const TRect& Rect, bool Active)>;

class TPageControl : public TWinControl {
  KV_CLASS(TPageControl, TWinControl)
 public:
  explicit TPageControl(TComponent* owner);
  void BeforeDestruction() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int i) const { return pages_.at(i); }
  TTabSheet* ActivePage() const { return activePage_; }
  // Brings a page to the front. The focus inside the old page moves to it first
  // (so its controls' OnExit run); when a handler keeps the focus in the old
  // page, the page stays. Fires no OnChanging/OnChange (a program's choice).
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int i);
  // The active page's place among the visible tabs.
  int TabIndex() const;
  void SetTabIndex(int i);
  // The next (previous) page after `current` whose tab is visible; wraps.
  TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible = true) const;
  // As a person moving to the next (previous) tab: OnChanging may refuse, OnChange follows.
  void SelectNextPage(bool goForward, bool checkTabVisible = true);
  // As a person clicking the tab of `page`: OnChanging may refuse, OnChange
  // follows. True when the page changed.
  bool SelectPage(TTabSheet* page);
  // OnChanging: false when a handler refused the change.
  virtual bool CanChange();
  // OnChange.
  virtual void Change();

  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v) { multiLine_ = v; }
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition p) { tabPosition_ = p; }
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle s) { style_ = s; }
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int v) { tabHeight_ = v; }
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int v) { tabWidth_ = v; }
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool v) { hotTrack_ = v; }
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool v) { ownerDraw_ = v; }
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  // The rectangle of a visible tab.
  TRect TabRect(int tabIndex) const;
  // Owner-drawn tabs: draws one tab (OnDrawTab in the base).
  virtual void DrawTab(int tabIndex, const TRect& rect, bool active);

  TRect AlignRect() const override;
  std::vector<TComponent*> GetChildren(TComponent* root) const override;
  // Ctrl+Tab / Ctrl+Shift+Tab with the focus inside: the next / previous page.
  void WndProc(TMessage& m) override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;
  TDrawTabEvent OnDrawTab;

 protected:
  void Notification(TComponent* c, TOperation op) override;
  void Loaded() override;
  // Every page takes the whole page area, shown or not.
  void AlignControls(TRect& rect) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
  bool multiLine_ = false;
  TTabPosition tabPosition_ = tpTop;
  TTabStyle style_ = tsTabs;
  int tabHeight_ = 0;
  int tabWidth_ = 0;
  bool hotTrack_ = false;
  bool ownerDraw_ = false;
  TImageList* images_ = nullptr;
};

// ------------------------------------------------------------ list views

class TCustomListView;
class TListItems;

class TListColumn : public TCollectionItem {
  KV_CLASS(TListColumn, TCollectionItem)
 public:
  TListColumn() = default;
  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& s) { caption_ = s; }
  int Width() const;
  void SetWidth(int v) { width_ = v; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a) { alignment_ = a; }
  // An automatic width: the header's width or wider.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int v) { minWidth_ = v; }
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int v) { maxWidth_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { imageIndex_ = v; }

 private:
  AnsiString caption_;
  int width_ = 50;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = false;
  int minWidth_ = 0;
  int maxWidth_ = 0;
  int imageIndex_ = -1;
};

// The columns of a list view, streamed as "Columns = < item ... end >".
class TListColumns : public TCollection {
  KV_CLASS(TListColumns, TCollection)
 public:
  TListColumns() : TCollection(TListColumn::StaticClass()) {}
  TListColumn* Add() { return AddItem<TListColumn>(); }
  TListColumn* Items(int i) const { return static_cast<TListColumn*>(TCollection::Items(i)); }
};

class TListItem : public TPersistent {
  KV_CLASS(TListItem, TPersistent)
 public:
  explicit TListItem(TListItems* owner = nullptr) : owner_(owner) {}
  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& s);
  TStringList* SubItems() { return &subItems_; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { imageIndex_ = v; }
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int v) { stateIndex_ = v; }
  bool Selected() const { return selected_; }
  void SetSelected(bool v);
  bool Focused() const { return focused_; }
  void SetFocused(bool v) { focused_ = v; }
  bool Checked() const { return checked_; }
  void SetChecked(bool v) { checked_ = v; }
  void* Data() const { return data_; }
  void SetData(void* d) { data_ = d; }
  int Index() const;
  TCustomListView* ListView() const;
  // Removes the item from its list and frees it.
  void Delete();

 private:
  friend class TListItems;
  friend class TCustomListView;
  TListItems* owner_;
  AnsiString caption_;
  TStringList subItems_;
  int imageIndex_ = -1;
  int stateIndex_ = -1;
  bool selected_ = false;
  bool focused_ = false;
  bool checked_ = false;
  void* data_ = nullptr;
};

class TListItems : public TPersistent {
  KV_CLASS(TListItems, TPersistent)
 public:
  explicit TListItems(TCustomListView* owner = nullptr) : owner_(owner) {}
  ~TListItems() override;
  TListItem* Add();
  TListItem* Insert(int index);
  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Item(int i) const;
  TListItem* operator[](int i) const { return Item(i); }
  int IndexOf(const TListItem* item) const;
  void Delete(int i);
  void Clear();
  // Between BeginUpdate and EndUpdate a sorted list sorts once, at the end.
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }
  TCustomListView* Owner() const { return owner_; }

 private:
  friend class TCustomListView;
  friend class TListItem;
  TCustomListView* owner_;
  std::vector<TListItem*> items_;
  int updateCount_ = 0;
};

enum TViewStyle : uint8_t { vsIcon, vsSmallIcon, vsList, vsReport };
enum TSortType : uint8_t { stNone, stData, stText, stBoth };
enum TIconArrangement : uint8_t { iaTop, iaLeft };
enum TItemChange : uint8_t { ctText, ctImage, ctState };

class TIconOptions : public TPersistent {
  KV_CLASS(TIconOptions, TPersistent)
 public:
  TIconOptions() = default;
  TIconArrangement Arrangement() const { return arrangement_; }
  void SetArrangement(TIconArrangement a) { arrangement_ = a; }
  bool AutoArrange() const { return autoArrange_; }
  void SetAutoArrange(bool v) { autoArrange_ = v; }
  bool WrapText() const { return wrapText_; }
  void SetWrapText(bool v) { wrapText_ = v; }

 private:
  TIconArrangement arrangement_ = iaTop;
  bool autoArrange_ = false;
  bool wrapText_ = true;
};

using TLVEditedEvent = Event<void(TObject* Sender, TListItem* Item, AnsiString& S)>;
using TLVEditingEvent = Event<void(TObject* Sender, TListItem* Item, bool& AllowEdit)>;
using TLVCompareEvent = Event<void(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare)>;
using TLVSelectItemEvent = Event<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVChangeEvent = Event<void(TObject* Sender, TListItem* Item, TItemChange Change)>;
using TLVChangingEvent = Event<void(TObject* Sender, TListItem* Item, TItemChange Change, bool& AllowChange)>;
using TLVDeletedEvent = Event<void(TObject* Sender, TListItem* Item)>;
using TLVColumnClickEvent = Event<void(TObject* Sender, TListColumn* Column)>;

class TCustomListView : public TWinControl {
  KV_CLASS(TCustomListView, TWinControl)
 public:
  explicit TCustomListView(TComponent* owner);
  ~TCustomListView() override;

  TListColumns* Columns() { return &columns_; }
  TListColumn* Column(int i) const { return columns_.Items(i); }
  TListItems* Items() { return &items_; }
  TIconOptions* IconOptions() { return &iconOptions_; }
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle v);
  // The selected item (the first one with MultiSelect); nullptr for none.
  TListItem* Selected() const;
  void SetSelected(TListItem* item);
  int ItemIndex() const;
  void SetItemIndex(int i);
  TListItem* ItemFocused() const;
  int SelCount() const;
  TSortType SortType() const { return sortType_; }
  void SetSortType(TSortType t);
  // Sorts by OnCompare when assigned, else by caption (ignoring case).
  void AlphaSort();
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool v) { rowSelect_ = v; }
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v) { multiSelect_ = v; }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  bool ShowColumnHeaders() const { return showColumnHeaders_; }
  void SetShowColumnHeaders(bool v) { showColumnHeaders_ = v; }
  bool ColumnClick() const { return columnClick_; }
  void SetColumnClick(bool v) { columnClick_ = v; }
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool v) { gridLines_ = v; }
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool v) { checkboxes_ = v; }
  TImageList* LargeImages() const { return largeImages_; }
  void SetLargeImages(TImageList* l);
  TImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(TImageList* l);
  TImageList* StateImages() const { return stateImages_; }
  void SetStateImages(TImageList* l);
  void Clear() { items_.Clear(); }

  // As a person editing the item's caption in place: OnEditing may refuse,
  // OnEdited may change the text; the caption takes the final text. False
  // when the edit was refused (read-only list or OnEditing).
  bool EditCaption(TListItem* item, const AnsiString& text);
  // As a person clicking a column header: OnColumnClick (when ColumnClick).
  void ClickColumn(int index);
  int DialogCodes() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

  TLVEditedEvent OnEdited;
  TLVEditingEvent OnEditing;
  TLVCompareEvent OnCompare;
  TLVSelectItemEvent OnSelectItem;
  // A caption (ctText) or selection (ctState) change is offered to OnChanging
  // first, which may refuse it; OnChange follows a change made.
  TLVChangeEvent OnChange;
  TLVChangingEvent OnChanging;
  TLVDeletedEvent OnDeletion;
  TLVDeletedEvent OnInsert;
  TLVColumnClickEvent OnColumnClick;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  friend class TListItems;
  friend class TListItem;
  void ItemSelected(TListItem* item, bool selected);
  bool CanChange(TListItem* item, TItemChange change);
  void SortIfNeeded();
  TListColumns columns_;
  TListItems items_;
  TIconOptions iconOptions_;
  TViewStyle viewStyle_ = vsIcon;
  TSortType sortType_ = stNone;
  bool readOnly_ = false;
  bool rowSelect_ = false;
  bool multiSelect_ = false;
  bool hideSelection_ = true;
  bool showColumnHeaders_ = true;
  bool columnClick_ = true;
  bool gridLines_ = false;
  bool checkboxes_ = false;
  TImageList* largeImages_ = nullptr;
  TImageList* smallImages_ = nullptr;
  TImageList* stateImages_ = nullptr;
};

class TListView : public TCustomListView {
  KV_CLASS(TListView, TCustomListView)
 public:
  explicit TListView(TComponent* owner) : TCustomListView(owner) {}
};

// ------------------------------------------------------------ tool bars

enum TToolButtonStyle : uint8_t { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
enum TEdgeBorder : uint8_t { ebLeft, ebTop, ebRight, ebBottom };

class TToolBar;

class TToolButton : public TGraphicControl {
  KV_CLASS(TToolButton, TGraphicControl)
 public:
  explicit TToolButton(TComponent* owner);
  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle s);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { imageIndex_ = v; }
  TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
  void SetDropdownMenu(TPopupMenu* m);
  // A check button: Grouped buttons next to each other stay down one at a time.
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool Grouped() const { return grouped_; }
  void SetGrouped(bool v) { grouped_ = v; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  bool Indeterminate() const { return indeterminate_; }
  void SetIndeterminate(bool v) { indeterminate_ = v; }
  bool Marked() const { return marked_; }
  void SetMarked(bool v) { marked_ = v; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool v) { wrap_ = v; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  TToolBar* ToolBar() const;
  int Index() const;
  void SetParent(TWinControl* parent) override;
  // A person's click on the button: a check button toggles, then OnClick.
  void UserClick() override;
  // A person's click on the drop-down arrow: the drop-down menu pops up under
  // the button. False when the button has no menu.
  bool CheckMenuDropdown();

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  TToolButtonStyle style_ = tbsButton;
  int imageIndex_ = -1;
  TPopupMenu* dropdownMenu_ = nullptr;
  bool down_ = false;
  bool grouped_ = false;
  bool allowAllUp_ = false;
  bool indeterminate_ = false;
  bool marked_ = false;
  bool wrap_ = false;
  bool autoSize_ = false;
};

class TToolBar : public TWinControl {
  KV_CLASS(TToolBar, TWinControl)
 public:
  explicit TToolBar(TComponent* owner);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* l);
  TImageList* HotImages() const { return hotImages_; }
  void SetHotImages(TImageList* l);
  TImageList* DisabledImages() const { return disabledImages_; }
  void SetDisabledImages(TImageList* l);
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int v);
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int v);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool v) { showCaptions_ = v; }
  bool List() const { return list_; }
  void SetList(bool v) { list_ = v; }
  bool Wrapable() const { return wrapable_; }
  void SetWrapable(bool v) { wrapable_ = v; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  int Indent() const { return indent_; }
  void SetIndent(int v) { indent_ = v; }
  // Set of TEdgeBorder bits (ebLeft, ebTop, ebRight, ebBottom).
  uint8_t EdgeBorders() const { return edgeBorders_; }
  void SetEdgeBorders(uint8_t v) { edgeBorders_ = v; }
  // The tool buttons, left to right.
  int ButtonCount() const;
  TToolButton* Buttons(int i) const;
  // Places the buttons left to right at the button size.
  void ArrangeButtons();

 protected:
  void Notification(TComponent* c, TOperation op) override;
  void AlignControls(TRect& rect) override;

 private:
  bool flat_ = false;
  TImageList* images_ = nullptr;
  TImageList* hotImages_ = nullptr;
  TImageList* disabledImages_ = nullptr;
  int buttonWidth_ = 23;
  int buttonHeight_ = 22;
  bool showCaptions_ = false;
  bool list_ = false;
  bool wrapable_ = true;
  bool autoSize_ = false;
  int indent_ = 0;
  uint8_t edgeBorders_ = 1 << 1;  // [ebTop]
};
