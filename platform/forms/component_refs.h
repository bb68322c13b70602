// References from one component to another (a pop-up menu, an image list, a
// focus control) that forget the other component when it is freed.
#pragma once

#include "platform/classes/component.h"

// Sets the reference and asks to be told (Notification) when the target goes.
template <class T>
void SetComponentRef(TComponent* self, T*& field, T* value) {
  field = value;
  if (value) value->FreeNotification(self);
}

// In Notification(opRemove): clears the reference when it named c.
template <class T>
void ForgetComponentRef(T*& field, const TComponent* c) {
  if (field && static_cast<const TComponent*>(field) == c) field = nullptr;
}
