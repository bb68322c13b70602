// The driver: what acts when the system waits for a person.
//
// Nobody sits in front of a headless screen, so whenever the system would wait
// for input (a modal form's loop, a message dialog, an input box) the
// application asks its driver instead. Each idle turn of a modal loop the driver
// may type into the form's controls, click its buttons or set its ModalResult;
// when it does nothing the loop ends the form with mrCancel. Nothing ever waits
// for input that cannot come.
//
// THeadlessDriver is the default policy: a message dialog or input box is
// answered with its default button (OK or Yes, else the first button), any
// other modal form is left alone and so ends with mrCancel. It keeps a record
// of every dialog and modal form (type, caption, text, buttons, answer, and who
// answered), which tests read and the host stand-in prints. TScriptedDriver
// (scripted_driver.h) adds rules in front of that policy.
#pragma once

#include <vector>

#include "platform/forms/application.h"

class TUserDriver {
 public:
  virtual ~TUserDriver() = default;
  // A form became visible (modal or not).
  virtual void FormShown(TCustomForm* form) {}
  // One idle turn of the modal loop of `form`; true when the driver acted.
  virtual bool ModalIdle(TCustomForm* form) = 0;
  // The modal loop of `form` ended (the form may be gone when how is Freed).
  virtual void ModalEnded(TCustomForm* form, TModalResult result, TModalEnd how) {}
  // The application's loop found no message and no modal form is running:
  // the driver may act on the visible forms; true when it did.
  virtual bool Idle() { return false; }
};

// One entry of the record.
struct TDriverRecord {
  AnsiString kind;       // "dialog", "input", "form" (a modal form), "action" (a scripted step)
  AnsiString source;     // dialogs: "MessageDlg", "MessageBox", "ShowMessage"; input boxes: "InputQuery"
  AnsiString formClass;  // the form's class name
  AnsiString formName;
  AnsiString caption;
  AnsiString text;       // the dialog's message or the input prompt; the action's description
  AnsiString dlgType;    // "mtWarning"... for dialogs
  std::vector<AnsiString> buttons;  // "Yes", "OK"... for dialogs
  TModalResult result = mrNone;
  AnsiString answer;     // the button name, or the text an input box returned
  AnsiString by;         // "default button", "script", "form", "unattended: mrCancel", "terminated", "freed"
};

class THeadlessDriver : public TUserDriver {
 public:
  bool ModalIdle(TCustomForm* form) override;
  void ModalEnded(TCustomForm* form, TModalResult result, TModalEnd how) override;

  const std::vector<TDriverRecord>& Record() const { return record_; }
  void ClearRecord() { record_.clear(); }
  // The record as text, one line per entry (AnsiString bytes as the forms hold them).
  AnsiString RecordText() const;

 protected:
  // Answers a dialog form with its default button; false for any other form.
  bool AnswerWithDefault(TCustomForm* form);
  void AddRecord(TDriverRecord r) { record_.push_back(std::move(r)); }
  // Describes a form that is ending (dialog fields filled in for dialogs).
  static TDriverRecord Describe(TCustomForm* form);
  // Who answered a running modal form ("default button", "script"), told
  // when it acts and read when the form's loop ends.
  void SetAnsweredBy(const TCustomForm* form, const AnsiString& by);

 private:
  AnsiString TakeAnsweredBy(const TCustomForm* form);
  std::vector<TDriverRecord> record_;
  std::vector<std::pair<const TCustomForm*, AnsiString>> answeredBy_;
};

// The driver Application uses when none is set.
THeadlessDriver& DefaultDriver();
