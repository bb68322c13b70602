// Where the server finds its catalogue when no path is given: the demo
// database that the build puts beside the programs (bin/tallyqs/system.db).
#pragma once

#include <string>

namespace tallyqs {

// The folder of the module (program or shared library) that holds `address`.
std::string ModuleFolder(const void* address);
std::string DefaultCatalogPath(const void* moduleAddress);

}  // namespace tallyqs
