// What the manager object and its service objects share, and the helpers of
// their members.
#pragma once

#include <memory>

#include "peers/manager/company_database.h"
#include "peers/manager/f2_policy.h"
#include "peers/manager/manager_data.h"
#include "platform/rtl/dispatch.h"

namespace manager {

struct TManagerState {
  TManagerState(ManagerData d, std::string catalogPath, TF2Policy p)
      : data(std::move(d)), databases(std::move(catalogPath)), policy(std::move(p)) {}
  ManagerData data;
  TCompanyDatabases databases;
  TF2Policy policy;
  AnsiString baseLimited;  // the user's data-rights text, as the validator received it last
};
using StatePtr = std::shared_ptr<TManagerState>;

// Runs a member's body; any failure leaves it as EOleException from `source`.
template <class Fn>
Variant Guarded(const char* source, Fn body) {
  try {
    return body();
  } catch (const EOleException& e) {
    if (!e.Source().empty()) throw;
    throw EOleException(e.Message(), source);
  } catch (const Exception& e) {
    throw EOleException(e.Message(), source);
  }
}

DispatchPtr MakeCounter(StatePtr st);
DispatchPtr MakeValidator(StatePtr st);
DispatchPtr MakeF2Window(StatePtr st);

}  // namespace manager
