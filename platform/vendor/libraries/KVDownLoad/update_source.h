// The update source: a folder of this machine named by the registry value
// "UpdateSource" of HKEY_LOCAL_MACHINE\Software\<product>\Halvern.
#pragma once

#include <cstdint>
#include <string>

namespace kvdownload {

enum TSourceResult { srOk = 0, srNoSource = 1, srBadName = 2, srMissing = 3, srWriteFailed = 4 };

// The file-system path of a name inside the product's update source ("" or a
// folder name for a folder); the reason when there is no source or the name
// would leave it.
TSourceResult SourcePath(const std::string& product, const std::string& serverName, std::string& fsPath,
                         std::string& error);

// Copies a file of the source to `toFs`, never writing through a link there.
TSourceResult CopyFromSource(const std::string& fromFs, const std::string& toFs, int64_t& bytes, std::string& error);

}  // namespace kvdownload
