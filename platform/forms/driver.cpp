/*
 * Answers modal dialogs with no person present and keeps a record of how each modal form ended.
 * ModalIdle clicks the default button of a message dialog or input box and notes who answered.
 * When the loop is over, ModalEnded describes the form, takes that note back, works out the answer
 * and appends an entry, which RecordText later prints. The note is kept per form between the two
 * calls, because modal forms can be nested.
 */
#include "platform/forms/driver.h"

#include "platform/forms/dialogs.h"

namespace {
// Control characters shown as escapes, so one record entry stays one line.
AnsiString Visible(const AnsiString& s) {
  AnsiString out;
  for (char c : s) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '"') out += "\\\"";
    else out += c;
  }
  return out;
}
}  // namespace

// One shared instance, built on the first call; its record grows until ClearRecord is called.
THeadlessDriver& DefaultDriver() {
  static THeadlessDriver driver;
  return driver;
}

bool THeadlessDriver::ModalIdle(TCustomForm* form) { return AnswerWithDefault(form); }

bool THeadlessDriver::AnswerWithDefault(TCustomForm* form) {
  // Stays null for a dialog without buttons; the mrCancel below then ends it, provided no result
  // has been set.
  TButton* button = nullptr;
  if (auto* dialog = dynamic_cast<TMessageForm*>(form)) button = dialog->DefaultButton();
  else if (dynamic_cast<TInputQueryForm*>(form)) button = dynamic_cast<TButton*>(form->FindComponent("OK"));
  else return false;
  SetAnsweredBy(form, "default button");
  if (button) button->Click();
  if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);  // a Help-only dialog
  return true;
}

// Holds at most one note per form: a second call for the same form replaces the first.
void THeadlessDriver::SetAnsweredBy(const TCustomForm* form, const AnsiString& by) {
  for (auto& [f, b] : answeredBy_)
    if (f == form) {
      b = by;
      return;
    }
  answeredBy_.push_back({form, by});
}

AnsiString THeadlessDriver::TakeAnsweredBy(const TCustomForm* form) {
  for (auto it = answeredBy_.begin(); it != answeredBy_.end(); ++it)
    if (it->first == form) {
      // Copied before the erase, which destroys the entry. Removing it keeps the note from being
      // credited to a later run of the form, or to a new form at the same address.
      AnsiString by = it->second;
      answeredBy_.erase(it);
      return by;
    }
  return {};
}

TDriverRecord THeadlessDriver::Describe(TCustomForm* form) {
  TDriverRecord r;
  r.kind = "form";
  r.formClass = form->ClassName();
  r.formName = form->Name();
  r.caption = form->Caption();
  if (auto* dialog = dynamic_cast<TMessageForm*>(form)) {
    r.kind = "dialog";
    r.source = dialog->Source();
    r.text = dialog->MessageText();
    r.dlgType = MsgDlgTypeName(dialog->DlgType());
    for (TMsgDlgBtn b : dialog->ButtonKinds()) r.buttons.push_back(MsgDlgBtnName(b));
  } else if (auto* input = dynamic_cast<TInputQueryForm*>(form)) {
    r.kind = "input";
    r.source = "InputQuery";
    r.text = input->Prompt()->Caption();
    r.buttons = {"OK", "Cancel"};
  }
  return r;
}

void THeadlessDriver::ModalEnded(TCustomForm* form, TModalResult result, TModalEnd how) {
  TDriverRecord r;
  // The form may be null; the entry then carries only its kind, the result, who ended it and the
  // result's name as answer.
  if (form) {
    r = Describe(form);
  } else {
    r.kind = "form";
  }
  r.result = result;
  // Taken however the loop ended, so that no note stays behind, though only ByDriver uses it.
  AnsiString by = TakeAnsweredBy(form);
  switch (how) {
    case TModalEnd::ByForm: r.by = "form"; break;
    case TModalEnd::ByDriver: r.by = by.empty() ? AnsiString("driver") : by; break;
    case TModalEnd::Unattended: r.by = "unattended: closed with mrCancel"; break;
    case TModalEnd::Terminated: r.by = "terminated"; break;
    case TModalEnd::Freed: r.by = "freed"; break;
  }
  if (auto* dialog = dynamic_cast<TMessageForm*>(form)) {
    for (TMsgDlgBtn b : dialog->ButtonKinds())
      if (MsgDlgBtnResult(b) == result) r.answer = MsgDlgBtnName(b);
  } else if (auto* input = dynamic_cast<TInputQueryForm*>(form)) {
    r.answer = result == mrOk ? input->Edit()->Text() : AnsiString();
  }
  // Covers plain forms and dialogs whose result matches none of their buttons. An input box is
  // left out, because there an empty answer is a real one.
  if (r.answer.empty() && r.kind != "input") r.answer = ModalResultName(result);
  AddRecord(std::move(r));
}

AnsiString THeadlessDriver::RecordText() const {
  AnsiString out;
  for (const TDriverRecord& r : record_) {
    out += r.kind;
    // A scripted step has no result or answer, so its line ends early.
    if (r.kind == "action") {
      out += " " + r.formName + ": " + Visible(r.text) + "\n";
      continue;
    }
    if (!r.source.empty()) out += " " + r.source;
    if (!r.dlgType.empty()) out += " " + r.dlgType;
    if (r.kind == "form") out += " " + r.formClass + (r.formName.empty() ? "" : " " + r.formName);
    out += " caption=\"" + Visible(r.caption) + "\"";
    if (r.kind != "form") out += " text=\"" + Visible(r.text) + "\"";
    if (!r.buttons.empty()) {
      out += " buttons=[";
      for (size_t i = 0; i < r.buttons.size(); ++i) out += (i ? "," : "") + r.buttons[i];
      out += "]";
    }
    // An input box shows the quoted text and the result's name, which tells a confirmed empty text
    // from a cancelled one. A dialog line may read: dialog MessageDlg mtConfirmation
    // caption="Confirm" text="Save?" buttons=[Yes,No] -> Yes by default button.
    out += " -> " + (r.kind == "input" ? "\"" + Visible(r.answer) + "\" (" + ModalResultName(r.result) + ")"
                                         : r.answer);
    out += " by " + r.by + "\n";
  }
  return out;
}
