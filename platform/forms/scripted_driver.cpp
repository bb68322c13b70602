/*
 * Plays a user's part on forms from a prepared script. The script methods only store steps, each a
 * description with a closure, and component paths are looked up when a step runs. When a form is
 * shown, the first fitting rule is attached to it by window handle; after that each idle call runs
 * at most one step, from ModalIdle for modal forms and from Idle for the others. Message and input
 * dialogs without an attached rule take prepared answers, and what remains goes to
 * THeadlessDriver.
 */
#include "platform/forms/scripted_driver.h"

#include <cstdlib>

#include "platform/forms/comctrls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/input.h"

namespace {
std::vector<AnsiString> SplitPath(const AnsiString& path) {
  // Starts with one empty part, so an empty path gives one part and "a..b" gives three, the middle
  // one empty.
  std::vector<AnsiString> parts(1);
  for (char c : path) {
    if (c == '.') parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

// The component named by the leading part of `path`, and the rest (a property path).
TComponent* Resolve(TComponent* form, const AnsiString& path, AnsiString& rest) {
  // Follows component names as far as they match and leaves the remainder as a property path. If
  // Edit1 is a component and Font is not one inside it, "Edit1.Font.Size" returns Edit1 with rest
  // "Font.Size".
  std::vector<AnsiString> parts = SplitPath(path);
  TComponent* cur = form;
  size_t i = 0;
  for (; i < parts.size(); ++i) {
    TComponent* next = cur->FindComponent(parts[i]);
    if (!next) break;
    cur = next;
  }
  // When not even the first part names a component, it must be a property of the form itself;
  // otherwise the path is reported here.
  if (cur == form && !parts.empty() && !parts[0].empty() && i == 0 && !rtti::FindProp(form, parts[0]))
    throw EInvalidOperation("Script: " + form->Name() + " has no component " + path);
  rest.clear();
  for (size_t k = i; k < parts.size(); ++k) rest += (rest.empty() ? "" : ".") + parts[k];
  return cur;
}

// A path that names no component already throws in FindComponentByPath, so the error raised here
// means a component of the wrong class.
template <class T>
T* Require(TComponent* form, const AnsiString& path) {
  auto* t = dynamic_cast<T*>(FindComponentByPath(form, path));
  if (!t) throw EInvalidOperation("Script: " + path + " on " + form->Name() + " is no " + T::StaticClass()->name);
  return t;
}

int ItemIndexOf(TStringList* items, const AnsiString& item) {
  // "#2" means index 2. A malformed number gives -1, which callers treat as a missing item, and a
  // text starting with "#" can be chosen only by index.
  if (!item.empty() && item[0] == '#') return rtl::StrToIntDef(item.substr(1), -1);
  return items->IndexOf(item);
}

AnsiString Quoted(const AnsiString& s) { return "\"" + s + "\""; }
}  // namespace

TComponent* FindComponentByPath(TComponent* form, const AnsiString& path) {
  AnsiString rest;
  TComponent* c = Resolve(form, path, rest);
  // A leftover part means the path did not name a component to its end.
  if (!rest.empty()) throw EInvalidOperation("Script: " + form->Name() + " has no component " + path);
  return c;
}

// Picks the conversion by the property's kind, in this order. Except for string lists, whose
// contents are replaced in place, a branch also needs a setter, so a read-only property ends in
// the last error. The holder is the object that has the property, while root is where component
// names are looked up.
void SetPropertyText(TComponent* root, TObject* holder, const TPropInfo* p, const AnsiString& text) {
  if (p->isStrings) {
    p->getStrings(holder)->SetText(text);
  } else if (p->IsText() && p->setStr) {
    p->setStr(holder, text);
  } else if (p->IsOrdinal() && p->setOrd) {
    int64_t v;
    if (!rtti::IdentToOrd(*p, text, v)) throw EPropertyError("Invalid property value " + text + " for " + p->name);
    p->setOrd(holder, v);
  } else if (p->kind == TTypeKind::tkFloat && p->setFloat) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5x" is refused; empty text passes
    // as 0.
    if (!end || *end) throw EPropertyError("Invalid property value " + text + " for " + p->name);
    p->setFloat(holder, v);
  } else if (p->isComponentRef && p->setObj) {
    // Empty text clears the reference; other text must be a component path from root.
    TComponent* target = text.empty() ? nullptr : FindComponentByPath(root, text);
    p->setObj(holder, target);
  } else if (p->kind == TTypeKind::tkVariant && p->setVariant) {
    p->setVariant(holder, Variant(text));
  } else {
    throw EPropertyError("Property " + p->name + " cannot be set from text");
  }
}

// ----------------------------------------------------------------- TFormScript

TFormScript& TFormScript::Add(AnsiString description, std::function<void(TCustomForm*)> run) {
  // Stores the step without running it, and returns the script so that calls can be chained.
  steps_.push_back({std::move(description), std::move(run)});
  return *this;
}

// The target may be either the form's name or its class name, and case does not matter.
bool TFormScript::Matches(const TCustomForm* form) const {
  return rtl::SameText(form->Name(), target_) || rtl::SameText(form->ClassName(), target_);
}

TFormScript& TFormScript::SetText(const AnsiString& path, const AnsiString& text) {
  // The closure copies both strings, because the caller's arguments may be gone when the step
  // runs. Text is preferred; Caption serves when Text is missing or cannot be written.
  return Add("SetText " + path + " = " + Quoted(text), [path, text](TCustomForm* f) {
    TComponent* c = FindComponentByPath(f, path);
    const TPropInfo* p = rtti::FindProp(c, "Text");
    if (!p || !p->setStr) p = rtti::FindProp(c, "Caption");
    if (!p || !p->setStr) throw EInvalidOperation("Script: " + path + " has no text");
    p->setStr(c, text);
  });
}

TFormScript& TFormScript::SetProperty(const AnsiString& path, const AnsiString& value) {
  return Add("SetProperty " + path + " = " + Quoted(value), [path, value](TCustomForm* f) {
    AnsiString rest;
    TComponent* c = Resolve(f, path, rest);
    TObject* holder = nullptr;
    const TPropInfo* p = nullptr;
    // An empty rest means the path named a component and no property.
    if (rest.empty() || !rtti::ResolvePath(c, rest, holder, p))
      throw EInvalidOperation("Script: no property " + path + " on " + f->Name());
    SetPropertyText(f, holder, p, value);
  });
}

TFormScript& TFormScript::Focus(const AnsiString& control) {
  return Add("Focus " + control, [control](TCustomForm* f) { Require<TWinControl>(f, control)->SetFocus(); });
}

TFormScript& TFormScript::Type(const AnsiString& control, const AnsiString& text) {
  return Add("Type " + control + " " + Quoted(text), [control, text](TCustomForm* f) {
    auto* w = Require<TWinControl>(f, control);
    // Focus moves first, so the control's focus handling comes before the typed text.
    w->SetFocus();
    TypeText(w, text);
  });
}

TFormScript& TFormScript::Key(const AnsiString& control, Word key, TShiftState shift) {
  return Add("Key " + (control.empty() ? AnsiString("(focused)") : control) + " " + rtl::IntToStr(key) +
                 (shift ? " shift " + rtl::IntToStr(shift) : AnsiString()),
             [control, key, shift](TCustomForm* f) {
               TWinControl* w = nullptr;
               if (!control.empty()) {
                 w = Require<TWinControl>(f, control);
                 w->SetFocus();
               }
               // Without a control name the key goes to the focused control, or to the form itself
               // when none has focus.
               PressKey(w ? w : (f->FocusedControl() ? f->FocusedControl() : f), key, shift);
             });
}

TFormScript& TFormScript::Click(const AnsiString& control) {
  return Add("Click " + control, [control](TCustomForm* f) {
    TComponent* c = FindComponentByPath(f, control);
    // Menu items are components but not controls, so they are tested apart. Clicking a disabled
    // item fires nothing, and the step still counts as done.
    if (auto* item = dynamic_cast<TMenuItem*>(c)) item->Click();
    else if (auto* ctl = dynamic_cast<TControl*>(c)) ClickControl(ctl);
    else throw EInvalidOperation("Script: " + control + " cannot be clicked");
  });
}

TFormScript& TFormScript::Choose(const AnsiString& control, const AnsiString& item) {
  return Add("Choose " + control + " " + Quoted(item), [control, item](TCustomForm* f) {
    TComponent* c = FindComponentByPath(f, control);
    // Builds the exception only when called, so the branches below share one message.
    auto missing = [&] { return EInvalidOperation("Script: " + control + " has no item " + item); };
    if (auto* combo = dynamic_cast<TCustomComboBox*>(c)) {
      int i = ItemIndexOf(combo->Items(), item);
      // Covers both a text that was not found (-1) and an index such as "#9" past the end.
      if (i < 0 || i >= combo->Items()->Count()) throw missing();
      combo->Select(i);
    } else if (auto* list = dynamic_cast<TCustomListBox*>(c)) {
      int i = ItemIndexOf(list->Items(), item);
      if (i < 0 || i >= list->Items()->Count()) throw missing();
      list->Select(i);
    } else if (auto* group = dynamic_cast<TCustomRadioGroup*>(c)) {
      int i = ItemIndexOf(group->Items(), item);
      if (i < 0 || i >= group->ButtonCount()) throw missing();
      // Clicks the button itself, hence the check against ButtonCount above.
      ClickControl(group->Buttons(i));
    } else if (auto* pages = dynamic_cast<TPageControl*>(c)) {
      TTabSheet* page = nullptr;
      // The page name is compared without regard to case, the caption exactly. The loop does not
      // stop at a match, so the last fitting page wins.
      for (int i = 0; i < pages->PageCount(); ++i)
        if (rtl::SameText(pages->Pages(i)->Name(), item) || pages->Pages(i)->Caption() == item) page = pages->Pages(i);
      if (!page) throw missing();
      pages->SelectPage(page);
    } else if (auto* view = dynamic_cast<TCustomListView*>(c)) {
      TListItem* found = nullptr;
      for (int i = 0; i < view->Items()->Count(); ++i)
        if (view->Items()->Item(i)->Caption() == item) found = view->Items()->Item(i);
      // Captions are tried before the index form, so an item captioned "#1" is found by its
      // caption, unlike in the lists above.
      if (!found && !item.empty() && item[0] == '#') {
        int i = rtl::StrToIntDef(item.substr(1), -1);
        if (i >= 0 && i < view->Items()->Count()) found = view->Items()->Item(i);
      }
      if (!found) throw missing();
      view->SetSelected(found);
      // The click follows the selection, so a click handler sees the chosen item as selected.
      view->Click();
    } else {
      throw EInvalidOperation("Script: " + control + " has no items to choose from");
    }
  });
}

TFormScript& TFormScript::SetModalResult(TModalResult r) {
  return Add("SetModalResult " + ModalResultName(r), [r](TCustomForm* f) { f->SetModalResult(r); });
}

TFormScript& TFormScript::Close() {
  return Add("Close", [](TCustomForm* f) { f->Close(); });
}

TFormScript& TFormScript::Do(const AnsiString& description, std::function<void(TCustomForm*)> step) {
  return Add(description, std::move(step));
}

// -------------------------------------------------------------- TScriptedDriver

TFormScript& TScriptedDriver::When(const AnsiString& formNameOrClass) {
  // Rules are held by pointer, so the returned reference stays valid when later calls make rules_
  // grow.
  rules_.push_back(std::make_unique<TFormScript>(formNameOrClass));
  return *rules_.back();
}

void TScriptedDriver::AnswerNextDialog(TModalResult answer) { dialogAnswers_.push_back(answer); }

// These answers are kept and can serve many dialogs, while one from AnswerNextDialog is used once.
void TScriptedDriver::AnswerDialogs(const AnsiString& text, TModalResult answer) {
  dialogRules_.push_back({text, answer});
}

void TScriptedDriver::AnswerNextInput(const AnsiString& text) { inputAnswers_.push_back({text, true}); }
void TScriptedDriver::CancelNextInput() { inputAnswers_.push_back({{}, false}); }

bool TScriptedDriver::AllRulesRan() const {
  // A rule counts when it has finished at least once and is not in the middle of another showing.
  // Without rules the answer is true.
  for (const auto& r : rules_)
    if (r->ran_ == 0 || r->attached_) return false;
  return true;
}

void TScriptedDriver::FormShown(TCustomForm* form) {
  for (auto& r : rules_) {
    // Skips rules that are busy, do not fit, or have finished and are not repeating. Two plain
    // rules for the same form therefore serve its first and second showing, in the order they were
    // added.
    if (r->attached_ || !r->Matches(form) || (r->ran_ > 0 && !r->everyTime_)) continue;
    r->attached_ = true;
    // Keeps the handle instead of a pointer, so Idle can tell that the form has been destroyed.
    r->form_ = form->Handle();
    r->next_ = 0;
    return;  // one rule per showing
  }
}

bool TScriptedDriver::RunStep(TFormScript& rule, TCustomForm* form) {
  // Reached by a rule without steps: it finishes at once and reports that nothing was done.
  if (rule.next_ >= rule.steps_.size()) {
    rule.attached_ = false;
    ++rule.ran_;
    return false;
  }
  // next_ advances before the step runs, so a step that re-enters the idle loop does not start
  // itself again.
  const TFormScript::Step& step = rule.steps_[rule.next_++];
  TDriverRecord r;
  r.kind = "action";
  r.formClass = form->ClassName();
  r.formName = form->Name().empty() ? form->ClassName() : form->Name();
  r.text = step.description;
  r.by = "script";
  AddRecord(r);
  SetAnsweredBy(form, "script");
  // The rule is finished before its last step runs, since that step may close the form or show
  // another one. With two steps, the second call raises next_ to 2, detaches the rule, counts it
  // and then runs the step.
  if (rule.next_ >= rule.steps_.size()) {
    rule.attached_ = false;
    ++rule.ran_;
  }
  step.run(form);
  return true;
}

bool TScriptedDriver::AnswerDialog(TCustomForm* form) {
  if (auto* dialog = dynamic_cast<TMessageForm*>(form)) {
    bool have = false;
    TModalResult answer = mrNone;
    // A queued answer takes precedence and is used up; otherwise the first rule whose text occurs
    // in the message decides.
    if (!dialogAnswers_.empty()) {
      answer = dialogAnswers_.front();
      dialogAnswers_.pop_front();
      have = true;
    } else {
      for (const auto& [text, result] : dialogRules_)
        if (rtl::Pos(text, dialog->MessageText()) > 0) {
          answer = result;
          have = true;
          break;
        }
    }
    // No prepared answer leaves the dialog to the base driver.
    if (!have) return false;
    TButton* button = nullptr;
    for (TMsgDlgBtn b : dialog->ButtonKinds())
      if (MsgDlgBtnResult(b) == answer) button = dialog->Button(b);
    // Noted before the click, which may end the dialog. If no button gives the wanted result, the
    // modal result is set directly.
    SetAnsweredBy(form, button ? "script" : "script (no such button)");
    if (button) button->Click();
    else form->SetModalResult(answer);
    return true;
  }
  if (auto* input = dynamic_cast<TInputQueryForm*>(form)) {
    if (inputAnswers_.empty()) return false;
    InputAnswer a = inputAnswers_.front();
    inputAnswers_.pop_front();
    SetAnsweredBy(form, "script");
    // The text is filled in before OK is clicked; a cancelled input leaves the edit as it was.
    if (a.ok) input->Edit()->SetText(a.text);
    // The button is found by component name, and without one the modal result is set directly.
    auto* button = dynamic_cast<TButton*>(form->FindComponent(a.ok ? "OK" : "Cancel"));
    if (button) button->Click();
    else form->SetModalResult(a.ok ? mrOk : mrCancel);
    return true;
  }
  return false;
}

bool TScriptedDriver::ModalIdle(TCustomForm* form) {
  HWND h = form->Handle();
  // A rule attached to this form goes before the prepared dialog answers. If its step reports
  // nothing done, this call falls through to the base driver, and the answers are tried from the
  // next call on.
  for (auto& r : rules_)
    if (r->attached_ && r->form_ == h) return RunStep(*r, form) || THeadlessDriver::ModalIdle(form);
  if (AnswerDialog(form)) return true;
  return THeadlessDriver::ModalIdle(form);
}

// Serves forms that are not modal, one step per call, and returns true as soon as a step has run.
bool TScriptedDriver::Idle() {
  for (auto& r : rules_) {
    if (!r->attached_) continue;
    TWinControl* w = FindControl(r->form_);
    auto* form = dynamic_cast<TCustomForm*>(w);
    if (!form) {  // the form went away before its rule finished
      // The rule is released and counted as run, although some of its steps may not have been
      // carried out.
      r->attached_ = false;
      ++r->ran_;
      continue;
    }
    // A hidden form keeps its rule attached and waiting; a modal one is left to ModalIdle.
    if (form->Visible() && !form->Modal() && RunStep(*r, form)) return true;
  }
  return false;
}
