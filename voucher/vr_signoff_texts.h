// The keyed texts of the workflow sign-off: language class "TfrmVRFormat",
// keys "sDefine0" to "sDefine26", each with its built-in default.
#pragma once

#include "platform/rtl/strings.h"

class TKVForm;

enum TSignOffTextKey : int {
  stFetchFailed = 0,    // the warning when the records cannot be fetched
  stNotADateTime = 1,   // log: a sign-off time read by fixed positions
  stNoSignOffTime = 2,  // log: a record without sign-off time
  stColumn0 = 3,        // log labels of the record's columns 0 to 12: keys 3 to 15
  stTitleLine = 16,     // the heads of the three sign-off lines
  stNameLine = 17,
  stTimeLine = 18,
  stHeader0 = 19,      // the column heads of the web service's lines: keys 19 to 25
  stFinalResult = 26,  // the head of the final sign-off result
};

inline constexpr int kSignOffColumns = 13;  // columns of a sign-off record
inline constexpr int kSignOffHeaders = 7;   // column heads of the web service's lines

// The text of key "sDefine" + Key. For display the built-in default is
// converted to the user interface; texts of a language file are used as
// they stand (they are written for it).
AnsiString SignOffText(TKVForm& Form, int Key, bool ForDisplay);
