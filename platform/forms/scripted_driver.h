// TScriptedDriver: the headless policy with rules in front of it.
//
//   TScriptedDriver d;
//   d.When("frmFxmr19").SetText("edPrintDate", "2005/03/15").Click("btnOk");
//   d.AnswerNextDialog(mrYes);
//   Application->SetDriver(&d);
//
// A form rule attaches when a form of that name or class is shown and runs one
// step per idle turn: of the form's modal loop, or of the application's loop
// (HandleMessage, Run) for a form shown modelessly. A rule runs once unless
// EveryTime() is given; several rules for one form apply at its successive
// showings, in the order given. Dialog answers are taken in order (AnswerNextDialog),
// then by text (AnswerDialogs); a dialog nobody scripted gets the default
// policy. Every step and answer goes into the record.
//
// Components are named by path from the form: "edName", or "splTC003.BeginEdit"
// for a component owned by another; SetProperty continues with the property
// path ("chkMoneyRight.Checked", "lblToday.Font.Name").
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/forms/driver.h"

class TFormScript {
 public:
  explicit TFormScript(AnsiString target) : target_(std::move(target)) {}

  // Programmatic changes, as code setting the property would make them.
  TFormScript& SetText(const AnsiString& path, const AnsiString& text);
  TFormScript& SetProperty(const AnsiString& path, const AnsiString& value);
  // A person's input.
  TFormScript& Focus(const AnsiString& control);
  TFormScript& Type(const AnsiString& control, const AnsiString& text);
  TFormScript& Key(const AnsiString& control, Word key, TShiftState shift = 0);
  TFormScript& Click(const AnsiString& control);
  // Picks an item by its text ("#2" by index): a combo box or list box entry,
  // a radio group button, a page control's page (name or caption), a list view item.
  TFormScript& Choose(const AnsiString& control, const AnsiString& item);
  TFormScript& SetModalResult(TModalResult r);
  TFormScript& Close();
  TFormScript& Do(const AnsiString& description, std::function<void(TCustomForm*)> step);
  // The rule applies again at every showing of the form.
  TFormScript& EveryTime() {
    everyTime_ = true;
    return *this;
  }

  const AnsiString& Target() const { return target_; }
  bool Finished() const { return ran_ > 0 && !attached_; }
  int StepCount() const { return static_cast<int>(steps_.size()); }

 private:
  friend class TScriptedDriver;
  struct Step {
    AnsiString description;
    std::function<void(TCustomForm*)> run;
  };
  TFormScript& Add(AnsiString description, std::function<void(TCustomForm*)> run);
  bool Matches(const TCustomForm* form) const;
  AnsiString target_;
  std::vector<Step> steps_;
  bool everyTime_ = false;
  bool attached_ = false;
  HWND form_ = 0;
  size_t next_ = 0;
  int ran_ = 0;
};

class TScriptedDriver : public THeadlessDriver {
 public:
  // A rule for the form of that component name or class name (ignoring case).
  TFormScript& When(const AnsiString& formNameOrClass);
  // The next message dialog is answered with the button of that modal result.
  void AnswerNextDialog(TModalResult answer);
  // Every dialog whose text contains `text` is answered so (after queued answers).
  void AnswerDialogs(const AnsiString& text, TModalResult answer);
  // The next input box gets `text` and OK, or is cancelled.
  void AnswerNextInput(const AnsiString& text);
  void CancelNextInput();
  // Answers and rules not used yet.
  int PendingAnswers() const { return static_cast<int>(dialogAnswers_.size() + inputAnswers_.size()); }
  bool AllRulesRan() const;

  void FormShown(TCustomForm* form) override;
  bool ModalIdle(TCustomForm* form) override;
  bool Idle() override;

 private:
  bool RunStep(TFormScript& rule, TCustomForm* form);
  bool AnswerDialog(TCustomForm* form);
  std::vector<std::unique_ptr<TFormScript>> rules_;
  std::deque<TModalResult> dialogAnswers_;
  std::vector<std::pair<AnsiString, TModalResult>> dialogRules_;
  struct InputAnswer {
    AnsiString text;
    bool ok;
  };
  std::deque<InputAnswer> inputAnswers_;
};

// A component of `form` by path ("edName", "splTC003.BeginEdit"); raises
// EInvalidOperation naming the form and the path when there is none.
TComponent* FindComponentByPath(TComponent* form, const AnsiString& path);
// Sets a published property from its text form (identifiers for ordinals, [a,b]
// for sets, lines for string lists, a component name for references).
void SetPropertyText(TComponent* root, TObject* holder, const TPropInfo* prop, const AnsiString& text);
