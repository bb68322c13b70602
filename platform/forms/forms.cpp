/*
 * Runs the life of a top-level form: construction from form resources, showing, activation, focus
 * moves, modal runs, closing and teardown. Screen keeps the forms and the active one, while each
 * form has its own active_ flag; BecomeActive and LoseActive keep the two in step. Showing ends in
 * BecomeActive, which hands the focus to SetFocusedControl; hiding and teardown end in LoseActive,
 * which passes activity to another form. Event handlers run in the middle of these steps and can
 * re-enter them, so several steps set their flags first and test them again after the event.
 */
#include "platform/forms/forms.h"

#include "platform/classes/component_stream.h"
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/forms/publish.h"

namespace {
// Enumeration tables are built on first use: class tables of other files may need them during static initialisation.
const TEnumInfo& WindowStateInfo() {
  // The names stand in the order of the enumerators in forms.h, here and in the tables below; a
  // new enumerator needs its name at the same place.
  static const TEnumInfo info{"TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"}};
  return info;
}
const TEnumInfo& PositionInfo() {
  static const TEnumInfo info{"TPosition",
                              {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                               "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}};
  return info;
}
const TEnumInfo& BorderIconInfo() {
  static const TEnumInfo info{"TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
  return info;
}
const TEnumInfo& BorderStyleInfo() {
  static const TEnumInfo info{"TFormBorderStyle",
                                 {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};
  return info;
}
const TEnumInfo& FormStyleInfo() {
  static const TEnumInfo info{"TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}};
  return info;
}
}  // namespace

KV_REGISTER_CLASS(TCustomForm) {
  c.Str("Caption", &TCustomForm::Caption, &TCustomForm::SetCaption);
  c.Bool("Visible", &TCustomForm::Visible, &TCustomForm::SetVisible, false);
  c.Bool("ParentFont", &TCustomForm::ParentFont, &TCustomForm::SetParentFont, false);
  c.Ref<TWinControl>("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
  // The default set is 1 | 2 | 4 = 7, equal to the initial borderIcons_; biHelp, bit 8, is off.
  c.Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons, BorderIconInfo(), "TBorderIcons",
        (1 << biSystemMenu) | (1 << biMinimize) | (1 << biMaximize));
  c.Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, BorderStyleInfo(), bsSizeable);
  c.Int("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth);
  c.Int("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight);
  c.Enum("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle, FormStyleInfo(), fsNormal);
  c.Bool("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview, false);
  c.Enum("Position", &TCustomForm::Position, &TCustomForm::SetPosition, PositionInfo(), poDesigned);
  c.Enum("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState, WindowStateInfo(), wsNormal);
  c.Int("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch);
  c.Bool("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled, true);
  c.Event("OnCreate", &TCustomForm::OnCreate);
  c.Event("OnDestroy", &TCustomForm::OnDestroy);
  c.Event("OnShow", &TCustomForm::OnShow);
  c.Event("OnHide", &TCustomForm::OnHide);
  c.Event("OnClose", &TCustomForm::OnClose, "TCloseEvent");
  c.Event("OnCloseQuery", &TCustomForm::OnCloseQuery, "TCloseQueryEvent");
  c.Event("OnActivate", &TCustomForm::OnActivate);
  c.Event("OnDeactivate", &TCustomForm::OnDeactivate);
  c.Event("OnPaint", &TCustomForm::OnPaint);
  PublishEvent(c, "OnResize", &TControl::OnResize);
  c.Bool("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder, false);
  c.Int("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight);
}

KV_REGISTER_CLASS(TForm) {}

AnsiString ModalResultName(TModalResult r) {
  static const char* const names[] = {"mrNone", "mrOk",  "mrCancel", "mrAbort",   "mrRetry",   "mrIgnore",
                                      "mrYes",  "mrNo",  "mrAll",    "mrNoToAll", "mrYesToAll"};
  // The value is the index, so the names follow the constants 0 to 10 in order; a new result needs
  // a name and a higher bound here.
  return r >= 0 && r <= 10 ? names[r] : "";
}


// Writes the inherited fields directly instead of through the setters, so no showing, layout or
// event starts while the object is still being built.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  visible_ = false;
  parentFont_ = false;
  width_ = 320;
  height_ = 240;
  Screen->AddForm(this);
}

// RemoveForm runs up to three times for one form (BeforeDestruction, Teardown and here), so it has
// to accept a form that is no longer listed.
TCustomForm::~TCustomForm() { Screen->RemoveForm(this); }

void TCustomForm::AfterConstruction() {
  TWinControl::AfterConstruction();
  // A failed load can leave some controls already created. Teardown frees them while the object is
  // still a whole form, the error goes on to the creator, and OnCreate does not fire.
  try {
    InitInheritedComponent(this, ClassType());  // the form resources of the class chain, base first
  } catch (...) {
    Teardown();
    throw;
  }
  DoCreate();
}

// Frees the contents once, after a failed load or at the end of BeforeDestruction; tornDown_ stops
// a second run. The loop frees the last control first and relies on each freed control taking
// itself out of controls_.
void TCustomForm::Teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  // Must come before LoseActive, which fires OnDeactivate only for a form that is not being
  // destroyed.
  SetState(csDestroying, true);
  LoseActive();
  Screen->RemoveForm(this);
  while (!controls_.empty()) controls_.back()->Free();
  DestroyComponents();
}

void TCustomForm::BeforeDestruction() {
  // The owner lets go first: an owner freed from OnDestroy then cannot free
  // this form a second time.
  if (Owner()) Owner()->RemoveComponent(this);
  // From here on SetVisible, Close and BecomeActive ignore this form, so an OnDestroy handler
  // cannot show or activate it again.
  SetState(csDestroying, true);
  LoseActive();
  Screen->RemoveForm(this);
  DoDestroy();
  TWinControl::BeforeDestruction();
  // Comes last because OnDestroy may still use the controls. LoseActive finds active_ already
  // false and does nothing this time.
  Teardown();
}

// A failing OnCreate is reported and goes no further, so the form stays constructed and usable by
// its creator.
void TCustomForm::DoCreate() {
  try {
    OnCreate.Fire(this);
  } catch (...) {
    Application->HandleException(this);
  }
}

// A failing OnDestroy is reported here; if it escaped, BeforeDestruction would stop before
// Teardown.
void TCustomForm::DoDestroy() {
  try {
    OnDestroy.Fire(this);
  } catch (...) {
    Application->HandleException(this);
  }
}

// Unlike DoCreate, this and the next four let a handler's exception through; SetVisible relies on
// that to settle its state before passing it on.
void TCustomForm::DoShow() { OnShow.Fire(this); }
void TCustomForm::DoHide() { OnHide.Fire(this); }
void TCustomForm::DoClose(TCloseAction& action) { OnClose.Fire(this, action); }
void TCustomForm::Activate() { OnActivate.Fire(this); }
void TCustomForm::Deactivate() { OnDeactivate.Fire(this); }

// SetActiveControl tested the parent form when the reference arrived; the test is repeated once
// loading is over, and a control that no longer lies on this form is dropped.
void TCustomForm::Loaded() {
  TWinControl::Loaded();
  if (activeControl_ && GetParentForm(activeControl_) != this) activeControl_ = nullptr;
}

// Both focus pointers are plain pointers without ownership, so they are cleared when their control
// is removed and do not outlive it.
void TCustomForm::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op == TOperation::opRemove) {
    if (c == activeControl_) activeControl_ = nullptr;
    if (c == focusedControl_) focusedControl_ = nullptr;
  }
}

// Puts components without a parent ahead of the controls. They are listed only when the form
// itself is the root; under another root only the base class's children are returned.
std::vector<TComponent*> TCustomForm::GetChildren(TComponent* root) const {
  std::vector<TComponent*> out;
  if (root == this)
    for (int i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->HasParent()) out.push_back(Components(i));
  for (TComponent* c : TWinControl::GetChildren(root)) out.push_back(c);
  return out;
}

// ------------------------------------------------------------ showing

void TCustomForm::Show() {
  // SetVisible returns at once for a form already visible, so the BecomeActive after it is what
  // makes Show activate an open form.
  SetVisible(true);
  BecomeActive();
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::SetVisible(bool v) {
  if (v == visible_ || HasState(csDestroying)) return;
  if (v) {
    // Set before OnShow, so the handler sees a visible form and a nested SetVisible(true) returns
    // at once.
    visible_ = true;
    try {
      DoShow();
    } catch (...) {
      // A failing OnShow cancels the showing before position, driver or focus have been touched.
      visible_ = false;
      throw;
    }
    UpdateShowing();
    // Runs after OnShow, so a size the handler sets is the one that gets centred.
    ApplyPosition();
    Changed("Visible");
    Application->Driver().FormShown(this);
    BecomeActive();
  } else {
    // OnHide runs while the form still counts as visible. If it fails, the form is hidden and
    // deactivated all the same, and then the exception goes on.
    try {
      DoHide();
    } catch (...) {
      visible_ = false;
      UpdateShowing();
      LoseActive();
      throw;
    }
    visible_ = false;
    UpdateShowing();
    Changed("Visible");
    LoseActive();
  }
}

// Works out the place anew at each showing; poDesigned and the poDefault values leave the bounds
// alone.
void TCustomForm::ApplyPosition() {
  TCustomForm* ownerForm = dynamic_cast<TCustomForm*>(Owner());
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
      // A 320 by 240 form on an 800 by 600 screen goes to ((800 - 320) / 2, (600 - 240) / 2) =
      // (240, 180).
      SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
      break;
    case poMainFormCenter:
    case poOwnerFormCenter:
      // Without an owner that is a form, the cast gave null and the screen centre is used instead.
      if (ownerForm && ownerForm != this)
        SetBounds(ownerForm->Left() + (ownerForm->Width() - Width()) / 2,
                  ownerForm->Top() + (ownerForm->Height() - Height()) / 2, Width(), Height());
      else
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
      break;
    default:
      break;
  }
}

void TCustomForm::BecomeActive() {
  if (!visible_ || HasState(csDestroying) || Screen->ActiveForm() == this) return;
  if (TCustomForm* old = Screen->ActiveForm()) {
    // Cleared before the old form's OnDeactivate, so a LoseActive called from that handler returns
    // at once.
    old->active_ = false;
    old->Deactivate();
  }
  // Screen and flag are both set before OnActivate, so a handler that shows another form
  // deactivates this one properly and the test below notices it.
  Screen->SetActiveForm(this);
  active_ = true;
  Activate();
  if (!active_) return;  // OnActivate passed the keyboard on
  // The remembered control comes first, then the first tab stop, then any control the search finds
  // without asking for a tab stop, and last the form itself.
  TWinControl* target = activeControl_ && activeControl_->CanFocus() ? activeControl_ : nullptr;
  if (!target) target = FindNextControl(nullptr, true, true, false);
  if (!target) target = FindNextControl(nullptr, true, false, false);
  SetFocusedControl(target ? target : this);
}

void TCustomForm::LoseActive() {
  if (!active_) return;
  active_ = false;
  // Has to be cleared before the next form activates: BecomeActive would otherwise find this form
  // as the old one and fire its OnDeactivate a second time.
  if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
  if (!HasState(csDestroying)) Deactivate();
  if (TCustomForm* next = Screen->NextActiveForm(this)) next->BecomeActive();
}

void TCustomForm::SetFocus() {
  if (!Visible() || !Enabled()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  BecomeActive();
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  // Taken now because a handler may free the form during the loop; afterwards only this local can
  // be tested without touching members.
  HWND handle = Handle();
  modal_ = true;
  // Clears the result of an earlier run, which would otherwise end the new loop at once.
  modalResult_ = mrNone;
  modalCloseAction_ = caHide;
  try {
    Show();
  } catch (...) {
    modal_ = false;
    throw;
  }
  TModalResult result = Application->RunModalLoop(this);
  if (!IsWindow(handle)) return result;  // freed inside its own loop
  modal_ = false;
  TCloseAction action = modalCloseAction_;
  Hide();
  // Release only posts a message, so the caller can still read the form's fields right after
  // ShowModal returns.
  if (action == caFree) Release();
  return result;
}

// Asks a modal form whether it may close. A refusal by OnCloseQuery, or caNone from OnClose,
// resets the result to mrNone so the loop goes on; otherwise the action waits in modalCloseAction_
// for ShowModal to carry out.
void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone) modalResult_ = mrNone;
  else modalCloseAction_ = action;
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  OnCloseQuery.Fire(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (HasState(csDestroying)) return;
  if (modal_) {
    // A modal form is only given a result here; ShowModal hides or releases it once the loop has
    // ended.
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  // caHide is what happens when OnClose has no handler or its handler leaves the action alone.
  TCloseAction action = caHide;
  DoClose(action);
  switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    case caNone: break;
  }
}

// Posting instead of freeing lets a handler now running on this form or its controls return before
// the object goes away.
void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE, 0, 0); }

// ----------------------------------------------------------- properties

void TCustomForm::SetWindowState(TWindowState s) {
  if (s == windowState_) return;
  // Saved only on leaving wsNormal: going from normal to maximized to minimized and back to normal
  // restores the first bounds, not the full-screen ones.
  if (windowState_ == wsNormal) normalBounds_ = BoundsRect();
  windowState_ = s;
  if (s == wsMaximized) SetBounds(0, 0, Screen->Width(), Screen->Height());
  else if (s == wsNormal && normalBounds_.Width() > 0) SetBoundsRect(normalBounds_);
  Changed("WindowState");
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  Changed("BorderIcons");
}

void TCustomForm::SetBorderStyle(TFormBorderStyle s) {
  if (s == borderStyle_) return;
  borderStyle_ = s;
  // Border width and caption height depend on the style, so the client area may have changed and
  // the controls are aligned again.
  Realign();
  Changed("BorderStyle");
}

// Only stored; ApplyPosition reads it at the next showing, and a form already visible does not
// move.
void TCustomForm::SetPosition(TPosition p) { position_ = p; }

void TCustomForm::SetFormStyle(TFormStyle s) {
  formStyle_ = s;
  Changed("FormStyle");
}

int TCustomForm::BorderWidth() const {
  switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 4;
    default: return 3;
  }
}

int TCustomForm::CaptionHeight() const {
  switch (borderStyle_) {
    case bsNone: return 0;
    case bsToolWindow:
    case bsSizeToolWin: return 15;
    default: return 19;
  }
}

// With bsSizeable, a 320 by 240 form has a client area of 320 - 2 * 4 = 312 by 240 - 2 * 4 - 19 =
// 213.
int TCustomForm::ClientWidth() const { return Width() - 2 * BorderWidth(); }
int TCustomForm::ClientHeight() const { return Height() - 2 * BorderWidth() - CaptionHeight(); }

// ----------------------------------------------------------------- focus

void TCustomForm::SetActiveControl(TWinControl* control) {
  // Null is accepted and means that no control is active; the form itself is refused.
  if (control && (control == this || GetParentForm(control) != this))
    throw EInvalidOperation("Invalid ActiveControl: the control does not lie on this form");
  // During loading the control may not be ready to take the focus, so it is only remembered,
  // without the CanFocus test or a focus move.
  if (Loading()) {
    activeControl_ = control;
    return;
  }
  if (control && !control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  activeControl_ = control;
  if (active_) SetFocusedControl(control ? control : this);
}

void TCustomForm::FocusControl(TWinControl* control) {
  // Read first, because an active form has its focus moved inside SetActiveControl. An inactive
  // one only stores the control, and BecomeActive then focuses it.
  bool wasActive = active_;
  SetActiveControl(control);
  // An invisible form only remembers the control; it gets the focus when shown.
  if (!wasActive && Visible() && Enabled()) BecomeActive();
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
  if (!control) control = this;
  // Each call takes a new number. A handler that moves the focus raises it, so the older call sees
  // the difference after its message and stops without overwriting the newer state.
  unsigned generation = ++focusCount_;
  activeControl_ = control == this ? nullptr : control;
  if (!focusedControl_) focusedControl_ = this;
  if (focusedControl_ != control) {
    if (focusedControl_ != this) focusedControl_->Perform(WM_KILLFOCUS);
    if (generation != focusCount_) return false;
    // Climbs to the nearest container that also holds the new control. Moving from Edit1 on Panel1
    // to Edit2 on Panel2 sends CM_EXIT to Edit1 and Panel1, then CM_ENTER to Panel2 and Edit2.
    while (focusedControl_ && !focusedControl_->ContainsControl(control)) {
      TWinControl* leaving = focusedControl_;
      // Moved up before CM_EXIT is sent, so a nested focus change starts from the parent and does
      // not make this control exit twice.
      focusedControl_ = leaving->Parent();
      leaving->Perform(CM_EXIT);
      if (generation != focusCount_) return false;
    }
    if (!focusedControl_) focusedControl_ = this;
    while (focusedControl_ != control) {
      // Finds the container one level below the current one on the way to the target. The walk
      // ends because the climb above stopped at an ancestor of the target.
      TWinControl* next = control;
      while (next->Parent() != focusedControl_) next = next->Parent();
      focusedControl_ = next;
      next->Perform(CM_ENTER);
      if (generation != focusCount_) return false;
    }
    if (control != this) control->Perform(WM_SETFOCUS);
    if (generation != focusCount_) return false;
  }
  // Also reached when the focus was already on the control, so both notifications follow a call
  // that moves nothing.
  if (Screen->OnActiveControlChange.Assigned()) Screen->OnActiveControlChange(Screen);
  Perform(CM_FOCUSCHANGED, 0, LParamOf(control));
  return true;
}

// Moves the focus pointer to the parent, so the next SetFocusedControl starts its exits from a
// container outside the lost control.
void TCustomForm::DefocusControl(TWinControl* control, bool removing) {
  if (!control) return;
  if (activeControl_ && control->ContainsControl(activeControl_)) activeControl_ = nullptr;
  if (focusedControl_ && focusedControl_ != this && control->ContainsControl(focusedControl_)) {
    TWinControl* p = control->Parent();
    focusedControl_ = p ? p : this;
  }
}

// -------------------------------------------------------------- messages

void TCustomForm::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_CLOSE:
      Close();
      return;
    case CM_RELEASE:
      // A form already being destroyed is left to that destruction. After Free the object is gone,
      // so nothing but the return may follow.
      if (!HasState(csDestroying)) Free();
      return;
    case WM_NEXTDLGCTL:
      // A nonzero LParam means WParam is the handle of the control to focus; otherwise WParam
      // gives the direction, 0 for forward.
      if (m.LParam) {
        if (TWinControl* c = FindControl(static_cast<HWND>(m.WParam))) c->SetFocus();
      } else {
        SelectNext(activeControl_, m.WParam == 0, true);
      }
      return;
    case CM_DIALOGKEY: {
      auto key = static_cast<Word>(m.WParam);
      auto shift = static_cast<TShiftState>(m.LParam & 0xFF);
      // Shift+Tab goes backwards. Tab with Alt or Ctrl is not navigation and falls through to the
      // base class.
      if (key == VK_TAB && !(shift & (ssAlt | ssCtrl))) {
        SelectNext(activeControl_, !(shift & ssShift), true);
        m.Result = 1;
        return;
      }
      break;
    }
    case WM_ACTIVATE:
      if (m.WParam) BecomeActive();
      return;
    default:
      break;
  }
  TWinControl::WndProc(m);
}
