// The disposal voucher's report statement in dialect 0, joined from its parts
// the way the voucher option form's setters and CompleteSQL join them.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Where conditions are the bracketed parts the option form appends, for
// example "(TC001='C401')".
std::string DisposalStatement(const std::vector<std::string>& conditions);

}  // namespace testing_support
