/*
 * Passes a lookup request to the control's owner, once the control is seen to hold the focus.
 */
#include "ui/controls/open_win.h"

void SendOpenWin(TWinControl* control) {
  if (!control || !control->Enabled()) return;
  if (control->CanFocus()) control->SetFocus();
  if (!control->Focused()) return;
  if (auto* form = dynamic_cast<TWinControl*>(control->Owner()))
    SendMessage(form->Handle(), WM_OPENWIN, 0, LParamOf(control));
}
