// The calls a client dataset makes on its application server, late-bound
// on the connection's AppServer. The member names and arguments are the
// application server's (docs/datasets.md lists them):
//   DataRequest(ProviderName, Data)            -> the provider's answer
//   GetRecords(ProviderName)                   -> a data packet
//   ApplyUpdates(ProviderName, Delta, MaxErrors, var ErrorCount) -> the refused changes
// A failure on the server reaches the caller as the server's EOleException.
#pragma once

#include "platform/rtl/variant.h"

namespace provider {

Variant DataRequest(const Variant& server, const AnsiString& providerName, const Variant& data);
Variant GetRecords(const Variant& server, const AnsiString& providerName);
// Answers the server's list of refused changes; errorCount receives their number.
Variant ApplyUpdates(const Variant& server, const AnsiString& providerName, const Variant& delta, int maxErrors,
                     int& errorCount);

}  // namespace provider
