// A component's reference to another component (a RemoteServer, a DataSet,
// an ObjectBroker) that is cleared when the other one is freed.
#pragma once

#include "platform/classes/component.h"

// Points ref at target, moving holder's free notification along.
template <class T>
void SetComponentRef(TComponent* holder, T*& ref, T* target) {
  if (target == ref) return;
  if (ref) ref->RemoveFreeNotification(holder);
  ref = target;
  if (target) target->FreeNotification(holder);
}

// For Notification: forgets ref when the removed component is the one it names.
template <class T>
void ForgetComponentRef(T*& ref, const TComponent* removed, TOperation op) {
  if (op == TOperation::opRemove && ref && static_cast<const TComponent*>(ref) == removed) ref = nullptr;
}
