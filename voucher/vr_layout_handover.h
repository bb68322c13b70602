// What the voucher-type layer hands the standard voucher layout
// (TfrmVRFormat) once a run's data has been found: the settings of the
// voucher type in use. The standard layout binds the hand-over when it is
// built in; until then, and for format forms of other classes, nothing is
// handed over.
#pragma once

#include <array>
#include <functional>

#include "platform/rtl/strings.h"

class TfrmVRBaseFmt;

struct TVRLayoutSettings {
  AnsiString VoucherType;
  // The sign-off id is "SANCTR": the layout fetches the workflow sign-off
  // lines of ProgramID.
  bool WorkflowSignOff = false;
  AnsiString ProgramID;
  AnsiString VoucherTitle;  // label 0
  AnsiString PrintDate;     // label 1, "yyyymmdd"
  bool SignOffEverySheet = false;
  bool NoteEverySheet = false;
  bool TotalsEverySheet = false;
  std::array<AnsiString, 3> NoteLines;
  std::array<AnsiString, 3> SignOffLines;
};

// Applies the settings to a format form that is a TfrmVRFormat, in this
// order: its VoucherType; WorkflowSignOff set, then FetchSignOffData(ProgramID),
// or WorkflowSignOff cleared; SetLabelText(0, VoucherTitle) and
// SetLabelText(1, PrintDate); the three every-sheet flags; SetNoteLines and
// SetSignOffLines with the three lines each. Answers False, changing nothing,
// for any other format form.
using TVRLayoutHandOver = std::function<bool(TfrmVRBaseFmt& Form, const TVRLayoutSettings& Settings)>;

// Binds the hand-over; returns the previous one.
TVRLayoutHandOver SetVRLayoutHandOver(TVRLayoutHandOver HandOver);
// Hands the settings over; False when none is bound or the form is no standard layout.
bool HandOverToLayout(TfrmVRBaseFmt& Form, const TVRLayoutSettings& Settings);
