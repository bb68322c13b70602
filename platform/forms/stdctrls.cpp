/*
 * Implements the standard controls, from labels and edits to list boxes, and registers their
 * published properties. Typed characters arrive in DefaultChar, while accelerators, Enter and
 * Escape reach the labels and buttons as dialog messages in WndProc. Edits and memos learn of a
 * new text through CM_TEXTCHANGED and call Change from there; the combo box calls Change itself
 * after a person's input. Memos, combo boxes and list boxes hook the OnChange of their string list
 * to keep text, index or selection in step with it. Several steps are held back while Loading() is
 * true, so that reading a form does not act like input.
 */
#include "platform/forms/stdctrls.h"

#include <algorithm>

#include "platform/classes/component_refs.h"
#include "platform/forms/publish.h"

namespace {
// Enumeration tables are built on first use: class tables of other files may need them during static initialisation.
const TEnumInfo& LayoutInfo() {
  static const TEnumInfo info{"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}};
  return info;
}
const TEnumInfo& CharCaseInfo() {
  static const TEnumInfo info{"TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"}};
  return info;
}
const TEnumInfo& ScrollStyleInfo() {
  static const TEnumInfo info{"TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}};
  return info;
}
const TEnumInfo& ComboStyleInfo() {
  static const TEnumInfo info{
    "TComboBoxStyle", {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};
  return info;
}
const TEnumInfo& ListStyleInfo() {
  static const TEnumInfo info{"TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"}};
  return info;
}

// The cast matters: where char is signed, a byte such as 0x81 is negative and would fail the
// comparison.
bool IsLeadByte(char c) { return static_cast<unsigned char>(c) >= 0x81; }
}  // namespace

// An ampersand is dropped and the character after it is kept unseen, so "&Save" gives "Save" and
// "A && B" gives "A & B". An ampersand at the very end has nothing to mark and stays.
AnsiString StripAccelChars(const AnsiString& text) {
  AnsiString out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Measures the text as it is drawn, without accelerator marks. A null control is allowed and
// measures with a default TFontData.
int TextWidthOf(const TControl* control, const AnsiString& text) {
  TFontData font = control ? control->Font()->Data() : TFontData{};
  return TextWidth(font, StripAccelChars(text));
}

int TextHeightOf(const TControl* control) {
  TFontData font = control ? control->Font()->Data() : TFontData{};
  return TextHeight(font, "W");
}

// -------------------------------------------------------------------- TLabel

KV_REGISTER_CLASS(TCustomLabel) {}
KV_REGISTER_CLASS(TLabel) {
  c.Str("Caption", &TLabel::Caption, &TLabel::SetCaption);
  c.Bool("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true);
  c.Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, AlignmentInfo(), taLeftJustify);
  c.Enum("Layout", &TLabel::Layout, &TLabel::SetLayout, LayoutInfo(), tlTop);
  c.Ref<TWinControl>("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
  c.Bool("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true);
  c.Bool("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false);
  c.Bool("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false);
}

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() | csReplicatable);
  SetBounds(0, 0, 65, 17);
}

// Switching it off leaves the label at its present size, since AdjustBounds then returns at once.
void TCustomLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustBounds();
}

void TCustomLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Changed("Alignment");
}

void TCustomLabel::SetLayout(TTextLayout l) {
  layout_ = l;
  Changed("Layout");
}

void TCustomLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* c) { SetComponentRef(this, focusControl_, c); }

// The label only points at its focus control and does not own it. The pointer has to be given up
// when that control is removed, because WndProc would otherwise call into it at the next
// accelerator.
void TCustomLabel::Notification(TComponent* c, TOperation op) {
  TGraphicControl::Notification(c, op);
  if (op == TOperation::opRemove) ForgetComponentRef(focusControl_, c);
}

// AdjustBounds does nothing while Loading() is true, so the label is measured here, once its
// caption, font and alignment have all been read.
void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::AdjustBounds() {
  if (!autoSize_ || wordWrap_ || Loading()) return;
  int w = TextWidthOf(this, Caption());
  int h = TextHeightOf(this);
  // A right-justified label keeps its right edge and grows to the left. With Left 100 and Width
  // 65, a text 40 wide moves Left to 125, and the edge stays at 165.
  int left = alignment_ == taRightJustify ? Left() + Width() - w : Left();
  SetBounds(left, Top(), w, h);
}

void TCustomLabel::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      AdjustBounds();
      break;
    case CM_DIALOGCHAR:
      // The label cannot take the focus itself, so its accelerator moves the focus to the linked
      // control. Result 1 marks the character as used; when a condition fails, the message goes on
      // to the base class.
      if (focusControl_ && showAccelChar_ && Enabled() && IsAccel(static_cast<char>(m.WParam), Caption()) &&
          focusControl_->CanFocus()) {
        focusControl_->SetFocus();
        m.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TGraphicControl::WndProc(m);
}

// --------------------------------------------------------------------- edits

KV_REGISTER_CLASS(TCustomEdit) {}
KV_REGISTER_CLASS(TEdit) {
  c.Str("Text", &TEdit::Text, &TEdit::SetText);
  c.Int("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength, 0);
  c.Bool("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly, false);
  c.Int("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar, 0, "Char");
  c.Enum("CharCase", &TEdit::CharCase, &TEdit::SetCharCase, CharCaseInfo(), ecNormal);
  c.Bool("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect, true);
  c.Bool("AutoSize", &TEdit::AutoSize, &TEdit::SetAutoSize, true);
  c.Bool("HideSelection", &TEdit::HideSelection, &TEdit::SetHideSelection, true);
  c.Enum("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle, ControlBorderStyleInfo(), bsSingle);
  c.Str("ImeName", &TEdit::ImeName, &TEdit::SetImeName);
  PublishEvent(c, "OnChange", &TEdit::OnChange);
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  focusOnClick_ = true;
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

AnsiString TCustomEdit::ApplyCharCase(const AnsiString& s) const {
  switch (charCase_) {
    case ecUpperCase: return rtl::UpperCase(s);
    case ecLowerCase: return rtl::LowerCase(s);
    default: return s;
  }
}

// Replacing the text from code clears the modified flag and puts the caret at the end. These
// fields are set before the base call, so a change handler run from it already sees them.
void TCustomEdit::SetText(const AnsiString& s) {
  AnsiString v = ApplyCharCase(s);
  modified_ = false;
  selStart_ = static_cast<int>(v.size());
  selLength_ = 0;
  TWinControl::SetText(v);
}

// Going through SetText converts the text already there. Returning to ecNormal leaves it as it is,
// because the earlier casing is not kept.
void TCustomEdit::SetCharCase(TEditCharCase c) {
  charCase_ = c;
  if (c != ecNormal) SetText(Text());
}

void TCustomEdit::SetSelStart(int v) {
  int n = static_cast<int>(Text().size());
  selStart_ = std::clamp(v, 0, n);
  // The selection must not reach past the text. With 5 characters and 4 selected, moving the start
  // to 3 cuts the length to 2.
  selLength_ = std::min(selLength_, n - selStart_);
}

void TCustomEdit::SetSelLength(int v) {
  int n = static_cast<int>(Text().size());
  selLength_ = std::clamp(v, 0, n - selStart_);
}

AnsiString TCustomEdit::SelText() const { return Text().substr(selStart_, selLength_); }

void TCustomEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(Text().size());
}

// Every edit by keyboard ends here: typing replaces the selection, and deleting replaces it with
// an empty string. The stored selection is first limited to the current text, which may have
// become shorter since it was set.
void TCustomEdit::SetSelText(const AnsiString& s) {
  AnsiString t = Text();
  int start = std::min<int>(selStart_, static_cast<int>(t.size()));
  int len = std::min<int>(selLength_, static_cast<int>(t.size()) - start);
  AnsiString ins = ApplyCharCase(s);
  if (maxLength_ > 0) {
    // Room is what MaxLength leaves once the selected part is gone. With MaxLength 5, text "abcd"
    // and "bc" selected, room is 5 - (4 - 2) = 3, so inserting "WXYZ" gives "aWXYd" with the caret
    // at 4. Room can be negative when code has set a longer text, since SetText does not apply the
    // limit; nothing is inserted then.
    int room = maxLength_ - (static_cast<int>(t.size()) - len);
    if (room < static_cast<int>(ins.size())) ins.resize(std::max(room, 0));
  }
  t.replace(start, len, ins);
  int caret = start + static_cast<int>(ins.size());
  TWinControl::SetText(t);  // the user's change: Modified, caret after the insertion
  modified_ = true;
  selStart_ = caret;
  selLength_ = 0;
}

void TCustomEdit::DoEnter() {
  // Selecting comes before the base call, so code that runs on entering can still choose another
  // selection.
  if (autoSelect_) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::DefaultChar(char& key) {
  if (readOnly_) return;
  if (key == '\b') {
    // With nothing selected, Backspace first selects what stands before the caret and then deletes
    // it like any selection. At position 0 there is nothing to select and the text stays the same.
    if (selLength_ == 0 && selStart_ > 0) {
      AnsiString t = Text();
      int back = (selStart_ >= 2 && IsLeadByte(t[selStart_ - 2])) ? 2 : 1;
      selStart_ -= back;
      selLength_ = back;
    }
    SetSelText("");
    return;
  }
  if (static_cast<unsigned char>(key) < 32) return;
  SetSelText(AnsiString(1, key));
}

void TCustomEdit::DefaultKeyDown(Word& key, TShiftState shift) {
  int n = static_cast<int>(Text().size());
  switch (key) {
    case VK_HOME: selStart_ = 0; selLength_ = 0; break;
    case VK_END: selStart_ = n; selLength_ = 0; break;
    case VK_LEFT: selStart_ = std::max(0, selStart_ - 1); selLength_ = 0; break;
    case VK_RIGHT: selStart_ = std::min(n, selStart_ + selLength_ + 1); selLength_ = 0; break;
    case VK_DELETE:
      if (!readOnly_) {
        if (selLength_ == 0 && selStart_ < n) selLength_ = 1;
        SetSelText("");
      }
      break;
    default: break;
  }
}

void TCustomEdit::WndProc(TMessage& m) {
  if (m.Msg == CM_TEXTCHANGED) {
    // The base class handles the message first, so Change runs after the control has dealt with
    // its new text.
    TWinControl::WndProc(m);
    if (!Loading()) Change();  // a form resource's text is no change
    return;
  }
  TWinControl::WndProc(m);
}

// --------------------------------------------------------------------- memos

KV_REGISTER_CLASS(TCustomMemo) {}
KV_REGISTER_CLASS(TMemo) {
  c.Strings("Lines", &TMemo::Lines);
  c.Enum("Alignment", &TMemo::Alignment, &TMemo::SetAlignment, AlignmentInfo(), taLeftJustify);
  c.Int("MaxLength", &TMemo::MaxLength, &TMemo::SetMaxLength, 0);
  c.Bool("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false);
  c.Enum("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars, ScrollStyleInfo(), ssNone);
  c.Bool("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns, true);
  c.Bool("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs, false);
  c.Bool("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap, true);
  c.Enum("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle, ControlBorderStyleInfo(), bsSingle);
  c.Str("ImeName", &TMemo::ImeName, &TMemo::SetImeName);
  PublishEvent(c, "OnChange", &TMemo::OnChange);
}

namespace {
// The memo's text with every line break as CR LF.
AnsiString NormalizeBreaks(const AnsiString& s) {
  AnsiString out;
  for (size_t i = 0; i < s.size(); ++i) {
    // The pair has to be tested before the single characters, or one CR LF would come out as two
    // breaks. "a\nb\r\nc" becomes "a\r\nb\r\nc".
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      out += "\r\n";
      ++i;
    } else if (s[i] == '\r' || s[i] == '\n') {
      out += "\r\n";
    } else {
      out += s[i];
    }
  }
  return out;
}

// Breaks go between lines and not after the last, so "a" and "b" give "a\r\nb". SyncLines splits
// by the same rule, which lets a text ending in a break survive as an empty last line.
AnsiString JoinLines(const TStringList& lines) {
  AnsiString t;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i) t += "\r\n";
    t += lines[i];
  }
  return t;
}
}  // namespace

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner) {
  SetAutoSelect(false);
  SetBounds(0, 0, 185, 89);
  // Editing Lines directly has to reach the text, which is what the control holds as its content.
  // SyncLines covers the other direction.
  lines_.OnChange = [this] { LinesChanged(); };
}

void TCustomMemo::SetText(const AnsiString& s) { TCustomEdit::SetText(NormalizeBreaks(s)); }

// Carries a change of Lines into the text. While syncing_ is set, WndProc does not call SyncLines
// for the resulting CM_TEXTCHANGED; without it the list would be cleared and refilled in the
// middle of its own change notification.
void TCustomMemo::LinesChanged() {
  if (syncing_) return;
  syncing_ = true;
  TWinControl::SetText(JoinLines(lines_));
  syncing_ = false;
}

void TCustomMemo::SyncLines() {
  // Lines follow the text exactly: one line per CR LF, an empty last line included.
  syncing_ = true;
  // The flag is already set here because Clear and each Add notify LinesChanged, which would
  // otherwise overwrite the text with a half-built list.
  lines_.Clear();
  AnsiString t = TControl::Text();
  size_t start = 0;
  while (true) {
    size_t br = t.find("\r\n", start);
    lines_.Add(t.substr(start, br == AnsiString::npos ? AnsiString::npos : br - start));
    if (br == AnsiString::npos) break;
    start = br + 2;
  }
  // The loop adds one empty line even for an empty text. It is removed again so that an empty memo
  // has a line count of 0.
  if (t.empty()) lines_.Clear();
  syncing_ = false;
}

TPoint TCustomMemo::CaretPos() const {
  AnsiString t = Text();
  int line = 0, col = 0;
  for (int i = 0; i < SelStart() && i < static_cast<int>(t.size()); ++i) {
    if (t[i] == '\n') {
      ++line;
      col = 0;
    } else if (t[i] != '\r') {
      ++col;
    }
  }
  return {col, line};
}

// Asks for Enter and Tab to be left to the memo under the same flags that DefaultChar tests.
// Change both together, or a key is requested and then ignored.
int TCustomMemo::DialogCodes() const {
  int codes = TCustomEdit::DialogCodes();
  if (wantReturns_) codes |= DLGC_WANTALLKEYS;
  if (wantTabs_) codes |= DLGC_WANTTAB;
  return codes;
}

void TCustomMemo::DefaultChar(char& key) {
  // Enter and Tab are handled before the base call because TCustomEdit drops characters below 32.
  // Enter inserts CR LF, the only break that SyncLines splits at.
  if (key == '\r') {
    if (wantReturns_ && !ReadOnly()) SetSelText("\r\n");
    return;
  }
  if (key == '\t') {
    if (wantTabs_ && !ReadOnly()) SetSelText("\t");
    return;
  }
  TCustomEdit::DefaultChar(key);
}

void TCustomMemo::WndProc(TMessage& m) {
  // Lines are rebuilt before the base class runs Change, so an OnChange handler reads Lines that
  // match the new text. A change that started in Lines skips this step.
  if (m.Msg == CM_TEXTCHANGED && !syncing_) SyncLines();
  if (m.Msg == EM_LINEFROMCHAR) {
    int at = static_cast<int>(m.WParam);
    AnsiString t = Text();
    int line = 0;
    // The line number, from 0, is the count of LF characters before the given position; a position
    // past the end gives the last line.
    for (int i = 0; i < at && i < static_cast<int>(t.size()); ++i)
      if (t[i] == '\n') ++line;
    m.Result = line;
    return;
  }
  TCustomEdit::WndProc(m);
}

// ------------------------------------------------------------------ buttons

KV_REGISTER_CLASS(TButtonControl) {}

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  focusOnClick_ = true;
  SetTabStop(true);
}

void TButtonControl::DefaultChar(char& key) {
  if (key == ' ') UserClick();
}

void TButtonControl::WndProc(TMessage& m) {
  if (m.Msg == CM_DIALOGCHAR && Enabled() && IsAccel(static_cast<char>(m.WParam), Caption()) && CanFocus()) {
    SetFocus();
    // Moving the focus may not succeed, so the click depends on the button really having it. The
    // character counts as used either way.
    if (Focused()) UserClick();
    m.Result = 1;
    return;
  }
  TWinControl::WndProc(m);
}

KV_REGISTER_CLASS(TButton) {
  c.Str("Caption", &TButton::Caption, &TButton::SetCaption);
  c.Bool("Default", &TButton::Default, &TButton::SetDefault, false);
  c.Bool("Cancel", &TButton::Cancel, &TButton::SetCancel, false);
  c.Int("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0, "TModalResult");
}

namespace {
// The constant exists to run this registration during static initialisation. The type name is the
// one given with TButton's ModalResult property, which ties the identifiers to it.
const bool kModalResultIdents = [] {
  RegisterIntegerIdents("TModalResult", {{"mrNone", mrNone},
                                         {"mrOk", mrOk},
                                         {"mrCancel", mrCancel},
                                         {"mrAbort", mrAbort},
                                         {"mrRetry", mrRetry},
                                         {"mrIgnore", mrIgnore},
                                         {"mrYes", mrYes},
                                         {"mrNo", mrNo},
                                         {"mrAll", mrAll},
                                         {"mrNoToAll", mrNoToAll},
                                         {"mrYesToAll", mrYesToAll}});
  return true;
}();
}  // namespace

TButton::TButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool v) {
  default_ = v;
  Changed("Default");
}

void TButton::Click() {
  // The form's result is set before the base Click, so code run by the click can still replace it,
  // for example with mrNone to keep the form open.
  if (modalResult_ != mrNone)
    if (TCustomForm* f = GetParentForm(this)) f->SetModalResult(modalResult_);
  TButtonControl::Click();
}

void TButton::WndProc(TMessage& m) {
  if (m.Msg == CM_DIALOGKEY) {
    auto key = static_cast<Word>(m.WParam);
    auto shift = static_cast<TShiftState>(m.LParam & 0xFF);
    // Enter and Escape count only without Shift, Ctrl or Alt, and only for a button that can take
    // the focus. Escape goes by the Cancel setting alone, whichever control is active.
    if (shift == 0 && (key == VK_RETURN || key == VK_ESCAPE) && CanFocus()) {
      bool take = false;
      if (key == VK_ESCAPE) {
        take = cancel_;
      } else {
        // The focused button takes Enter; otherwise the default button does.
        TCustomForm* f = GetParentForm(this);
        auto* focusedButton = f ? dynamic_cast<TButton*>(f->ActiveControl()) : nullptr;
        // With a default OK button and the focus on Cancel, Enter clicks Cancel. If the focus is
        // in an edit, there is no focused button and OK is clicked.
        take = focusedButton ? focusedButton == this : default_;
      }
      if (take) {
        Click();
        m.Result = 1;
        return;
      }
    }
  }
  TButtonControl::WndProc(m);
}

// --------------------------------------------------------------- check boxes

KV_REGISTER_CLASS(TCustomCheckBox) {}
KV_REGISTER_CLASS(TCheckBox) {
  c.Str("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption);
  c.Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false);
  c.Enum("State", &TCheckBox::State, &TCheckBox::SetState, CheckStateInfo(), cbUnchecked);
  c.Bool("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false);
  c.Enum("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment, LeftRightInfo(), taRightJustify);
}

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 97, 17); }

// A change made by code also ends in Click, just like one made by a person; only loading is
// exempt. The test for an equal state stops a click handler that sets the same state again from
// recursing.
void TCustomCheckBox::SetState(TCheckBoxState s) {
  if (s == state_) return;
  state_ = s;
  Changed("State");
  Invalidate();
  if (!Loading()) Click();
}

void TCustomCheckBox::SetAlignment(TLeftRight a) {
  alignment_ = a;
  Invalidate();
}

// With allowGrayed the cycle is unchecked, grayed, checked and back to unchecked. Without it a box
// alternates between checked and unchecked, and one that code has set to grayed becomes checked.
TCheckBoxState ToggledState(TCheckBoxState s, bool allowGrayed) {
  switch (s) {
    case cbUnchecked: return allowGrayed ? cbGrayed : cbChecked;
    case cbChecked: return cbUnchecked;
    default: return cbChecked;
  }
}

void TCustomCheckBox::Toggle() { SetState(ToggledState(state_, allowGrayed_)); }

// ------------------------------------------------------------- radio buttons

KV_REGISTER_CLASS(TRadioButton) {
  c.Str("Caption", &TRadioButton::Caption, &TRadioButton::SetCaption);
  c.Bool("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked, false);
  c.Enum("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment, LeftRightInfo(), taRightJustify);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 113, 17); }

// Being a radio button is enough here, because SetChecked only looks among the controls of the
// same parent. Separate groups therefore need separate parents.
bool TRadioButton::IsGroupSibling(const TControl* other) const { return dynamic_cast<const TRadioButton*>(other); }

void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  // Only the checked button is a tab stop, so Tab enters a group at its current choice.
  SetTabStop(v);
  Changed("Checked");
  Invalidate();
  // Unchecking ends here, without a click and without touching the siblings. This also ends the
  // calls made in the loop below: if A is checked and B gets checked, A is cleared silently and
  // only B clicks, after the group is consistent again.
  if (!v) return;
  if (TWinControl* p = Parent())
    for (int i = 0; i < p->ControlCount(); ++i) {
      TControl* c = p->Controls(i);
      if (auto* r = dynamic_cast<TRadioButton*>(c); r && r != this && IsGroupSibling(r)) r->SetChecked(false);
    }
  if (!Loading()) Click();
}

// ---------------------------------------------------------------- group box

KV_REGISTER_CLASS(TCustomGroupBox) {}
KV_REGISTER_CLASS(TGroupBox) { c.Str("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption); }

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() | csAcceptsControls);
  SetBounds(0, 0, 185, 105);
}

// Keeps aligned children clear of the frame and of the caption at the top. For a client area of
// 185 by 105 and a text height of 13, the result runs from 2, 15 to 183, 103.
TRect TCustomGroupBox::AlignRect() const {
  TRect r = ClientRect();
  r.Left += 2;
  r.Right -= 2;
  r.Top += TextHeightOf(this) + 2;
  r.Bottom -= 2;
  return r;
}

// --------------------------------------------------------------- combo boxes

KV_REGISTER_CLASS(TCustomComboBox) {}
KV_REGISTER_CLASS(TComboBox) {
  c.Strings("Items", &TComboBox::Items);
  c.Int("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex, -1);
  c.Str("Text", &TComboBox::Text, &TComboBox::SetText);
  c.Enum("Style", &TComboBox::Style, &TComboBox::SetStyle, ComboStyleInfo(), csDropDown);
  c.Bool("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted, false);
  c.Int("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength, 0);
  c.Int("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount, 8);
  c.Int("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight);
  c.Enum("CharCase", &TComboBox::CharCase, &TComboBox::SetCharCase, CharCaseInfo(), ecNormal);
  c.Str("ImeName", &TComboBox::ImeName, &TComboBox::SetImeName);
  PublishEvent(c, "OnChange", &TComboBox::OnChange);
  PublishEvent(c, "OnDropDown", &TComboBox::OnDropDown);
  PublishEvent(c, "OnCloseUp", &TComboBox::OnCloseUp);
}

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner) {
  focusOnClick_ = true;
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
  items_.OnChange = [this] { ItemsChanged(); };
}

// An index that now lies past the end becomes -1: with index 3, a list cut to 3 items loses its
// choice. The text is left alone.
void TCustomComboBox::ItemsChanged() {
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  Changed("Items");
}

void TCustomComboBox::SetItemIndex(int i) {
  if (i < -1 || i >= items_.Count()) i = -1;
  itemIndex_ = i;
  // This calls the base SetText because the combo box's own version looks the index up by text.
  // With items "A", "B", "A", choosing index 2 would then end at 0.
  TWinControl::SetText(i >= 0 ? items_[i] : AnsiString());
}

void TCustomComboBox::SetText(const AnsiString& s) {
  int i = items_.IndexOf(s);
  // A drop-down list can show only its items, so an unknown text leaves it empty with index -1,
  // and a match takes the item's own spelling.
  if (style_ == csDropDownList) {
    itemIndex_ = i;
    TWinControl::SetText(i >= 0 ? items_[i] : AnsiString());
    return;
  }
  // Other styles keep the text as given, and the index is set only on an exact match: "abc" does
  // not select an item "ABC".
  itemIndex_ = i >= 0 && items_[i] == s ? i : -1;
  TWinControl::SetText(s);
}

void TCustomComboBox::SetStyle(TComboBoxStyle s) {
  style_ = s;
  if (s == csDropDownList && itemIndex_ < 0) TWinControl::SetText("");
  Changed("Style");
}

// The equality test makes each event fire once per real opening or closing.
void TCustomComboBox::SetDroppedDown(bool v) {
  if (v == droppedDown_) return;
  droppedDown_ = v;
  if (v) OnDropDown.Fire(this);
  else OnCloseUp.Fire(this);
}

void TCustomComboBox::Clear() {
  items_.Clear();
  itemIndex_ = -1;
  TWinControl::SetText("");
}

// A person's choice, and so it reports Click and Change, which SetItemIndex alone does not call. A
// bad index is ignored here, whereas SetItemIndex would clear the choice.
void TCustomComboBox::Select(int index) {
  if (index < 0 || index >= items_.Count()) return;
  SetItemIndex(index);
  Click();
  Change();
}

void TCustomComboBox::DefaultChar(char& key) {
  if (style_ == csDropDownList) {
    // Typing in a drop-down list picks the next item that starts with the character.
    for (int i = 0; i < items_.Count(); ++i)
      if (!items_[i].empty() && rtl::SameText(items_[i].substr(0, 1), AnsiString(1, key))) {
        Select(i);
        return;
      }
    return;
  }
  // The other styles edit at the end of the text, as no caret is kept: a character is appended and
  // Backspace removes from the end. MaxLength stops only further typing.
  AnsiString t = Text();
  if (key == '\b') {
    if (!t.empty()) t.pop_back();
  } else if (static_cast<unsigned char>(key) >= 32) {
    if (maxLength_ > 0 && static_cast<int>(t.size()) >= maxLength_) return;
    t += key;
  } else {
    return;
  }
  // SetText looks the index up again, so typing an item's full text selects that item.
  SetText(t);
  Change();
}

// ---------------------------------------------------------------- list boxes

KV_REGISTER_CLASS(TCustomListBox) {}
KV_REGISTER_CLASS(TListBox) {
  c.Strings("Items", &TListBox::Items);
  c.Bool("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect, false);
  c.Bool("Sorted", &TListBox::Sorted, &TListBox::SetSorted, false);
  c.Int("Columns", &TListBox::Columns, &TListBox::SetColumns, 0);
  c.Int("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight);
  c.Enum("Style", &TListBox::Style, &TListBox::SetStyle, ListStyleInfo(), lbStandard);
  c.Str("ImeName", &TListBox::ImeName, &TListBox::SetImeName);
}

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner) {
  focusOnClick_ = true;
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
  items_.OnChange = [this] { ItemsChanged(); };
}

// The flags go by position and would point at other items after an insertion or deletion, so they
// are rebuilt and only the current item stays selected. The index is corrected before it is used
// as a subscript.
void TCustomListBox::ItemsChanged() {
  selected_.assign(items_.Count(), false);
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  if (itemIndex_ >= 0) selected_[itemIndex_] = true;
  Changed("Items");
}

void TCustomListBox::SetItemIndex(int i) {
  if (i < -1 || i >= items_.Count()) i = -1;
  itemIndex_ = i;
  // In single selection the new item replaces the old one. With MultiSelect the flags stay, so the
  // item is added to those already selected, and -1 deselects nothing.
  if (!multiSelect_) selected_.assign(items_.Count(), false);
  if (i >= 0) selected_[i] = true;
  Changed("ItemIndex");
}

void TCustomListBox::SetMultiSelect(bool v) { multiSelect_ = v; }

// Unlike SetItemIndex, which turns a bad index into -1, this raises EListError. The size test
// afterwards treats an item without a flag as not selected.
bool TCustomListBox::Selected(int i) const {
  if (i < 0 || i >= items_.Count()) throw EListError("List index out of bounds (" + rtl::IntToStr(i) + ")");
  return i < static_cast<int>(selected_.size()) && selected_[i];
}

void TCustomListBox::SetSelected(int i, bool v) {
  if (i < 0 || i >= items_.Count()) throw EListError("List index out of bounds (" + rtl::IntToStr(i) + ")");
  selected_.resize(items_.Count(), false);
  // In single selection the flag and ItemIndex must agree, so the change goes through
  // SetItemIndex. Clearing an item that is not the current one does nothing.
  if (!multiSelect_) {
    if (v) SetItemIndex(i);
    else if (itemIndex_ == i) SetItemIndex(-1);
    return;
  }
  selected_[i] = v;
}

// In single selection the result is -1, not 0 or 1, so callers must not use it as a count there.
int TCustomListBox::SelCount() const {
  if (!multiSelect_) return -1;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void TCustomListBox::Clear() {
  items_.Clear();
  itemIndex_ = -1;
}

// A person's choice: it sets the index and then clicks. A bad index is ignored and leaves the
// selection as it was.
void TCustomListBox::Select(int index) {
  if (index < 0 || index >= items_.Count()) return;
  SetItemIndex(index);
  Click();
}
