// The standard controls: labels, edits, memos, buttons, check boxes, radio
// buttons, group boxes, combo boxes and list boxes.
//
// Programmatic changes and user actions differ as in the runtime: setting
// Text on an edit fires OnChange; setting Checked on a check box or radio
// button fires OnClick; setting ItemIndex on a combo box or list box fires
// nothing, while a user's choice (Select) fires OnClick and OnChange. A user's
// click (UserClick: a mouse click, the space key, an accelerator) toggles a
// check box and checks a radio button.
#pragma once

#include "platform/forms/forms.h"
#include "platform/rtl/stringlist.h"

using TChangeEvent = TNotifyEvent;

enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };
enum TEditCharCase : uint8_t { ecNormal, ecUpperCase, ecLowerCase };
using TBorderStyle = TFormBorderStyle;  // a control's border: bsNone or bsSingle
enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle : uint8_t { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TListBoxStyle : uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// Text extent in the control's font, through the drawing layer's text
// metrics; an accelerator "&" takes no room ("&&" shows one "&").
int TextWidthOf(const TControl* control, const AnsiString& text);
int TextHeightOf(const TControl* control);
// The text as it shows: accelerator marks removed.
AnsiString StripAccelChars(const AnsiString& text);

class TCustomLabel : public TGraphicControl {
  KV_CLASS(TCustomLabel, TGraphicControl)
 public:
  explicit TCustomLabel(TComponent* owner);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* c);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v) { showAccelChar_ = v; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  void WndProc(TMessage& m) override;
  // Fits the size to the caption (AutoSize).
  void AdjustBounds();

 protected:
  void Notification(TComponent* c, TOperation op) override;
  void Loaded() override;

 private:
  bool autoSize_ = true;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  TWinControl* focusControl_ = nullptr;
  bool showAccelChar_ = true;
  bool transparent_ = false;
  bool wordWrap_ = false;
};

class TLabel : public TCustomLabel {
  KV_CLASS(TLabel, TCustomLabel)
 public:
  explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};

class TCustomEdit : public TWinControl {
  KV_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* owner);
  void SetText(const AnsiString& s) override;
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { maxLength_ = v; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c) { passwordChar_ = c; }
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase c);
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool v) { autoSelect_ = v; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle s) { borderStyle_ = s; }
  bool Modified() const { return modified_; }
  void SetModified(bool v) { modified_ = v; }
  // The selection, in bytes of Text.
  int SelStart() const { return selStart_; }
  void SetSelStart(int v);
  int SelLength() const { return selLength_; }
  void SetSelLength(int v);
  AnsiString SelText() const;
  void SetSelText(const AnsiString& s);  // replaces the selection as typing would
  void SelectAll();
  void Clear() { SetText(""); }
  int DialogCodes() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void WndProc(TMessage& m) override;

  TNotifyEvent OnChange;

 protected:
  virtual void Change() { OnChange.Fire(this); }
  void DoEnter() override;
  void DefaultChar(char& key) override;
  void DefaultKeyDown(Word& key, TShiftState shift) override;
  AnsiString ApplyCharCase(const AnsiString& s) const;

 private:
  int maxLength_ = 0;
  bool readOnly_ = false;
  char passwordChar_ = 0;
  TEditCharCase charCase_ = ecNormal;
  bool autoSelect_ = true;
  bool autoSize_ = true;
  bool hideSelection_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  bool modified_ = false;
  int selStart_ = 0;
  int selLength_ = 0;
};

class TEdit : public TCustomEdit {
  KV_CLASS(TEdit, TCustomEdit)
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

constexpr uint32_t EM_LINEFROMCHAR = 0x00C9;

class TCustomMemo : public TCustomEdit {
  KV_CLASS(TCustomMemo, TCustomEdit)
 public:
  explicit TCustomMemo(TComponent* owner);
  // Text is the lines joined with CR LF.
  TStringList* Lines() { return &lines_; }
  void SetText(const AnsiString& s) override;
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool v) { wantReturns_ = v; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v) { wantTabs_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s) { scrollBars_ = s; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a) { alignment_ = a; }
  // The caret: X the column, Y the line (the line that holds SelStart).
  TPoint CaretPos() const;
  int DialogCodes() const override;
  void WndProc(TMessage& m) override;

 protected:
  void DefaultChar(char& key) override;

 private:
  void LinesChanged();
  void SyncLines();
  TStringList lines_;
  bool syncing_ = false;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  TAlignment alignment_ = taLeftJustify;
};

class TMemo : public TCustomMemo {
  KV_CLASS(TMemo, TCustomMemo)
 public:
  explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

// Buttons, check boxes and radio buttons.
class TButtonControl : public TWinControl {
  KV_CLASS(TButtonControl, TWinControl)
 public:
  explicit TButtonControl(TComponent* owner);
  void WndProc(TMessage& m) override;

 protected:
  void DefaultChar(char& key) override;
};

class TButton : public TButtonControl {
  KV_CLASS(TButton, TButtonControl)
 public:
  explicit TButton(TComponent* owner);
  // Sets the form's ModalResult (when the button has one), then OnClick.
  void Click() override;
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult r) { modalResult_ = r; }
  void WndProc(TMessage& m) override;

 private:
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = 0;
};

// The state a click gives: unchecked -> grayed (when allowed) or checked;
// checked -> unchecked; grayed -> checked.
TCheckBoxState ToggledState(TCheckBoxState s, bool allowGrayed);

class TCustomCheckBox : public TButtonControl {
  KV_CLASS(TCustomCheckBox, TButtonControl)
 public:
  explicit TCustomCheckBox(TComponent* owner);
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState s);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  TLeftRight Alignment() const { return alignment_; }
  void SetAlignment(TLeftRight a);
  // Unchecked -> grayed (when allowed) or checked -> unchecked; grayed -> checked.
  virtual void Toggle();
  void UserClick() override { Toggle(); }

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  TLeftRight alignment_ = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
  KV_CLASS(TCheckBox, TCustomCheckBox)
 public:
  explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

class TRadioButton : public TButtonControl {
  KV_CLASS(TRadioButton, TButtonControl)
 public:
  explicit TRadioButton(TComponent* owner);
  // Checking a radio button unchecks the radio buttons of the same parent.
  bool Checked() const { return checked_; }
  virtual void SetChecked(bool v);
  TLeftRight Alignment() const { return alignment_; }
  void SetAlignment(TLeftRight a) { alignment_ = a; }
  void UserClick() override { SetChecked(true); }

 protected:
  // The siblings that uncheck when this one is checked (all radio buttons of
  // the parent by default).
  virtual bool IsGroupSibling(const TControl* other) const;

 private:
  bool checked_ = false;
  TLeftRight alignment_ = taRightJustify;
};

class TCustomGroupBox : public TCustomControl {
  KV_CLASS(TCustomGroupBox, TCustomControl)
 public:
  explicit TCustomGroupBox(TComponent* owner);
  TRect AlignRect() const override;
};

class TGroupBox : public TCustomGroupBox {
  KV_CLASS(TGroupBox, TCustomGroupBox)
 public:
  explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

class TCustomComboBox : public TWinControl {
  KV_CLASS(TCustomComboBox, TWinControl)
 public:
  explicit TCustomComboBox(TComponent* owner);
  TStringList* Items() { return &items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  void SetText(const AnsiString& s) override;
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle s);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool v) { items_.SetSorted(v); }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { maxLength_ = v; }
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int v) { dropDownCount_ = v; }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int v) { itemHeight_ = v; }
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase c) { charCase_ = c; }
  bool DroppedDown() const { return droppedDown_; }
  void SetDroppedDown(bool v);
  void Clear();
  // A person chose item `index` from the list: Text follows, then OnClick and OnChange.
  void Select(int index);
  int DialogCodes() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

 protected:
  virtual void Change() { OnChange.Fire(this); }
  void DefaultChar(char& key) override;

 private:
  void ItemsChanged();
  TStringList items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int maxLength_ = 0;
  int dropDownCount_ = 8;
  int itemHeight_ = 16;
  TEditCharCase charCase_ = ecNormal;
  bool droppedDown_ = false;
};

class TComboBox : public TCustomComboBox {
  KV_CLASS(TComboBox, TCustomComboBox)
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

class TCustomListBox : public TWinControl {
  KV_CLASS(TCustomListBox, TWinControl)
 public:
  explicit TCustomListBox(TComponent* owner);
  TStringList* Items() { return &items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  bool Selected(int i) const;
  void SetSelected(int i, bool v);
  int SelCount() const;
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool v) { items_.SetSorted(v); }
  int Columns() const { return columns_; }
  void SetColumns(int v) { columns_ = v; }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int v) { itemHeight_ = v; }
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle s) { style_ = s; }
  void Clear();
  // A person chose item `index`: OnClick.
  void Select(int index);
  int DialogCodes() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

 private:
  void ItemsChanged();
  TStringList items_;
  std::vector<bool> selected_;
  int itemIndex_ = -1;
  bool multiSelect_ = false;
  int columns_ = 0;
  int itemHeight_ = 16;
  TListBoxStyle style_ = lbStandard;
};

class TListBox : public TCustomListBox {
  KV_CLASS(TListBox, TCustomListBox)
 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};
