// TCustomForm and TForm: top-level windows without a screen.
//
// Creation: TForm(owner) via Create<T>(owner); AfterConstruction reads the
// form resources of the class chain (base first) and then fires OnCreate.
// Destruction: Free(); BeforeDestruction fires OnDestroy while the form and
// its controls are whole, then frees the controls and the owned components.
//
// Showing: Show/Hide/Visible fire OnShow/OnHide; a shown form becomes the
// screen's active form and its ActiveControl (or the first control in tab
// order) gets the focus. ShowModal runs the application's modal loop until
// ModalResult is set; when nobody is there to set it, the application's
// driver (driver.h) acts, and a form it leaves alone ends with mrCancel.
// Close runs OnCloseQuery and OnClose; caFree releases the form: Release
// posts CM_RELEASE and the form is freed when the loop delivers it.
#pragma once

#include "platform/forms/controls.h"

enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = uint8_t;  // bit (1 << TBorderIcon) per element
enum TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;
// "mrOk" ... by value, "" for an unknown value.
AnsiString ModalResultName(TModalResult r);

using TCloseEvent = Event<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = Event<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
  KV_CLASS(TCustomForm, TWinControl)
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // Showing and closing.
  void Show();
  void Hide();
  void SetVisible(bool v) override;
  bool Showing() const override { return Visible(); }
  TModalResult ShowModal();
  void Close();
  bool CloseQuery();
  void Release();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult r) { modalResult_ = r; }
  bool Modal() const { return modal_; }
  // The screen's active form (the one that has the keyboard).
  bool Active() const { return active_; }
  void SetFocus() override;

  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState s);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle s);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition p);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle s);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int v) { pixelsPerInch_ = v; }
  bool Scaled() const { return scaled_; }
  void SetScaled(bool v) { scaled_ = v; }
  // Written by the designer into form resources; no effect at run time.
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }
  int TextHeight() const { return textHeight_; }
  void SetTextHeight(int v) { textHeight_ = v; }

  // Focus inside the form.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  // The control asks for the focus (TWinControl::SetFocus comes here).
  void FocusControl(TWinControl* control);
  // The focus moved to `control` (this form itself when no control has it):
  // OnExit for every container the focus leaves (innermost first), OnEnter for
  // every container it enters (outermost first), then CM_FOCUSCHANGED to the
  // form with the control in LParam. ActiveControl is already the new control
  // while the exits run. A handler that moves the focus again ends this change
  // (the newer one wins); the result is false then.
  bool SetFocusedControl(TWinControl* control);
  // A control inside `control` loses the focus without events (hidden,
  // disabled or removed).
  void DefocusControl(TWinControl* control, bool removing);
  // The control holding the focus while the form is active.
  TWinControl* FocusedControl() const { return focusedControl_; }

  int ClientWidth() const override;
  int ClientHeight() const override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;

  void WndProc(TMessage& message) override;
  std::vector<TComponent*> GetChildren(TComponent* root) const override;

 protected:
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);
  virtual void Activate();
  virtual void Deactivate();
  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  friend class TApplication;
  friend class TScreen;
  void CloseModal();
  void ApplyPosition();
  void BecomeActive();
  void LoseActive();
  void Teardown();
  int BorderWidth() const;
  int CaptionHeight() const;

  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  TCloseAction modalCloseAction_ = caHide;
  bool active_ = false;
  bool tornDown_ = false;
  TWindowState windowState_ = wsNormal;
  TRect normalBounds_;
  TBorderIcons borderIcons_ = (1 << biSystemMenu) | (1 << biMinimize) | (1 << biMaximize);
  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  TFormStyle formStyle_ = fsNormal;
  bool keyPreview_ = false;
  int pixelsPerInch_ = 96;
  bool scaled_ = true;
  bool oldCreateOrder_ = false;
  int textHeight_ = 13;
  TWinControl* activeControl_ = nullptr;
  TWinControl* focusedControl_ = nullptr;
  unsigned focusCount_ = 0;
};

class TForm : public TCustomForm {
  KV_CLASS(TForm, TCustomForm)
 public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};
