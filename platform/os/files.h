// Files and folders named by the system's path texts (mapped by MapPath).
// None of these raises: a failure is the answer false (or an empty text).
#pragma once

#include "platform/rtl/strings.h"

namespace os {

bool FileExists(std::string_view path);       // a file (not a folder) of that name exists
bool DirectoryExists(std::string_view path);
// Creates the folder with every missing parent; true when it exists afterwards.
bool ForceDirectories(std::string_view path);

// The whole content of a file; false when it cannot be read.
bool ReadFileBytes(std::string_view path, std::string& out);
// Appends bytes to a file, creating it when missing (never following a
// symbolic link in the last step); false when opening or writing failed.
bool AppendToFile(std::string_view path, std::string_view bytes);

}  // namespace os
