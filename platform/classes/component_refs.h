// A component's reference to another component (a pop-up menu, a focus
// control, a DataSet, a RemoteServer) that is forgotten when the other one is
// freed.
#pragma once

#include "platform/classes/component.h"

// Sets the reference and asks to be told (Notification) when the target goes.
// The link to an old target stays: its notification is simply ignored, and
// another reference of the holder to the same target keeps working.
template <class T>
void SetComponentRef(TComponent* holder, T*& ref, T* target) {
  ref = target;
  if (target) target->FreeNotification(holder);
}

// In Notification(opRemove): clears the reference when it names the removed component.
template <class T>
void ForgetComponentRef(T*& ref, const TComponent* removed) {
  if (ref && static_cast<const TComponent*>(ref) == removed) ref = nullptr;
}
template <class T>
void ForgetComponentRef(T*& ref, const TComponent* removed, TOperation op) {
  if (op == TOperation::opRemove) ForgetComponentRef(ref, removed);
}
