// The controls: registration by name, published properties, alignment, and
// the behaviour each control adds (user action versus program change).
#include "forms_fixture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/comctrls.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/input.h"
#include "platform/forms/mask.h"
#include "platform/forms/spin.h"
#include "platform/forms/widgetset.h"


TEST(FormsControls, EveryControlClassIsRegisteredForFormResources) {
  for (const char* name :
       {"TForm", "TPanel", "TLabel", "TEdit", "TMaskEdit", "TMemo", "TButton", "TBitBtn", "TSpeedButton", "TCheckBox",
        "TRadioButton", "TRadioGroup", "TGroupBox", "TComboBox", "TListBox", "TListView", "TSplitter", "TPageControl",
        "TTabSheet", "TToolBar", "TToolButton", "TPopupMenu", "TMenuItem", "TImageList", "TSpinEdit"}) {
    TClass c = GetClass(name);
    ASSERT_NE(c, nullptr) << name;
    // A class found by name is of use to a form resource only if it can also create its component.
    EXPECT_NE(c->createComponent, nullptr) << name;
  }
}

TEST(FormsControls, TextPropertiesArePublishedOnlyWhereTheControlHasThem) {
  // The code converter converts Caption and Text by name, and presets test for
  // ItemIndex, Checked, Text and Lines: each must exist exactly where it belongs.
  struct Case {
    const char* cls;
    const char* present;
    const char* absent;
  };
  const Case cases[] = {
      {"TEdit", "Text", "Caption"},         {"TMaskEdit", "EditMask", "Caption"}, {"TLabel", "Caption", "Text"},
      {"TButton", "Caption", "EditMask"},   {"TMemo", "Lines", "Text"},           {"TComboBox", "ItemIndex", "Caption"},
      {"TCheckBox", "Checked", "Text"},     {"TPanel", "Caption", "ItemIndex"},   {"TRadioGroup", "ItemIndex", "Checked"},
      {"TSpinEdit", "ImeName", "Caption"},  {"TListView", "SortType", "Text"},    {"TSpeedButton", "NumGlyphs", "Text"},
  };
  // The absent name counts as much as the present one: a property published in the wrong place
  // would be picked up by code that looks it up by name.
  for (const Case& c : cases) {
    TClass cls = GetClass(c.cls);
    EXPECT_NE(cls->FindProperty(c.present), nullptr) << c.cls << "." << c.present;
    EXPECT_EQ(cls->FindProperty(c.absent), nullptr) << c.cls << "." << c.absent;
  }
  // Sub-object paths and identifiers as form resources write them.
  auto* lv = Create<TListView>(nullptr);
  TObject* holder;
  const TPropInfo* p;
  // For a dotted path, holder becomes the inner object that owns the last property. The value must
  // then be set on holder, not on the list view.
  ASSERT_TRUE(rtti::ResolvePath(lv, "IconOptions.AutoArrange", holder, p));
  p->setOrd(holder, 1);
  EXPECT_TRUE(lv->IconOptions()->AutoArrange());
  const TPropInfo* cur = rtti::FindProp(lv, "Cursor");
  int64_t v;
  // The identifier is translated through the property's own type information, so the same call
  // serves cursors here and modal results below.
  ASSERT_TRUE(rtti::IdentToOrd(*cur, "crHourGlass", v));
  EXPECT_EQ(v, crHourGlass);
  lv->Free();
  auto* b = Create<TButton>(nullptr);
  const TPropInfo* mr = rtti::FindProp(b, "ModalResult");
  ASSERT_TRUE(rtti::IdentToOrd(*mr, "mrCancel", v));
  EXPECT_EQ(v, mrCancel);
  b->Free();
}

TEST_F(FormsTest, AlignmentLaysOutTopBottomLeftRightAndClient) {
  auto* form = Create<TForm>(nullptr);
  // Without a border the whole form area is available to the children, so the expected rectangles
  // follow directly from the form's bounds.
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 509, 355);
  auto* bottom = Add<TPanel>(form, form, "Panel1");
  bottom->SetHeight(43);
  bottom->SetAlign(alBottom);
  auto* left = Add<TPanel>(form, form, "pnlCondition");
  left->SetWidth(151);
  left->SetAlign(alLeft);
  auto* split = Add<TSplitter>(form, form, "Splitter1");
  // Starting at the panel's right edge keeps the splitter behind the panel in the left-aligned
  // order.
  split->SetLeft(151);
  auto* pages = Add<TPageControl>(form, form, "pgOption");
  pages->SetAlign(alClient);
  // The bottom panel takes its 43 first, leaving a height of 355 - 43 = 312. The left panel uses
  // 151 and the splitter 3, so the client area starts at 154 and is 509 - 154 = 355 wide.
  EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 312, 509, 43));
  EXPECT_EQ(left->BoundsRect(), Bounds(0, 0, 151, 312));
  EXPECT_EQ(split->BoundsRect(), Bounds(151, 0, 3, 312));
  EXPECT_EQ(pages->BoundsRect(), Bounds(154, 0, 355, 312));
  // Resizing the form realigns; the splitter resizes the panel it stands next to.
  form->SetBounds(0, 0, 600, 400);
  // The fixed sizes stay and the client area takes the rest: 600 - 154 = 446 wide and 400 - 43 =
  // 357 high.
  EXPECT_EQ(pages->BoundsRect(), Bounds(154, 0, 446, 357));
  split->MoveBy(20);
  EXPECT_EQ(left->Width(), 171);
  EXPECT_EQ(pages->Left(), 174);
  // A move far past the left edge stops at the splitter's minimum size and does not give the panel
  // a negative width.
  split->MoveBy(-500);
  EXPECT_EQ(left->Width(), split->MinSize());
  form->Free();
}

TEST_F(FormsTest, EditsFireOnChangeForProgramAndUserAlikeAndKeepTheirSelection) {
  auto* form = Create<TForm>(nullptr);
  auto* e = Add<TEdit>(form, form, "edName");
  TCounter n;
  e->OnChange = TNotifyEvent::Of<&TCounter::Change>(&n);
  e->SetText("ab");
  e->SetText("ab");  // no change, no event
  EXPECT_EQ(n.changes, 1);
  e->SetMaxLength(4);
  form->Show();
  e->SetFocus();  // AutoSelect: typing replaces the whole text
  TypeText(e, "xyz12");
  // The selected "ab" is replaced, and the limit of four characters refuses the "2".
  EXPECT_EQ(e->Text(), "xyz1");
  EXPECT_TRUE(e->Modified());
  PressKey(e, VK_BACK);
  EXPECT_EQ(e->Text(), "xyz");
  e->SetCharCase(ecUpperCase);
  // A change of letter case applies to the text already there, not just to later typing.
  EXPECT_EQ(e->Text(), "XYZ");
  form->Free();
}

TEST_F(FormsTest, MemoLinesAndTextStayTheSameTextAndReportTheCaretLine) {
  auto* form = Create<TForm>(nullptr);
  auto* m = Add<TMemo>(form, form, "mmNote");
  m->Lines()->Add("one");
  m->Lines()->Add("two");
  // Text joins the lines without a line break after the last one.
  EXPECT_EQ(m->Text(), "one\r\ntwo");
  // A lone line feed also separates lines and is stored as a full line break, which the offsets
  // below count as two characters.
  m->SetText("a\nb\r\nc");
  EXPECT_EQ(m->Lines()->Count(), 3);
  EXPECT_EQ(m->Lines()->Get(2), "c");
  m->SetSelStart(5);  // after "a\r\nb\r\n" ... inside line 2
  EXPECT_EQ(m->Perform(EM_LINEFROMCHAR, m->SelStart(), 0), 1);
  form->Show();
  m->SetFocus();
  m->SetSelStart(static_cast<int>(m->Text().size()));
  PressKey(m, VK_RETURN);  // the memo keeps Enter: a new line
  // Enter at the very end adds an empty fourth line, and the caret stands on it: Y is 3, counted
  // from zero.
  EXPECT_EQ(m->Lines()->Count(), 4);
  EXPECT_EQ(m->CaretPos().Y, 3);
  form->Free();
}

TEST_F(FormsTest, CheckBoxesToggleOnAUserClickAndReportProgramChangesByOnClick) {
  auto* form = Create<TForm>(nullptr);
  auto* c = Add<TCheckBox>(form, form, "chkMoneyRight");
  TCounter n;
  c->OnClick = TNotifyEvent::Of<&TCounter::Click>(&n);
  // OnClick also fires for a change made by the program, so a handler cannot take it as proof of a
  // user's action.
  c->SetChecked(true);
  EXPECT_EQ(n.clicks, 1);
  c->SetAllowGrayed(true);
  ClickControl(c);  // checked -> unchecked
  ClickControl(c);  // unchecked -> grayed
  EXPECT_EQ(c->State(), cbGrayed);
  EXPECT_FALSE(c->Checked());
  // From grayed the cycle returns to checked. One program change and three clicks make the four
  // events counted below.
  ClickControl(c);
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(n.clicks, 4);
  form->Free();
}

TEST_F(FormsTest, RadioGroupsChooseOneItemAndReportTheChoice) {
  auto* form = Create<TForm>(nullptr);
  auto* g = Add<TRadioGroup>(form, form, "rgSendType");
  TCounter n;
  g->OnClick = TNotifyEvent::Of<&TCounter::Click>(&n);
  g->Items()->Add("print");
  g->Items()->Add("mail");
  g->Items()->Add("fax");
  ASSERT_EQ(g->ButtonCount(), 3);
  // Since the group owns its buttons, they are reached through Buttons() and not among the form's
  // components.
  EXPECT_EQ(g->Buttons(0)->Owner(), g);  // a group's buttons belong to the group
  g->SetItemIndex(1);
  // Choosing by index raises OnClick once for the whole choice, not once for each button that
  // changes.
  EXPECT_EQ(n.clicks, 1);
  EXPECT_TRUE(g->Buttons(1)->Checked());
  ClickControl(g->Buttons(2));
  EXPECT_EQ(g->ItemIndex(), 2);
  EXPECT_FALSE(g->Buttons(1)->Checked());
  EXPECT_EQ(n.clicks, 2);
  // An index past the end is ignored and the choice stays at 2, whereas any negative index, such
  // as -5, means no choice and reads back as -1.
  g->SetItemIndex(7);
  EXPECT_EQ(g->ItemIndex(), 2);
  g->SetItemIndex(-5);
  EXPECT_EQ(g->ItemIndex(), -1);
  g->SetItemIndex(2);
  g->Items()->Delete(2);  // the selected last item goes: the new last one is chosen
  EXPECT_EQ(g->ItemIndex(), 1);
  form->Free();
}

TEST_F(FormsTest, ComboAndListBoxesFireOnlyOnAUsersChoice) {
  auto* form = Create<TForm>(nullptr);
  auto* cbo = Add<TComboBox>(form, form, "cboDateType");
  TCounter n;
  cbo->OnChange = TNotifyEvent::Of<&TCounter::Change>(&n);
  cbo->OnClick = TNotifyEvent::Of<&TCounter::Click>(&n);
  cbo->Items()->SetCommaText("a,b,c");
  cbo->SetItemIndex(1);
  EXPECT_EQ(cbo->Text(), "b");
  // The sum is zero only if neither event fired, so one check covers both.
  EXPECT_EQ(n.changes + n.clicks, 0);
  // Select stands for the user's choice from the list and raises both events, unlike SetItemIndex.
  cbo->Select(2);
  EXPECT_EQ(cbo->Text(), "c");
  EXPECT_EQ(n.clicks, 1);
  EXPECT_EQ(n.changes, 1);
  cbo->SetStyle(csDropDownList);
  // A drop-down list can show nothing but its items: unknown text clears the choice, while text
  // equal to an item selects that item.
  cbo->SetText("zzz");
  EXPECT_EQ(cbo->ItemIndex(), -1);
  EXPECT_EQ(cbo->Text(), "");
  cbo->SetText("a");
  EXPECT_EQ(cbo->ItemIndex(), 0);
  auto* lb = Add<TListBox>(form, form, "lbValues");
  lb->Items()->SetCommaText("x,y");
  lb->OnClick = TNotifyEvent::Of<&TCounter::Click>(&n);
  lb->SetItemIndex(1);
  // The counter is shared with the combo box and already stands at 1, so an unchanged 1 means the
  // list box fired nothing.
  EXPECT_EQ(n.clicks, 1);
  lb->Select(0);
  EXPECT_EQ(n.clicks, 2);
  EXPECT_TRUE(lb->Selected(0));
  EXPECT_THROW(lb->Selected(5), EListError);
  form->Free();
}

TEST_F(FormsTest, ListViewsSortByCaptionAndApplyTheEditedText) {
  auto* form = Create<TForm>(nullptr);
  auto* lv = Add<TListView>(form, form, "lstCondition");
  // Sorting is switched on before the items exist, so each caption is placed as it is set;
  // "Alpha", added second, comes first.
  lv->SetSortType(stText);
  for (const char* name : {"beta", "Alpha", "gamma"}) {
    TListItem* i = lv->Items()->Add();
    i->SetCaption(name);
    i->SubItems()->Add("20050315");
  }
  EXPECT_EQ(lv->Items()->Item(0)->Caption(), "Alpha");
  EXPECT_EQ(lv->Items()->Item(2)->Caption(), "gamma");
  struct TEdits {
    void Edited(TObject*, TListItem* item, AnsiString& s) {
      // The handler receives the new text by reference and may replace it; the item still holds
      // its old caption at this moment.
      if (rtl::Trim(s).empty()) s = item->Caption();  // refused: the old caption stays
    }
  } edits;
  lv->OnEdited = TLVEditedEvent::Of<&TEdits::Edited>(&edits);
  TListItem* beta = lv->Items()->Item(1);
  // An edit the handler turns back still counts as carried out and returns true. Only the
  // read-only view below returns false.
  EXPECT_TRUE(lv->EditCaption(beta, "   "));
  EXPECT_EQ(beta->Caption(), "beta");
  EXPECT_TRUE(lv->EditCaption(beta, "zeta"));
  // The item object survives the sort, so the pointer stays usable while its index moves from 1 to
  // 2.
  EXPECT_EQ(lv->Items()->Item(2), beta);  // re-sorted
  lv->SetSelected(beta);
  EXPECT_EQ(lv->Selected(), beta);
  lv->SetItemIndex(0);
  // Selecting by index takes the selection away from the item that had it.
  EXPECT_FALSE(beta->Selected());
  lv->SetReadOnly(true);
  EXPECT_FALSE(lv->EditCaption(beta, "x"));
  lv->Columns()->Add()->SetCaption("name");
  EXPECT_EQ(lv->Columns()->Count(), 1);
  form->Free();
}

TEST(FormsControls, MaskEditsKeepLiteralsAndBlanksAsTheMaskSays) {
  struct Case {
    const char* mask;
    const char* assigned;
    const char* text;
    const char* editText;
  };
  // A mask has three parts: the positions, a flag that keeps the literals in Text when it is 1 and
  // drops them when it is 0, and the character shown for an empty position. That character appears
  // in EditText only; Text holds spaces instead, as the row with "_" and an empty value shows.
  const Case cases[] = {
      {"9999/99/99;1; ", "", "    /  /  ", "    /  /  "},
      {"9999/99/99;1; ", "20050315", "2005/03/15", "2005/03/15"},
      {"9999/99/99;1; ", "2005/03/15", "2005/03/15", "2005/03/15"},
      {"99-99-9999;1;_", "15032005", "15-03-2005", "15-03-2005"},
      {"9999/99/99;1;_", "", "    /  /  ", "____/__/__"},
      {"9999/99/99;0; ", "2005/03/15", "20050315", "2005/03/15"},
      {"9999/99;1; ", "2005", "2005/  ", "2005/  "},
      {">LL;1;_", "ab", "AB", "AB"},
  };
  for (const Case& c : cases) {
    auto* e = Create<TMaskEdit>(nullptr);
    e->SetEditMask(c.mask);
    e->SetText(c.assigned);
    EXPECT_EQ(e->Text(), c.text) << c.mask << " <- " << c.assigned;
    EXPECT_EQ(e->EditText(), c.editText) << c.mask << " <- " << c.assigned;
    e->Free();
  }
}

TEST_F(FormsTest, AMaskChangeKeepsTheTextAndTypingFillsThePositions) {
  auto* form = Create<TForm>(nullptr);
  auto* e = Add<TMaskEdit>(form, form, "edPrintDate");
  e->SetText("20050315");
  e->SetEditMask("9999/99/99;1; ");
  // The digits typed before the mask existed are spread over its positions, 2005, 03 and 15, with
  // the slashes put between them.
  EXPECT_EQ(e->Text(), "2005/03/15");
  // The empty text of a mask: switch to literals-not-saved, empty, switch back.
  e->SetEditMask("9999/99/99;0; ");
  // With the literals not saved, an empty string really empties every position. Going back to the
  // first mask then shows the bare slashes and no digits of the old date.
  e->SetText("");
  e->SetEditMask("9999/99/99;1; ");
  EXPECT_EQ(e->Text(), "    /  /  ");
  form->Show();
  e->SetFocus();
  // The refused "x" uses up no position, and the slashes are stepped over, so the eight digits
  // fill the mask.
  TypeText(e, "2005x0315");  // a character that does not fit is refused
  EXPECT_EQ(e->Text(), "2005/03/15");
  PressKey(e, VK_BACK);
  // Backspace blanks the position before the caret; the text keeps its length of ten.
  EXPECT_EQ(e->Text(), "2005/03/1 ");
  form->Free();
}

TEST_F(FormsTest, SpinEditsKeepTheirRange) {
  auto* form = Create<TForm>(nullptr);
  auto* s = Add<TSpinEdit>(form, form, "seSetDay1");
  s->SetMinValue(-99);
  s->SetMaxValue(99);
  s->SetValue(150);
  EXPECT_EQ(s->Text(), "99");
  s->SetText("abc");
  // Text that is no number reads as the minimum, not as zero and not as the last valid value of
  // 99.
  EXPECT_EQ(s->Value(), -99);
  s->SetValue(5);
  s->UpClick();
  EXPECT_EQ(s->Value(), 6);
  form->Free();
}

TEST_F(FormsTest, SpeedAndToolButtonsGoDownInGroupsAndDropTheirMenus) {
  auto* form = Create<TForm>(nullptr);
  auto* a = Add<TSpeedButton>(form, form, "btnA");
  auto* b = Add<TSpeedButton>(form, form, "btnB");
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  ClickControl(a);
  EXPECT_TRUE(a->Down());
  ClickControl(b);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  // A second click would otherwise leave group 1 with no button down.
  ClickControl(b);  // without AllowAllUp the last down button stays down
  EXPECT_TRUE(b->Down());
  // With AllowAllUp set the program may release the last button of the group.
  b->SetAllowAllUp(true);
  b->SetDown(false);
  EXPECT_FALSE(b->Down());

  auto* bar = Add<TToolBar>(form, form, "ToolBar1");
  bar->SetButtonWidth(25);
  bar->SetButtonHeight(24);
  // A menu has an owner but no parent, so null is passed and the form alone frees it.
  auto* menu = Add<TPopupMenu>(form, nullptr, "mnList");
  auto* n7 = Add<TMenuItem>(form, nullptr, "N7");
  auto* n8 = Add<TMenuItem>(form, nullptr, "N8");
  for (TMenuItem* i : {n7, n8}) {
    i->SetRadioItem(true);
    menu->Items()->Add(i);
  }
  // Both items are radio items of the same menu, so checking the second one unchecks the first.
  n7->SetChecked(true);
  n8->SetChecked(true);
  EXPECT_FALSE(n7->Checked());
  auto* b1 = Add<TToolButton>(form, bar, "btnInsert");
  auto* b2 = Add<TToolButton>(form, bar, "ToolButton1");
  b2->SetStyle(tbsDropDown);
  b2->SetDropdownMenu(menu);
  EXPECT_EQ(bar->ButtonCount(), 2);
  // The first button starts at 0 and is 25 wide, so the second one begins at 25.
  EXPECT_EQ(b2->Left(), 25);
  EXPECT_EQ(b1->Height(), 24);
  TCounter n;
  b2->OnClick = TNotifyEvent::Of<&TCounter::Click>(&n);
  ClickControl(b2);  // the button part: OnClick, no menu
  EXPECT_EQ(n.clicks, 1);
  EXPECT_EQ(menu->PopupCount(), 0);
  EXPECT_TRUE(b2->CheckMenuDropdown());  // the arrow: the menu pops up
  EXPECT_EQ(menu->PopupCount(), 1);
  // The menu remembers which button opened it, so a shared handler can find its source.
  EXPECT_EQ(menu->PopupComponent(), b2);
  form->Free();
}

TEST_F(FormsTest, TheWidgetSetHearsOfCreationChangesAndDestruction) {
  TRecordingWidgetSet ws;
  // Set before the form is created, because the first recorded entry must be the creation of the
  // form.
  SetWidgetSet(&ws);
  auto* form = Create<TForm>(nullptr);
  auto* e = Add<TEdit>(form, form, "edName");
  e->SetText("x");
  e->SetVisible(false);
  form->Free();
  // The recorder lives on this stack, so it is taken out of use before the checks; a failing
  // ASSERT leaves the test at once and would otherwise leave the global pointer behind.
  SetWidgetSet(nullptr);
  ASSERT_FALSE(ws.Entries().empty());
  EXPECT_EQ(ws.Entries().front().kind, TRecordingWidgetSet::Kind::Created);
  EXPECT_EQ(ws.Entries().front().className, "TForm");
  EXPECT_EQ(ws.ChangeCount(e, "Text"), 1);
  EXPECT_EQ(ws.ChangeCount(e, "Visible"), 1);
  int destroyed = 0;
  for (const auto& en : ws.Entries()) destroyed += en.kind == TRecordingWidgetSet::Kind::Destroyed;
  // The form and its edit each report their end, which makes two.
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(ws.Entries().back().kind, TRecordingWidgetSet::Kind::Destroyed);
}

TEST_F(FormsTest, LabelsFocusTheirControlOnTheAcceleratorAndButtonsClickOnTheirs) {
  // Fixed metrics of 6 by 13 for a character make the label's size below independent of the fonts
  // installed.
  TScopedTextMetrics fixed(6, 13);
  auto* form = Create<TForm>(nullptr);
  auto* lbl = Add<TLabel>(form, form, "lblToday");
  auto* ed = Add<TEdit>(form, form, "edPrintDate");
  auto* btn = Add<TButton>(form, form, "btnInsert");
  lbl->SetCaption("&Date");
  lbl->SetFocusControl(ed);
  btn->SetCaption("Save(&S)");
  TCounter n;
  btn->OnClick = TNotifyEvent::Of<&TCounter::Click>(&n);
  form->Show();
  btn->SetFocus();
  // The key goes to the focused button, yet the form hands the accelerator on to the label, which
  // cannot take the focus and passes it to the edit.
  PressKey(btn, 'D', ssAlt);
  EXPECT_EQ(form->ActiveControl(), ed);
  PressKey(ed, 'S', ssAlt);
  // The accelerator may stand anywhere in the caption, here inside the brackets of "Save(&S)".
  EXPECT_EQ(n.clicks, 1);
  EXPECT_EQ(lbl->Width(), 4 * 6);  // auto-sized to its caption ("&" takes no room)
  EXPECT_EQ(lbl->Height(), 13);
  form->Free();
}

TEST_F(FormsTest, FontsFollowTheParentUntilSetAndResolveByPath) {
  auto* form = Create<TForm>(nullptr);
  auto* panel = Add<TPanel>(form, form, "pnlCondition");
  auto* edit = Add<TEdit>(form, panel, "edName");
  EXPECT_FALSE(form->ParentFont());
  EXPECT_TRUE(edit->ParentFont());
  form->Font()->SetName("Tahoma");
  EXPECT_EQ(edit->Font()->Name(), "Tahoma");  // through the panel
  // Taking over the parent's font name does not count as setting a font of its own.
  EXPECT_TRUE(edit->ParentFont());
  // A language file or the converter sets the font by path; the control then keeps its own.
  TObject* holder;
  const TPropInfo* p;
  ASSERT_TRUE(rtti::ResolvePath(edit, "Font.Charset", holder, p));
  // The value is written to the font object alone, and the edit must notice the change and leave
  // its parent's font.
  p->setOrd(holder, 134);
  EXPECT_EQ(edit->Font()->Charset(), 134);
  EXPECT_FALSE(edit->ParentFont());
  form->Font()->SetHeight(-20);
  EXPECT_EQ(panel->Font()->Height(), -20);
  // The panel still follows the form, but the edit is now cut off from it until ParentFont is set
  // again, which also brings in the height it missed.
  EXPECT_NE(edit->Font()->Height(), -20);
  edit->SetParentFont(true);
  EXPECT_EQ(edit->Font()->Height(), -20);
  form->Free();
}

TEST_F(FormsTest, GlyphStripsGiveTheirImageCountAndControlsPaintOnAnyCanvas) {
  auto* form = Create<TForm>(nullptr);
  auto* sb = Add<TSpeedButton>(form, form, "btnPrintDate");
  sb->SetGlyph(TBitmap(46, 23));
  // The count comes from the strip's shape, width divided by height: 46 / 23 = 2. A width of 30 is
  // no multiple of 14, so the next glyph leaves the count alone.
  EXPECT_EQ(sb->NumGlyphs(), 2);
  sb->SetGlyph(TBitmap(30, 14));  // not a multiple: the count stays
  EXPECT_EQ(sb->NumGlyphs(), 2);
  sb->SetGlyph(TBitmap());  // an empty glyph divides by nothing
  EXPECT_EQ(sb->NumGlyphs(), 2);
  auto* bb = Add<TBitBtn>(form, form, "btnOk");
  // Resizing the glyph in place does not pass through SetGlyph, so the count is given by hand on
  // the next line.
  bb->Glyph().SetSize(18, 18);  // changed in place, as the disabled-image step does
  bb->SetNumGlyphs(2);
  EXPECT_EQ(bb->Glyph().Width(), 18);
  EXPECT_EQ(bb->NumGlyphs(), 2);
  // Choosing a kind sets the modal result and the Cancel flag together.
  bb->SetKind(bkCancel);
  EXPECT_EQ(bb->ModalResult(), mrCancel);
  EXPECT_TRUE(bb->Cancel());

  class TBox : public TCustomControl {
   public:
    using TCustomControl::TCustomControl;
    // Draws through Canvas() without knowing the target, so the same code serves a foreign bitmap
    // and the control's own surface. The red area covers pixels 0 to 3 each way, which is why (6,
    // 6) stays white.
    void Paint() override {
      Canvas().Brush().SetColor(clRed);
      Canvas().FillRect(Rect(0, 0, 4, 4));
    }
  };
  auto* box = Create<TBox>(form);
  box->SetParent(form);
  box->SetBounds(0, 0, 10, 10);
  TBitmap target(10, 10);
  box->PaintTo(target.Canvas());
  EXPECT_EQ(target.Pixel(1, 1), clRed);
  EXPECT_EQ(target.Pixel(6, 6), clWhite);
  box->Perform(WM_PAINT);  // onto its own canvas
  EXPECT_EQ(box->Canvas().Pixel(2, 2), clRed);

  auto* images = Add<TImageList>(form, nullptr, "ImageList1");
  images->SetWidth(18);
  images->SetHeight(18);
  // The bitmap of 24 by 24 is larger than the list's images and is stored at the list's own size
  // of 18.
  EXPECT_EQ(images->Add(TBitmap(24, 24)), 0);
  EXPECT_EQ(images->Image(0).Width(), 18);
  EXPECT_EQ(images->Count(), 1);
  images->SetHeight(24);  // a new size empties the list
  EXPECT_EQ(images->Count(), 0);
  form->Free();
}

#include "platform/forms/progress_bar.h"

TEST(ProgressBarTest, PositionStaysBetweenMinAndMax) {
  auto* bar = Create<TProgressBar>(nullptr);
  bar->SetMin(1);
  bar->SetMax(3);
  // The position starts below the new minimum and is lifted to it.
  EXPECT_EQ(bar->Position(), 1);
  bar->SetStep(1);
  bar->StepIt();
  bar->StepIt();
  // The steps lead from 1 to 2 and 3, and this third one has no effect at the maximum. Lowering
  // the maximum to 2 afterwards pulls the position down with it.
  bar->StepIt();
  EXPECT_EQ(bar->Position(), 3);
  bar->SetMax(2);
  EXPECT_EQ(bar->Position(), 2);
  bar->Free();
}
