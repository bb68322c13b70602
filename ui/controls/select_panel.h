// TSelectPanel: the condition input of the option forms. A group box whose
// caption names the condition and which offers a range (a start and an end
// text, each with a lookup button), a list of chosen values (ValueList, with
// lookup, delete and clear buttons), or both with a check box to choose.
//
// Every child is owned by the panel, so code handed BeginEdit, FinalEdit or
// ValueList finds the panel as the control's Owner. The panel lays its children
// out itself (text extents through the drawing layer's metrics), swaps its size
// with OtherWidth/OtherHeight between the range and the list forms, asks its
// owner form for a lookup window with WM_OPENWIN, and passes its children's
// click, mouse, drag and key events on as its own. When the focus leaves the
// panel (not when it moves between its children) the two range texts are put in
// order (select_panel_order.cpp) and then the panel's OnExit is raised.
#pragma once

#include <optional>

#include "platform/forms/comctrls.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/mask.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/mox_list_view.h"

class TSelectPanel;

enum TSelectStyle : uint8_t { sp_Range, sp_Discrete, sp_UserChoice };
enum TValueType : uint8_t { vt_String, vt_Number, vt_Date, vt_Time, vt_Float, vt_OtherMask };
// Order of year, month and day in a date range text; ordinals 1 to 5 are the date styles.
enum TDateType : uint8_t { dt_NoneCare, dt_YYYYMMDD, dt_MMDDYYYY, dt_DDMMYYYY, dt_YYMMDD, dt_YYYMMDD };
enum TCheckDuplicate : uint8_t { cd_None, cd_CheckCase, cd_CaseInsensitive };

using TOpenWinClickEvent = Event<void(TSelectPanel* SenderParent, TWinControl* Sender)>;
using TDeleteClickEvent = Event<void(TObject* Sender, bool& Accept)>;
using TStyleChangingEvent =
    Event<void(TObject* Sender, TSelectStyle NowStyle, TSelectStyle& NewStyle, bool& Accept)>;
using TStyleChangeEvent = Event<void(TObject* Sender, TSelectStyle OldStyle, TSelectStyle NewStyle)>;
using TListViewSelectItemEvent = Event<void(TObject* Sender, TListItem* xItem, int xIndex, bool xIsSelect)>;
using TListViewDataChangeEvent = Event<void(TObject* Sender, TListItem* Item, TItemChange Change)>;
using TListViewDataChangingEvent =
    Event<void(TObject* Sender, TListItem* Item, TItemChange Change, bool& AllowChange)>;

// The choice box of a user's-choice panel.
class TMoxCheckBox : public TBitCheckBox {
  KV_CLASS(TMoxCheckBox, TBitCheckBox)
 public:
  explicit TMoxCheckBox(TComponent* owner) : TBitCheckBox(owner) {}
};

// A range edit: its change notification is held back while ChangeSuppress is set.
class TMoxMaskEdit : public TMaskEdit {
  KV_CLASS(TMoxMaskEdit, TMaskEdit)
 public:
  explicit TMoxMaskEdit(TComponent* owner) : TMaskEdit(owner) {}
  bool ChangeSuppress = false;

 protected:
  void Change() override;
};

class TSelectPanel : public TGroupBox {
  KV_CLASS(TSelectPanel, TGroupBox)
 public:
  explicit TSelectPanel(TComponent* owner);

  // The children, in creation order; all owned by the panel.
  TMoxCheckBox* ChoiceCheck = nullptr;
  TPanel* RangePanel = nullptr;
  TLabel* BeginLabel = nullptr;
  TMoxMaskEdit* BeginEdit = nullptr;
  TF2Button* BeginF2Button = nullptr;
  TLabel* FinalLabel = nullptr;
  TMoxMaskEdit* FinalEdit = nullptr;
  TF2Button* FinalF2Button = nullptr;
  TPanel* ListPanel = nullptr;
  TF2Button* ListF2Button = nullptr;
  TGSpeedButton* DeleteButton = nullptr;
  TGSpeedButton* ClearButton = nullptr;
  TMoxListView* ValueList = nullptr;

  // ---- properties
  bool AutoChangeDateSite() const { return autoChangeDateSite_; }
  void SetAutoChangeDateSite(bool v) { autoChangeDateSite_ = v; }
  // [0] the one-line label text, [1] the stacked one.
  TStringList* BeginWords() { return &beginWords_; }
  void SetBeginWords(const TStringList& words);
  TStringList* FinalWords() { return &finalWords_; }
  void SetFinalWords(const TStringList& words);
  bool CanOpenWin() const { return canOpenWin_; }
  void SetCanOpenWin(bool v);
  // Hints of ChoiceCheck, BeginEdit, BeginF2Button, FinalEdit, FinalF2Button,
  // ValueList, ListF2Button, DeleteButton, ClearButton; applied when the list changes.
  TStringList* ChildHints() { return &childHints_; }
  void SetChildHints(const TStringList* hints);
  TDateType DateType() const { return dateType_; }
  void SetDateType(TDateType t) { dateType_ = t; }
  const AnsiString& DateSign() const { return dateSign_; }
  void SetDateSign(const AnsiString& s) { dateSign_ = s; }
  const AnsiString& Discard() const { return discard_; }
  void SetDiscard(const AnsiString& s) { discard_ = s; }
  bool UseDiscard() const { return useDiscard_; }
  void SetUseDiscard(bool v) { useDiscard_ = v; }
  // The edit mask of both range edits.
  const AnsiString& EditMask() const { return editMask_; }
  void SetEditMask(const AnsiString& mask);
  int GlyphIndex() const { return glyphIndex_; }
  void SetGlyphIndex(int n);
  const AnsiString& HintWord() const { return hintWord_; }
  void SetHintWord(const AnsiString& text);
  int OtherWidth() const { return otherWidth_; }
  void SetOtherWidth(int v) { otherWidth_ = v; }
  int OtherHeight() const { return otherHeight_; }
  void SetOtherHeight(int v) { otherHeight_ = v; }
  TSelectStyle Style() const { return style_; }
  void SetStyle(TSelectStyle newStyle);
  // With sp_UserChoice: True = range input, False = list input.
  bool UserChoice() const { return userChoice_; }
  void SetUserChoice(bool v);
  bool UseVertical() const { return useVertical_; }
  void SetUseVertical(bool v);
  TValueType ValueType() const { return valueType_; }
  void SetValueType(TValueType t) { valueType_ = t; }
  // The text BeginEdit shows when empty under the current EditMask.
  const AnsiString& EmptyMaskText() const { return emptyMaskText_; }

  // The list side (select_panel_list.cpp).
  TListItems* Items() { return ValueList->Items(); }
  TListColumns* Columns() { return ValueList->Columns(); }
  // Reading refills the list with the column captions; writing it (changing
  // the list) replaces the columns, one per text, sized to their content.
  TStringList* ColumnCaptions();
  bool ShowColumnHeader() const { return ValueList->ShowColumnHeaders(); }
  void SetShowColumnHeader(bool v) { ValueList->SetShowColumnHeaders(v); }
  bool ColumnsAutoSize() const { return ValueList->AutoSizeFlag; }
  void SetColumnsAutoSize(bool v) { ValueList->AutoSizeFlag = v; }
  bool HideSelection() const { return ValueList->HideSelection(); }
  void SetHideSelection(bool v) { ValueList->SetHideSelection(v); }
  bool SortListBox() const { return sortListBox_; }
  void SetSortListBox(bool v);
  TCheckDuplicate CheckDuplicate() const { return checkDuplicate_; }
  void SetCheckDuplicate(TCheckDuplicate v);
  int SortColumn() const { return sortColumn_; }
  bool SortAscending() const { return sortAscending_; }
  // Deletes a row whose caption equals the caption of the row before it.
  void RemoveDuplicates();

  // True in sp_Range, and in sp_UserChoice while ChoiceCheck is checked.
  bool IsRangeInput() const;

  // Range ordering on exit (select_panel_order.cpp).
  void OrderDateRange(const AnsiString& dateSign, TDateType dateType, AnsiString& startText, AnsiString& endText);
  // The date of a range text by DateType and DateSign; nothing for no date.
  std::optional<TDateTime> DateTextToDate(const AnsiString& text) const;
  int CountSeparators(const AnsiString& text) const;

  // ---- overrides
  void SetEnabled(bool v) override;
  void SetFocus() override;
  void WndProc(TMessage& m) override;

  // ---- the panel's own events
  TOpenWinClickEvent OnOpenWinClick;
  TNotifyEvent OnClearClick;
  TDeleteClickEvent OnDeleteClick;
  TNotifyEvent OnTypeClick;
  TStyleChangingEvent OnStyleChanging;
  TStyleChangeEvent OnStyleChange;
  TListViewSelectItemEvent OnItemSelect;
  TListViewDataChangeEvent OnItemChange;
  TListViewDataChangingEvent OnItemChanging;
  // OnExit, OnKeyDown, OnKeyUp and OnKeyPress are the panel's own too: they are
  // raised by the range ordering and by the children's keys, never by the
  // group box itself.

  // ---- layout (select_panel_layout.cpp)
  void Relayout();
  void SizeChoiceCheck();
  void LayoutRange();
  void LayoutDiscrete();
  void LayoutUserChoice();
  void PlaceRangePanel();
  void PlaceListPanel();
  void PlaceChoicePanels();
  void ArrangeRangeHorizontal();
  void ArrangeRangeVertical();
  void ArrangeList();
  void UpdateVisibility(TSelectStyle style);
  void SwapOtherSize();

  // ---- handlers of the children (public: bound as method pointers)
  void ChoiceCheckClick(TObject* Sender);
  void F2ButtonClick(TObject* Sender);
  void DeleteButtonClick(TObject* Sender);
  void ClearButtonClick(TObject* Sender);
  void ListColumnClick(TObject* Sender, TListColumn* Column);
  void ListCompare(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare);
  void ListSelectItem(TObject* Sender, TListItem* Item, bool Selected);
  void ListChange(TObject* Sender, TListItem* Item, TItemChange Change);
  void ListChanging(TObject* Sender, TListItem* Item, TItemChange Change, bool& AllowChange);
  void ChildClick(TObject* Sender);
  void ChildDblClick(TObject* Sender);
  void ChildMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ChildMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ChildMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ChildDragDrop(TObject* Sender, TObject* Source, int X, int Y);
  void ChildDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void ChildEndDrag(TObject* Sender, TObject* Target, int X, int Y);
  void ChildStartDrag(TObject* Sender, TObject*& DragObject);
  void ChildKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ChildKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
  void ChildKeyPress(TObject* Sender, char& Key);

 protected:
  // Orders the range texts, then raises OnExit.
  void DoExit() override;
  void Loaded() override;
  // The group box's own keys raise nothing: the key events are the children's.
  void KeyDown(Word& key, TShiftState shift) override {}
  void KeyUp(Word& key, TShiftState shift) override {}
  void KeyPress(char& key) override {}

 private:
  void CreateChildren();
  void WireChildEvents();
  void WordsChange();
  void ChildHintsChange();
  void ColumnCaptionsChange();
  void SetWords(TStringList& words, TLabel* label, const TStringList& given);
  bool Designing() const { return HasState(csDesigning); }
  // The sender of a forwarded event: the edits and ValueList as themselves, other children as the panel.
  TObject* ForwardSender(TObject* child) const;
  TPoint ToPanel(TObject* child, int x, int y) const;

  bool autoChangeDateSite_ = true;
  TStringList beginWords_, finalWords_, childHints_, columnCaptions_;
  bool refillingCaptions_ = false;
  bool canOpenWin_ = true;
  TCheckDuplicate checkDuplicate_ = cd_None;
  TDateType dateType_ = dt_NoneCare;
  AnsiString dateSign_ = "/";
  AnsiString discard_;
  AnsiString editMask_;
  int glyphIndex_ = 8;
  AnsiString hintWord_;
  int otherHeight_ = 105;
  int otherWidth_ = 200;
  bool sortListBox_ = false;
  TSelectStyle style_ = sp_Range;
  bool useDiscard_ = false;
  bool userChoice_ = true;
  bool useVertical_ = false;
  TValueType valueType_ = vt_String;
  AnsiString emptyMaskText_;
  int sortColumn_ = 0;
  bool sortAscending_ = true;
  bool lastEnabled_ = true;
};
