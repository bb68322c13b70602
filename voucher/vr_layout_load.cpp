// Applying a stored layout when a format form has been created with a format
// name: the designer's load event, delivered once the pending messages run
// (the report run and the paper-size query let them run right after setting
// the name).
#include "voucher/vr_base_fmt.h"

void TfrmVRBaseFmt::DreamDesigner1LoadChanges(TObject*, bool& Handled) {
  // A layout that cannot be applied leaves what could be applied; the run goes on.
  try {
    LoadLayoutFromDatabase(this, LayoutKey(FormatName), FormatName);
    Hide();
  } catch (...) {
  }
  Handled = true;
}

AnsiString TfrmVRBaseFmt::LayoutKey(const AnsiString&) const { return ClassName(); }

// The layout storage reads the stored layout of that name into Form. Until it
// is built in, no stored layout is found, so the compiled layout stays.
void TfrmVRBaseFmt::LoadLayoutFromDatabase(TfrmVRBaseFmt*, const AnsiString&, const AnsiString&) {}
