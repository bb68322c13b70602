// TApplication and TScreen: the process-wide application and screen objects.
//
// Application owns the posted-message loop (ProcessMessages delivers every
// queued message, HandleMessage one or an idle turn; neither ever waits), the
// modal loops of ShowModal, the exception handler and the driver that acts
// where a person would (driver.h). Screen knows the forms, the active form and
// control, the mouse cursor and the (virtual) screen size.
#pragma once

#include <vector>

#include "platform/forms/forms.h"

class TUserDriver;

using TExceptionEvent = Event<void(TObject* Sender, const Exception& E)>;

// How a modal loop came to its end.
enum class TModalEnd {
  ByForm,        // the form's own code set ModalResult (a button, Close, a handler)
  ByDriver,      // the driver set it, or clicked the button that did
  Unattended,    // nobody acted while the form was idle: ended with mrCancel
  Terminated,    // Application->Terminate: ended with mrCancel
  Freed,         // the form was freed inside its own modal loop
};

class TApplication : public TComponent {
  KV_CLASS(TApplication, TComponent)
 public:
  explicit TApplication(TComponent* owner);

  // Delivers every queued message (also those posted meanwhile).
  void ProcessMessages();
  // Delivers one queued message, or runs one idle turn when none is queued.
  void HandleMessage();
  // Delivers messages and idle turns until the application is terminated or
  // nothing is queued and the driver has nothing left to do. Never waits.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  void ResetTerminated() { terminated_ = false; }

  const AnsiString& Title() const { return title_; }
  void SetTitle(const AnsiString& t) { title_ = t; }
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int ms) { hintHidePause_ = ms; }
  int HintPause() const { return hintPause_; }
  void SetHintPause(int ms) { hintPause_ = ms; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  int ShowHintChanges() const { return showHintChanges_; }

  // Call inside a catch block: EAbort is silent; otherwise OnException when
  // assigned, else ShowException.
  void HandleException(TObject* sender);
  void ShowException(const Exception& e);
  TExceptionEvent OnException;

  // A message box: flags are the MB_* values; the answer is ID* (= mr*).
  int MessageBox(const AnsiString& text, const AnsiString& caption, int flags = 0);

  // The driver consulted when the system waits for a person. Not owned;
  // nullptr goes back to the default headless driver.
  TUserDriver& Driver();
  void SetDriver(TUserDriver* driver);

  // The modal loop of `form`; ShowModal runs it.
  TModalResult RunModalLoop(TCustomForm* form);
  int ModalLevel() const { return modalLevel_; }

 private:
  bool terminated_ = false;
  AnsiString title_;
  int hintHidePause_ = 2500;
  int hintPause_ = 500;
  bool showHint_ = true;
  int showHintChanges_ = 0;
  int modalLevel_ = 0;
  TUserDriver* driver_ = nullptr;
};

extern TApplication* const Application;

// MessageBox flags and answers.
constexpr int MB_OK = 0x00;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_ABORTRETRYIGNORE = 0x02;
constexpr int MB_YESNOCANCEL = 0x03;
constexpr int MB_YESNO = 0x04;
constexpr int MB_RETRYCANCEL = 0x05;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONSTOP = 0x10;
constexpr int MB_ICONHAND = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONEXCLAMATION = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_ICONASTERISK = 0x40;
constexpr int MB_DEFBUTTON1 = 0x000;
constexpr int MB_DEFBUTTON2 = 0x100;
constexpr int MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class TScreen : public TComponent {
  KV_CLASS(TScreen, TComponent)
 public:
  explicit TScreen(TComponent* owner);

  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int i) const { return forms_.at(i); }
  TCustomForm* ActiveForm() const { return activeForm_; }
  TCustomForm* ActiveCustomForm() const { return activeForm_; }
  TWinControl* ActiveControl() const;

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c) { cursor_ = c; }

  // The virtual screen: forms are centred on it.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  int PixelsPerInch() const { return 96; }
  // The fonts of icon titles, hints and menus.
  TFont* IconFont() { return &iconFont_; }
  TFont* HintFont() { return &hintFont_; }
  TFont* MenuFont() { return &menuFont_; }

  TNotifyEvent OnActiveFormChange;
  TNotifyEvent OnActiveControlChange;

 private:
  friend class TCustomForm;
  void AddForm(TCustomForm* f);
  void RemoveForm(TCustomForm* f);
  void SetActiveForm(TCustomForm* f);
  // The most recently active visible form other than `except`.
  TCustomForm* NextActiveForm(const TCustomForm* except) const;
  std::vector<TCustomForm*> forms_;
  std::vector<TCustomForm*> activation_;  // oldest first
  TCustomForm* activeForm_ = nullptr;
  TCursor cursor_ = crDefault;
  TFont iconFont_, hintFont_, menuFont_;
  int width_ = 1024;
  int height_ = 768;
};

extern TScreen* const Screen;
