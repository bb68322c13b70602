// Dates on the option form: masks and blank texts by date style, storage
// texts, the checks on entering and leaving date and year-month fields, the
// take-over of the fields' events, and the page-end test.
#include "condition_form_fixture.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/ext_page_control.h"

namespace {

const AnsiString& BadDate() { return GB("日期格式错误，请重新输入！"); }

TEST_F(ConditionFormTest, MasksAndBlankTextsFollowTheDateStyle) {
  struct Case {
    int style;
    // An edit mask has three parts: the pattern, a 1 to keep the literal characters in the text,
    // and the character shown for a blank. Because the separators are kept, an untouched field
    // reads "    /  /  " and not "", so the blank texts must match the masks character by
    // character.
    const char *sep, *dateMask, *yearMonthMask, *blankDate, *blankYearMonth;
  } cases[] = {
      {1, "/", "9999/99/99;1; ", "9999/99;1; ", "    /  /  ", "    /  "},
      {2, "/", "99/99/9999;1; ", "99/9999;1; ", "  /  /    ", "  /    "},
      {3, "-", "99-99-9999;1; ", "99-9999;1; ", "  -  -    ", "  -    "},
      {4, "/", "99/99/99;1; ", "99/99;1; ", "  /  /  ", "  /  "},
      {5, ".", "999.99.99;1; ", "999.99;1; ", "   .  .  ", "   .  "},
      {7, "/", "/99/99;1; ", "/99;1; ", "/  /  ", "/  "},  // no year part outside 1 to 5
      {1, "", "9999/99/99;1; ", "9999/99;1; ", "    /  /  ", "    /  "},  // no separator: "/"
  };
  for (const Case& c : cases) {
    // The same form is used throughout, so the masks must be worked out from the current style at
    // each call and not remembered from an earlier one.
    DateStyle(c.style, c.sep);
    EXPECT_EQ(form->GetDateEditMask(), c.dateMask) << c.style;
    EXPECT_EQ(form->GetYearMonthEditMask(), c.yearMonthMask) << c.style;
    EXPECT_EQ(form->GetBlankDateText(), c.blankDate) << c.style;
    EXPECT_EQ(form->GetBlankYearMonthText(), c.blankYearMonth) << c.style;
  }
}

TEST_F(ConditionFormTest, DisplayTextsBecomeStorageTexts) {
  struct Case {
    int style;
    // The style gives the order and width of the parts: 1 starts with the year, 2 with the month,
    // 3 with the day, 4 and 5 with a year counted from 1911. So "94/1/2" in style 4 becomes 94 +
    // 1911 = 2005, the month and day are padded to two digits, and the result is "20050102".
    const char *sep, *text, *date;
  } dates[] = {
      {1, "/", "2005/03/15", "20050315"},   {2, "/", "03/15/2005", "20050315"},
      {3, "/", "15/03/2005", "20050315"},   {4, "/", "94/1/2", "20050102"},
      {5, "/", "094/01/02", "20050102"},    {1, "-", "2005-3-4", "20050304"},
      {1, "/", "20050315", "20050315"},     {1, "/", "2005/0a/15", "2005/0a/15"},
      {1, "/", "2005/-1/15", "2005/-1/15"}, {1, "/", "    /  /  ", ""},
      {1, "/", "", ""},                     {7, "/", "2005/03/15", ""},
      {1, "/", "2005/13/01", "20051301"},   {1, "/", " 2005/3/4/9 ", "20050304"},  // after a third separator: ignored
  }, yearMonths[] = {
      {1, "/", "2005/03", "200503"}, {2, "/", "03/2005", "200503"}, {3, "/", "03/2005", "200503"},
      {4, "/", "94/3", "200503"},    {5, "/", "094/03", "200503"},  {1, "/", "2005/00", "2005/00"},
      {1, "/", "    /  ", ""},       {7, "/", "2005/03", ""},       {1, "/", "200503", "200503"},
  };
  for (const Case& c : dates) {
    // This is a conversion and no date check: month 13 goes through as "20051301". A part that is
    // no positive number gives the text back unchanged, blank text gives "", and so does a style
    // outside 1 to 5.
    DateStyle(c.style, c.sep);
    EXPECT_EQ(form->DateToStorage(c.text), c.date) << c.style << " " << c.text;
  }
  for (const Case& c : yearMonths) {
    // Month 00 is not positive, so "2005/00" comes back as it was, separator included.
    DateStyle(c.style, c.sep);
    EXPECT_EQ(form->YearMonthToStorage(c.text), c.date) << c.style << " " << c.text;
  }
}

TEST_F(ConditionFormTest, EachDateStyleMasksTheFieldAndChecksItOnExit) {
  struct Case {
    int style;
    // The typed texts are digits only, since the mask puts in the separators. Each bad value is 30
    // February in the order of its style; 940230 is that day in 2005.
    const char *mask, *good, *goodText, *bad;
  } cases[] = {
      {1, "9999/99/99;1; ", "20050315", "2005/03/15", "20050230"},
      {2, "99/99/9999;1; ", "03152005", "03/15/2005", "02302005"},
      {3, "99/99/9999;1; ", "15032005", "15/03/2005", "30022005"},
      {4, "99/99/99;1; ", "940315", "94/03/15", "940230"},
      {5, "999/99/99;1; ", "0940315", "094/03/15", "0940230"},
  };
  form->Show();
  for (const Case& c : cases) {
    DateStyle(c.style);
    // Focusing a control that already has the focus fires no enter event, so the focus is first
    // placed elsewhere. Only a real entry gives edDate the mask of the new style.
    form->edNote->SetFocus();
    form->edDate->SetFocus();  // entering puts the style's mask on the field
    EXPECT_EQ(form->edDate->EditMask(), c.mask) << c.style;
    TypeText(form->edDate, c.good);
    EXPECT_EQ(form->edDate->Text(), c.goodText);
    form->edNote->SetFocus();
    EXPECT_EQ(form->ActiveControl(), form->edNote) << c.style;
    EXPECT_FALSE(form->CheckFailed);
    EXPECT_TRUE(ShownTexts().empty());

    form->edDate->SetFocus();
    TypeText(form->edDate, c.bad);
    form->edNote->SetFocus();
    EXPECT_EQ(form->ActiveControl(), form->edDate) << c.style;  // the focus comes back
    EXPECT_TRUE(form->CheckFailed);
    // ShownTexts hands over the texts since its last call. Comparing the whole list therefore also
    // proves that the message came only once.
    EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{BadDate()}) << c.style;
    // Clearing the field also lets the next style begin with a field that can be left.
    form->edDate->SetText("");  // a blank field passes
    form->edNote->SetFocus();
    EXPECT_EQ(form->ActiveControl(), form->edNote);
  }
}

TEST_F(ConditionFormTest, ADatePanelIsCheckedAfterItsRangeIsOrdered) {
  form->Show();
  TSelectPanel* p = form->splDate;
  EXPECT_EQ(p->ValueType(), vt_Date);
  EXPECT_EQ(p->DateType(), dt_YYYYMMDD);
  EXPECT_EQ(p->DateSign(), "/");
  p->BeginEdit->SetFocus();
  EXPECT_EQ(p->BeginEdit->EditMask(), "9999/99/99;1; ");
  EXPECT_EQ(p->FinalEdit->EditMask(), "9999/99/99;1; ");
  // The start is later than the end, so leaving the panel swaps them before the check; both are
  // valid dates and nothing is shown.
  p->BeginEdit->SetText("2005/03/01");
  p->FinalEdit->SetText("2005/01/31");
  form->edNote->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->edNote);
  EXPECT_EQ(p->BeginEdit->Text(), "2005/01/31");
  // An invalid end is no date: ordering moves it to the start, where the check finds it.
  p->BeginEdit->SetFocus();
  p->FinalEdit->SetText("2005/02/30");
  form->edNote->SetFocus();
  EXPECT_EQ(p->BeginEdit->Text(), "2005/02/30");
  EXPECT_EQ(form->ActiveControl(), p->BeginEdit);
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{BadDate()});
  // The check itself takes the first failing edit: here the end.
  p->BeginEdit->SetText("2005/01/31");
  p->FinalEdit->SetText("2005/02/30");
  // Called directly, the check runs without an exit and so without the ordering. The bad value
  // stays in the end edit, the start passes, and the focus and the message follow the edit that
  // failed.
  EXPECT_FALSE(form->CheckDateValue(p, false));
  EXPECT_EQ(form->ActiveControl(), p->FinalEdit);
  EXPECT_EQ(ShownTexts().size(), 1u);
}

TEST_F(ConditionFormTest, YearMonthFieldsAndPlainEdits) {
  // This list decides how a hooked field is treated: edNote gets the blank text with one separator
  // and the year-month check instead of the full date ones.
  form->YearMonthFields = "edNote";
  form->HookDateFields("edNote");
  form->Show();
  form->edNote->SetFocus();  // an empty plain edit gets the blank text
  EXPECT_EQ(form->edNote->Text(), "    /  ");
  // Month 13 is all digits and would pass the conversion to storage text; it is the check on exit
  // that refuses it.
  form->edNote->SetText("2005/13");
  form->edDate->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->edNote);
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{BadDate()});
  form->edNote->SetText("2005/03");
  form->edDate->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->edDate);
  form->edNote->SetFocus();  // a value typed before stays when the field is entered again
  EXPECT_EQ(form->edNote->Text(), "2005/03");
  form->edNote->SetText("");  // an empty field can be left
  form->edDate->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->edDate);
  // The texts were last taken after the failed exit, so this covers both later exits, the one with
  // a value and the one with an empty field.
  EXPECT_TRUE(ShownTexts().empty());
  // A control of another kind cannot be checked.
  EXPECT_FALSE(form->CheckYearMonthValue(form->pgOption, true));
  std::vector<AnsiString> shown = ShownTexts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("TSelectPanel, TMaskedit, TEdit"), AnsiString::npos);
}

TEST_F(ConditionFormTest, ThePrintDateIsStoredAsYearMonthDay) {
  struct Case {
    // A date with its day left blank is stored as "", the same as an empty field, so no partial
    // date reaches the conditions.
    const char *text, *stored;
  } cases[] = {{"2005/03/15", "20050315"}, {"    /  /  ", ""}, {"2005/03/  ", ""}, {"", ""}};
  for (const Case& c : cases) {
    form->edPrintDate->SetText(c.text);
    // The array counts from 1, so index ConditionCount is its last element. The offset passed
    // below skips the conditions that come before the base ones, which puts the print date at the
    // very end.
    Variant info = Variant::CreateArray(1, form->ConditionCount);
    ASSERT_TRUE(form->GetOptionInfo(info, form->ConditionCount - form->BaseConditionCount));
    EXPECT_EQ(info[form->ConditionCount].AsString(), c.stored) << c.text;
  }
}

struct TOwnHandler {
  // One entry for each call, so comparing the list checks the sender and the number of calls
  // together.
  std::vector<TObject*> senders;
  void Exit(TObject* s) { senders.push_back(s); }
};

TEST_F(ConditionFormTest, DateFieldsKeepTheirOwnHandlersAndGetThemBack) {
  TOwnHandler own;
  const TNotifyEvent ownExit = TNotifyEvent::Of<&TOwnHandler::Exit>(&own);
  // Must be set before SetDateFields, because hooking saves whatever handler it finds and then
  // puts the form's own in its place.
  form->edNote->OnExit = ownExit;
  form->SetDateFields("edNote");
  // The new list keeps the old one behind it.
  EXPECT_EQ(form->DateFields, "edNote,splDate,edDate,edPrintDate");
  EXPECT_EQ(form->edNote->OnExit, form->OnDateFieldExit);
  EXPECT_EQ(form->GetSavedHandler(form->SavedDateHandlers, form->edNote, "OnExit"), ownExit);
  // An event is a function and the object it runs on, so each saved handler takes two entries,
  // Code and Data. Both are needed to rebuild it.
  EXPECT_GE(form->SavedDateHandlers->IndexOf("edNote.OnExit.Code"), 0);
  EXPECT_GE(form->SavedDateHandlers->IndexOf("edNote.OnExit.Data"), 0);
  const int saved = form->SavedDateHandlers->Count();
  form->SetDateFields("edNote,splDate,edDate,edPrintDate");  // the same list: nothing happens
  EXPECT_EQ(form->SavedDateHandlers->Count(), saved);

  form->Show();
  form->edNote->SetFocus();
  form->edNote->SetText("2005/02/30");
  form->edDate->SetFocus();  // the check fails: the field's own handler does not run
  EXPECT_TRUE(own.senders.empty());
  ShownTexts();
  form->edNote->SetText("2005/02/28");
  form->edDate->SetFocus();
  // With a valid date the form's check passes and then calls the saved handler, once and with the
  // field itself as the sender.
  EXPECT_EQ(own.senders, std::vector<TObject*>{form->edNote});

  // At the second hook OnExit already holds the form's handler. If that were saved over the first
  // one, unhooking would put the form's handler back and the field's own would be lost.
  form->HookDateFields("edNote");  // hooked twice: the first handler still comes back
  form->UnhookDateFields("edNote");
  EXPECT_EQ(form->edNote->OnExit, ownExit);
}

TEST_F(ConditionFormTest, AHookedPanelIsLeftOnceNotWhenItsChildrenTakeTurns) {
  TOwnHandler own;
  form->splNumber->OnExit = TNotifyEvent::Of<&TOwnHandler::Exit>(&own);
  form->SetDateFields("splNumber");
  form->Show();
  TSelectPanel* p = form->splNumber;
  p->BeginEdit->SetFocus();
  // Tab moves the focus from one edit to the other inside the same panel, and Shift+Tab moves it
  // back. Neither leaves the panel, so neither may run the check or the saved handler.
  PressKey(p->BeginEdit, VK_TAB);
  EXPECT_EQ(form->ActiveControl(), p->FinalEdit);
  PressKey(p->FinalEdit, VK_TAB, ssShift);
  EXPECT_TRUE(own.senders.empty());
  form->edNote->SetFocus();  // both edits blank: the check passes, the panel's own handler runs once
  EXPECT_EQ(own.senders, std::vector<TObject*>{p});
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(ConditionFormTest, PageEndControlsMatchThroughTheirOwners) {
  auto* group = Create<TRadioGroup>(form);
  group->SetParent(form->tsOption1);
  group->Items()->Add("a");
  group->Items()->Add("b");
  // The list names the outer controls, while the focus rests on an edit or a button inside them,
  // so the test has to look at the owner of the control it is given.
  form->PageEndControls->assign({form->splCode, form->edNote, group});
  EXPECT_TRUE(form->IsPageEndControl(form->splCode->FinalEdit));
  EXPECT_TRUE(form->IsPageEndControl(form->splCode->ValueList));
  // The start edit belongs to the same panel but is not its end: Enter there must still lead to
  // the final edit and not to the next page.
  EXPECT_FALSE(form->IsPageEndControl(form->splCode->BeginEdit));
  EXPECT_TRUE(form->IsPageEndControl(form->edNote));
  EXPECT_FALSE(form->IsPageEndControl(form->edDate));
  EXPECT_TRUE(form->IsPageEndControl(group->Buttons(1)));
  // No control at all is a valid question and gets false.
  EXPECT_FALSE(form->IsPageEndControl(nullptr));
}

}  // namespace
