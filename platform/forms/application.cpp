/*
 * Runs the program's loops without waiting: queued messages are delivered first, and when none is
 * left a driver gets a turn to act as the user. Run and HandleMessage do this for the whole
 * program, RunModalLoop for one form until its ModalResult is set and closing has gone through.
 * Exceptions from the driver's turns and from closing a form go to HandleException, so the loops
 * carry on. The screen object keeps the forms and the order of their activation, from which the
 * next active form is chosen.
 */
#include "platform/forms/application.h"

#include <algorithm>

#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"

namespace {
// A driver that claims to act on every turn without ever closing the form
// still ends: after this many idle turns the form ends with mrCancel.
constexpr int kMaxIdleTurns = 1000;
// ProcessMessages stops after this many deliveries (a handler that keeps
// posting to itself would otherwise never let it return).
constexpr size_t kMaxDeliveries = 1000000;
}  // namespace

KV_REGISTER_CLASS(TApplication) {
  c.Str("Title", &TApplication::Title, &TApplication::SetTitle);
  c.Int("HintHidePause", &TApplication::HintHidePause, &TApplication::SetHintHidePause);
  c.Int("HintPause", &TApplication::HintPause, &TApplication::SetHintPause);
  c.Bool("ShowHint", &TApplication::ShowHint, &TApplication::SetShowHint);
}
KV_REGISTER_CLASS(TScreen) {}

TApplication* const Application = ::Create<TApplication>(nullptr);
TScreen* const Screen = ::Create<TScreen>(nullptr);

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

void TApplication::ProcessMessages() {
  TMsg msg;
  // The limit is tested before the peek, so a message beyond it stays queued.
  for (size_t n = 0; n < kMaxDeliveries && PeekQueuedMessage(msg); ++n) DispatchQueuedMessage(msg);
}

void TApplication::HandleMessage() {
  TMsg msg;
  if (PeekQueuedMessage(msg)) {
    DispatchQueuedMessage(msg);
    return;
  }
  // Inside a modal loop the idle turn is left to RunModalLoop, which asks the driver about that
  // form through ModalIdle.
  if (modalLevel_ == 0) {
    try {
      Driver().Idle();
    } catch (...) {
      HandleException(this);
    }
  }
}

void TApplication::Run() {
  while (!terminated_) {
    if (QueuedMessageCount()) {
      HandleMessage();
      continue;
    }
    bool acted = false;
    try {
      acted = Driver().Idle();
    } catch (...) {
      HandleException(this);
      // A turn that raised counts as action, so Run goes round again instead of returning.
      acted = true;
    }
    // An idle turn may post messages and still report no action; those are delivered before Run
    // gives up.
    if (!acted && !QueuedMessageCount()) return;
  }
}

void TApplication::SetShowHint(bool v) {
  if (v == showHint_) return;
  showHint_ = v;
  ++showHintChanges_;
}

// Rethrows the current exception to sort it by type; outside a catch block there is none and
// nothing happens. EAbort must be caught ahead of Exception, its base class, to stay silent. Other
// exceptions are wrapped in Exception, so OnException receives one type.
void TApplication::HandleException(TObject* sender) {
  std::exception_ptr current = std::current_exception();
  if (!current) return;
  auto report = [&](const Exception& e) {
    try {
      if (OnException.Assigned()) OnException(sender, e);
      else ShowException(e);
    } catch (...) {
      // The handler of an exception does not raise again.
    }
  };
  try {
    std::rethrow_exception(current);
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    report(e);
  } catch (const std::exception& e) {
    report(Exception(e.what()));
  } catch (...) {
    report(Exception("Unknown exception"));
  }
}

void TApplication::ShowException(const Exception& e) {
  AnsiString msg = e.Message();
  // Adds a full stop when the last character sorts above it: "Not found" gets one, while a text
  // ending in "." or ")" does not. The unsigned cast makes bytes from 0x80 up count as above it
  // too.
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
  MessageBox(msg, title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
  return ShowMessageBox(text, caption, flags);
}

TUserDriver& TApplication::Driver() { return driver_ ? *driver_ : DefaultDriver(); }

void TApplication::SetDriver(TUserDriver* driver) { driver_ = driver; }

TModalResult TApplication::RunModalLoop(TCustomForm* form) {
  // The handle is taken while the form surely exists; afterwards it tells whether the form still
  // lives without touching a pointer that may dangle.
  HWND handle = form->Handle();
  auto alive = [handle] { return IsWindow(handle); };
  ++modalLevel_;
  TModalEnd how = TModalEnd::ByForm;
  TModalResult result = mrCancel;
  int idleTurns = 0;
  while (true) {
    if (!alive()) {
      how = TModalEnd::Freed;
      break;
    }
    if (form->ModalResult() == mrNone) {
      TMsg msg;
      if (terminated_) {
        form->SetModalResult(mrCancel);
        how = TModalEnd::Terminated;
      } else if (PeekQueuedMessage(msg)) {
        DispatchQueuedMessage(msg);
        // Resets what an earlier turn may have left, such as ByDriver from a close that was
        // refused, since a result set from here on comes from the form's code.
        how = TModalEnd::ByForm;
        continue;
      } else {
        bool acted = false;
        try {
          acted = Driver().ModalIdle(form);
        } catch (...) {
          HandleException(form);
          acted = true;
        }
        // The driver may have freed the form, so it is not touched again; the top of the loop
        // records Freed.
        if (!alive()) continue;
        if (form->ModalResult() != mrNone) {
          // Idle turns are counted over the whole loop and messages do not reset them: 1000 turns
          // that acted go on, the next one ends the form.
          how = TModalEnd::ByDriver;
        } else if (!acted || ++idleTurns > kMaxIdleTurns) {
          form->SetModalResult(mrCancel);
          how = TModalEnd::Unattended;
        } else {
          continue;
        }
      }
    }
    try {
      form->CloseModal();
    } catch (...) {
      HandleException(form);
    }
    if (!alive()) {
      how = TModalEnd::Freed;
      break;
    }
    // A result back at mrNone means the close was refused, and the loop goes on.
    if (form->ModalResult() != mrNone) {
      result = form->ModalResult();
      break;
    }
  }
  --modalLevel_;
  // Reported after the level is lowered. For a freed form the driver gets nullptr and the initial
  // mrCancel.
  Driver().ModalEnded(how == TModalEnd::Freed ? nullptr : form, result, how);
  return result;
}

// ------------------------------------------------------------------ TScreen

TScreen::TScreen(TComponent* owner) : TComponent(owner) {}

TWinControl* TScreen::ActiveControl() const { return activeForm_ ? activeForm_->ActiveControl() : nullptr; }

void TScreen::AddForm(TCustomForm* f) {
  if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) forms_.push_back(f);
}

void TScreen::RemoveForm(TCustomForm* f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  activation_.erase(std::remove(activation_.begin(), activation_.end(), f), activation_.end());
  if (activeForm_ == f) activeForm_ = nullptr;
}

// Activating moves the form to the newest end of activation_, even when it is active already. A
// null form leaves that history alone, and the event fires on a real change alone.
void TScreen::SetActiveForm(TCustomForm* f) {
  if (f) {
    activation_.erase(std::remove(activation_.begin(), activation_.end(), f), activation_.end());
    activation_.push_back(f);
  }
  if (f == activeForm_) return;
  activeForm_ = f;
  OnActiveFormChange.Fire(this);
}

TCustomForm* TScreen::NextActiveForm(const TCustomForm* except) const {
  // Walks from the newest activation back, passing over hidden forms and those being destroyed.
  for (auto it = activation_.rbegin(); it != activation_.rend(); ++it)
    if (*it != except && (*it)->Visible() && !(*it)->HasState(csDestroying)) return *it;
  return nullptr;
}
