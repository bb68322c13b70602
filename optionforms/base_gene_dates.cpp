// Dates, year-months and edit masks of the option form: masks and blank texts
// by the company's date style, display texts to storage texts, the checks when
// a date field is entered and left, the take-over of the date fields' OnEnter
// and OnExit, the page-end test, and the base program information.
#include "lib/date_helpers.h"
#include "lib/property_access.h"
#include "lib/string_helpers.h"
#include "optionforms/base_gene.h"
#include "platform/forms/application.h"
#include "platform/forms/extctrls.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/format.h"
#include "ui/controls/select_panel.h"
#include "ui/lang_controller.h"

namespace {

// The year part of the masks and its blanks, by date style.
AnsiString YearMask(int style) {
  // One 9 stands for each digit of the year, and YearBlanks takes its width from here: style 5
  // gives "999" and three blanks. A style outside 1 to 5 has an empty year part.
  switch (style) {
    case 1: case 2: case 3: return "9999";
    case 4: return "99";
    case 5: return "999";
    default: return "";
  }
}
AnsiString YearBlanks(int style) { return AnsiString(YearMask(style).size(), ' '); }
bool YearLast(int style) { return style == 2 || style == 3; }

// A part of a date text read as a whole number; -1 when it is none.
int PartNumber(const AnsiString& part) {
  // Read as 64 bits first, so that a number too large for int counts as unreadable and is not cut
  // short. The trim lets a blank-padded " 3" read as 3.
  int64_t v = 0;
  if (!rtl::TryStrToInt64(rtl::Trim(part), v) || v < INT32_MIN || v > INT32_MAX) return -1;
  return static_cast<int>(v);
}

// The parts of a text cut at the separator `count` times (missing parts empty).
std::vector<int> DateParts(AnsiString text, const AnsiString& sep, int count) {
  // Each cut shortens this copy of the text. "2024/3" cut three times gives 2024, 3 and -1, so
  // callers see a missing part as an unreadable one.
  std::vector<int> parts;
  for (int i = 0; i < count; ++i) {
    AnsiString head;
    CutToken(text, sep, head);
    parts.push_back(PartNumber(head));
  }
  return parts;
}

// The edits a date check treats: a panel's two range edits, or the edit itself.
std::vector<TCustomEdit*> CheckedEdits(TWinControl* control) {
  // The order counts: RunDateCheck stops at the first invalid edit, so the start of a range is
  // reported before its end.
  if (auto* panel = dynamic_cast<TSelectPanel*>(control)) return {panel->BeginEdit, panel->FinalEdit};
  if (dynamic_cast<TCustomMaskEdit*>(control) || dynamic_cast<TEdit*>(control)) return {static_cast<TCustomEdit*>(control)};
  return {};
}

// Part order and year width must agree with YearMask and DateToStorage for the same style: style 5
// has three year digits, and they come first.
TDateType PanelDateType(int style) {
  switch (style) {
    case 1: return dt_YYYYMMDD;
    case 2: return dt_MMDDYYYY;
    case 3: return dt_DDMMYYYY;
    case 4: return dt_YYMMDD;
    case 5: return dt_YYYMMDD;
    default: return dt_NoneCare;
  }
}

// The form's components named in a comma list (names of none are skipped).
std::vector<TComponent*> ListedComponents(TComponent* form, const AnsiString& list) {
  TStringList names;
  names.SetCommaText(list);
  std::vector<TComponent*> out;
  for (int i = 0; i < names.Count(); ++i) {
    AnsiString name = rtl::Trim(names[i]);
    // SetDateFields can build a list with a leading comma, so an empty name is dropped before the
    // lookup.
    if (TComponent* c = name.empty() ? nullptr : form->FindComponent(name)) out.push_back(c);
  }
  return out;
}

// Gives keys such as "edPrintDate.OnEnter.Code". Saving and finding a handler must use the same
// key, or the field's own handler is lost.
AnsiString HandlerKey(TComponent* c, const AnsiString& event, const char* part) {
  return c->Name() + "." + event + "." + part;
}

// A property that bears the event's name but is not a method does not count.
bool HasEvent(TComponent* c, const char* event) {
  const TPropInfo* p = rtti::FindProp(c, event);
  return p && p->kind == TTypeKind::tkMethod;
}

}  // namespace

// ------------------------------------------------------------ masks, texts

AnsiString TfrmBaseGene::GetDateEditMask() {
  // Style 1 with "/" gives "9999/99/99;1; ", style 2 or 3 "99/99/9999;1; ". The 1 keeps the
  // separators in Text, where DateToStorage needs them to cut the parts; the last field is the
  // blank shown for a digit not yet typed.
  const int style = GetDateStyle();
  const AnsiString s = GetDateSeparator(), y = YearMask(style);
  return (YearLast(style) ? "99" + s + "99" + s + y : y + s + "99" + s + "99") + ";1; ";
}

AnsiString TfrmBaseGene::GetYearMonthEditMask() {
  const int style = GetDateStyle();
  const AnsiString s = GetDateSeparator(), y = YearMask(style);
  return (YearLast(style) ? "99" + s + y : y + s + "99") + ";1; ";
}

// Has to equal what the mask of GetDateEditMask shows before anything is typed, because
// DateToStorage takes this text for an empty entry.
AnsiString TfrmBaseGene::GetBlankDateText() {
  const int style = GetDateStyle();
  const AnsiString s = GetDateSeparator(), b = YearBlanks(style);
  return YearLast(style) ? "  " + s + "  " + s + b : b + s + "  " + s + "  ";
}

AnsiString TfrmBaseGene::GetBlankYearMonthText() {
  const int style = GetDateStyle();
  const AnsiString s = GetDateSeparator(), b = YearBlanks(style);
  return YearLast(style) ? "  " + s + b : b + s + "  ";
}

// Brings the parts into the order year, month, day: "03/07/2024" in style 2 and "113/03/07" in
// style 5 both become "20240307". A text with an unreadable part comes back as typed, only
// trimmed, so a non-empty result is not yet proof of a date; CheckDateValue tests it further.
AnsiString TfrmBaseGene::DateToStorage(const AnsiString& Text) {
  const AnsiString t = rtl::Trim(Text);
  // The blank text is trimmed as well, or the trimmed entry could not equal it: in style 1 with
  // "/" both are "/  /".
  if (t.empty() || t == rtl::Trim(GetBlankDateText())) return "";
  try {
    std::vector<int> p = DateParts(t, GetDateSeparator(), 3);
    for (int v : p)
      if (v == -1) return t;
    int y, m, d;
    switch (GetDateStyle()) {
      case 1: y = p[0], m = p[1], d = p[2]; break;
      case 2: y = p[2], m = p[0], d = p[1]; break;
      case 3: y = p[2], m = p[1], d = p[0]; break;
      // Styles 4 and 5 count 1912 as year 1, so 113 becomes 2024.
      case 4:
      case 5: y = p[0] + 1911, m = p[1], d = p[2]; break;
      default: return "";
    }
    // Month and day are padded to two digits, which keeps storage texts of four-digit years in
    // date order when PutDateRange compares them as text.
    return rtl::Format("%d%.2d%.2d", {y, m, d});
  } catch (const Exception&) {
    return t;
  }
}

// Works as DateToStorage does, with two parts: "03/2024" in style 3 becomes "202403".
AnsiString TfrmBaseGene::YearMonthToStorage(const AnsiString& Text) {
  const AnsiString t = rtl::Trim(Text);
  if (t.empty() || t == rtl::Trim(GetBlankYearMonthText())) return "";
  try {
    std::vector<int> p = DateParts(t, GetDateSeparator(), 2);
    // A zero is refused along with an unreadable part: in style 5 "000/05" comes back as typed
    // instead of turning into "191105".
    for (int v : p)
      if (v == 0 || v == -1) return t;
    int y, m;
    switch (GetDateStyle()) {
      case 1: y = p[0], m = p[1]; break;
      case 2:
      case 3: y = p[1], m = p[0]; break;
      case 4:
      case 5: y = p[0] + 1911, m = p[1]; break;
      default: return "";
    }
    return rtl::Format("%d%.2d", {y, m});
  } catch (const Exception&) {
    return t;
  }
}

// ------------------------------------------------------------------ checks

namespace {
// The common course of the date and year-month checks.
struct TDateCheck {
  // The key and the default text serve only the message about a control of the wrong kind.
  const char* key;
  const char* defaultText;
  // Filled only for entering; the check on leaving does not read them. Panels and mask edits take
  // the mask, a plain TEdit the blank text.
  AnsiString mask, blank;
  // Gets the raw text of one edit and must accept an empty entry, or a field left blank would be
  // reported.
  std::function<bool(const AnsiString&)> valid;
};

// Entering prepares the control and passes, leaving tests it. False means a wrong kind of control
// or an invalid text, and CheckDateField then holds back the field's own handler.
bool RunDateCheck(TfrmBaseGene& form, TWinControl* control, bool isEnter, const TDateCheck& check) {
  std::vector<TCustomEdit*> edits = CheckedEdits(control);
  if (edits.empty()) {
    AnsiString text = GetLangMessage(false, "TfrmBaseGene", check.key, GB(check.defaultText));
    Application->MessageBox(text + "\r" + "TSelectPanel, TMaskedit, TEdit", Application->Title(), MB_OK);
    return false;
  }
  if (isEnter) {
    if (auto* panel = dynamic_cast<TSelectPanel*>(control)) {
      panel->SetEditMask(check.mask);
    } else if (auto* masked = dynamic_cast<TCustomMaskEdit*>(control)) {
      masked->SetEditMask(check.mask);
    } else if (rtl::Trim(control->Text()).empty()) {
      control->SetText(check.blank);  // a value typed before stays
    }
    return true;
  }
  // A code left empty means that no edit failed, and CollectMessage then clears the messages
  // collected earlier. A failure returns the focus to the edit, and since 000005 is a positive
  // number its dialog appears at once.
  AnsiString code;
  for (TCustomEdit* e : edits)
    if (!check.valid(e->Text())) {
      code = "E;000005";
      if (e->CanFocus()) e->SetFocus();
      break;
    }
  form.CollectMessage(code);
  return code.empty();
}
}  // namespace

bool TfrmBaseGene::CheckDateValue(TWinControl* Control, bool IsEnter) {
  TDateCheck check{"sDatePramError", "判断日期的函数第一个参数错误, 只能传下列三种物件:", "", "", nullptr};
  if (IsEnter) {
    check.mask = GetDateEditMask();
    check.blank = GetBlankDateText();
  }
  check.valid = [this](const AnsiString& text) {
    AnsiString v = DateToStorage(text);
    return v.empty() || IsValidDate8(v);
  };
  return RunDateCheck(*this, Control, IsEnter, check);
}

bool TfrmBaseGene::CheckYearMonthValue(TWinControl* Control, bool IsEnter) {
  TDateCheck check{"sYMPramError", "判断年月的函数第一个参数错误, 只能传下列三种物件:", "", "", nullptr};
  if (IsEnter) {
    check.mask = GetYearMonthEditMask();
    check.blank = GetBlankYearMonthText();
  }
  check.valid = [this](const AnsiString& text) {
    // A blank year-month trims down to the bare separator: "    /  " becomes "/".
    AnsiString t = rtl::Trim(text);
    // An empty edit holds no year-month to check.
    if (t.empty() || t == GetDateSeparator()) return true;
    // The first of the month completes the date for the test: "202403" is tested as "20240301".
    return IsValidDate8(YearMonthToStorage(t) + "01");
  };
  return RunDateCheck(*this, Control, IsEnter, check);
}

// ------------------------------------------------------------- date fields

void TfrmBaseGene::SetDateFields(const AnsiString& List) {
  AnsiString l = rtl::Trim(List);
  if (l == DateFields) return;
  const AnsiString old = DateFields;
  // Must come before hooking: a field in both lists would otherwise have the form's own handler
  // saved as if it were the field's.
  if (!old.empty()) UnhookDateFields(old);
  // Keeps the print date hooked: with "edPrintDate" set before, the list "edA,edB" becomes
  // "edA,edB,edPrintDate".
  if (l.find("edPrintDate") == AnsiString::npos && !old.empty()) l += "," + old;
  DateFields = l;
  HookDateFields(l);
}

void TfrmBaseGene::HookDateFields(const AnsiString& List) {
  for (TComponent* c : ListedComponents(this, List)) {
    if (HasEvent(c, "OnEnter")) {
      SaveEventHandler(SavedDateHandlers, c, "OnEnter", GetMethodPropByName(c, "OnEnter"));
      SetMethodPropByName(c, "OnEnter", OnDateFieldEnter);
    }
    if (HasEvent(c, "OnExit")) {
      SaveEventHandler(SavedDateHandlers, c, "OnExit", GetMethodPropByName(c, "OnExit"));
      SetMethodPropByName(c, "OnExit", OnDateFieldExit);
    }
    // Style and separator are read at this moment. SetDateFields returns early for an unchanged
    // list, so calling it again with that list does not refresh the panel.
    if (auto* panel = dynamic_cast<TSelectPanel*>(c)) {
      panel->SetValueType(vt_Date);
      panel->SetDateSign(GetDateSeparator());
      panel->SetDateType(PanelDateType(GetDateStyle()));
    }
  }
}

void TfrmBaseGene::UnhookDateFields(const AnsiString& List) {
  for (TComponent* c : ListedComponents(this, List)) {
    // Where nothing was saved the result is an empty method, and setting it takes the form's
    // handler off.
    SetMethodPropByName(c, "OnEnter", GetSavedHandler(SavedDateHandlers, c, "OnEnter"));
    SetMethodPropByName(c, "OnExit", GetSavedHandler(SavedDateHandlers, c, "OnExit"));
  }
}

// A method is two addresses, code and object, and a list entry carries one, hence two entries. The
// stored pointers are only carried as TObject; the code address is no object and must never be
// used or freed as one.
void TfrmBaseGene::SaveEventHandler(TStringList* List, TComponent* Component, const AnsiString& EventName,
                                    const TMethod& Method) {
  if (!List || !Component) return;
  if (Method.Code) List->AddObject(HandlerKey(Component, EventName, "Code"), static_cast<TObject*>(Method.Code));
  if (Method.Data) List->AddObject(HandlerKey(Component, EventName, "Data"), static_cast<TObject*>(Method.Data));
}

TMethod TfrmBaseGene::GetSavedHandler(TStringList* List, TComponent* Component, const AnsiString& EventName) {
  TMethod m;
  if (!List || !Component) return m;
  int code = List->IndexOf(HandlerKey(Component, EventName, "Code"));
  int data = List->IndexOf(HandlerKey(Component, EventName, "Data"));
  if (code >= 0) m.Code = List->Objects(code);
  if (data >= 0) m.Data = List->Objects(data);
  return m;
}

TMethod TfrmBaseGene::GetEventHandler(TComponent* Component, const AnsiString& EventName) {
  return GetMethodPropByName(Component, EventName);
}

void TfrmBaseGene::DateFieldEnter(TObject* Sender) {
  // CheckDateField only adds failures, so one left over from another field would block this
  // field's own handler.
  CheckFailed = false;
  if (auto* c = dynamic_cast<TWinControl*>(Sender)) CheckDateField(c, "OnEnter");
}

void TfrmBaseGene::DateFieldExit(TObject* Sender) {
  // Moving to Cancel skips both the check and the field's own OnExit, so a wrong date cannot keep
  // the user in the form.
  if (btnCancel && ActiveControl() == btnCancel) return;
  CheckFailed = false;
  if (auto* c = dynamic_cast<TWinControl*>(Sender)) CheckDateField(c, "OnExit");
}

void TfrmBaseGene::CheckDateField(TWinControl* Control, const AnsiString& EventName) {
  bool ok = true;
  // Membership is a plain search of the name in the lists (a control without
  // a name is in none).
  const AnsiString& name = Control->Name();
  // The date list is searched first; a name found in both lists is checked as a full date.
  if (!name.empty() && DateFields.find(name) != AnsiString::npos)
    ok = CheckDateValue(Control, EventName == "OnEnter");
  else if (!name.empty() && YearMonthFields.find(name) != AnsiString::npos)
    ok = CheckYearMonthValue(Control, EventName == "OnEnter");
  // pgOptionChanging reads this flag after firing OnExit and keeps the page when it is set.
  CheckFailed = CheckFailed || !ok;
  if (CheckFailed) return;
  // The field's own handler was replaced when hooking, so it has to be called from here, and only
  // after the check has passed.
  TNotifyEvent own(GetSavedHandler(SavedDateHandlers, Control, EventName));
  own.Fire(Control);
}

// --------------------------------------------------------------- page ends

bool TfrmBaseGene::IsPageEndControl(TControl* Control) {
  if (!Control || !PageEndControls) return false;
  TControl* match = Control;
  if (auto* panel = dynamic_cast<TSelectPanel*>(Control->Owner())) {
    // Enter in the first edit of a range must still lead to the second, so only the last edit or
    // the list ends a page.
    if (Control != panel->FinalEdit && Control != panel->ValueList) return false;
    match = panel;
  } else if (auto* group = dynamic_cast<TCustomRadioGroup*>(Control->Owner())) {
    // A button of the group stands for the whole group, which is what the list holds.
    match = group;
  }
  for (TControl* c : *PageEndControls)
    if (c == match) return true;
  return false;
}

// ------------------------------------------------------ program information

void TfrmBaseGene::InitProgramInfo() {
  ProgramKind = "R";
  EnvCount = 9;
  ServiceFlags = 0;
  // Comes before other lists are set, so that SetDateFields has this name to carry over into them.
  SetDateFields("edPrintDate");
  SetProgramID(ProgramIDFromModule());
  SetConditionCount(0);
}
