// The sign-off time of a workflow record as the voucher's sign-off line shows it.
#pragma once

#include "platform/rtl/datetime.h"

// True when Text (blanks around it allowed) is a date in the order of the
// settings' ShortDateFormat, its three numbers separated by DateSeparator (a
// year of one or two digits lies in the current century), optionally followed
// by blanks and a time of hours and minutes, then seconds, separated by
// TimeSeparator, and milliseconds after ".". Value is the date and time.
bool TryReadDateTime(const AnsiString& Text, const TFormatSettings& Settings, TDateTime& Value);

// The text of a sign-off time Time (not empty) in a date style and separator:
// - a text that reads as a date and time in the regional settings: its date
//   (DateToStyledText; empty for a style outside 1 to 5);
// - any other text is read by fixed positions, ByPositions set: year from
//   characters 1 to 4, month from 6 and 7, day from 9 and 10, written by the
//   style (DatePartsToStyledText); a style outside 1 to 5 leaves the text as
//   it is, and so does a part that is no number (no date is made up).
AnsiString SignOffTimeText(int Style, const AnsiString& Sep, const AnsiString& Time, bool& ByPositions);
