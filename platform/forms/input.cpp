/*
 * Turns simulated keys and clicks into window messages and delivers them at once. Windowed
 * controls get them through SendMessage, other controls through Perform. A handler may free the
 * target at any step, so IsWindow or Alive is asked before a later message is sent.
 */
#include "platform/forms/input.h"

#include "platform/forms/application.h"

namespace {
// Delivers a message as the message loop would.
LRESULT Deliver(TControl* control, uint32_t msg, WPARAM wParam, LPARAM lParam) {
  if (auto* w = dynamic_cast<TWinControl*>(control)) return SendMessage(w->Handle(), msg, wParam, lParam);
  try {
    return control->Perform(msg, wParam, lParam);
  } catch (...) {
    Application->HandleException(control);
    return 0;
  }
}

// Packs the centre as mouse messages carry it, x in the low word and y in the high: an 80 by 24
// control gives x = 40, y = 12.
LPARAM Middle(const TControl* c) { return ((c->Width() / 2) & 0xFFFF) | (((c->Height() / 2) & 0xFFFF) << 16); }

bool Alive(const TControl* c) { return ControlFromLParam(LParamOf(c)) == c; }
}  // namespace

TWinControl* KeyboardTarget() {
  TCustomForm* f = Screen->ActiveForm();
  if (!f) return nullptr;
  return f->FocusedControl() ? f->FocusedControl() : f;
}

char KeyChar(Word key, TShiftState shift) {
  if (shift & ssAlt) return 0;
  // Ctrl with a letter makes a control character: Ctrl+C gives 'C' - 'A' + 1 = 3.
  if (shift & ssCtrl) return (key >= 'A' && key <= 'Z') ? char(key - 'A' + 1) : 0;
  switch (key) {
    case VK_RETURN: return '\r';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 27;
    case VK_BACK: return '\b';
    case VK_SPACE: return ' ';
    default: break;
  }
  if (key >= 'A' && key <= 'Z') return (shift & ssShift) ? char(key) : char(key + 32);
  if (key >= '0' && key <= '9' && !(shift & ssShift)) return char(key);
  return 0;
}

bool PressKey(TWinControl* target, Word key, TShiftState shift) {
  if (!target) target = KeyboardTarget();
  if (!target) return false;
  // The handle is kept because the target may be freed by WM_KEYDOWN; from then on only the handle
  // is tested.
  HWND h = target->Handle();
  bool eaten = SendMessage(h, WM_KEYDOWN, key, shift) != 0;
  // With Alt held the key goes to the form as an accelerator and no WM_CHAR follows.
  if (!eaten && (shift & ssAlt) && key >= '0' && key <= 'Z') {
    if (TCustomForm* f = GetParentForm(target)) eaten = SendMessage(f->Handle(), CM_DIALOGCHAR, key, shift) != 0;
  } else if (!eaten && IsWindow(h)) {
    if (char ch = KeyChar(key, shift)) eaten = SendMessage(h, WM_CHAR, static_cast<unsigned char>(ch), 0) != 0;
  }
  // The key comes up even when a handler consumed it, as long as the window still exists.
  if (IsWindow(h)) SendMessage(h, WM_KEYUP, key, shift);
  return !eaten;
}

void TypeText(TWinControl* target, const AnsiString& text) {
  if (!target) target = KeyboardTarget();
  if (!target) return;
  HWND h = target->Handle();
  for (char c : text)
    if (IsWindow(h)) SendMessage(h, WM_CHAR, static_cast<unsigned char>(c), 0);
}

void ClickControl(TControl* control) {
  if (!control) return;
  LPARAM at = Middle(control);
  Deliver(control, WM_LBUTTONDOWN, 0, at);
  // The button goes up only if the control survived its own button-down handler.
  if (Alive(control)) Deliver(control, WM_LBUTTONUP, 0, at);
}

void DoubleClickControl(TControl* control) {
  ClickControl(control);
  if (!Alive(control)) return;
  LPARAM at = Middle(control);
  Deliver(control, WM_LBUTTONDBLCLK, 0, at);
  if (Alive(control)) Deliver(control, WM_LBUTTONUP, 0, at);
}

void RightClickControl(TControl* control) {
  if (!control) return;
  LPARAM at = Middle(control);
  Deliver(control, WM_RBUTTONDOWN, 0, at);
  if (Alive(control)) Deliver(control, WM_RBUTTONUP, 0, at);
}
