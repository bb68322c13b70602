// The host's manager object "PelmarWorkCenter.Manager": message texts, system
// options, validation and lookup windows, reached late-bound by member name.
// Texts are answered as ANSI texts in the database code page (GB2312), as the
// application server answers its texts; texts passed in may be wide or ANSI.
#pragma once

#include "peers/manager/f2_policy.h"
#include "peers/manager/manager_data.h"
#include "platform/rtl/dispatch.h"

namespace manager {

// A new manager object, owned by the caller. Its validator, counter and lookup
// windows read the company databases of the server catalogue at catalogPath.
IDispatchObject* NewManager(ManagerData data, std::string catalogPath, TF2Policy policy = {});

}  // namespace manager
