// The selection panel: children, styles and sizes, words and hints, layout,
// enabling, the edit mask, the user's choice, the lookup request, form text.
#include "panel_fixture.h"
#include "platform/classes/component_stream.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"

namespace {

// One list takes the calls of several events, so a test can check their order as well as their
// number. The two flags steer what Changing answers.
struct TStyleLog {
  std::vector<AnsiString> calls;
  bool refuse = false;
  bool redirect = false;
  // The panel reads the answer from the two reference parameters. The entry is logged before next
  // is replaced, so it shows the style that was asked for and not the one the handler chose.
  void Changing(TObject*, TSelectStyle now, TSelectStyle& next, bool& accept) {
    calls.push_back("changing " + rtl::IntToStr(now) + "->" + rtl::IntToStr(next));
    if (refuse) accept = false;
    if (redirect) next = sp_UserChoice;
  }
  // The sender's Style is read during the call, which shows whether the panel has already taken
  // the new style at that moment.
  void Change(TObject* s, TSelectStyle old, TSelectStyle next) {
    calls.push_back("change " + rtl::IntToStr(old) + "->" + rtl::IntToStr(next) + " style " +
                    rtl::IntToStr(static_cast<TSelectPanel*>(s)->Style()));
  }
  void Type(TObject*) { calls.push_back("type"); }
  void OpenWin(TSelectPanel*, TWinControl* c) { calls.push_back("openwin " + c->Name()); }
};

TEST_F(PanelTest, ANewPanelOwnsItsThirteenChildren) {
  EXPECT_EQ(panel->Width(), 353);
  EXPECT_EQ(panel->Height(), 45);
  EXPECT_EQ(panel->Style(), sp_Range);
  EXPECT_EQ(panel->ComponentCount(), 13);
  // Owner and parent differ here: the panel owns the edits, the list and the buttons, while the
  // edits and the list sit in the inner panels, as the next checks show.
  for (TControl* c : std::initializer_list<TControl*>{panel->BeginEdit, panel->FinalEdit, panel->ValueList,
                                                      panel->ClearButton, panel->BeginLabel})
    EXPECT_EQ(c->Owner(), panel) << c->Name();
  EXPECT_EQ(panel->BeginEdit->Parent(), panel->RangePanel);
  EXPECT_EQ(panel->ValueList->Parent(), panel->ListPanel);
  EXPECT_EQ(panel->BeginEdit->Height(), 24);
  EXPECT_EQ(panel->GlyphIndex(), 8);
  EXPECT_EQ(panel->ListF2Button->GlyphIndex(), 8);
  EXPECT_EQ(panel->DeleteButton->GlyphIndex(), 47);
  EXPECT_EQ(panel->ClearButton->NumGlyphs(), 2);
  // The default list holds the same word twice, one for the one-line layout and one for the
  // stacked layout. Text() ends each line with a line break, the last one too.
  EXPECT_EQ(panel->BeginWords()->Text(), GB("起") + "\r\n" + GB("起") + "\r\n");
  EXPECT_EQ(panel->HintWord(), GB("区间选择"));
  EXPECT_FALSE(panel->ChoiceCheck->Checked());
  EXPECT_TRUE(panel->RangePanel->Visible());
  EXPECT_FALSE(panel->ChoiceCheck->Visible());
  // The nine hints reach the children only when the list changes later.
  EXPECT_EQ(panel->ChildHints()->Count(), 9);
  EXPECT_EQ(panel->BeginEdit->Hint(), "");
  EXPECT_TRUE(panel->ValueList->ReadOnly());
  EXPECT_EQ(panel->ValueList->ViewStyle(), vsReport);
  EXPECT_EQ(panel->ValueList->Cursor(), crHandPoint);
}

// The panel keeps two sizes, the current one and the "other" one. Going between range and list
// exchanges them: 353 x 45 becomes 200 x 105 and the first pair moves to OtherWidth and
// OtherHeight. Going between the list and the user's choice exchanges nothing.
TEST_F(PanelTest, StyleChangesSwapTheSizeBetweenRangeAndList) {
  struct Step {
    TSelectStyle style;
    int width, height, otherWidth, otherHeight;
  } steps[] = {
      {sp_Discrete, 200, 105, 353, 45},
      {sp_UserChoice, 200, 105, 353, 45},  // list and user's choice share a size
      {sp_Discrete, 200, 105, 353, 45},
      {sp_Range, 353, 45, 200, 105},
  };
  for (const Step& s : steps) {
    panel->SetStyle(s.style);
    EXPECT_EQ(panel->Style(), s.style);
    EXPECT_EQ(panel->Width(), s.width) << s.style;
    EXPECT_EQ(panel->Height(), s.height) << s.style;
    EXPECT_EQ(panel->OtherWidth(), s.otherWidth);
    EXPECT_EQ(panel->OtherHeight(), s.otherHeight);
  }
  // The stacked range layout keeps its size through style changes.
  panel->SetUseVertical(true);
  EXPECT_EQ(panel->Width(), 200);
  // The stacked range already took the larger size when UseVertical was set. Another exchange here
  // would bring back 353 x 45.
  panel->SetStyle(sp_Discrete);
  EXPECT_EQ(panel->Width(), 200);
  EXPECT_EQ(panel->Height(), 105);
  // UseVertical is a range setting: ignored in the list style.
  panel->SetUseVertical(false);
  EXPECT_TRUE(panel->UseVertical());
}

TEST_F(PanelTest, StyleChangingMayRefuseOrRedirect) {
  TStyleLog log;
  panel->OnStyleChanging = TStyleChangingEvent::Of<&TStyleLog::Changing>(&log);
  panel->OnStyleChange = TStyleChangeEvent::Of<&TStyleLog::Change>(&log);
  log.refuse = true;
  panel->SetStyle(sp_Discrete);
  // A refused change has to leave the style, the size and the visible inner panel as they were, so
  // the question must come before any of them is touched.
  EXPECT_EQ(panel->Style(), sp_Range);
  EXPECT_EQ(panel->Width(), 353);
  EXPECT_TRUE(panel->RangePanel->Visible());
  ASSERT_EQ(log.calls.size(), 1u);  // no OnStyleChange
  log.refuse = false;
  log.redirect = true;
  // The list style is asked for, but the handler turns the target into sp_UserChoice, and the
  // panel must follow the handler's value.
  panel->SetStyle(sp_Discrete);
  EXPECT_EQ(panel->Style(), sp_UserChoice);
  EXPECT_TRUE(panel->ChoiceCheck->Visible());
  // OnStyleChange runs while Style still holds the old value.
  EXPECT_EQ(log.calls.back(), "change 0->2 style 0");
}

TEST_F(PanelTest, ChildHintsGoToTheChildrenInOrderAsFarAsGiven) {
  TStringList three = Words({"h0", "h1", "h2"});
  panel->SetChildHints(&three);
  EXPECT_EQ(panel->ChoiceCheck->Hint(), "h0");
  EXPECT_EQ(panel->BeginEdit->Hint(), "h1");
  EXPECT_EQ(panel->BeginF2Button->Hint(), "h2");
  EXPECT_EQ(panel->FinalEdit->Hint(), "");
  // The texts go by position: the sixth, "f", belongs to the list and the ninth, "i", to the clear
  // button. There are nine places, so "j" and "k" go nowhere.
  TStringList eleven = Words({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"});
  panel->SetChildHints(&eleven);
  EXPECT_EQ(panel->ValueList->Hint(), "f");
  EXPECT_EQ(panel->ClearButton->Hint(), "i");
}

TEST_F(PanelTest, WordsKeepTwoTextsAndAnEmptyListLaysNothingOut) {
  // The first text serves the one-line layout and the second the stacked one; a third is dropped.
  panel->SetBeginWords(Words({"From", "From:", "Extra"}));
  EXPECT_EQ(panel->BeginWords()->Count(), 2);
  EXPECT_EQ(panel->BeginLabel->Caption(), "From");  // the one-line text in sp_Range
  const int left = panel->BeginEdit->Left();
  // An empty list is stored but does not start a layout, so the edit stays where the old word had
  // put it.
  panel->SetBeginWords(Words({}));
  EXPECT_EQ(panel->BeginWords()->Count(), 0);
  EXPECT_EQ(panel->BeginEdit->Left(), left);  // no relayout
  panel->SetBounds(0, 0, 360, 45);            // a later layout manages without words
  EXPECT_EQ(panel->BeginLabel->Caption(), "");
  panel->SetStyle(sp_UserChoice);
  panel->SetFinalWords(Words({"To"}));
  EXPECT_EQ(panel->FinalLabel->Caption(), "To");  // one text serves the stacked layout too
}

TEST_F(PanelTest, TheOneLineRangeLayout) {
  // The words are set first because the layout follows their widths. At 6 pixels a character
  // "From" takes 24 and "To" takes 12; the longer second texts play no part in one line.
  panel->SetFinalWords(Words({"To", "To:"}));
  panel->SetBeginWords(Words({"From", "From:"}));
  // Caption 12 high: the inner panel at (2, 15), 348 x 27.
  EXPECT_EQ(panel->RangePanel->BoundsRect(), Bounds(2, 15, 348, 27));
  EXPECT_EQ(panel->ListPanel->BoundsRect(), Bounds(2, 15, 348, 27));
  EXPECT_EQ(panel->BeginLabel->BoundsRect(), Bounds(2, 1, 24, 12));
  // A = 348 - 2 - 24 - 23 - 12 - 23 - 8 = 256, each edit 256 / 2 - 1 wide.
  EXPECT_EQ(panel->BeginEdit->BoundsRect(), Bounds(27, 1, 127, 24));
  // The positions add up from the left: the edit starts at 2 + 24 + 1 = 27, its button at 27 + 127
  // + 2 = 156, the second label at 156 + 23 + 2 = 181, the second edit at 181 + 12 + 2 = 195 and
  // its button at 195 + 127 + 2 = 324.
  EXPECT_EQ(panel->BeginF2Button->Left(), 156);
  EXPECT_EQ(panel->FinalLabel->Left(), 181);
  EXPECT_EQ(panel->FinalEdit->BoundsRect(), Bounds(195, 1, 127, 24));
  EXPECT_EQ(panel->FinalF2Button->BoundsRect(), Bounds(324, 1, 23, 23));
  // Without lookup buttons the edits take their room.
  panel->SetCanOpenWin(false);
  EXPECT_FALSE(panel->BeginF2Button->Visible());
  // A = 348 - 2 - 24 - 12 - 4 = 306.
  EXPECT_EQ(panel->BeginEdit->Width(), 152);
  // The gap of 4 after the edit equals the 2 pixels that stood on either side of the button.
  EXPECT_EQ(panel->FinalLabel->Left(), 27 + 152 + 4);
}

TEST_F(PanelTest, TheStackedRangeListAndChoiceLayouts) {
  panel->SetFinalWords(Words({"To", "To:"}));
  panel->SetBeginWords(Words({"From", "From:"}));
  panel->SetUseVertical(true);  // takes the other size, 200 x 105
  EXPECT_EQ(panel->RangePanel->BoundsRect(), Bounds(2, 15, 195, 87));
  // G = (87 - 24 - 24) / 3 = 13.
  EXPECT_EQ(panel->BeginLabel->BoundsRect(), Bounds(2, 13, 30, 12));
  // Both edits start behind the wider label: "From:" takes 5 * 6 = 30, which gives 2 + 30 + 2 =
  // 34. The width left over is 136.
  EXPECT_EQ(panel->BeginEdit->BoundsRect(), Bounds(34, 13, 195 - 2 - 30 - 23 - 4, 24));
  EXPECT_EQ(panel->BeginF2Button->Left(), 34 + 136 + 1);
  // The second row starts one edit and one gap below the first: 13 + 24 + 13 = 50. "To:" is 18
  // wide, but its edit still lines up with the first one at 34.
  EXPECT_EQ(panel->FinalLabel->BoundsRect(), Bounds(2, 50, 18, 12));
  EXPECT_EQ(panel->FinalEdit->BoundsRect(), Bounds(34, 50, 136, 24));
  EXPECT_EQ(panel->FinalF2Button->Top(), 50);

  panel->SetStyle(sp_Discrete);
  EXPECT_EQ(panel->ListPanel->BoundsRect(), Bounds(2, 15, 195, 87));
  EXPECT_EQ(panel->ValueList->BoundsRect(), Bounds(0, 0, 195 - 23 - 3, 87));
  // The list ends at 195 - 23 - 3 = 169, and the buttons stand 2 pixels behind it, one under the
  // other in steps of their own height of 23.
  EXPECT_EQ(panel->ListF2Button->BoundsRect(), Bounds(171, 0, 23, 23));
  EXPECT_EQ(panel->DeleteButton->BoundsRect(), Bounds(171, 23, 23, 23));
  EXPECT_EQ(panel->ClearButton->BoundsRect(), Bounds(171, 46, 23, 23));
  EXPECT_TRUE(panel->ListPanel->Visible());
  EXPECT_FALSE(panel->RangePanel->Visible());

  panel->SetHintWord("Range");
  panel->SetStyle(sp_UserChoice);
  // The box is as wide as its caption and a fixed 24: "Range" has five characters, so 30 + 24 =
  // 54.
  EXPECT_EQ(panel->ChoiceCheck->BoundsRect(), Bounds(16, 13, 5 * 6 + 24, 14));
  // Below the check box: top 12 + 13 + 2 = 27.
  EXPECT_EQ(panel->ListPanel->BoundsRect(), Bounds(2, 27, 196, 105 - 27 - 2));
  EXPECT_EQ(panel->BeginLabel->Caption(), "From:");  // the user's choice is always stacked
}

TEST_F(PanelTest, AFontChangeMeasuresTheChildrenInTheNewFont) {
  panel->SetBeginWords(Words({"From", "From:"}));
  // The wider metrics must be in force before the font changes, because that change starts the
  // layout that measures again. "From" then takes 4 * 10 = 40 pixels, and the edit moves to 43.
  TScopedTextMetrics wider(10, 12);
  panel->Font()->SetSize(12);
  EXPECT_EQ(panel->BeginLabel->Width(), 40);
  EXPECT_EQ(panel->BeginEdit->Left(), 2 + 40 + 1);
}

TEST_F(PanelTest, DisablingReachesEveryChildAtAnyDepth) {
  panel->SetEnabled(false);
  // The list mixes the inner range panel with controls that sit inside inner panels, so disabling
  // the direct children alone would not pass.
  for (TControl* c : std::initializer_list<TControl*>{panel->BeginLabel, panel->FinalLabel, panel->BeginEdit,
                                                      panel->ValueList, panel->ClearButton, panel->RangePanel})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  panel->SetEnabled(true);
  EXPECT_TRUE(panel->FinalLabel->Enabled());
}

TEST_F(PanelTest, AnEditMaskChangeKeepsTheTextAndNotifiesNothingFromTheBeginEdit) {
  struct TChanges {
    int begin = 0, final = 0;
    void Begin(TObject*) { ++begin; }
    void Final(TObject*) { ++final; }
  } changes;
  // The texts and handlers are in place before the mask changes, so any assignment the panel makes
  // to the first edit on the way would be counted.
  panel->BeginEdit->SetText("2005/03/01");
  panel->FinalEdit->SetText("2005/04/01");
  panel->BeginEdit->OnChange = TNotifyEvent::Of<&TChanges::Begin>(&changes);
  panel->FinalEdit->OnChange = TNotifyEvent::Of<&TChanges::Final>(&changes);
  panel->SetEditMask("9999/99/99;1; ");
  EXPECT_EQ(changes.begin, 0);
  // The last part of the mask is the blank character, here a space. Four digits, two and two
  // between fixed slashes therefore give an empty text of ten characters.
  EXPECT_EQ(panel->EmptyMaskText(), "    /  /  ");
  EXPECT_EQ(panel->BeginEdit->Text(), "2005/03/01");
  EXPECT_EQ(panel->FinalEdit->Text(), "2005/04/01");
  EXPECT_EQ(panel->FinalEdit->EditMask(), "9999/99/99;1; ");
  EXPECT_EQ(panel->EditMask(), "9999/99/99;1; ");
  panel->BeginEdit->SetText("2006/01/01");
  EXPECT_EQ(changes.begin, 1);  // the suppression ends with the operation
}

TEST_F(PanelTest, TheUsersChoiceFollowsTheBox) {
  TStyleLog log;
  panel->OnTypeClick = TNotifyEvent::Of<&TStyleLog::Type>(&log);
  // The panel is still in the range style, where the setter does nothing and UserChoice() stays
  // true.
  panel->SetUserChoice(false);  // not a user's-choice panel: ignored
  EXPECT_TRUE(panel->UserChoice());
  panel->SetStyle(sp_UserChoice);
  // The box is unchecked, so the list shows, and that is what the panel reports.
  EXPECT_TRUE(panel->ListPanel->Visible());
  EXPECT_FALSE(panel->UserChoice());
  EXPECT_FALSE(panel->IsRangeInput());
  // Setting the property checks the box, brings the range edits forward and raises OnTypeClick,
  // although no one clicked.
  panel->SetUserChoice(true);
  EXPECT_TRUE(panel->ChoiceCheck->Checked());
  EXPECT_TRUE(panel->RangePanel->Visible());
  EXPECT_TRUE(panel->IsRangeInput());
  EXPECT_EQ(log.calls.size(), 1u);
  ClickControl(panel->ChoiceCheck);  // a person's click toggles the box first
  EXPECT_FALSE(panel->UserChoice());
  EXPECT_TRUE(panel->ListPanel->Visible());
  // The click raises the event once more, and just once: toggling the box and switching the inner
  // panel must not count separately.
  EXPECT_EQ(log.calls.size(), 2u);
  // Focusing the panel hands the focus to the list while it shows the list.
  panel->SetFocus();
  EXPECT_EQ(form->ActiveControl(), panel->ValueList);
}

TEST_F(PanelTest, ALookupButtonFocusesItsControlAndAsksTheOwnerForm) {
  TStyleLog log;
  panel->OnOpenWinClick = TOpenWinClickEvent::Of<&TStyleLog::OpenWin>(&log);
  panel->SetStyle(sp_Discrete);
  // The button stands for the control beside it. The focus goes to that control, the owner form
  // gets a message that carries it, which TPanelHostForm records in lookups, and the panel's own
  // event receives the same control.
  ClickControl(panel->ListF2Button);
  EXPECT_EQ(form->ActiveControl(), panel->ValueList);
  ASSERT_EQ(form->lookups.size(), 1u);
  EXPECT_EQ(form->lookups[0], panel->ValueList);
  EXPECT_EQ(log.calls, std::vector<AnsiString>{"openwin ValueList"});
  panel->SetStyle(sp_Range);
  ClickControl(panel->FinalF2Button);
  EXPECT_EQ(form->ActiveControl(), panel->FinalEdit);
  EXPECT_EQ(form->lookups.back(), panel->FinalEdit);
  // In design mode nothing happens.
  panel->SetDesigning(true);
  // The handler is called directly, so nothing but the design state can hold it back. The count
  // stays at the two requests made above.
  panel->F2ButtonClick(panel->BeginF2Button);
  EXPECT_EQ(form->lookups.size(), 2u);
}

TEST_F(PanelTest, ChildrenReportTheirEventsAsThePanels) {
  struct TEvents {
    std::vector<AnsiString> calls;
    TSelectPanel* panel;
    // The panel is recognised by its address and any other sender is given by name, so the log
    // shows whether an event was passed on in the panel's name or in the child's.
    AnsiString Who(TObject* s) { return s == panel ? "panel" : static_cast<TComponent*>(s)->Name(); }
    void Click(TObject* s) { calls.push_back("click " + Who(s)); }
    void Down(TObject* s, TMouseButton, TShiftState, int x, int y) {
      calls.push_back("down " + Who(s) + " " + rtl::IntToStr(x) + "," + rtl::IntToStr(y));
    }
    void Key(TObject* s, char& k) {
      calls.push_back("key " + Who(s));
      // Setting the character to 0 consumes the key: of "ax" just the "a" reaches the edit, though
      // both keys are logged.
      if (k == 'x') k = 0;
    }
  } ev{{}, panel};
  panel->OnClick = TNotifyEvent::Of<&TEvents::Click>(&ev);
  panel->OnMouseDown = TMouseEvent::Of<&TEvents::Down>(&ev);
  panel->OnKeyPress = TKeyPressEvent::Of<&TEvents::Key>(&ev);
  // The handlers are invoked as the children would invoke them. A label reports as the panel,
  // because it takes no input of its own, while an edit keeps its own name.
  panel->BeginLabel->OnClick(panel->BeginLabel);
  panel->BeginEdit->OnClick(panel->BeginEdit);
  panel->BeginLabel->OnMouseDown(panel->BeginLabel, TMouseButton::mbLeft, 0, 1, 2);
  panel->BeginEdit->OnMouseDown(panel->BeginEdit, TMouseButton::mbLeft, 0, 1, 2);
  TypeText(panel->BeginEdit, "ax");
  // A label's mouse position must arrive in the panel's coordinates. The expected point is worked
  // out by way of the screen, so it holds wherever the layout puts the label. The edit's point
  // stays 1,2.
  const TPoint label = panel->BeginLabel->ClientToScreen({1, 2});
  const TPoint inPanel = panel->ScreenToClient(label);
  EXPECT_EQ(ev.calls, (std::vector<AnsiString>{
                          "click panel", "click BeginEdit",
                          "down panel " + rtl::IntToStr(inPanel.X) + "," + rtl::IntToStr(inPanel.Y),
                          "down BeginEdit 1,2", "key BeginEdit", "key BeginEdit"}));
  EXPECT_EQ(panel->BeginEdit->Text(), "a");  // the panel's handler took the key
}

TEST_F(PanelTest, APanelReadFromFormTextTakesItsStoredStyleChoiceAndSize) {
  // The order of the lines matters to the checks below: the sizes come before Style, and Style
  // comes before UserChoice.
  const char* resource =
      "object frmPanelHost: TPanelHostForm\n"
      "  object splChoice: TSelectPanel\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 250\n"
      "    Height = 90\n"
      "    Caption = 'Dates'\n"
      "    OtherHeight = 45\n"
      "    OtherWidth = 353\n"
      "    Style = sp_UserChoice\n"
      "    UserChoice = True\n"
      "    ValueType = vt_Date\n"
      "    DateType = dt_YYYYMMDD\n"
      "    GlyphIndex = 9\n"
      "    BeginWords.Strings = (\n"
      "      'From'\n"
      "      'From:')\n"
      "    ChildHints.Strings = (\n"
      "      'pick')\n"
      "    ColumnCaptions.Strings = (\n"
      "      'Code'\n"
      "      'Name')\n"
      "  end\n"
      "end\n";
  TReadOptions reuse;
  reuse.reuseExisting = true;
  // The text is read into the fixture's form, which already has its own controls and is shown. The
  // new panel has no variable there and is found by its name afterwards.
  ReadComponentFromText(form, resource, reuse);
  auto* p = dynamic_cast<TSelectPanel*>(form->FindComponent("splChoice"));
  ASSERT_NE(p, nullptr);
  // The stored size is already the one that belongs to the stored style. An exchange when Style is
  // assigned would leave the panel 353 wide and put 250 into OtherWidth.
  EXPECT_EQ(p->Width(), 250);  // no size swap while loading
  EXPECT_EQ(p->OtherWidth(), 353);
  EXPECT_EQ(p->Style(), sp_UserChoice);
  EXPECT_TRUE(p->ChoiceCheck->Checked());
  EXPECT_TRUE(p->IsRangeInput());
  EXPECT_TRUE(p->RangePanel->Visible());
  EXPECT_EQ(p->ValueType(), vt_Date);
  EXPECT_EQ(p->BeginF2Button->GlyphIndex(), 9);
  // One stored hint goes to the first place in the order, the check box.
  EXPECT_EQ(p->ChoiceCheck->Hint(), "pick");
  // Each line of ColumnCaptions becomes a column of the list, in the same order.
  ASSERT_EQ(p->Columns()->Count(), 2);
  EXPECT_EQ(p->Columns()->Items(1)->Caption(), "Name");
  EXPECT_EQ(p->Columns()->Items(1)->Width(), -1);
  // The user's choice is laid out stacked, so the label shows the second word. The words that were
  // read must therefore have reached the layout by the time loading ends.
  EXPECT_EQ(p->BeginLabel->Caption(), "From:");
  // Written back, the panel reads the same again.
  AnsiString written = WriteComponentToText(form);
  EXPECT_NE(written.find("Style = sp_UserChoice"), AnsiString::npos);
  EXPECT_NE(written.find("GlyphIndex = 9"), AnsiString::npos);
}

}  // namespace

#include "support/test_install.h"
#include "ui/kv_form.h"

namespace {

// The disabled images come from the FormCreate of TKVForm. The fixture's host form derives from
// TForm, so this test brings a form of its own and does without PanelTest.
class TPanelKVForm : public TKVForm {
  KV_CLASS(TPanelKVForm, TKVForm)
 public:
  using TKVForm::TKVForm;
};

}  // namespace

KV_REGISTER_CLASS(TPanelKVForm) {}

namespace {

TEST(PanelOnAForm, ThePanelsSingleImageButtonsGetADisabledImage) {
  TestInstall install;
  auto* f = Create<TPanelKVForm>(nullptr);
  auto* p = Create<TSelectPanel>(f);
  p->SetParent(f);
  // FormCreate is called by hand once the panel exists. The buttons belong to the panel and not to
  // the form, so the form has to look inside the panel to find them.
  f->FormCreate(f);
  EXPECT_EQ(p->ListF2Button->NumGlyphs(), 2);
  EXPECT_EQ(p->DeleteButton->NumGlyphs(), 2);
  EXPECT_EQ(p->ClearButton->NumGlyphs(), 2);   // it had two already
  EXPECT_EQ(p->BeginF2Button->NumGlyphs(), 1);  // not one of the three
  f->Free();
}

}  // namespace
