// Message dialogs, message boxes and input boxes.
//
// Each is a modal form (TMessageForm, TInputQueryForm) shown through the
// application's modal loop, so the driver answers it (driver.h): the default
// headless policy clicks the default button; a script can answer otherwise.
// CreateMessageDialog gives the form before it is shown, so a caller can set
// its caption and button captions first, as the option forms do.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/forms/stdctrls.h"

enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : uint8_t { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

// A set of dialog buttons: TMsgDlgButtons{mbYes, mbNo}; empty is the set [].
struct TMsgDlgButtons {
  uint16_t bits = 0;
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn b : buttons) bits |= uint16_t(1u << b);
  }
  constexpr bool Contains(TMsgDlgBtn b) const { return bits & (1u << b); }
  constexpr bool Empty() const { return bits == 0; }
  constexpr bool operator==(const TMsgDlgButtons&) const = default;
  TMsgDlgButtons& operator+=(TMsgDlgBtn b) {
    bits |= uint16_t(1u << b);
    return *this;
  }
};
constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// "mtWarning"...; "Yes", "OK"... (the button's component name); the button's modal result.
const char* MsgDlgTypeName(TMsgDlgType t);
const char* MsgDlgBtnName(TMsgDlgBtn b);
TModalResult MsgDlgBtnResult(TMsgDlgBtn b);

// The form of a message dialog: a label "Message" and one TButton per button,
// named by its button name ("Yes", "OK"...), in the order given.
class TMessageForm : public TForm {
  KV_CLASS(TMessageForm, TForm)
 public:
  explicit TMessageForm(TComponent* owner);
  // Builds the dialog's controls; defaultButton and cancelButton index `buttons`.
  void Build(const AnsiString& text, TMsgDlgType type, const std::vector<TMsgDlgBtn>& buttons, int defaultButton,
             int cancelButton);
  TMsgDlgType DlgType() const { return type_; }
  const std::vector<TMsgDlgBtn>& ButtonKinds() const { return kinds_; }
  AnsiString MessageText() const;
  TLabel* MessageLabel() const { return message_; }
  TButton* Button(TMsgDlgBtn b) const;  // nullptr when the dialog has no such button
  TButton* DefaultButton() const;
  // "MessageDlg", "MessageBox" or "ShowMessage", for the record.
  const AnsiString& Source() const { return source_; }
  void SetSource(const AnsiString& s) { source_ = s; }

 private:
  TMsgDlgType type_ = mtCustom;
  std::vector<TMsgDlgBtn> kinds_;
  std::vector<TButton*> buttons_;
  TLabel* message_ = nullptr;
  AnsiString source_ = "MessageDlg";
};

// The form of an input box: label "Prompt", edit "Edit", buttons "OK" and "Cancel".
class TInputQueryForm : public TForm {
  KV_CLASS(TInputQueryForm, TForm)
 public:
  explicit TInputQueryForm(TComponent* owner);
  void Build(const AnsiString& caption, const AnsiString& prompt, const AnsiString& value);
  TLabel* Prompt() const { return prompt_; }
  TEdit* Edit() const { return edit_; }

 private:
  TLabel* prompt_ = nullptr;
  TEdit* edit_ = nullptr;
};

// A message dialog not yet shown (caller frees it). Its default button is OK,
// else Yes, else the first; its cancel button Cancel, else No, else OK.
TMessageForm* CreateMessageDialog(const AnsiString& msg, TMsgDlgType type, TMsgDlgButtons buttons);
// Shows a message dialog modally and returns its modal result.
int MessageDlg(const AnsiString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx = 0);
// A dialog with the message and an OK button, captioned with the application's title.
void ShowMessage(const AnsiString& msg);
// Asks for a text: true and the text in value when the user confirmed.
bool InputQuery(const AnsiString& caption, const AnsiString& prompt, AnsiString& value);
// The text the user confirmed, or def when cancelled.
AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& def);
// The message box behind Application->MessageBox (MB_* flags, ID* answers).
int ShowMessageBox(const AnsiString& text, const AnsiString& caption, int flags);
