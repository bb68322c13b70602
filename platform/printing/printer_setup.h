// The printer set-up dialog: the user picks a printer and the number of
// copies. The dialog itself belongs to the user interface; it is reached
// through a handler, so that a headless run, a scripted test or a windowed
// front end each answer it their own way. Without a handler the dialog is
// confirmed as it stands (its default button, OK).
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/strings.h"

struct TPrinterSetupRequest {
  std::vector<AnsiString> Printers;  // the names to choose from
  int PrinterIndex = -1;             // in and out; -1 the default printer
  int Copies = 1;                    // in and out
};

using TPrinterSetupHandler = std::function<bool(TPrinterSetupRequest& request)>;

// Installs the dialog handler; returns the previous one (empty: the default).
TPrinterSetupHandler SetPrinterSetupHandler(TPrinterSetupHandler handler);

// Shows the dialog; true when the user confirmed (the choice is then in the
// request), false when cancelled. An index outside the list is not accepted:
// the answer counts as cancelled.
bool ExecutePrinterSetup(TPrinterSetupRequest& request);

// The dialog on the global printer object: its index goes in and, when the
// user confirms, comes back as the printer's index.
bool PrinterSetupDialog();
