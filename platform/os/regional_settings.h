// The system's regional settings, as settings of ours: the process-wide
// TFormatSettings that date and time texts use. Read from the environment at
// first use, with these defaults:
//   KV_DATE_SEPARATOR     "/"           (first character taken)
//   KV_TIME_SEPARATOR     ":"           (first character taken)
//   KV_SHORT_DATE_FORMAT  "yyyy/mm/dd"
//   KV_LONG_TIME_FORMAT   "hh:nn:ss"
// The values can be changed at run time (the option form sets the date
// separator); the change holds for the whole process.
#pragma once

#include "platform/rtl/datetime.h"

namespace os {

TFormatSettings& RegionalSettings();
// Reads the environment again (forgetting changes made at run time).
void ResetRegionalSettings();

}  // namespace os
