// Small helpers for the published-property tables of the controls.
#pragma once

#include "platform/classes/typeinfo.h"

// Publishes an event field that an ancestor declares (the class builder takes
// member pointers of the class being built).
template <class C, class B, class Sig>
TPropInfo& PublishEvent(TClassBuilder<C>& c, const char* name, ::Event<Sig> B::*field,
                        const char* typeName = "TNotifyEvent") {
  return c.template Event<Sig>(name, static_cast<::Event<Sig> C::*>(field), typeName);
}

// Enumerations that several controls publish.
const TEnumInfo& AlignmentInfo();           // TAlignment
const TEnumInfo& LeftRightInfo();           // TLeftRight
const TEnumInfo& ControlBorderStyleInfo();  // TBorderStyle: bsNone, bsSingle
const TEnumInfo& CheckStateInfo();          // TCheckBoxState
