// Controls that attach themselves to another control (a lookup button to its
// edit, a label to the control it names) refuse a second one of their class
// bound to the same control. The check walks the components owned by the
// attaching control's parent, so it finds the others when the parent also
// owns them, as a form does.
#pragma once

#include "platform/forms/dialogs.h"

// True when no other T under self's parent is bound to target. Another one
// bound to it shows `message` (an error box with OK); self already bound to
// it is refused silently.
template <class T>
bool AttachmentIsFree(const T* self, const TWinControl* target, TWinControl* (T::*boundTo)() const,
                      const AnsiString& message) {
  const TWinControl* parent = self->Parent();
  if (!parent) return true;
  for (int i = 0; i < parent->ComponentCount(); ++i) {
    auto* other = dynamic_cast<const T*>(parent->Components(i));
    if (!other || (other->*boundTo)() != target) continue;
    if (other != self) MessageDlg(message, mtError, {mbOK}, 0);
    return false;
  }
  return true;
}
