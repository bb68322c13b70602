// Unpacking a checked archive into a target folder without leaving it.
#pragma once

#include <string>

namespace kvdownload {

// Unpacks the archive at archiveFs into targetFs (both file-system paths; the
// target is made when missing). Every entry is checked and unpacked in memory
// before the first file is written. False with the reason on failure; `files`
// receives the number of files written.
bool UnpackArchive(const std::string& archiveFs, const std::string& targetFs, int& files, std::string& error);

}  // namespace kvdownload
