// Workflow sign-off lines of the standard voucher layout. The sign-off
// records come from the workflow product through the application server;
// until that exchange is in place no voucher is registered with it, so
// nothing is fetched and the option form's sign-off lines stay.
#include "voucher/vr_format.h"

void TfrmVRFormat::FetchSignOffData(const AnsiString&) { WorkflowRegistered = false; }

void TfrmVRFormat::ApplySignOff(const AnsiString&) {}
