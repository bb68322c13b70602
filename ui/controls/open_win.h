// WM_OPENWIN: a control asks its owner form for a lookup window. Sent with
// wParam 0 and lParam the control (an edit, a selection panel's BeginEdit,
// FinalEdit or ValueList, a button edit), synchronously; the form handles it as
// the F2 key pressed in that control.
#pragma once

#include "platform/forms/controls.h"

constexpr uint32_t WM_OPENWIN = WM_USER + 10;

// The lookup request of a lookup button: with an enabled control that takes
// the focus, WM_OPENWIN for it to the window of its owner. Nothing for none.
void SendOpenWin(TWinControl* control);
