// Conventions of stored layout texts shared by the layout storage and the
// designer: what a stored layout may create and bind when it is read, and
// how its lines name components.
#pragma once

#include "platform/classes/component_reader.h"

// The reading rules of a stored layout (database rows and local backups are
// outside input): "object" may create only report controls (printable
// controls of the report library and of the report extension), and events
// may bind only the format form's print hooks (ConvertPrintText,
// OnAsteriskPrint, BindOnPrint, OnDatePrint, OnPercentPrint, OnChinesePrint,
// OnDictionaryPrint, OnBarCodeInvalidChar). Anything else is a read error.
TReadOptions StoredLayoutReadOptions(int CodePage);

// The component a layout line names: the second blank-separated word of the
// trimmed text before the line's first ":" ("object ExLbl1: TQRLabel" gives
// ExLbl1); empty when there is none.
AnsiString LayoutLineComponentName(const AnsiString& Line);

// At most MaxBytes bytes of Text, never half a double-byte character (a lead
// byte of GB2312 or BIG5 takes the byte after it along).
AnsiString CutAtCharacter(const AnsiString& Text, size_t MaxBytes);
