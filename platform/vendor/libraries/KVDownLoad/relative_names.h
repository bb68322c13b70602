// Names inside a folder: archive entry names and server file names are
// accepted only as relative names that stay inside the folder they name into.
#pragma once

#include <string>
#include <vector>

namespace kvdownload {

// Splits a UTF-8 name at "/" and "\" into its steps, leaving out empty and "."
// steps. False with the reason for an absolute name, a drive ("C:"), a network
// share, a ".." step, a NUL byte or a name without steps.
bool SplitRelativeName(const std::string& utf8, std::vector<std::string>& steps, std::string& reason);

// The steps joined with "/".
std::string JoinSteps(const std::vector<std::string>& steps);

}  // namespace kvdownload
