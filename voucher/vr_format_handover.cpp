// The voucher-type layer's settings handed to the standard voucher layout
// once a run's data has been found (bound while the library loads).
#include "voucher/vr_format.h"
#include "voucher/vr_layout_handover.h"

namespace {

TStringList Lines(const std::array<AnsiString, 3>& lines) {
  TStringList list;
  for (const AnsiString& line : lines) list.Add(line);
  return list;
}

bool HandOverToStandardLayout(TfrmVRBaseFmt& Form, const TVRLayoutSettings& Settings) {
  auto* layout = dynamic_cast<TfrmVRFormat*>(&Form);
  if (!layout) return false;
  layout->VoucherType = Settings.VoucherType;
  layout->WorkflowSignOff = Settings.WorkflowSignOff;
  if (Settings.WorkflowSignOff) layout->FetchSignOffData(Settings.ProgramID);
  layout->SetLabelText(0, Settings.VoucherTitle);
  layout->SetLabelText(1, Settings.PrintDate);
  layout->SignOffEverySheet = Settings.SignOffEverySheet;
  layout->NoteEverySheet = Settings.NoteEverySheet;
  layout->TotalsEverySheet = Settings.TotalsEverySheet;
  layout->SetNoteLines(Lines(Settings.NoteLines));
  layout->SetSignOffLines(Lines(Settings.SignOffLines));
  return true;
}

const bool kHandOverBound = (SetVRLayoutHandOver(HandOverToStandardLayout), true);

}  // namespace
