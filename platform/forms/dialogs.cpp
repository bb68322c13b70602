/*
 * Builds small modal dialogs out of labels, buttons and an edit, shows them and turns the way they
 * end into a return value. MessageDlg and ShowMessage go through CreateMessageDialog, which
 * settles the button order, the default and the cancel button; ShowMessageBox works these out from
 * a flag word and calls Build itself. InputQuery follows the same path with its own form, and
 * InputBox wraps it. The forms have no owner, so a DialogHolder frees them once ShowModal has
 * returned. Build has to run before ShowModal, and a caption set by the caller has to come after
 * Build.
 */
#include "platform/forms/dialogs.h"

#include <algorithm>
#include <memory>

#include "platform/forms/application.h"

namespace {
// The tables here are indexed directly by the enum values of dialogs.h, with no range check, so a
// new or moved enum value needs the same change in each table for that enum. mbOK, for instance,
// is 2 and picks "OK", "OK" and mrOk.
const char* const kTypeNames[] = {"mtWarning", "mtError", "mtInformation", "mtConfirmation", "mtCustom"};
const char* const kTypeCaptions[] = {"Warning", "Error", "Information", "Confirm", ""};
const char* const kButtonNames[] = {"Yes", "No",  "OK",      "Cancel",   "Abort", "Retry",
                                    "Ignore", "All", "NoToAll", "YesToAll", "Help"};
const char* const kButtonCaptions[] = {"&Yes",   "&No",  "OK",         "Cancel",      "&Abort", "&Retry",
                                       "&Ignore", "&All", "N&o to All", "Yes to &All", "&Help"};
// Help maps to mrNone, so it carries no result that could end the dialog.
const TModalResult kButtonResults[] = {mrYes, mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                                       mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};

// Frees a dialog form when the call that showed it ends, however it ends
// (unless something freed it already inside its modal loop).
template <class T>
struct DialogHolder {
  T* form;
  // Taken while the form is alive, so the destructor can ask whether the window still exists
  // without touching a form that may be gone.
  HWND handle;
  explicit DialogHolder(T* f) : form(f), handle(f->Handle()) {}
  ~DialogHolder() {
    if (IsWindow(handle)) form->Free();
  }
};
}  // namespace

const char* MsgDlgTypeName(TMsgDlgType t) { return kTypeNames[t]; }
const char* MsgDlgBtnName(TMsgDlgBtn b) { return kButtonNames[b]; }
TModalResult MsgDlgBtnResult(TMsgDlgBtn b) { return kButtonResults[b]; }

KV_REGISTER_CLASS(TMessageForm) {}
KV_REGISTER_CLASS(TInputQueryForm) {}

TMessageForm::TMessageForm(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBorderIcons(1 << biSystemMenu);
}

void TMessageForm::Build(const AnsiString& text, TMsgDlgType type, const std::vector<TMsgDlgBtn>& buttons,
                         int defaultButton, int cancelButton) {
  type_ = type;
  // kinds_ and buttons_ run in parallel: entry i of one describes entry i of the other, and
  // Button() relies on that.
  kinds_ = buttons;
  SetCaption(type == mtCustom ? Application->Title() : AnsiString(kTypeCaptions[type]));
  message_ = ::Create<TLabel>(this);
  message_->SetName("Message");
  message_->SetParent(this);
  message_->SetCaption(text);
  message_->SetBounds(56, 16, message_->Width(), message_->Height());
  int buttonWidth = 75, gap = 8;
  // Each button takes 75 pixels plus a gap of 8, less the gap after the last. Three buttons give 3
  // * 83 - 8 = 241, so the client width is at least 273 and the row starts at 16. A wider label
  // wins: its 72 extra pixels are 56 on the left and 16 on the right.
  int rowWidth = static_cast<int>(buttons.size()) * (buttonWidth + gap) - gap;
  int width = std::max(message_->Width() + 72, rowWidth + 32);
  SetClientWidth(width);
  int top = message_->Top() + message_->Height() + 20;
  int left = (width - rowWidth) / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* b = ::Create<TButton>(this);
    b->SetName(kButtonNames[buttons[i]]);
    b->SetParent(this);
    b->SetCaption(kButtonCaptions[buttons[i]]);
    b->SetModalResult(kButtonResults[buttons[i]]);
    b->SetBounds(left + static_cast<int>(i) * (buttonWidth + gap), top, buttonWidth, 25);
    b->SetDefault(static_cast<int>(i) == defaultButton);
    b->SetCancel(static_cast<int>(i) == cancelButton);
    buttons_.push_back(b);
  }
  SetClientHeight(top + 25 + 12);
  // An index of -1 means that no button is the default, and then no control is made active here.
  if (defaultButton >= 0 && defaultButton < static_cast<int>(buttons_.size()))
    SetActiveControl(buttons_[defaultButton]);
}

// Before Build there is no label, and the text is empty.
AnsiString TMessageForm::MessageText() const { return message_ ? message_->Caption() : AnsiString(); }

TButton* TMessageForm::Button(TMsgDlgBtn b) const {
  for (size_t i = 0; i < kinds_.size(); ++i)
    if (kinds_[i] == b) return buttons_[i];
  return nullptr;
}

// Falls back to the first button when none is marked as default, so the result is nullptr only for
// a dialog without buttons.
TButton* TMessageForm::DefaultButton() const {
  for (TButton* b : buttons_)
    if (b->Default()) return b;
  return buttons_.empty() ? nullptr : buttons_.front();
}

TInputQueryForm::TInputQueryForm(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBorderIcons(1 << biSystemMenu);
}

void TInputQueryForm::Build(const AnsiString& caption, const AnsiString& prompt, const AnsiString& value) {
  SetCaption(caption);
  SetClientWidth(240);
  prompt_ = ::Create<TLabel>(this);
  prompt_->SetName("Prompt");
  prompt_->SetParent(this);
  prompt_->SetCaption(prompt);
  prompt_->SetBounds(8, 8, prompt_->Width(), prompt_->Height());
  edit_ = ::Create<TEdit>(this);
  edit_->SetName("Edit");
  edit_->SetParent(this);
  edit_->SetBounds(8, 26, 224, 21);
  edit_->SetText(value);
  edit_->SelectAll();
  auto* ok = ::Create<TButton>(this);
  // The headless driver looks this button up by the name "OK"; under another name it would find
  // nothing to click and would cancel the input box.
  ok->SetName("OK");
  ok->SetParent(this);
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  ok->SetBounds(78, 58, 75, 25);
  auto* cancel = ::Create<TButton>(this);
  cancel->SetName("Cancel");
  cancel->SetParent(this);
  cancel->SetCaption("Cancel");
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  cancel->SetBounds(158, 58, 75, 25);
  SetClientHeight(92);
  SetActiveControl(edit_);
}

TMessageForm* CreateMessageDialog(const AnsiString& msg, TMsgDlgType type, TMsgDlgButtons buttons) {
  std::vector<TMsgDlgBtn> kinds;
  // Walking the enum makes the order on the form that of TMsgDlgBtn, whatever order the caller
  // wrote: {mbCancel, mbOK} shows OK first, then Cancel.
  for (int b = mbYes; b <= mbHelp; ++b)
    if (buttons.Contains(static_cast<TMsgDlgBtn>(b))) kinds.push_back(static_cast<TMsgDlgBtn>(b));
  auto indexOf = [&](TMsgDlgBtn b) {
    auto it = std::find(kinds.begin(), kinds.end(), b);
    return it == kinds.end() ? -1 : static_cast<int>(it - kinds.begin());
  };
  int def = indexOf(mbOK);
  if (def < 0) def = indexOf(mbYes);
  if (def < 0 && !kinds.empty()) def = 0;
  // A lone OK button is both default and cancel button (index 0 twice), while Yes and No give
  // default 0 and cancel 1. If none of the three is present the index stays -1 and no button is
  // marked as cancel.
  int cancel = indexOf(mbCancel);
  if (cancel < 0) cancel = indexOf(mbNo);
  if (cancel < 0) cancel = indexOf(mbOK);
  auto* form = ::Create<TMessageForm>(nullptr);
  // Nobody else holds the form yet, so a failing Build has to free it here before the error
  // travels on.
  try {
    form->Build(msg, type, kinds, def, cancel);
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

int MessageDlg(const AnsiString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx) {
  DialogHolder<TMessageForm> dialog(CreateMessageDialog(msg, type, buttons));
  dialog.form->SetHelpContext(helpCtx);
  return dialog.form->ShowModal();
}

void ShowMessage(const AnsiString& msg) {
  DialogHolder<TMessageForm> dialog(CreateMessageDialog(msg, mtCustom, {mbOK}));
  // Replaces the initial "MessageDlg", so the driver's record tells the two calls apart.
  dialog.form->SetSource("ShowMessage");
  dialog.form->ShowModal();
}

int ShowMessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
  // The low four bits of flags index this table; a value above 5 falls back to the single OK
  // button. Buttons appear in the order listed here.
  static const std::vector<TMsgDlgBtn> sets[] = {{mbOK},          {mbOK, mbCancel}, {mbAbort, mbRetry, mbIgnore},
                                                 {mbYes, mbNo, mbCancel}, {mbYes, mbNo},    {mbRetry, mbCancel}};
  int kind = flags & 0x0F;
  const std::vector<TMsgDlgBtn>& kinds = sets[kind <= 5 ? kind : 0];
  TMsgDlgType type = mtCustom;
  switch (flags & 0xF0) {
    case 0x10: type = mtError; break;
    case 0x20: type = mtConfirmation; break;
    case 0x30: type = mtWarning; break;
    case 0x40: type = mtInformation; break;
    default: break;
  }
  // Bits 8 to 11 hold the default button's index, held down to the last button present. Flags
  // 0x124 split into kind 4 (Yes, No), icon 0x20 (mtConfirmation) and default 1, which is No.
  int def = std::min<int>((flags >> 8) & 0x0F, static_cast<int>(kinds.size()) - 1);
  auto cancelIt = std::find(kinds.begin(), kinds.end(), mbCancel);
  int cancel = cancelIt != kinds.end() ? static_cast<int>(cancelIt - kinds.begin()) : (kind == 0 ? 0 : -1);
  DialogHolder<TMessageForm> dialog(::Create<TMessageForm>(nullptr));
  dialog.form->Build(text, type, kinds, def, cancel);
  // Has to follow Build, which sets a caption of its own from the type.
  dialog.form->SetCaption(caption);
  dialog.form->SetSource("MessageBox");
  return dialog.form->ShowModal();
}

bool InputQuery(const AnsiString& caption, const AnsiString& prompt, AnsiString& value) {
  DialogHolder<TInputQueryForm> dialog(::Create<TInputQueryForm>(nullptr));
  dialog.form->Build(caption, prompt, value);
  // The window test comes before the edit is read, because the form may have been freed inside its
  // modal loop. On either failure value is left as the caller passed it, which InputBox relies on
  // to return def.
  if (dialog.form->ShowModal() != mrOk || !IsWindow(dialog.handle)) return false;
  value = dialog.form->Edit()->Text();
  return true;
}

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& def) {
  AnsiString value = def;
  InputQuery(caption, prompt, value);
  return value;
}
