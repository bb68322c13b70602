// Layout conditions: a stored layout records the values of option controls
// (lines "control:property=value", each ended by CR LF), and is offered only
// while those controls show the same values.
#pragma once

#include "platform/classes/component.h"

// True when the object's class or one of its ancestors has that name
// (ignoring case); for control classes known here only by name.
bool IsOfClassNamed(const TObject* Obj, std::string_view ClassName);

// The value a layout condition records for a control: a combo box's or radio
// group's item index in decimal, "1" or "0" for a ticked or unticked check box
// (TBitCheckBox included); empty for any other control.
AnsiString OptionControlValueText(TComponent* Control);

// An empty or blank condition matches. Otherwise every line must hold: the
// control named before its first ":" is an owned component of Owner whose
// value equals the value of the condition's first line keyed like this one
// (the text before "=", ignoring case).
bool FormatConditionMatches(TComponent& Owner, const AnsiString& Condition);
