// The selection panel: children, properties, style changes, focus and the
// lookup request. Layout, list, ordering and event forwarding have files of
// their own.
#include "ui/controls/select_panel.h"

#include "platform/forms/publish.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/open_win.h"

namespace {
// The names stand in the order of the enum's values, here and in the three tables below, so a
// name's position equals its ordinal. A value added to an enum goes at the same place in its
// table.
const TEnumInfo& SelectStyleInfo() {
  static const TEnumInfo info{"TSelectStyle", {"sp_Range", "sp_Discrete", "sp_UserChoice"}};
  return info;
}
const TEnumInfo& ValueTypeInfo() {
  static const TEnumInfo info{"TValueType", {"vt_String", "vt_Number", "vt_Date", "vt_Time", "vt_Float", "vt_OtherMask"}};
  return info;
}
const TEnumInfo& DateTypeInfo() {
  static const TEnumInfo info{
    "TDateType", {"dt_NoneCare", "dt_YYYYMMDD", "dt_MMDDYYYY", "dt_DDMMYYYY", "dt_YYMMDD", "dt_YYYMMDD"}};
  return info;
}
const TEnumInfo& CheckDuplicateInfo() {
  static const TEnumInfo info{"TCheckDuplicate", {"cd_None", "cd_CheckCase", "cd_CaseInsensitive"}};
  return info;
}
}  // namespace

KV_REGISTER_CLASS(TMoxCheckBox) {}
KV_REGISTER_CLASS(TMoxMaskEdit) {}

// SetEditMask raises the flag while it empties and refills BeginEdit, so those passing texts are
// not reported as changes.
void TMoxMaskEdit::Change() {
  if (!ChangeSuppress) TMaskEdit::Change();
}

KV_REGISTER_CLASS(TSelectPanel) {
  using P = TSelectPanel;
  c.Bool("AutoChangeDateSite", &P::AutoChangeDateSite, &P::SetAutoChangeDateSite, true);
  // The string lists are registered by their getter alone. An edit made through one therefore
  // reaches the panel by the list's OnChange (WordsChange, ChildHintsChange, ColumnCaptionsChange)
  // and does not pass through SetBeginWords or its like.
  c.Strings("BeginWords", &P::BeginWords);
  c.Bool("ColumnsAutoSize", &P::ColumnsAutoSize, &P::SetColumnsAutoSize);
  c.Bool("CanOpenWin", &P::CanOpenWin, &P::SetCanOpenWin);
  c.Enum("CheckDuplicate", &P::CheckDuplicate, &P::SetCheckDuplicate, CheckDuplicateInfo(), cd_None);
  c.Strings("ChildHints", &P::ChildHints);
  c.Strings("ColumnCaptions", &P::ColumnCaptions);
  c.Object<TListColumns>("Columns", &P::Columns);
  c.Enum("DateType", &P::DateType, &P::SetDateType, DateTypeInfo(), dt_NoneCare);
  c.Str("DateSign", &P::DateSign, &P::SetDateSign);
  c.Str("Discard", &P::Discard, &P::SetDiscard);
  c.Str("EditMask", &P::EditMask, &P::SetEditMask);
  c.Strings("FinalWords", &P::FinalWords);
  c.Int("GlyphIndex", &P::GlyphIndex, &P::SetGlyphIndex, 0);
  c.Str("HintWord", &P::HintWord, &P::SetHintWord);
  c.Bool("HideSelection", &P::HideSelection, &P::SetHideSelection);
  c.Int("OtherHeight", &P::OtherHeight, &P::SetOtherHeight);
  c.Int("OtherWidth", &P::OtherWidth, &P::SetOtherWidth);
  c.Bool("ShowColumnHeader", &P::ShowColumnHeader, &P::SetShowColumnHeader);
  c.Bool("SortListBox", &P::SortListBox, &P::SetSortListBox, false);
  c.Enum("Style", &P::Style, &P::SetStyle, SelectStyleInfo());
  c.Bool("UseDiscard", &P::UseDiscard, &P::SetUseDiscard);
  c.Bool("UserChoice", &P::UserChoice, &P::SetUserChoice);
  c.Bool("UseVertical", &P::UseVertical, &P::SetUseVertical);
  c.Enum("ValueType", &P::ValueType, &P::SetValueType, ValueTypeInfo());
  c.Event("OnOpenWinClick", &P::OnOpenWinClick, "TOpenWinClickEvent");
  c.Event("OnClearClick", &P::OnClearClick);
  c.Event("OnDeleteClick", &P::OnDeleteClick, "TDeleteClickEvent");
  c.Event("OnTypeClick", &P::OnTypeClick);
  c.Event("OnStyleChanging", &P::OnStyleChanging, "TStyleChangingEvent");
  c.Event("OnStyleChange", &P::OnStyleChange, "TStyleChangeEvent");
  c.Event("OnItemSelect", &P::OnItemSelect, "TListViewSelectItemEvent");
  c.Event("OnItemChange", &P::OnItemChange, "TListViewDataChangeEvent");
  c.Event("OnItemChanging", &P::OnItemChanging, "TListViewDataChangingEvent");
}

// The order matters. Words and hint text are filled first because CreateChildren reads hintWord_
// and index 1 of both word lists. The lists get their OnChange only after filling, as the handlers
// would reach for children that do not exist yet. Events are wired last, so setting up the
// children raises nothing on the panel.
TSelectPanel::TSelectPanel(TComponent* owner) : TGroupBox(owner) {
  otherWidth_ = 200;
  otherHeight_ = 105;
  // A size message that arrives during this call does no layout, since Relayout returns while
  // ValueList is null.
  SetBounds(Left(), Top(), 353, 45);
  hintWord_ = GB("区间选择");
  beginWords_.Add(GB("起"));
  beginWords_.Add(GB("起"));
  finalWords_.Add(GB("止"));
  finalWords_.Add(GB("止"));
  beginWords_.OnChange = [this] { WordsChange(); };
  finalWords_.OnChange = [this] { WordsChange(); };
  for (const char* hint : {"用户自定输入方式", "区间选择-起始信息", "区间选择-起始信息开窗", "区间选择-截止信息",
                           "区间选择-截止信息开窗", "多选-己选择的信息", "多选-信息开窗", "多选-删除一笔信息",
                           "多选-删除己选信息"})
    childHints_.Add(GB(hint));
  childHints_.OnChange = [this] { ChildHintsChange(); };
  columnCaptions_.OnChange = [this] { ColumnCaptionsChange(); };
  CreateChildren();
  BeginEdit->SetText("");
  FinalEdit->SetText("");
  WireChildEvents();
  Relayout();  // as the first WM_SIZE of the panel's window would
}

// Builds the children without placing them; apart from a few fixed sizes, their bounds come from
// the layout methods. Each is created with the panel as owner, while its parent may be RangePanel
// or ListPanel, so Owner and Parent differ for the edits, labels, buttons and list.
void TSelectPanel::CreateChildren() {
  const bool designing = Designing() || (Owner() && Owner()->HasState(csDesigning));
  const bool showHint = ShowHint();
  // The children carry their field names, so a path "splX.BeginEdit" reaches them.
  auto innerPanel = [this](const char* name) {
    auto* p = Create<TPanel>(this);
    p->SetName(name);
    p->SetParent(this);
    p->SetBevelInner(bvNone);
    p->SetBevelOuter(bvNone);
    p->SetCaption(" ");
    return p;
  };
  auto label = [this](const char* name, TWinControl* parent, const AnsiString& caption) {
    auto* l = Create<TLabel>(this);
    l->SetName(name);
    l->SetParent(parent);
    l->SetAutoSize(true);
    l->SetCaption(caption);
    return l;
  };
  auto edit = [this, showHint](const char* name, TWinControl* parent, int height) {
    auto* e = Create<TMoxMaskEdit>(this);
    e->SetName(name);
    e->SetParent(parent);
    e->SetHeight(height);
    e->SetShowHint(showHint);
    return e;
  };
  // Flat 23 x 23 picture buttons taking their picture by number.
  auto button = [this, showHint](auto* b, const char* name, TWinControl* parent, int glyph, int images) {
    b->SetName(name);
    b->SetParent(parent);
    b->SetFlat(true);
    b->SetGlyphIndex(glyph);
    b->SetNumGlyphs(images);
    b->SetBounds(b->Left(), b->Top(), 23, 23);
    b->SetShowHint(showHint);
    return b;
  };
  // All three lookup buttons start from glyphIndex_. SetGlyphIndex relies on that when it returns
  // early for an unchanged number.
  auto lookupButton = [this, &button](const char* name, TWinControl* parent, bool autoAlign) {
    TF2Button* b = button(Create<TF2Button>(this), name, parent, glyphIndex_, 1);
    b->SetAutoAlign(autoAlign);
    return b;
  };
  auto glyphButton = [this, &button](const char* name, TWinControl* parent, int glyph, int images) {
    return button(Create<TGSpeedButton>(this), name, parent, glyph, images);
  };

  ChoiceCheck = Create<TMoxCheckBox>(this);
  ChoiceCheck->SetName("ChoiceCheck");
  ChoiceCheck->SetParent(this);
  ChoiceCheck->SetBounds(16, 17, ChoiceCheck->Width(), ChoiceCheck->Height());
  ChoiceCheck->SetCaption(hintWord_);
  ChoiceCheck->SetChecked(designing);
  ChoiceCheck->SetShowHint(showHint);
  RangePanel = innerPanel("RangePanel");
  BeginLabel = label("BeginLabel", RangePanel, beginWords_[1]);
  BeginEdit = edit("BeginEdit", RangePanel, 24);
  BeginF2Button = lookupButton("BeginF2Button", RangePanel, true);
  FinalLabel = label("FinalLabel", RangePanel, finalWords_[1]);
  FinalEdit = edit("FinalEdit", RangePanel, BeginEdit->Height());
  FinalF2Button = lookupButton("FinalF2Button", RangePanel, true);
  ListPanel = innerPanel("ListPanel");
  ListF2Button = lookupButton("ListF2Button", ListPanel, false);
  DeleteButton = glyphButton("DeleteButton", ListPanel, 47, 1);
  ClearButton = glyphButton("ClearButton", ListPanel, 4, 2);

  // Has to stay the last child created: Relayout takes a non-null ValueList as the sign that all
  // the others exist.
  ValueList = Create<TMoxListView>(this);
  ValueList->SetName("ValueList");
  ValueList->SetParent(ListPanel);
  ValueList->SetHeight(ListPanel->Height());
  ValueList->SetCursor(crHandPoint);
  ValueList->SetEnabled(true);
  ValueList->SetMultiSelect(true);
  ValueList->SetRowSelect(true);
  ValueList->SetShowColumnHeaders(false);
  ValueList->SetParentFont(true);
  ValueList->SetShowHint(showHint);
  ValueList->SetSortType(stNone);
  ValueList->SetViewStyle(vsReport);
  ValueList->SetReadOnly(true);
  ValueList->SetHideSelection(false);
}

// While loading, SetStyle and SetUseVertical leave the size unswapped; this pass lays the children
// out once the properties have been read.
void TSelectPanel::Loaded() {
  TGroupBox::Loaded();
  Relayout();
}

// ---------------------------------------------------------------- properties

void TSelectPanel::SetWords(TStringList& words, TLabel* label, const TStringList& given) {
  TStringList from;
  from.Assign(given);  // the given list may be this one
  // With the handler moved out, Clear and Add do not each start a relayout through WordsChange. It
  // must be put back on every path, or later direct edits of the list would go unnoticed.
  auto change = std::move(words.OnChange);  // the writer relayouts once, below
  words.Clear();
  if (from.Count() > 0) {
    words.Add(from[0]);
    if (from.Count() >= 2) words.Add(from[1]);
    label->SetCaption(from.Count() >= 2 && style_ == sp_UserChoice ? from[1] : from[0]);
  }
  words.OnChange = std::move(change);
  if (from.Count() > 0) Perform(WM_SIZE);
}

void TSelectPanel::SetBeginWords(const TStringList& words) { SetWords(beginWords_, BeginLabel, words); }
void TSelectPanel::SetFinalWords(const TStringList& words) { SetWords(finalWords_, FinalLabel, words); }

// Serves edits made directly on a list. Two texts in either list are enough, so clearing the begin
// words still relayouts while the final words hold two; with fewer in both, nothing happens until
// another cause arises.
void TSelectPanel::WordsChange() {
  if (beginWords_.Count() >= 2 || finalWords_.Count() >= 2) Perform(WM_SIZE);
}

void TSelectPanel::SetHintWord(const AnsiString& text) {
  // The caption goes first because SizeChoiceCheck measures the text on the box, not hintWord_.
  ChoiceCheck->SetCaption(text);
  SizeChoiceCheck();
  hintWord_ = text;
}

void TSelectPanel::SetChildHints(const TStringList* hints) {
  if (hints) childHints_.Assign(*hints);
}

void TSelectPanel::ChildHintsChange() {
  // The position in this array is the meaning of each hint, and the constructor's default texts
  // follow the same order. Three hints reach ChoiceCheck, BeginEdit and BeginF2Button and leave
  // the other children's hints alone; a tenth is ignored.
  TControl* children[] = {ChoiceCheck, BeginEdit, BeginF2Button, FinalEdit,   FinalF2Button,
                          ValueList,   ListF2Button, DeleteButton, ClearButton};
  for (int i = 0; i < 9 && i < childHints_.Count(); ++i) children[i]->SetHint(childHints_[i]);
}

// Learns what an empty edit looks like under the new mask: BeginEdit's text is set aside, the edit
// emptied, the mask applied and the resulting text read into emptyMaskText_. Only then does the
// old text return. Reading it after the restore would record the user's input instead.
void TSelectPanel::SetEditMask(const AnsiString& mask) {
  editMask_ = mask;
  AnsiString kept = BeginEdit->Text();
  BeginEdit->ChangeSuppress = true;
  BeginEdit->SetText("");
  BeginEdit->SetEditMask(mask);
  FinalEdit->SetEditMask(mask);
  emptyMaskText_ = BeginEdit->Text();
  BeginEdit->SetText(kept);
  BeginEdit->ChangeSuppress = false;
}

void TSelectPanel::SetCanOpenWin(bool v) {
  if (v == canOpenWin_) return;
  canOpenWin_ = v;
  ListF2Button->SetVisible(v);
  BeginF2Button->SetVisible(v);
  FinalF2Button->SetVisible(v);
  // The range layouts give the room of hidden lookup buttons to the edits, so the children must be
  // placed anew.
  Perform(WM_SIZE);
}

void TSelectPanel::SetGlyphIndex(int n) {
  if (n == glyphIndex_) return;
  try {
    BeginF2Button->SetGlyphIndex(n);
    // The other two buttons take the number the first one reports back, not n itself, so that the
    // three agree. If any of them throws, all are put on picture 0.
    FinalF2Button->SetGlyphIndex(BeginF2Button->GlyphIndex());
    ListF2Button->SetGlyphIndex(BeginF2Button->GlyphIndex());
    glyphIndex_ = n;
  } catch (const std::exception&) {
    for (TF2Button* b : {BeginF2Button, FinalF2Button, ListF2Button}) b->SetGlyphIndex(0);
  }
}

// ------------------------------------------------------------------- styles

bool TSelectPanel::IsRangeInput() const {
  return style_ == sp_Range || (style_ == sp_UserChoice && ChoiceCheck->Checked());
}

// A handler of OnStyleChanging can refuse the change or, as newStyle goes by reference, replace
// the style; a refusal leaves the panel untouched. style_ keeps the old value until the last line,
// so the steps in between can compare both, and Style() read inside OnStyleChange still gives the
// old one.
void TSelectPanel::SetStyle(TSelectStyle newStyle) {
  bool accept = true;
  if (!Designing()) OnStyleChanging.Fire(this, style_, newStyle, accept);
  if (!accept) return;
  // The value the option forms read follows the box the user sees.
  if (newStyle == sp_UserChoice && style_ != sp_UserChoice) userChoice_ = ChoiceCheck->Checked();
  UpdateVisibility(newStyle);
  // The size is swapped only on entering or leaving sp_Range, as the list and user's-choice forms
  // share one size. A vertical range has swapped already in SetUseVertical: 353 x 45 became 200 x
  // 105 there, and going on to sp_Discrete keeps 200 x 105.
  if (newStyle != style_ && (newStyle == sp_Range || style_ == sp_Range) && !useVertical_ && !Loading())
    SwapOtherSize();
  // Relayout will not do here because it goes by style_, still the old one. Size messages from the
  // two steps above may have laid the children out in the old style, so this has to follow them.
  switch (newStyle) {
    case sp_Range: LayoutRange(); break;
    case sp_Discrete: LayoutDiscrete(); break;
    case sp_UserChoice: LayoutUserChoice(); break;
  }
  if (!Designing()) OnStyleChange.Fire(this, style_, newStyle);
  style_ = newStyle;
}

// The style is a parameter because SetStyle calls this before it stores the new one. At design
// time visibility is left alone.
void TSelectPanel::UpdateVisibility(TSelectStyle style) {
  if (Designing()) return;
  ChoiceCheck->SetVisible(style == sp_UserChoice);
  // The box counts only in sp_UserChoice, the one style that has just made it visible. ListPanel
  // then takes the opposite, so exactly one of the two panels is shown.
  RangePanel->SetVisible(style == sp_Range || (ChoiceCheck->Visible() && ChoiceCheck->Checked()));
  ListPanel->SetVisible(!RangePanel->Visible());
  // With no state flag set the callers see to the layout themselves: SetStyle in its switch,
  // ChoiceCheckClick through PlaceChoicePanels.
  if (ComponentState() != 0) Perform(WM_SIZE);
}

// A second call restores the first size: 353 x 45 with 200 x 105 stored becomes 200 x 105 with 353
// x 45 stored, and back again.
void TSelectPanel::SwapOtherSize() {
  if (TWinControl* p = Parent()) {
    const TComponentState s = p->ComponentState();
    // The parent's state is compared as a whole, not flag by flag; a parent with one of these
    // exact combinations suppresses the swap, while any other combination lets it go ahead.
    if (s == (csLoading | csReading) || s == (csLoading | csReading | csDesigning | csAncestor)) return;
  }
  int w = Width(), h = Height();
  SetBounds(Left(), Top(), otherWidth_, otherHeight_);
  otherWidth_ = w;
  otherHeight_ = h;
}

// userChoice_ is updated first, since PlaceChoicePanels brings a panel to the front by it, while
// UpdateVisibility goes by the box. Both then pick the same panel.
void TSelectPanel::ChoiceCheckClick(TObject*) {
  if (style_ != sp_UserChoice) return;
  userChoice_ = ChoiceCheck->Checked();
  PlaceChoicePanels();
  UpdateVisibility(style_);
  if (!Designing()) OnTypeClick.Fire(this);
}

// Has no effect unless the style is already sp_UserChoice, so Style must be set before it. The
// handler is called directly, which places the panels and raises OnTypeClick even when the box
// already had this value.
void TSelectPanel::SetUserChoice(bool v) {
  if (style_ != sp_UserChoice) return;
  ChoiceCheck->SetChecked(v);
  ChoiceCheckClick(ChoiceCheck);
}

// Accepted in sp_Range only. The flag outlives a later change of style, where SetStyle reads it to
// decide against a second swap.
void TSelectPanel::SetUseVertical(bool v) {
  if (v == useVertical_ || style_ != sp_Range) return;
  useVertical_ = v;
  if (!Loading()) SwapOtherSize();
  Relayout();
}

// ---------------------------------------------------------- enabled, focus

void TSelectPanel::SetEnabled(bool v) {
  TGroupBox::SetEnabled(v);
  lastEnabled_ = v;
  std::function<void(TWinControl*)> all = [&](TWinControl* parent) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* c = parent->Controls(i);
      c->SetEnabled(v);
      if (auto* w = dynamic_cast<TWinControl*>(c)) all(w);
    }
  };
  all(this);
}

// For list input the focus moves on to ValueList; for range input it stays where the group box put
// it.
void TSelectPanel::SetFocus() {
  TGroupBox::SetFocus();
  if (!IsRangeInput()) ValueList->SetFocus();
}

// The base class handles the message first, so Relayout measures with the new size or font.
// Perform(WM_SIZE) elsewhere in the class uses this path to ask for a relayout.
void TSelectPanel::WndProc(TMessage& m) {
  TGroupBox::WndProc(m);
  if (m.Msg == WM_SIZE || m.Msg == CM_FONTCHANGED) Relayout();
}

// ------------------------------------------------------------------ lookup

void TSelectPanel::F2ButtonClick(TObject* Sender) {
  if (Designing()) return;
  TWinControl* target = Sender == BeginF2Button   ? static_cast<TWinControl*>(BeginEdit)
                        : Sender == FinalF2Button ? static_cast<TWinControl*>(FinalEdit)
                                                  : static_cast<TWinControl*>(ValueList);
  if (target->CanFocus()) target->SetFocus();
  // The owner is the form; a panel owned by anything else has no form to ask.
  if (auto* form = dynamic_cast<TWinControl*>(Owner())) SendMessage(form->Handle(), WM_OPENWIN, 0, LParamOf(target));
  OnOpenWinClick.Fire(this, target);
}
