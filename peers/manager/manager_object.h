// The host's manager object "PelmarWorkCenter.Manager": message texts, system
// options, validation and lookup windows, reached late-bound by member name.
#pragma once

#include "peers/manager/manager_data.h"
#include "platform/rtl/dispatch.h"

namespace manager {

// A new manager object, owned by the caller.
IDispatchObject* NewManager(ManagerData data);

}  // namespace manager
