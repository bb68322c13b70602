// Simulated user input: what a person's keyboard and mouse would send.
//
// Keys go to a windowed control as WM_KEYDOWN, then (unless a handler or the
// form took the key) WM_CHAR for keys that make a character, then WM_KEYUP;
// the form previews them when its KeyPreview is set. A click is a mouse
// button going down and up in the middle of the control: a native control
// (button, edit, list) takes the focus first, and a click whose focus a
// handler took away is dropped. Exceptions of the handlers go to
// Application->HandleException, as in the message loop.
#pragma once

#include "platform/forms/forms.h"

// The control that gets the keyboard: the active form's focused control (or the form).
TWinControl* KeyboardTarget();
// The character a key makes with that shift state; 0 for none.
char KeyChar(Word key, TShiftState shift);
// Presses and releases a key on `target` (KeyboardTarget() when null). Alt with
// a character key is an accelerator (CM_DIALOGCHAR to the form). True when the
// key went all the way through (nobody consumed it).
bool PressKey(TWinControl* target, Word key, TShiftState shift = 0);
// Types each character (WM_CHAR) into `target`.
void TypeText(TWinControl* target, const AnsiString& text);
// A person's click on the control.
void ClickControl(TControl* control);
void DoubleClickControl(TControl* control);
// A right click: the control's pop-up menu pops up.
void RightClickControl(TControl* control);
